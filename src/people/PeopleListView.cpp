/*
 * Shows the people list and keeps its current row in step with the person browser, in both
 * directions. A row the user moves to goes through chosen to the browser's showPerson; a person
 * the browser shows comes back through personShown to followBrowser, which refreshes the model if
 * needed and marks the row. following_ breaks the circle between the two. The search box switches
 * the model between the people found and everyone.
 */
#include "PeopleListView.h"

#include <QHeaderView>
#include <QScrollBar>

#include "Controls.h"
#include "PeopleListModel.h"
#include "PeopleSearchBox.h"
#include "PersonBrowser.h"

namespace bw {

PeopleListView::PeopleListView(RegisterSession& session, PersonBrowser& browser,
                               PeopleSearchBox& search, QWidget* parent)
    : QTableView(parent),
      session_(session),
      browser_(browser),
      model_(new PeopleListModel(session, this)) {
    setObjectName("lstPeople");
    setAccessibleName(tr("People"));
    setModel(model_);
    SetUpRecordList(this);
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);

    connect(&browser_, &PersonBrowser::personShown, this, &PeopleListView::followBrowser);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { chosen(current); });
    connect(&search, &PeopleSearchBox::matchesFound, this, [this](const QList<FoundPerson>& found) {
        model_->showFound(found);
        selectRow(model_->foundRowOf(shownPeopleId_));
    });
    connect(&search, &PeopleSearchBox::searchEmptied, this, [this] {
        if (!model_->showingFound())
            return;
        // Takes the model out of its search state first, or followBrowser would go on looking
        // among the people found. The empty list goes with generation 0, so that followBrowser
        // compares afresh and fetches the browser's rows.
        model_->showEveryone({});
        generation_ = 0;
        followBrowser(shownPeopleId_, shownPosition_);
    });
    // Keys issued and returned change the counts.
    connect(&session_, &RegisterSession::changed, model_, &PeopleListModel::forgetRead);
}

QSize PeopleListView::minimumSizeHint() const {
    // The count column is taken at least as wide as four digits, even where its heading is
    // narrower.
    const int headings = horizontalHeader()->sectionSizeHint(0) +
                         std::max(horizontalHeader()->sectionSizeHint(1),
                                  fontMetrics().horizontalAdvance("0000") + 12);
    return {headings + verticalScrollBar()->sizeHint().width() + 2 * frameWidth() +
                fontMetrics().averageCharWidth() * 4,
            QTableView::minimumSizeHint().height()};
}

void PeopleListView::followBrowser(qint64 peopleId, int position) {
    // The same person shown again: their name may have been saved.
    const bool shownAgain = peopleId == shownPeopleId_;
    shownPeopleId_ = peopleId;
    shownPosition_ = position;
    if (model_->showingFound()) {
        if (shownAgain)
            model_->forgetRead();
        // In a search result the browser's position means nothing, so the row is looked up by
        // PeopleID; it is -1 when the person is not among those found.
        selectRow(model_->foundRowOf(peopleId));
        return;
    }
    Dynaset* records = browser_.peopleRs();
    const quint64 generation = records ? records->generation() : 0;
    // The whole list is taken again only when the browser's records have a new generation;
    // otherwise a move costs no more than a new selection. Without records the list is emptied.
    if (!records || generation != generation_) {
        generation_ = generation;
        model_->showEveryone(records ? records->liveRowids() : std::vector<qint64>{});
    } else if (shownAgain) {
        model_->forgetRead();
    }
    selectRow(position);
}

void PeopleListView::selectRow(int row) {
    // Marking the row makes it current, which calls chosen at once; the flag tells chosen that
    // this was not the user's move.
    following_ = true;
    MarkListRow(this, row);
    following_ = false;
}

void PeopleListView::chosen(const QModelIndex& current) {
    if (following_ || !current.isValid())
        return;
    const qint64 peopleId = model_->peopleIdAt(current.row());
    // A PeopleID of 0 means the row could not be read, and the person already on display need not
    // be shown again.
    if (peopleId == 0 || peopleId == shownPeopleId_)
        return;
    // Refused while a person is being typed, or gone: the list goes back to
    // the person on display.
    if (!browser_.showPerson(peopleId)) {
        if (model_->showingFound())
            selectRow(model_->foundRowOf(shownPeopleId_));
        else
            selectRow(shownPosition_);
    }
}

}  // namespace bw

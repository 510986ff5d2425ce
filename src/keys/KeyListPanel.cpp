/*
 * Shows the window's keys, narrowed by the filter box, and reports the user's pick as a position
 * among all of the window's keys. follow brings in the keys and the one on display, refill applies
 * the filter to live_, and selectShown marks the shown key again. following_ is set while the
 * panel itself changes the list, so those changes are not taken for a pick.
 */
#include "KeyListPanel.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include "Controls.h"
#include "KeyListModel.h"

namespace bw {

KeyListPanel::KeyListPanel(RegisterSession& session, QWidget* parent)
    : QWidget(parent), session_(session), model_(new KeyListModel(session, this)) {
    txtKeyFilter = new QLineEdit(this);
    txtKeyFilter->setObjectName("txtKeyFilter");
    txtKeyFilter->setPlaceholderText(tr("Filter by code or what a key opens"));
    txtKeyFilter->setAccessibleName(tr("Filter keys"));
    txtKeyFilter->setClearButtonEnabled(true);
    // The hint whole, beside the clear button.
    txtKeyFilter->setMinimumWidth(
        txtKeyFilter->fontMetrics().horizontalAdvance(txtKeyFilter->placeholderText()) + 48);
    lstKeys = new QTableView(this);
    lstKeys->setObjectName("lstKeys");
    lstKeys->setAccessibleName(tr("Keys"));
    lstKeys->setModel(model_);
    SetUpRecordList(lstKeys);
    QHeaderView* header = lstKeys->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    const int digit = fontMetrics().averageCharWidth();
    // The code column gets room for 12 average characters, or for its heading where that is wider.
    lstKeys->setColumnWidth(0, std::max(digit * 12, header->sectionSizeHint(0)));
    for (int column : {2, 3})
        lstKeys->setColumnWidth(column, header->sectionSizeHint(column) + digit);
    // Every heading whole, the stretching one too, beside the scroll bar.
    int headings = 0;
    for (int column = 0; column < model_->columnCount(); ++column)
        headings += std::max(lstKeys->columnWidth(column), header->sectionSizeHint(column));
    lstKeys->setMinimumWidth(headings + lstKeys->verticalScrollBar()->sizeHint().width() +
                             2 * lstKeys->frameWidth() + digit * 2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtKeyFilter);
    layout->addWidget(lstKeys, 1);

    connect(txtKeyFilter, &QLineEdit::textChanged, this, &KeyListPanel::refill);
    connect(lstKeys->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // Without the following_ check, marking the shown key would send keyChosen back to
                // the window that had just asked for it.
                if (!following_ && current.isValid())
                    chosen(current.row());
            });
    // Keys issued and returned, and copies counted, change the counts.
    connect(&session_, &RegisterSession::changed, model_, &KeyListModel::forgetRead);
}

QSize KeyListPanel::sizeHint() const {
    return {fontMetrics().averageCharWidth() * 56, QWidget::sizeHint().height()};
}

void KeyListPanel::follow(const Dynaset* keys) {
    // A function added or a key stored since: read again at the next keystroke.
    searchTexts_.reset();
    // An equal generation means the row keys copied into live_ still hold and the filter need not
    // run again. No keys at all counts as a change and empties the list.
    const bool retaken = !keys || keys->generation() != generation_;
    if (retaken) {
        live_ = keys ? keys->liveRowids() : std::vector<qint64>{};
        generation_ = keys ? keys->generation() : 0;
    }
    const int position = keys ? keys->absolutePosition() : -1;
    // 0 stands for no key on display.
    shownRowid_ = position >= 0 && size_t(position) < live_.size() ? live_[size_t(position)] : 0;
    if (retaken) {
        refill();
        return;
    }
    // What the key opens and its copies may have been changed.
    model_->forgetRead();
    selectShown();
}

void KeyListPanel::refill() {
    const QString text = txtKeyFilter->text().trimmed();
    std::vector<qint64> shown;
    if (text.isEmpty()) {
        shown = live_;
    } else {
        if (!session_.database())
            return;
        // A failed read leaves the list as it is and searchTexts_ empty, so the next keystroke
        // reads again.
        if (!searchTexts_ &&
            !session_.Guarded([&] { searchTexts_ = KeySearchTexts(*session_.database()); }))
            return;
        // Going through live_ keeps the window's order. A row key without a search text yields an
        // empty string, which cannot contain the non-empty filter.
        for (qint64 rowid : live_)
            if (KeyTextMatches(searchTexts_->value(rowid), text))
                shown.push_back(rowid);
    }
    following_ = true;
    model_->showKeys(std::move(shown));
    following_ = false;
    selectShown();
}

void KeyListPanel::selectShown() {
    following_ = true;
    // The row is -1 when the filter hides the key on display.
    MarkListRow(lstKeys, model_->rowOf(shownRowid_));
    following_ = false;
}

// Translates a row of the filtered list into a place in live_. With live_ holding 7, 3, 9 and the
// filter showing 3 and 9, row 1 is row key 9 and position 2 is sent. The key already on display is
// not sent again.
void KeyListPanel::chosen(int row) {
    const qint64 rowid = model_->rowidAt(row);
    const auto at = std::find(live_.begin(), live_.end(), rowid);
    if (at == live_.end() || rowid == shownRowid_)
        return;
    emit keyChosen(int(at - live_.begin()));
}

}  // namespace bw

/*
 * Finds people by name or key code as the user types and shows the matches in a panel floating
 * under the search field. Each change of the text runs txtSearch_Change, which loads the names if
 * needed, searches, fills the panel and emits matchesFound, or emits searchEmptied when there is
 * nothing to search for. A click or Enter goes to pick, which hands the PeopleID to the action
 * given through setShowAction. The event filter reads the names ahead when the field gains focus
 * and handles the keys for both the field and the list.
 */
#include "PeopleSearchBox.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "Controls.h"
#include "HelpTopics.h"
#include "PeopleRegister.h"

namespace bw {

namespace {

// Whole sentences are kept for none, one and several keys so that each can be translated by
// itself. A person found by name with 3 keys reads "name  (3 keys)"; one found by key code also
// has that code named.
QString foundText(const FoundPerson& person) {
    const QString name = ListedName(person.firstName, person.lastName);
    const QString count = QString::number(person.keysHeld);
    if (!person.heldKey.isEmpty()) {
        if (person.keysHeld == 1)
            //: %1 is a person's name, %2 the key code searched for
            return PeopleSearchBox::tr("%1  (holds %2; 1 key)").arg(name, person.heldKey);
        if (person.keysHeld == 0)
            return PeopleSearchBox::tr("%1  (holds %2; no keys)").arg(name, person.heldKey);
        return PeopleSearchBox::tr("%1  (holds %2; %3 keys)").arg(name, person.heldKey, count);
    }
    if (person.keysHeld == 1)
        return PeopleSearchBox::tr("%1  (1 key)").arg(name);
    if (person.keysHeld == 0)
        return PeopleSearchBox::tr("%1  (no keys)").arg(name);
    return PeopleSearchBox::tr("%1  (%2 keys)").arg(name, count);
}

}  // namespace

PeopleSearchBox::PeopleSearchBox(RegisterSession& session, QWidget* parent)
    : QWidget(parent), session_(session) {
    setObjectName("PeopleSearchBox");
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName("txtSearch");
    txtSearch->setPlaceholderText(tr("Search people by name or key code (Ctrl+F)"));
    txtSearch->setAccessibleName(tr("Search People"));
    txtSearch->setClearButtonEnabled(true);
    SetHelp(txtSearch, HelpTopic::kPeople);
    // A child of the window's part the box stands in, outside any layout.
    results_ = new QFrame(parent ? parent : this);
    results_->setObjectName("fraFound");
    results_->setFrameShape(QFrame::StyledPanel);
    results_->setAutoFillBackground(true);
    lblFound = MakeLabel(results_, "lblFound", QString());
    lstFound = new QListWidget(results_);
    lstFound->setObjectName("lstFound");
    lstFound->setAccessibleName(tr("People Found"));
    SetHelp(lstFound, HelpTopic::kPeople);
    // Room for about seven lines of text: with a font 16 pixels high this gives 7 * 16 + 8 = 120
    // pixels. Longer results scroll.
    lstFound->setFixedHeight(7 * lstFound->fontMetrics().height() + 8);
    auto* column = new QVBoxLayout(results_);
    column->addWidget(lblFound);
    column->addWidget(lstFound);
    results_->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtSearch);
    setTabOrder(txtSearch, lstFound);
    txtSearch->installEventFilter(this);
    lstFound->installEventFilter(this);
    // Work elsewhere in the window puts the list away, uncovering what it hid.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // The panel stays when focus goes to another window or leaves the application, where the
        // new widget is null; only another widget of this same window puts it away.
        if (results_->isVisible() && now && now != txtSearch && now != lstFound &&
            now->window() == window())
            showResults(false);
    });
    connect(txtSearch, &QLineEdit::textChanged, this, &PeopleSearchBox::txtSearch_Change);
    connect(lstFound, &QListWidget::itemActivated, this, &PeopleSearchBox::pick);
    connect(lstFound, &QListWidget::itemClicked, this, &PeopleSearchBox::pick);
}

// The action returns whether the person was shown. On false, pick leaves the panel open so that
// the user can choose again.
void PeopleSearchBox::setShowAction(std::function<bool(qint64)> action) {
    showAction_ = std::move(action);
}

void PeopleSearchBox::focusSearch() {
    txtSearch->setFocus(Qt::ShortcutFocusReason);
    txtSearch->selectAll();
}

void PeopleSearchBox::forgetNames() {
    // The names go first, because clearing a field that holds text runs txtSearch_Change at once.
    // They are loaded again at the next search or when the empty field gains focus.
    search_.clear();
    txtSearch->clear();
}

void PeopleSearchBox::txtSearch_Change() {
    lstFound->clear();
    const QString text = txtSearch->text();
    // Blanks alone do not count as a search, and neither does typing while no database is open.
    const bool searching = !text.trimmed().isEmpty() && session_.database();
    showResults(searching);
    if (!searching) {
        emit searchEmptied();
        return;
    }
    SearchResult result;
    if (!session_.Guarded([&] {
            // Usually loaded already when the field gained focus; this covers a search that starts
            // without that, such as one after forgetNames while the field keeps the focus.
            if (!search_.isLoaded())
                search_.load(*session_.database());
            result = search_.find(*session_.database(), session_.order(), text, kShown);
        }))
        return;
    for (const FoundPerson& person : std::as_const(result.people)) {
        //: %1 is a found person's line, %2 what tells namesakes apart
        const QString text = person.hint.isEmpty()
                                 ? foundText(person)
                                 : tr("%1  \u2013 %2").arg(foundText(person), person.hint);
        auto* item = new QListWidgetItem(text, lstFound);
        item->setData(Qt::UserRole, person.peopleId);
    }
    // The first match is made current so that Enter in the search field picks it without a move
    // into the list.
    if (lstFound->count() > 0)
        lstFound->setCurrentRow(0);
    emit matchesFound(result.people);
    const QLocale& locale = session_.dates().locale();
    // The cases are tried in order, so the wording for a shortened list comes before the plain
    // counts. With 120 matches of which 50 were returned, it reads "50 of 120 people shown".
    lblFound->setText(result.matches == 0 ? tr("No one matches.")
                      : result.matches > result.people.size()
                          ? tr("%1 of %2 people shown; type more to narrow the list.")
                                .arg(locale.toString(qsizetype(result.people.size())),
                                     locale.toString(result.matches))
                      : result.matches == 1 ? tr("1 person")
                                            : tr("%1 people").arg(result.matches));
}

void PeopleSearchBox::pick(QListWidgetItem* item) {
    if (!item || !showAction_)
        return;
    if (showAction_(item->data(Qt::UserRole).toLongLong())) {
        // The person picked is in view again; typing brings the list back.
        showResults(false);
        txtSearch->setFocus();
    }
}

void PeopleSearchBox::showResults(bool show) {
    // Placed before it is shown, so that it does not appear at an old spot, and raised afterwards
    // to lie above its sibling widgets.
    if (show)
        placeResults();
    results_->setVisible(show);
    if (show)
        results_->raise();
}

void PeopleSearchBox::placeResults() {
    QWidget* over = results_->parentWidget();
    // The panel's geometry is in its parent's coordinates, so the box's lower left corner is
    // translated. A box at (10, 40) in that parent and 24 high puts the panel at (10, 64), as wide
    // as the box.
    const QPoint below = over == this ? QPoint(0, height()) : mapTo(over, QPoint(0, height()));
    results_->setGeometry(QRect(below, QSize(width(), results_->sizeHint().height())));
}

void PeopleSearchBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // No layout manages the panel, so it has to be moved by hand whenever the box changes size or
    // place.
    placeResults();
}

void PeopleSearchBox::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    placeResults();
}

bool PeopleSearchBox::eventFilter(QObject* watched, QEvent* event) {
    // The names are read afresh each time a search begins, so that people
    // another desk added are found too.
    if (watched == txtSearch && event->type() == QEvent::FocusIn && session_.database() &&
        txtSearch->text().isEmpty()) {
        // Read before the first letter is typed, so that no keystroke waits.
        search_.clear();
        session_.Guarded([&] { search_.load(*session_.database()); });
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Works from the field and from the list alike. The text is cleared before focus is set, so
    // that coming from the list the field gains focus empty and the names are read afresh. With
    // nothing typed, Escape passes on to the window.
    if (key == Qt::Key_Escape && !txtSearch->text().isEmpty()) {
        txtSearch->clear();
        txtSearch->setFocus();
        return true;
    }
    if (watched == txtSearch && key == Qt::Key_Down && lstFound->count() > 0) {
        lstFound->setFocus();
        return true;
    }
    if (watched == txtSearch && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        // With no match there is no current item and pick does nothing, but the key is still taken
        // here so that Enter does not reach a default button.
        pick(lstFound->currentItem());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace bw

/*
 * Shows one person of the register at a time, with names, e-mail address, comments and a grid of
 * assigned keys, and runs the commands that browse, add, edit and delete people or work on their
 * keys. PeopleRs stands on a row of the people, while shownPeopleId_ says whose data is on the
 * screen; the two can part, so edits to the row first bring the records back to the shown person.
 * Drawing goes through ShowCurrentPerson, which rereads the row, fills the boxes and the grid and
 * emits personShown. The mode of editor_ (Empty, Browsing, Editing, Adding) decides what a click
 * or a keystroke means. Database steps run inside session_.Guarded, whose false result means that
 * the step failed. The constructor reads nobody: openPeople has to succeed before showFirstPerson
 * has anyone to show.
 */
#include "PersonBrowser.h"

#include <QDate>
#include <QFont>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

#include "Assignments.h"
#include "Controls.h"
#include "DeleteAssignmentDialog.h"
#include "DueDateDialog.h"
#include "HeadingGrid.h"
#include "HelpTopics.h"
#include "IssueKeyDialog.h"
#include "LimitedLineEdit.h"
#include "LostKeyDialog.h"
#include "ModalDialogs.h"
#include "PeopleRegister.h"
#include "RecordEditor.h"
#include "ReturnAllDialog.h"
#include "ReturnKeyDialog.h"
#include "TextLimits.h"

namespace bw {

PersonBrowser::PersonBrowser(RegisterSession& session, QWidget* parent)
    : QWidget(parent), session_(session) {
    setObjectName("VideoSoftElastic1");
    buildControls();
    // The session is a QObject and cannot be copied, so it is held by reference and must outlive
    // this widget.
    connect(&session_, &RegisterSession::replaced, this, &PersonBrowser::registerReplaced);
}

// Defaulted here, where RecordEditor.h is included, because destroying the unique_ptr in editor_
// needs the complete type.
PersonBrowser::~PersonBrowser() = default;

// The order matters: the layout, the tab order, the connections and the editor all take pointers
// to controls that the first two calls create.
void PersonBrowser::buildControls() {
    buildPersonFields();
    buildButtons();
    layOutControls();
    SetTabOrder({txtFirstName, txtLastName, txtEmail, grdKeys, cmdAddKey, cmdReturnKey,
                 cmdDeleteKey, cmdReport, txtComments, cmdFirst, cmdPrevious, cmdNext, cmdLast,
                 cmdAdd, cmdDelete, cmdFind, cmdCancel, cmdUpdate, cmdHelp});
    connectControls();
    // The braces fill RecordEditor::Controls by position, so a new control must go into the right
    // group. cmdAdd stands apart from the groups because it works in two modes: it starts an
    // addition, and while adding it saves. MarkPersonEdited uses editor_ without a null check, so
    // no edit may reach it before this line.
    editor_ = std::make_unique<RecordEditor>(RecordEditor::Controls{
        {txtFirstName, txtLastName, txtEmail, txtComments},
        {},
        {grdKeys, cmdAddKey, cmdReturnKey, cmdDeleteKey, cmdReport},
        {cmdFirst, cmdPrevious, cmdNext, cmdLast, cmdFind, cmdDelete, cmdHelp},
        {cmdCancel, cmdUpdate},
        cmdAdd});
    editor_->setMode(RecordEditor::Mode::Empty);
}

// Both name boxes share one limit, kNameLength, which cutNameToLimit enforces again when the focus
// leaves a box and before the names are saved.
LimitedLineEdit* PersonBrowser::nameBox(const QString& name) {
    auto* box = new LimitedLineEdit(kNameLength, this);
    box->setObjectName(name);
    box->explainControlCharacters(session_.dialogs());
    SetHelp(box, 14);
    return box;
}

void PersonBrowser::buildPersonFields() {
    lblFirstName = MakeLabel(this, "Label3", tr("First and Middle Names"));
    txtFirstName = nameBox("txtFirstName");
    LabelFor(lblFirstName, txtFirstName);

    lblLastName = MakeLabel(this, "Label2", tr("Last Name"));
    txtLastName = nameBox("txtLastName");
    LabelFor(lblLastName, txtLastName);

    lblEmail = MakeLabel(this, "lblEmail", tr("E-mail Address"));
    txtEmail = new QLineEdit(this);
    txtEmail->setObjectName("txtEmail");
    txtEmail->setMaxLength(kEmailLength);
    SetHelp(txtEmail, 14);
    LabelFor(lblEmail, txtEmail);

    lblKeys = MakeLabel(this, "Label4", tr("Assigned Keys"));
    grdKeys = new HeadingGrid(6, this);
    grdKeys->setObjectName("Grid1");
    // The heading and a few keys at the least.
    grdKeys->setMinimumHeight(grdKeys->verticalHeader()->defaultSectionSize() * 5);
    SetHelp(grdKeys, 14);
    LabelFor(lblKeys, grdKeys);

    lblComments = MakeLabel(this, "Label5", tr("Comments"));
    txtComments = new QPlainTextEdit(this);
    txtComments->setObjectName("txtComments");
    txtComments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Without this, Tab would type a tab character into the comments and keyboard users could not
    // move on to the next control.
    txtComments->setTabChangesFocus(true);
    SetHelp(txtComments, 14);
    LabelFor(lblComments, txtComments);
}

// The ampersand marks the letter that works with Alt. The letters in use are E, T, Y, O, S, V, N,
// L, A, D, I, C, U and P, no two alike; a new button needs a free one, since Qt does not click a
// button whose shortcut is ambiguous. Translations have to keep the letters apart too.
void PersonBrowser::buildButtons() {
    cmdAddKey = MakeButton(this, "cmdAddKey", tr("Issu&e Key"), 17);
    cmdReturnKey = MakeButton(this, "cmdReturnKey", tr("Re&turn Key"), 18);
    cmdDeleteKey = MakeButton(this, "cmdDeleteKey", tr("Delete Ke&y"), 10);
    cmdReport = MakeButton(this, "cmdReport", tr("Rep&ort"), 22);

    cmdFirst = MakeButton(this, "cmdFirst", tr("Fir&st"), 21);
    cmdPrevious = MakeButton(this, "cmdPrevious", tr("Pre&vious"), 21);
    cmdNext = MakeButton(this, "cmdNext", tr("&Next"), 21);
    cmdLast = MakeButton(this, "cmdLast", tr("&Last"), 21);
    cmdAdd = MakeButton(this, "cmdAdd", tr("&Add New"), 16);
    cmdDelete = MakeButton(this, "cmdDelete", tr("&Delete"), 20);
    cmdFind = MakeButton(this, "cmdFind", tr("F&ind"), 21);
    cmdCancel = MakeButton(this, "cmdCancel", tr("&Cancel"), 16);
    cmdUpdate = MakeButton(this, "cmdUpdate", tr("&Update"), 16);
    cmdHelp = MakeButton(this, "cmdHelp", tr("Hel&p"), 14);
}

void PersonBrowser::layOutControls() {
    auto* layout = new QGridLayout(this);
    layout->addWidget(lblFirstName, 0, 0, 1, 2);
    layout->addWidget(lblLastName, 0, 2, 1, 2);
    layout->addWidget(txtFirstName, 1, 0, 1, 2);
    layout->addWidget(txtLastName, 1, 2, 1, 2);
    layout->addWidget(lblEmail, 2, 0, 1, 2);
    layout->addWidget(txtEmail, 3, 0, 1, 2);
    layout->addWidget(lblKeys, 4, 0, 1, 4);
    layout->addWidget(grdKeys, 5, 0, 1, 4);
    layout->addWidget(cmdAddKey, 6, 0);
    layout->addWidget(cmdReturnKey, 6, 1);
    layout->addWidget(cmdDeleteKey, 6, 2);
    layout->addWidget(cmdReport, 6, 3);
    layout->addWidget(lblComments, 7, 0, 1, 4);
    layout->addWidget(txtComments, 8, 0, 1, 4);
    layout->addWidget(cmdFirst, 9, 0);
    layout->addWidget(cmdPrevious, 9, 1);
    layout->addWidget(cmdNext, 9, 2);
    layout->addWidget(cmdLast, 9, 3);
    layout->addWidget(cmdAdd, 10, 0);
    // Cancel and Update stand where Delete and Find stand; one pair shows at a time.
    layout->addWidget(cmdDelete, 10, 1);
    layout->addWidget(cmdCancel, 10, 1);
    layout->addWidget(cmdFind, 10, 2);
    layout->addWidget(cmdUpdate, 10, 2);
    layout->addWidget(cmdHelp, 10, 3);
    // Spare height goes to the keys and the comments at about two to one: a window 90 pixels
    // taller gives the grid some 60 and the comments some 30. The other rows keep their height.
    layout->setRowStretch(5, 2);
    layout->setRowStretch(8, 1);
}

void PersonBrowser::connectControls() {
    ConnectMoveButtons({cmdFirst, cmdPrevious, cmdNext, cmdLast},
                       [this](RecordMove move) { browse(move); });
    connect(cmdFind, &QPushButton::clicked, this, &PersonBrowser::cmdFind_Click);
    connect(cmdAdd, &QPushButton::clicked, this, &PersonBrowser::cmdAdd_Click);
    connect(cmdUpdate, &QPushButton::clicked, this, &PersonBrowser::cmdUpdate_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &PersonBrowser::cmdCancel_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &PersonBrowser::cmdDelete_Click);
    connect(cmdAddKey, &QPushButton::clicked, this, &PersonBrowser::cmdAddKey_Click);
    connect(cmdReturnKey, &QPushButton::clicked, this, &PersonBrowser::cmdReturnKey_Click);
    connect(cmdDeleteKey, &QPushButton::clicked, this, &PersonBrowser::cmdDeleteKey_Click);
    connect(cmdReport, &QPushButton::clicked, this, &PersonBrowser::cmdReport_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &PersonBrowser::helpRequested);
    // textEdited fires for the user's typing but not for setText, so filling these three boxes
    // from the records never looks like an edit.
    connect(txtFirstName, &QLineEdit::textEdited, this, &PersonBrowser::MarkPersonEdited);
    connect(txtLastName, &QLineEdit::textEdited, this, &PersonBrowser::MarkPersonEdited);
    connect(txtEmail, &QLineEdit::textEdited, this, &PersonBrowser::MarkPersonEdited);
    // QPlainTextEdit has no textEdited signal, and textChanged also fires when the program sets
    // the text. The flag that setBoxText raises tells the two apart.
    connect(txtComments, &QPlainTextEdit::textChanged, this, [this] {
        if (!programFilling_)
            MarkPersonEdited();
    });
    // The filter cuts overlong names when the focus leaves either box, and handles Enter in the
    // last name.
    txtFirstName->installEventFilter(this);
    txtLastName->installEventFilter(this);
    // Ctrl+N: Add New, wherever the focus is in the window.
    connect(new QShortcut(QKeySequence::New, this), &QShortcut::activated, this, [this] {
        // Going through the button keeps the shortcut under the same role and mode rules as a
        // click. While a person is being added, Ctrl+N therefore saves them and clears the boxes
        // for the next one.
        if (cmdAdd->isEnabled() && cmdAdd->isVisible())
            cmdAdd->click();
    });
}

// Expects openPeople to have run. Without records or without people it leaves the browser in Empty
// mode and announces ID 0 at position -1, the pair that stands for nobody.
void PersonBrowser::showFirstPerson() {
    if (!hasPeople()) {
        editor_->setMode(RecordEditor::Mode::Empty);
        emit personShown(0, -1);
        return;
    }
    session_.Guarded([&] {
        PeopleRs->moveLast();
        PeopleRs->moveFirst();
    });
    editor_->setMode(RecordEditor::Mode::Browsing);
    ShowCurrentPerson();
}

// A right the role lacks leaves its control forbidden, with the reason from WhyNot; an empty
// reason lifts the ban. Browsing, Find, Report and Help are not touched here.
void PersonBrowser::applyRole(RegisterRole role) {
    const auto rule = [role](QWidget* control, RegisterRight right) {
        ForbidControl(control, RoleMay(role, right) ? QString() : WhyNot(role, right));
    };
    // The casts give the braced list one element type; a list of mixed pointer types would not
    // compile in a range-based for.
    for (QWidget* control : {static_cast<QWidget*>(txtFirstName),
                             static_cast<QWidget*>(txtLastName), static_cast<QWidget*>(txtComments),
                             static_cast<QWidget*>(txtEmail), static_cast<QWidget*>(cmdAdd)})
        rule(control, RegisterRight::ChangePeople);
    rule(cmdDelete, RegisterRight::DeletePeople);
    rule(cmdAddKey, RegisterRight::IssueKeys);
    rule(cmdReturnKey, RegisterRight::IssueKeys);
    rule(cmdDeleteKey, RegisterRight::DeleteAssignments);
    // The mode stays the same, but setting it again lets the editor go over its controls with the
    // new bans in place.
    editor_->setMode(editor_->mode());
}

void PersonBrowser::offerNoRegister() {
    editor_->setMode(RecordEditor::Mode::Empty);
    emit personShown(0, -1);
    // These are switched off after the mode is set, so they end up disabled whatever Empty mode
    // leaves enabled. Help is not in the list.
    for (QPushButton* button :
         {cmdFirst, cmdPrevious, cmdNext, cmdLast, cmdAdd, cmdDelete, cmdFind, cmdReport})
        button->setEnabled(false);
}

void PersonBrowser::closeRecords() {
    // Afterwards hasPeople is false, and the handlers that test it or PeopleRs return at once.
    // shownPeopleId_ keeps its value, so it alone does not prove that someone is on display.
    PeopleRs.reset();
}

std::optional<PersonBrowser::ShownPerson> PersonBrowser::personOnDisplay() const {
    if (shownPeopleId_ == 0 || !hasPeople())
        return std::nullopt;
    // The texts come from the boxes, not from the records, so changes not yet saved are included.
    return ShownPerson{shownPeopleId_, txtFirstName->text(), txtLastName->text(),
                       txtComments->toPlainText()};
}

void PersonBrowser::cmdReport_Click() {
    if (!hasPeople())
        return;
    emit reportRequested(
        {shownPeopleId_, txtFirstName->text(), txtLastName->text(), txtComments->toPlainText()});
}

// Returns true only if both the people and the ID counters could be read. The old records are
// dropped first, so a failure leaves PeopleRs null rather than pointing into a register that was
// replaced.
bool PersonBrowser::openPeople() {
    // Throws, so it may only be called inside Guarded, which turns the exception into a false
    // result.
    const auto requireRegister = [this](const QString& refusal) {
        if (!session_.database() || !session_.database()->isOpen())
            throw DbError(DbErr::ObjectClosed, refusal);
    };
    PeopleRs.reset();
    session_.Guarded([&] {
        requireRegister(tr("No register is open, so the list of people cannot be read."));
        PeopleRs = OpenPeopleInOrder(*session_.database(), session_.order());
    });
    // The ID counters every new person, key and issue takes from.
    const bool countersRead = session_.Guarded([&] {
        requireRegister(tr("No register is open, so the ID counters cannot be read."));
        // The count itself is not used; the query only proves that the Settings table can be read.
        session_.database()->scalar("SELECT count(*) FROM Settings");
    });
    return PeopleRs && countersRead;
}

// The widths, the headings and the cells that AssignedKeyRows delivers must keep the same six
// columns in the same order. PrintReceipt also relies on the key code being in column 0, and
// markDueDate on kDueColumn.
void PersonBrowser::setUpGrid() {
    // A key code, what it opens, and three dates, each at its longest.
    grdKeys->setColumnWidthsInCharacters({kKeyCodeLength + 1, 34, 10, 10, 10, 8});
    // What the keys open takes the room of a wider window.
    grdKeys->setFillColumn(1);
    //: Key Code is the short code stamped on a physical key; Due Back the day a key must be
    //: back; Copy No. the number of the copy stamped on it
    grdKeys->setHeadings({tr("Key Code"), tr("Functions"), tr("Issued"), tr("Returned"),
                          tr("Due Back"), tr("Copy No.")});
}

// Here row counts the heading as row 0, as HeadingGrid does, while item() counts from the first
// row below it: row 2 is table row 1. A missing cell or a key without a due state is left as it
// is.
void PersonBrowser::markDueDate(int row, DueState state) {
    QTableWidgetItem* cell = grdKeys->item(row - 1, kDueColumn);
    if (!cell || state == DueState::None)
        return;
    QFont font = cell->font();
    font.setBold(true);
    cell->setFont(font);
    const bool overdue = state == DueState::Overdue;
    // Dark enough to read on a light palette, light enough on a dark one.
    cell->setForeground(overdue ? QColor(0xd0, 0x30, 0x30) : QColor(0xc0, 0x80, 0x00));
    const QString why = overdue ? tr("Overdue") : tr("Due back within %1 days").arg(kDueSoonDays);
    cell->setToolTip(why);
    // The tooltip and the description for screen readers give the same reason in words, so the
    // state does not depend on seeing the colour.
    cell->setData(Qt::AccessibleDescriptionRole, why);
}

// Text set by the program must go through here. A direct setPlainText on the comments would raise
// textChanged and could switch the browser to Editing.
void PersonBrowser::setBoxText(QWidget* box, const QString& text) {
    programFilling_ = true;
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        plain->setPlainText(text);
    programFilling_ = false;
}

// Empties the screen only: shownPeopleId_ and the records stay as they are. shownEmail_ is cleared
// along with its box because Update compares the two.
void PersonBrowser::ClearPersonFields() {
    setBoxText(txtFirstName, QString());
    setBoxText(txtLastName, QString());
    setBoxText(txtComments, QString());
    setBoxText(txtEmail, QString());
    shownEmail_.clear();
    grdKeys->clearToOneRow();
}

// Also guards against null records, so handlers can call it before they touch PeopleRs.
bool PersonBrowser::hasPeople() const {
    return PeopleRs && PeopleRs->recordCount() > 0;
}

// Needs PeopleRs to be set and standing on a row.
qint64 PersonBrowser::currentPeopleId() const {
    return PeopleRs->value("PeopleID").toLongLong();
}

void PersonBrowser::registerReplaced() {
    openPeople();
    if (!PeopleRs)
        return;
    // The records follow the person on display, so every later write acts on
    // that person.
    session_.Guarded([&] {
        if (shownPeopleId_)
            PeopleRs->findFirst("PeopleID = ?", {shownPeopleId_});
        // noMatch is asked only after findFirst has run. If nobody was shown, or the person is not
        // in the new records, the first person takes their place.
        if (!shownPeopleId_ || PeopleRs->noMatch())
            PeopleRs->moveFirst();
    });
    // Drawn again once the step that met the damage has ended, on the new
    // records; what the user is typing stays on screen for Update to save.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!editor_->typing())
                ShowCurrentPerson();
        },
        Qt::QueuedConnection);
}

// Draws the row PeopleRs stands on, so the caller moves the records first. filling_ keeps
// MarkPersonEdited quiet meanwhile. The signal comes last, when shownPeopleId_ already names the
// new person.
void PersonBrowser::ShowCurrentPerson() {
    filling_ = true;
    fillPerson();
    filling_ = false;
    const bool shown = shownPeopleId_ != 0 && PeopleRs;
    emit personShown(shown ? shownPeopleId_ : 0, shown ? PeopleRs->absolutePosition() : -1);
}

void PersonBrowser::fillPerson() {
    session_.Guarded([&] {
        // The person may have been changed or deleted by another copy since the
        // row was read: show it as the register holds it now.
        PeopleRs->reread();
        // A row deleted elsewhere gives way to the next person, or to the one before if it was the
        // last. With five people, losing the third shows the fourth; losing the fifth runs into
        // eof and steps back to the fourth.
        if (!PeopleRs->hasCurrentRow()) {
            PeopleRs->moveNext();
            if (PeopleRs->eof())
                PeopleRs->movePrevious();
        }
        // Leaves the heading and one blank row, which is what a person without keys shows.
        grdKeys->clearToOneRow();
        if (PeopleRs->recordCount() == 0) {
            shownPeopleId_ = 0;
            ClearPersonFields();
            editor_->setMode(RecordEditor::Mode::Empty);
            return;
        }
        shownPeopleId_ = currentPeopleId();
        setBoxText(txtFirstName, PeopleRs->text("FirstName"));
        setBoxText(txtLastName, PeopleRs->text("LastName"));
        setBoxText(txtComments, PeopleRs->text("Comments"));
        // Remembered as the register holds it, so that Update can tell whether the address was
        // changed.
        shownEmail_ = PersonEmail(*session_.database(), shownPeopleId_);
        setBoxText(txtEmail, shownEmail_);
        const QList<AssignedKeyRow> rows =
            AssignedKeyRows(*session_.database(), session_.dates(), session_.order(),
                            currentPeopleId(), QDate::currentDate());
        for (const AssignedKeyRow& row : rows) {
            grdKeys->AddItem(row.cells);
            markDueDate(grdKeys->Rows() - 1, row.due);
        }
        // The keys were added below the blank row, which goes once there is at least one. One key
        // makes three rows (heading, blank, key) and the blank is removed; no keys leaves two and
        // it stays. Marks set by markDueDate move up with their cells.
        if (grdKeys->Rows() > 2)
            grdKeys->RemoveItem(1);
        grdKeys->widenColumnsToContents();
    });
}

void PersonBrowser::MarkPersonEdited() {
    // Filling the boxes is no edit, and typing goes on in the mode it began in.
    if (filling_ || programFilling_ || editor_->typing())
        return;
    editor_->setMode(RecordEditor::Mode::Editing);
}

// One of the two names is enough.
bool PersonBrowser::ValidatePersonName() {
    if (txtFirstName->text().isEmpty() && txtLastName->text().isEmpty()) {
        session_.dialogs().message(tr("You must enter a first or last name, or click Cancel"),
                                   tr("Missing Name"));
        return false;
    }
    return true;
}

// The records must stand on the person's row with edit() already called, as cmdUpdate_Click
// arranges.
bool PersonBrowser::SavePersonFields() {
    return SavePerson(session_, *PeopleRs, typedFields());
}

PersonFields PersonBrowser::typedFields() {
    // The boxes are cut here as well because saving does not always move the focus: Enter in the
    // last name saves while the cursor is still in the box.
    cutNameToLimit(txtFirstName);
    cutNameToLimit(txtLastName);
    return {txtFirstName->text(), txtLastName->text(), txtComments->toPlainText()};
}

// Returns the new person's ID, or 0 if nobody was added.
qint64 PersonBrowser::addPersonFromFields() {
    return AddPerson(session_, *PeopleRs, typedFields());
}

void PersonBrowser::cutNameToLimit(QLineEdit* box) {
    if (CharacterCount(box->text()) > kNameLength)
        setBoxText(box, CutToCharacters(box->text(), kNameLength));
}

// Puts the records on the shown person and returns false if they are no longer among the records.
// The search can fail, so callers run it inside Guarded.
bool PersonBrowser::recordsOnShownPerson() {
    if (PeopleRs->hasCurrentRow() && currentPeopleId() == shownPeopleId_)
        return true;
    PeopleRs->findFirst("PeopleID = ?", {shownPeopleId_});
    return !PeopleRs->noMatch();
}

bool PersonBrowser::personStillThere() {
    // Starts as true so that a failed lookup is not announced as a deletion.
    bool there = true;
    session_.Guarded([&] { there = PersonExists(*session_.database(), shownPeopleId_); });
    if (there)
        return true;
    session_.dialogs().message(tr("This person has been deleted by another user of the register."));
    // Asks for nobody by ID, so whoever now stands at the old position is shown.
    refreshPeople(0, PeopleRs->absolutePosition());
    return false;
}

// Reads the people again and shows showId if they are still there, otherwise whoever is at
// fallbackPosition. With showId 0 the position decides at once: after the person at position 4 is
// deleted, refreshPeople(0, 4) shows the one who followed them, if nothing else changed.
void PersonBrowser::refreshPeople(qint64 showId, int fallbackPosition) {
    session_.Guarded([&] {
        PeopleRs->requery();
        if (PeopleRs->recordCount() == 0)
            return;
        if (showId) {
            PeopleRs->findFirst("PeopleID = ?", {showId});
            // This return leaves only the lambda; the person found is drawn below.
            if (!PeopleRs->noMatch())
                return;
        }
        // absolutePosition can be -1 when there is no current row, hence the lower bound of 0.
        PeopleRs->moveToPosition(std::max(fallbackPosition, 0));
    });
    if (hasPeople()) {
        ShowCurrentPerson();
        return;
    }
    ClearPersonFields();
    editor_->setMode(RecordEditor::Mode::Empty);
    emit personShown(0, -1);
}

// Refuses while the user is typing, because drawing another person would overwrite the unsaved
// text.
bool PersonBrowser::showPerson(qint64 peopleId) {
    const QString title = tr("Search People");
    if (!PeopleRs || busyEditing(title))
        return false;
    bool found = false;
    session_.Guarded([&] {
        PeopleRs->findFirst("PeopleID = ?", {peopleId});
        // Someone added at another desk since the people were read.
        if (PeopleRs->noMatch()) {
            PeopleRs->requery();
            PeopleRs->findFirst("PeopleID = ?", {peopleId});
        }
        found = !PeopleRs->noMatch();
    });
    if (!found) {
        session_.dialogs().message(
            tr("This person has been deleted by another user of the register."), title);
        // The person shown before stays on display if they are still in the register; otherwise
        // the browser falls back to position 0.
        refreshPeople(shownPeopleId_, 0);
        return false;
    }
    editor_->setMode(RecordEditor::Mode::Browsing);
    ShowCurrentPerson();
    return true;
}

bool PersonBrowser::busyEditing(const QString& title) {
    if (!editor_->typing())
        return false;
    session_.dialogs().message(tr("Save or cancel the changes to this person first."), title);
    return true;
}

void PersonBrowser::PeopleAdded() {
    if (!PeopleRs)
        return;
    // An empty register gets its first people: browsing starts.
    if (editor_->mode() == RecordEditor::Mode::Empty) {
        session_.Guarded([&] { PeopleRs->requery(); });
        showFirstPerson();
        return;
    }
    // New people can shift the positions, so the shown person is found again by ID.
    refreshPeople(shownPeopleId_, 0);
}

void PersonBrowser::browse(RecordMove move) {
    if (!hasPeople())
        return;
    session_.Guarded([&] { PeopleRs->browse(move); });
    ShowCurrentPerson();
}

void PersonBrowser::cmdFind_Click() {
    if (!PeopleRs)
        return;
    QString answer = session_.dialogs().input(tr("Enter the last name of the person to find:"),
                                              tr("Find Person"), {}, HelpTopic::kPeople);
    answer.remove('"');
    bool found = false;
    session_.Guarded([&] {
        // Matches the beginning of the last name, so part of a name is enough.
        PeopleRs->findFirstStartingWith("LastName", answer);
        found = !PeopleRs->noMatch();
    });
    if (!found) {
        session_.dialogs().message(tr("That last name was not found."), tr("No Records Match"));
        return;
    }
    ShowCurrentPerson();
}

void PersonBrowser::cmdAdd_Click() {
    if (!PeopleRs)
        return;
    // The first click only empties the boxes and enters Adding; a click in that mode saves.
    // shownBeforeAdding_ is set on the first click alone, so Cancel after three people have been
    // added in a row still returns to the person shown before the first of them.
    if (editor_->mode() != RecordEditor::Mode::Adding) {
        shownBeforeAdding_ = hasPeople() ? shownPeopleId_ : 0;
        if (hasPeople())
            session_.Guarded([&] { PeopleRs->moveLast(); });
        ClearPersonFields();
        editor_->setMode(RecordEditor::Mode::Adding);
        txtFirstName->setFocus();
        return;
    }
    if (!ValidatePersonName())
        return;
    if (!addPersonFromFields())
        return;
    session_.announceChange();
    if (PeopleRs->recordCount() == 1)
        session_.Guarded([&] { PeopleRs->moveFirst(); });
    ClearPersonFields();
    txtFirstName->setFocus();
}

void PersonBrowser::cmdUpdate_Click() {
    if (!ValidatePersonName())
        return;
    // The address is checked before anything is written, so a mistyped one does not leave the
    // names saved without it.
    const QString email = txtEmail->text().trimmed();
    if (!email.isEmpty() && !IsEmailAddress(email)) {
        session_.dialogs().message(
            tr("'%1' is not an e-mail address. Give one such as ann.able@example.org, or leave "
               "the box empty.")
                .arg(email));
        txtEmail->setFocus();
        return;
    }
    qint64 saved = 0;
    const bool adding = editor_->mode() == RecordEditor::Mode::Adding;
    if (adding) {
        saved = addPersonFromFields();
        if (!saved)
            return;
        session_.announceChange();
    } else {
        // Existence is asked of the register itself, since the records may still list someone
        // deleted elsewhere. recordsOnShownPerson then puts the records on that row, so the edit()
        // below changes the right person.
        const qint64 id = shownPeopleId_;
        bool there = true;
        session_.Guarded(
            [&] { there = PersonExists(*session_.database(), id) && recordsOnShownPerson(); });
        if (!there) {
            // What the user typed is kept: saving again adds the person anew.
            session_.dialogs().message(
                tr("This person has been deleted by another user while you were editing. Click "
                   "Update to save what you typed as a new person, or Cancel."));
            editor_->setMode(RecordEditor::Mode::Adding);
            return;
        }
        if (!session_.Guarded([&] { PeopleRs->edit(); }) || !SavePersonFields())
            return;  // the message has been shown; the typed text stays for another try
        saved = id;
    }
    // The address lives beside the person's row; written only when it changed.
    if ((adding ? !email.isEmpty() : email != shownEmail_) &&
        !SetPersonEmail(session_, saved, email))
        return;
    // Saving may leave the records on another row, and ShowCurrentPerson draws whichever row is
    // current.
    session_.Guarded([&] { PeopleRs->findFirst("PeopleID = ?", {saved}); });
    editor_->setMode(RecordEditor::Mode::Browsing);
    ShowCurrentPerson();
}

void PersonBrowser::cmdCancel_Click() {
    const bool adding = editor_->mode() == RecordEditor::Mode::Adding;
    // Drops a pending edit of the row before the records are moved.
    if (PeopleRs)
        PeopleRs->cancelUpdate();
    if (hasPeople()) {
        // Add New moved to the last person; the one shown before comes back,
        // unless another desk has deleted them meanwhile.
        if (adding && shownBeforeAdding_)
            session_.Guarded([&] { PeopleRs->findFirst("PeopleID = ?", {shownBeforeAdding_}); });
        editor_->setMode(RecordEditor::Mode::Browsing);
        ShowCurrentPerson();
    } else {
        ClearPersonFields();
        editor_->setMode(RecordEditor::Mode::Empty);
    }
}

void PersonBrowser::cmdDelete_Click() {
    if (!hasPeople())
        return;
    if (session_.dialogs().message(
            tr("Are you sure that you want to delete this person and all of their key "
               "assignments?"),
            tr("Delete Person"), MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes)
        return;
    // Both are taken before the deletion: afterwards the row is gone, and the position is what
    // finds the neighbour to show.
    const qint64 id = shownPeopleId_;
    const int position = PeopleRs->absolutePosition();
    // The person and every assignment go together, or not at all.
    DeletePerson(session_, id);
    refreshPeople(0, position);
    session_.announceChange();
}

void PersonBrowser::cmdAddKey_Click() {
    if (!hasPeople() || !personStillThere())
        return;
    IssueKeyDialog dialog(session_, shownPeopleId_, this);
    dialog.Form_Load();
    RunModal(session_.dialogs(), dialog);
    // The outcome of the dialog is not asked: the grid is redrawn and the change announced even if
    // nothing was issued. The receipt comes last, when the dialog has closed and the screen is up
    // to date.
    ShowCurrentPerson();
    session_.announceChange();
    printReceiptIfWanted(dialog);
}

void PersonBrowser::cmdReturnKey_Click() {
    if (!hasPeople() || !personStillThere())
        return;
    ReturnKeyDialog dialog(session_, shownPeopleId_, this);
    dialog.Form_Load();
    RunModal(session_.dialogs(), dialog);
    ShowCurrentPerson();
    session_.announceChange();
    printReceiptIfWanted(dialog);
}

// An empty list means that no receipt was asked for, and nothing is emitted.
void PersonBrowser::printReceiptIfWanted(const AssignmentDialog& dialog) {
    if (const QList<qint64> wanted = dialog.receiptWanted(); !wanted.isEmpty())
        emit receiptRequested(wanted);
}

// The grid holds no assignment IDs, so the selected row is turned into the number of its key in
// the list, and that number picks the assignment from a fresh read in the same order.
void PersonBrowser::PrintReceipt() {
    const QString title = tr("Print Receipt");
    if (!browsingAPerson(title))
        return;
    // Grid rows without a key code list more of the key above them.
    const auto keyAt = [this](int row) { return grdKeys->cellText(row + 1, 0); };
    // With nothing selected this is -1; the loop below is skipped, keyId stays empty and the user
    // is asked to click a key.
    const int selected = grdKeys->currentRow();
    int keyRow = selected;
    while (keyRow > 0 && keyAt(keyRow).isEmpty())
        --keyRow;
    const QString keyId = keyRow >= 0 ? keyAt(keyRow) : QString();
    if (keyId.isEmpty()) {
        session_.dialogs().message(
            tr("Click the key in the list of the person's keys, then ask for its receipt."), title);
        return;
    }
    // Counts the keys above the chosen one, leaving out continuation rows. With key A in row 0,
    // more of A in row 1 and key B in row 2, a click on row 2 gives 1, the second assignment; a
    // click on row 1 first climbs to row 0 and gives 0.
    int ordinal = 0;
    for (int row = 0; row < keyRow; ++row)
        ordinal += keyAt(row).isEmpty() ? 0 : 1;
    QList<Assignment> assignments;
    if (!session_.Guarded([&] {
            assignments = PersonAssignments(*session_.database(), session_.order(), shownPeopleId_);
        }))
        return;
    // The grid may be older than the list just read. A number past the end or a different key code
    // shows that the two no longer agree, so the grid is redrawn instead of printing another key's
    // receipt.
    if (ordinal >= assignments.size() || assignments[ordinal].keyId != keyId) {
        session_.dialogs().message(tr("Another user has changed this person's keys meanwhile."),
                                   title);
        ShowCurrentPerson();
        return;
    }
    emit receiptRequested({assignments[ordinal].id});
}

// An empty register is refused without a message, unsaved changes with one. The check that the
// person still exists comes last because it redraws the screen when they are gone.
bool PersonBrowser::browsingAPerson(const QString& title) {
    if (!hasPeople())
        return false;
    if (editor_->mode() != RecordEditor::Mode::Browsing) {
        session_.dialogs().message(
            tr("Save or cancel the changes to this person before working on their keys."), title);
        return false;
    }
    return personStillThere();
}

// A list that is returned is never empty. In every other case the command must stop; the callers
// here test only whether there is a value.
std::optional<QStringList> PersonBrowser::heldKeysForCommand(const QString& title) {
    if (!browsingAPerson(title))
        return std::nullopt;
    QStringList held;
    if (!session_.Guarded([&] {
            held = PersonHeldKeyCodes(*session_.database(), session_.order(), shownPeopleId_);
        }))
        return std::nullopt;
    if (held.isEmpty()) {
        // Trimming removes the joining space when one name is empty: no first name and the last
        // name Able gives "Able".
        const QString name = (txtFirstName->text() + " " + txtLastName->text()).trimmed();
        session_.dialogs().message(tr("%1 holds no keys.").arg(name), title);
        return std::nullopt;
    }
    return held;
}

void PersonBrowser::ReturnAllKeys() {
    if (!heldKeysForCommand(tr("Return All Keys")))
        return;
    ReturnAllDialog dialog(session_, shownPeopleId_, this);
    dialog.Form_Load();
    RunModal(session_.dialogs(), dialog);
    session_.announceChange();
    if (dialog.returnedCount() > 0)
        session_.Guarded([&] {
            // ShowCurrentPerson draws the row the records stand on, so they are brought back to
            // this person first.
            if (recordsOnShownPerson())
                PeopleRs->reread();
        });
    ShowCurrentPerson();
    printReceiptIfWanted(dialog);
}

void PersonBrowser::MarkKeyLost() {
    if (!heldKeysForCommand(tr("Lost or Stolen Key")))
        return;
    LostKeyDialog dialog(session_, shownPeopleId_, this);
    dialog.Form_Load();
    RunModal(session_.dialogs(), dialog);
    session_.announceChange();
    ShowCurrentPerson();
    // Sent last, when the dialog is closed and the person's keys are drawn as they now stand.
    if (dialog.impactWanted())
        emit impactRequested(*dialog.impactWanted());
}

void PersonBrowser::ChangeDueDate() {
    if (!heldKeysForCommand(tr("Change Due Date")))
        return;
    DueDateDialog dialog(session_, shownPeopleId_, this);
    dialog.Form_Load();
    RunModal(session_.dialogs(), dialog);
    session_.announceChange();
    ShowCurrentPerson();
}

void PersonBrowser::cmdDeleteKey_Click() {
    if (!hasPeople() || !personStillThere())
        return;
    DeleteAssignmentDialog dialog(session_, shownPeopleId_, this);
    dialog.Form_Load();
    RunModal(session_.dialogs(), dialog);
    bool onPerson = false;
    // The note is written to the current row of PeopleRs, so both conditions count: the search ran
    // without an error and it found this person. It is added before ShowCurrentPerson so that the
    // comments box shows it.
    if (!dialog.deletionNote().isEmpty() &&
        session_.Guarded([&] { onPerson = recordsOnShownPerson(); }) && onPerson)
        AppendToComments(session_, *PeopleRs, dialog.deletionNote());
    session_.announceChange();
    ShowCurrentPerson();
}

void PersonBrowser::txtLastName_KeyPress(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // While adding, Enter saves the person and moves on to Issue Key, so a key can follow without
    // the mouse. With both names empty it does nothing here.
    if (enter && editor_->mode() == RecordEditor::Mode::Adding &&
        !(txtFirstName->text() + txtLastName->text()).isEmpty()) {
        cmdUpdate_Click();
        cmdAddKey->setFocus();
        event->accept();
        return;
    }
    // Keys that move the focus or only travel are not edits.
    const QString typed = event->text();
    // Tab and Escape give characters that are not printable, and arrow keys give no text, so they
    // are passed over; Backspace is let in by name. An edit missed here, such as a paste with
    // Ctrl+V, is still caught by textEdited.
    if (!typed.isEmpty() && (typed[0].isPrint() || typed[0] == '\b') &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        MarkPersonEdited();
}

bool PersonBrowser::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtLastName && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        txtLastName_KeyPress(key);
        // Returning true keeps this Enter from the box itself, so it is not handled a second time.
        if (key->isAccepted() && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter))
            return true;
    }
    // Catches text that got past the box's own limit as soon as the user leaves it; the event then
    // goes on as usual.
    if (event->type() == QEvent::FocusOut && (watched == txtFirstName || watched == txtLastName))
        cutNameToLimit(static_cast<QLineEdit*>(watched));
    return QWidget::eventFilter(watched, event);
}

}  // namespace bw

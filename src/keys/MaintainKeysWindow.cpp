/*
 * Lets the user browse, add and delete keys and edit what belongs to one: its functions, the
 * copies cut and the keys it masters. KeysRs is the ordered set of keys and its current row is the
 * key on display; editor_ holds whether the window is empty, browsing or taking a new code.
 * Form_Load must run after construction to open KeysRs. Moves end in ShowCurrentKey, and writes
 * that change the set of keys go through a requery first. keyList_ is told of the result by follow
 * and sends the user's picks back.
 */
#include "MaintainKeysWindow.h"

#include <QHBoxLayout>
#include <QSplitter>

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "AddFunctionDialog.h"
#include "Assignments.h"
#include "Controls.h"
#include "HelpTopics.h"
#include "KeyCatalogue.h"
#include "KeyListPanel.h"
#include "LimitedLineEdit.h"
#include "ModalDialogs.h"
#include "PeopleRegister.h"
#include "RecordEditor.h"
#include "WindowPlacement.h"

namespace bw {

MaintainKeysWindow::MaintainKeysWindow(RegisterSession& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
    setObjectName("frmMaintKeys");
    RememberPlacement(this);
    AnnounceAsWindow(this);
    setWindowTitle(tr("Maintain Keys"));
    setProperty("helpContext", 11);
    buildControls();
    // The session may change to another database while the window is open; KeysRs must then be
    // opened anew.
    connect(&session_, &RegisterSession::replaced, this, &MaintainKeysWindow::registerReplaced);
}

MaintainKeysWindow::~MaintainKeysWindow() {
    // The base class hides the window after this one's members are gone: the
    // box losing the focus then must not reach them.
    txtCopies->disconnect(this);
}

void MaintainKeysWindow::registerReplaced() {
    if (!KeysRs)
        return;
    // The code has to be read before the reset, since currentKey gives an empty string without
    // KeysRs. It is the code that is sought in the new set, not the old position.
    const QString shown = currentKey();
    KeysRs.reset();
    session_.Guarded([&] { KeysRs = OpenKeysInOrder(*session_.database(), session_.order()); });
    // When opening failed KeysRs stays null, and hasKeys then turns the buttons' handlers away.
    if (!KeysRs)
        return;
    seekOrFirst(shown);
    // A code being typed stays in the box.
    if (!editor_->typing())
        ShowCurrentKey();
}

void MaintainKeysWindow::buildControls() {
    //: Key Code is the short code stamped on a physical key
    lblKeyCode = new QLabel(tr("Key Code"), this);
    lblKeyCode->setObjectName("Label1");
    txtKeyID = new LimitedLineEdit(kKeyCodeLength, this);
    txtKeyID->setObjectName("txtKeyID");
    LabelFor(lblKeyCode, txtKeyID);
    txtKeyID->setAccessibleName(lblKeyCode->text());
    txtKeyID->setOnCut([this] {
        session_.dialogs().message(
            tr("The Key Code cannot exceed 10 characters.  Add a function to store more key "
               "information."),
            tr("Key Code Too Long"));
    });
    txtKeyID->explainControlCharacters(session_.dialogs());
    txtKeyID->installEventFilter(this);

    lblCopies = MakeLabel(this, "lblCopies", tr("Copie&s Cut"));
    txtCopies = new QLineEdit(this);
    txtCopies->setObjectName("txtCopies");
    // Six characters always fit an int, so the conversion in txtCopies_Change cannot overflow; its
    // range check refuses what lies above kMostCopies.
    txtCopies->setMaxLength(6);
    //: shown in the empty box of a key whose copies are not counted
    txtCopies->setPlaceholderText(tr("not counted"));
    // The hint whole in every language, however narrow the window is made.
    txtCopies->setMinimumWidth(
        txtCopies->fontMetrics().horizontalAdvance(txtCopies->placeholderText()) + 36);
    LabelFor(lblCopies, txtCopies);
    // editingFinished comes with Return and when the box loses the focus, so the handler also runs
    // when nothing was typed and has to find that out itself.
    connect(txtCopies, &QLineEdit::editingFinished, this, &MaintainKeysWindow::txtCopies_Change);
    lblCabinet = new QLabel(this);
    lblCabinet->setObjectName("lblCabinet");
    lblCabinet->setWordWrap(true);

    lblFunctions = new QLabel(tr("Functions"), this);
    lblFunctions->setObjectName("Label2");
    lstFunctions = new QListWidget(this);
    lstFunctions->setObjectName("List1");
    lstFunctions->setSelectionMode(QAbstractItemView::SingleSelection);
    LabelFor(lblFunctions, lstFunctions);
    lstFunctions->setAccessibleName(lblFunctions->text());
    lstFunctions->installEventFilter(this);

    lblMastered = MakeLabel(this, "lblMastered", tr("Opens Everythin&g That These Open"));
    lstMastered = new QListWidget(this);
    lstMastered->setObjectName("lstMastered");
    lstMastered->setSelectionMode(QAbstractItemView::SingleSelection);
    LabelFor(lblMastered, lstMastered);
    cmdAddMastered = MakeButton(this, "cmdAddMastered", tr("Add a Ke&y..."));
    cmdRemoveMastered = MakeButton(this, "cmdRemoveMastered", tr("Remo&ve a Key"));
    connect(cmdAddMastered, &QPushButton::clicked, this, &MaintainKeysWindow::cmdAddMastered_Click);
    connect(cmdRemoveMastered, &QPushButton::clicked, this,
            &MaintainKeysWindow::cmdRemoveMastered_Click);

    lblHolders = MakeLabel(this, "lblHolders", tr("Held Now &By"));
    lstHolders = new QListWidget(this);
    lstHolders->setObjectName("lstHolders");
    lstHolders->setSelectionMode(QAbstractItemView::SingleSelection);
    LabelFor(lblHolders, lstHolders);
    connect(lstHolders, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // The line saying that no one holds the key carries no id, which reads as 0 here and is
        // passed over.
        const qint64 peopleId = item->data(Qt::UserRole).toLongLong();
        if (peopleId > 0)
            emit showPersonRequested(peopleId);
    });

    cmdAddFunction = MakeButton(this, "cmdAddFunction", tr("Add a Func&tion"));
    cmdDeleteFunction = MakeButton(this, "cmdDeleteFunction", tr("D&elete a Function"));
    cmdReport = MakeButton(this, "cmdReport", tr("&Report"));
    cmdImpact = MakeButton(this, "cmdImpact", tr("Lost &Key Impact"));
    cmdHistory = MakeButton(this, "cmdHistory", tr("&History"), HelpTopic::kHistory);
    cmdFirst = MakeButton(this, "cmdFirst", tr("&First"));
    cmdPrevious = MakeButton(this, "cmdPrevious", tr("&Previous"));
    cmdNext = MakeButton(this, "cmdNext", tr("&Next"));
    cmdLast = MakeButton(this, "cmdLast", tr("&Last"));
    cmdAdd = MakeButton(this, "cmdAdd", tr("&Add New"));
    cmdDelete = MakeButton(this, "cmdDelete", tr("&Delete"));
    cmdFind = MakeButton(this, "cmdFind", tr("F&ind"));
    cmdCancel = MakeButton(this, "cmdCancel", tr("&Cancel"));
    cmdUpdate = MakeButton(this, "cmdUpdate", tr("&Update"));
    cmdOk = MakeButton(this, "cmdOk", tr("&Ok"));
    // The groups decide what setMode does with a control, so a new button has to be put in the
    // right one. txtCopies and lstHolders are in none of them: ClearKeyFields and showCopies look
    // after the copies box themselves.
    editor_ = std::make_unique<RecordEditor>(
        RecordEditor::Controls{{lstFunctions, lstMastered},
                               {txtKeyID},
                               {cmdAddFunction, cmdDeleteFunction, cmdReport, cmdImpact, cmdHistory,
                                cmdAddMastered, cmdRemoveMastered},
                               {cmdFirst, cmdPrevious, cmdNext, cmdLast, cmdOk, cmdFind, cmdDelete},
                               {cmdCancel, cmdUpdate},
                               cmdAdd});
    // Nothing has been read yet; Form_Load sets the mode that fits the keys found.
    editor_->setMode(RecordEditor::Mode::Empty);

    auto* functionButtons = new QVBoxLayout;
    functionButtons->addWidget(cmdAddFunction);
    functionButtons->addWidget(cmdDeleteFunction);
    functionButtons->addWidget(cmdReport);
    functionButtons->addWidget(cmdImpact);
    functionButtons->addWidget(cmdHistory);
    functionButtons->addStretch();

    // The key list at the left, the record beside it.
    keyList_ = new KeyListPanel(session_, this);
    auto* record = new QWidget(this);
    auto* beside = new QSplitter(Qt::Horizontal, this);
    beside->setObjectName("splKeys");
    beside->setChildrenCollapsible(false);
    beside->addWidget(keyList_);
    beside->addWidget(record);
    beside->setStretchFactor(0, 1);
    beside->setStretchFactor(1, 1);
    // The record's lists and buttons need no more than this; the key list
    // takes what a larger window gives beyond it.
    record->setMaximumWidth(fontMetrics().averageCharWidth() * 110);
    auto* outer = new QHBoxLayout(this);
    outer->addWidget(beside);
    auto* layout = new QGridLayout(record);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblKeyCode, 0, 0);
    layout->addWidget(txtKeyID, 1, 0, 1, 2);
    layout->addWidget(lblCopies, 0, 2);
    layout->addWidget(txtCopies, 1, 2);
    layout->addWidget(lblCabinet, 0, 3, 2, 1);
    layout->addWidget(lblFunctions, 2, 0);
    layout->addWidget(lstFunctions, 3, 0, 1, 3);
    layout->addLayout(functionButtons, 3, 3);
    auto* masterButtons = new QVBoxLayout;
    masterButtons->addWidget(cmdAddMastered);
    masterButtons->addWidget(cmdRemoveMastered);
    masterButtons->addStretch();
    layout->addWidget(lblMastered, 4, 0, 1, 3);
    layout->addWidget(lstMastered, 5, 0, 1, 3);
    layout->addLayout(masterButtons, 5, 3);
    layout->addWidget(lblHolders, 6, 0, 1, 3);
    layout->addWidget(lstHolders, 7, 0, 1, 3);
    layout->addWidget(cmdFirst, 8, 0);
    layout->addWidget(cmdPrevious, 8, 1);
    layout->addWidget(cmdNext, 8, 2);
    layout->addWidget(cmdLast, 8, 3);
    layout->addWidget(cmdAdd, 9, 0);
    // Delete and Cancel share this cell, and Find and Update share the next one. Each pair is
    // split between two groups of editor_, whose mode has to keep them from showing together.
    layout->addWidget(cmdDelete, 9, 1);
    layout->addWidget(cmdCancel, 9, 1);
    layout->addWidget(cmdFind, 9, 2);
    layout->addWidget(cmdUpdate, 9, 2);
    layout->addWidget(cmdOk, 9, 3);
    layout->setRowStretch(3, 2);
    layout->setRowStretch(5, 1);
    layout->setRowStretch(7, 1);
    // The record's first size in the desktop's font, the list's beside it.
    const QFontMetrics metrics = fontMetrics();
    const int recordWidth = metrics.averageCharWidth() * 87;
    // With an average character 7 pixels wide the record starts at 87 * 7 = 609 pixels, below its
    // maximum of 110 * 7 = 770, and the key list's own hint is added to that.
    resize(keyList_->sizeHint().width() + recordWidth, metrics.lineSpacing() * 32);
    beside->setSizes({keyList_->sizeHint().width(), recordWidth});

    connect(keyList_, &KeyListPanel::keyChosen, this, [this](int position) {
        // Not away from a key being typed or changed: the list goes back.
        if (editor_->mode() != RecordEditor::Mode::Browsing || !KeysRs) {
            session_.dialogs().beep();
            keyList_->markShown();
            return;
        }
        // The position counts among all keys of the window, not the filtered rows, so it can be
        // used on KeysRs as it comes.
        session_.Guarded([&] { KeysRs->moveToPosition(position); });
        ShowCurrentKey();
    });
    // The order follows the record as it is read from top to bottom. A control added to the layout
    // needs its place here too.
    SetTabOrder({txtKeyID,          txtCopies,  lstFunctions, cmdAddFunction, cmdDeleteFunction,
                 cmdReport,         cmdImpact,  cmdHistory,   lstMastered,    cmdAddMastered,
                 cmdRemoveMastered, lstHolders, cmdFirst,     cmdPrevious,    cmdNext,
                 cmdLast,           cmdAdd,     cmdDelete,    cmdFind,        cmdCancel,
                 cmdUpdate,         cmdOk});

    ConnectMoveButtons({cmdFirst, cmdPrevious, cmdNext, cmdLast},
                       [this](RecordMove move) { browse(move); });
    connect(cmdFind, &QPushButton::clicked, this, &MaintainKeysWindow::cmdFind_Click);
    connect(cmdAdd, &QPushButton::clicked, this, &MaintainKeysWindow::cmdAdd_Click);
    connect(cmdUpdate, &QPushButton::clicked, this, &MaintainKeysWindow::cmdUpdate_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &MaintainKeysWindow::cmdCancel_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &MaintainKeysWindow::cmdDelete_Click);
    connect(cmdAddFunction, &QPushButton::clicked, this, &MaintainKeysWindow::cmdAddFunction_Click);
    connect(cmdDeleteFunction, &QPushButton::clicked, this,
            &MaintainKeysWindow::cmdDeleteFunction_Click);
    // Closing runs closeEvent, which stores a copies count still in the box.
    connect(cmdOk, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdReport, &QPushButton::clicked, this, &MaintainKeysWindow::cmdReport_Click);
    // The code is taken from the current row and not from the text box, so what is sent belongs to
    // a stored key. The report and history buttons do the same.
    connect(cmdImpact, &QPushButton::clicked, this, [this] {
        if (hasKeys())
            emit impactRequested(currentKey());
    });
    connect(cmdHistory, &QPushButton::clicked, this, &MaintainKeysWindow::cmdHistory_Click);
}

void MaintainKeysWindow::cmdHistory_Click() {
    if (!hasKeys())
        return;
    emit historyRequested(currentKey());
}

void MaintainKeysWindow::cmdReport_Click() {
    if (!hasKeys())
        return;
    emit reportRequested(currentKey());
}

void MaintainKeysWindow::Form_Load() {
    // The key catalogue is the key administrator's; others browse it.
    const RegisterRole role =
        session_.database() ? session_.database()->role() : RegisterRole::Owner;
    // An empty reason leaves the control allowed; otherwise the reason from WhyNot goes with it.
    // showCopies asks IsForbidden later, so these rules must be set before the first key is shown.
    const auto rule = [role](QWidget* control, RegisterRight right) {
        ForbidControl(control, RoleMay(role, right) ? QString() : WhyNot(role, right));
    };
    for (QWidget* control :
         std::initializer_list<QWidget*>{cmdAdd, cmdDelete, cmdAddFunction, cmdDeleteFunction,
                                         txtCopies, cmdAddMastered, cmdRemoveMastered})
        rule(control, RegisterRight::KeyCatalogue);
    rule(cmdHistory, RegisterRight::ReadHistory);
    // When this fails KeysRs is left as it was; on a first load that is null, and showBrowsing
    // brings up the empty state.
    session_.Guarded([&] { KeysRs = OpenKeysInOrder(*session_.database(), session_.order()); });
    if (hasKeys())
        session_.Guarded([&] { KeysRs->moveFirst(); });
    showBrowsing();
}

// The count has to be stored before KeysRs is reset, because txtCopies_Change needs the current
// key. With KeysRs gone, a late editingFinished finds no keys and does nothing. Showing the window
// again takes another Form_Load.
void MaintainKeysWindow::closeEvent(QCloseEvent* event) {
    // A count typed and not yet stored is kept, as leaving the box keeps it.
    if (txtCopies->isModified())
        txtCopies_Change();
    KeysRs.reset();
    event->accept();
}

// Gives false for no set, an empty set and a count that failed alike, so a caller may use KeysRs
// without a null check once this returned true.
bool MaintainKeysWindow::hasKeys() const {
    bool any = false;
    if (KeysRs)
        session_.Guarded([&] { any = KeysRs->recordCount() > 0; });
    return any;
}

// An empty string means that no row is current, as after the current key was deleted elsewhere.
QString MaintainKeysWindow::currentKey() const {
    return KeysRs && KeysRs->hasCurrentRow() ? KeysRs->text("KeyID") : QString();
}

void MaintainKeysWindow::ClearKeyFields() {
    txtKeyID->clear();
    lstMastered->clear();
    // Copies are counted for a key stored, not one being typed.
    txtCopies->clear();
    // showCopies enables the box again when a stored key is shown.
    txtCopies->setEnabled(false);
    lblCabinet->clear();
    lstFunctions->clear();
    lstHolders->clear();
}

// The window as it stands when nothing is being typed: a key on display, or
// the empty state when there is none.
void MaintainKeysWindow::showBrowsing() {
    if (hasKeys()) {
        // The mode is set before the key is shown, because txtCopies_Change ignores the box
        // outside Browsing.
        editor_->setMode(RecordEditor::Mode::Browsing);
        ShowCurrentKey();
    } else {
        ClearKeyFields();
        editor_->setMode(RecordEditor::Mode::Empty);
        // ShowCurrentKey, which otherwise tells the key list, returns early without keys, so the
        // list is emptied from here.
        keyList_->follow(KeysRs.get());
    }
}

// Fills the record from the current row of KeysRs. The reads share one Guarded call, so the first
// that fails ends the filling; the key list is brought up to date after it in either case.
void MaintainKeysWindow::ShowCurrentKey() {
    lstFunctions->clear();
    if (!hasKeys())
        return;
    session_.Guarded([&] {
        const QString keyId = currentKey();
        txtKeyID->setText(keyId);
        for (const KeyFunction& function : KeyFunctionRows(*session_.database(), keyId)) {
            auto* entry = new QListWidgetItem(function.description, lstFunctions);
            // cmdDeleteFunction_Click deletes by this id and not by the text.
            entry->setData(Qt::UserRole, function.id);
        }
        showHolders(keyId);
        showCopies(keyId);
        showMastered(keyId);
    });
    keyList_->follow(KeysRs.get());
}

// Errors of the read are left to the caller, which runs this inside Guarded. The same holds for
// showCopies and showHolders.
void MaintainKeysWindow::showMastered(const QString& keyId) {
    lstMastered->clear();
    lstMastered->addItems(MasteredKeys(*session_.database(), keyId, session_.order()));
}

void MaintainKeysWindow::cmdAddMastered_Click() {
    if (!hasKeys())
        return;
    // Kept in a local so that the question, the write, the messages and the refill all speak of
    // the same key.
    const QString master = currentKey();
    const QString title = tr("Opens Everything That These Open");
    const QString typed =
        session_.dialogs()
            .input(
                tr("Enter the code of a key: %1 will open everything that key opens.").arg(master),
                title, {}, HelpTopic::kKeys)
            .trimmed();
    if (typed.isEmpty())
        return;
    switch (AddMasteredKey(session_, master, typed)) {
        case MasterWrite::NoSuchKey:
            session_.dialogs().message(tr("There is no key %1.").arg(typed), title);
            return;
        case MasterWrite::Itself:
            session_.dialogs().message(
                tr("%1 is the key on display: give another key it opens everything of.").arg(typed),
                title);
            return;
        // If A already opens everything B opens, then adding A while B is on display would close
        // the circle, and is refused.
        case MasterWrite::Loop:
            session_.dialogs().message(
                tr("%1 already opens everything %2 opens, so %2 cannot also open everything %1 "
                   "opens: the keys would master each other in a loop.")
                    .arg(typed, master),
                title);
            return;
        case MasterWrite::Gone:
            session_.dialogs().message(tr("Another user has deleted this key."), title);
            // The deleted code is no longer found after the requery, so the first key is shown, or
            // the empty state when none is left.
            reloadKeys(master);
            showBrowsing();
            return;
        // A stored link needs no message: the list read again below shows it.
        default:
            break;
    }
    session_.Guarded([&] { showMastered(master); });
}

void MaintainKeysWindow::cmdRemoveMastered_Click() {
    if (!hasKeys())
        return;
    const QList<QListWidgetItem*> selected = lstMastered->selectedItems();
    if (selected.isEmpty()) {
        session_.dialogs().message(
            tr("Click the key to remove from the list so that it appears highlighted."),
            tr("Opens Everything That These Open"));
        return;
    }
    const QString master = currentKey();
    RemoveMasteredKey(session_, master, selected.first()->text());
    // Read again rather than taking the item out, so the list shows what the database holds after
    // the removal.
    session_.Guarded([&] { showMastered(master); });
}

// An empty count means copies are not counted and leaves the box blank, which is different from 0
// copies cut.
void MaintainKeysWindow::showCopies(const QString& keyId) {
    const KeyState state = KeyStateOf(*session_.database(), keyId);
    // Remembered as what the box started from; txtCopies_Change compares with it to see whether
    // there is anything to store.
    shownCopies_ = state.copies;
    // Setting the text also clears the box's modified flag, which closeEvent uses to tell a typed
    // count from a shown one.
    txtCopies->setText(state.copies ? QString::number(*state.copies) : QString());
    // A user without the right keeps the box disabled even though a key is shown.
    txtCopies->setEnabled(!IsForbidden(txtCopies));
    // Below zero, more copies are out than were cut: -2 with 5 out reads "5 out: 2 more than were
    // cut". Lost copies are named as part of those out, not added to them.
    const std::optional<int> cabinet = state.inCabinet();
    if (!cabinet)
        lblCabinet->clear();
    else if (*cabinet < 0)
        //: %1 copies of the key out, %2 more than the register counts as cut
        lblCabinet->setText(tr("%1 out: %2 more than were cut").arg(state.out).arg(-*cabinet));
    else if (state.lost > 0)
        lblCabinet->setText(tr("%1 out (%2 of them lost or stolen), %3 in the cabinet")
                                .arg(state.out)
                                .arg(state.lost)
                                .arg(*cabinet));
    else
        lblCabinet->setText(tr("%1 out, %2 in the cabinet").arg(state.out).arg(*cabinet));
    // The label stands apart from the box, so a screen reader is given its text with the box.
    txtCopies->setAccessibleDescription(lblCabinet->text());
}

// Stores the copies typed for the key on display. Besides the signal, closeEvent calls it
// directly. While a new code is being typed there is no stored key to count for, so it returns at
// once.
void MaintainKeysWindow::txtCopies_Change() {
    if (editor_->mode() != RecordEditor::Mode::Browsing || !hasKeys())
        return;
    const QString keyId = currentKey();
    const QString typed = txtCopies->text().trimmed();
    // Stays empty for a blank box, which stores that the copies are not counted.
    std::optional<int> copies;
    if (!typed.isEmpty()) {
        bool number = false;
        const int count = typed.toInt(&number);
        // Text such as 12a fails the conversion and -1 the range. The box is then set back to the
        // stored count.
        if (!number || count < 0 || count > kMostCopies) {
            session_.dialogs().message(
                tr("Give the number of copies of %1 that were cut, from 0 to %2, or leave the box "
                   "empty when they are not counted.")
                    .arg(keyId)
                    .arg(kMostCopies),
                tr("Copies Cut"));
            session_.Guarded([&] { showCopies(keyId); });
            return;
        }
        copies = count;
    }
    // Leaving the box untouched writes nothing. Emptying a box that showed 0 does count as a
    // change, since an empty optional differs from one holding 0.
    if (copies == shownCopies_)
        return;
    if (SetCopiesCut(session_, keyId, copies) == CatalogueWrite::Gone) {
        session_.dialogs().message(tr("Another user has deleted this key."), tr("Copies Cut"));
        reloadKeys(keyId);
        showBrowsing();
        return;
    }
    // Reads the count back after the write, which also renews shownCopies_ and the cabinet text.
    session_.Guarded([&] { showCopies(keyId); });
}

void MaintainKeysWindow::showHolders(const QString& keyId) {
    lstHolders->clear();
    for (const KeyHolder& holder : KeyHolders(*session_.database(), session_.order(), keyId)) {
        const QString name = ListedName(holder.firstName, holder.lastName);
        QString text;
        // A holder may have no valid issue date; the line then says so instead of formatting an
        // empty day.
        if (holder.issued.isValid()) {
            const QString issued = session_.dates().format(holder.issued, "ddddd");
            //: a holder of the key: name, and the day the key was issued
            text = holder.lost ? tr("%1  (issued %2; marked lost or stolen)").arg(name, issued)
                               : tr("%1  (issued %2)").arg(name, issued);
        } else {
            text = holder.lost ? tr("%1  (no issue date; marked lost or stolen)").arg(name)
                               : tr("%1  (no issue date)").arg(name);
        }
        auto* entry = new QListWidgetItem(text, lstHolders);
        // The id lets the activation handler ask for this person.
        entry->setData(Qt::UserRole, holder.peopleId);
    }
    // This line is added without an id, so activating it opens no one.
    if (lstHolders->count() == 0)
        lstHolders->addItem(tr("No one holds this key now."));
}

// Moves and then checks that a row is current, in that order, because the move itself may end on a
// key that is gone. The record is shown again even when the move failed, so it agrees with KeysRs.
void MaintainKeysWindow::browse(RecordMove move) {
    if (!hasKeys())
        return;
    session_.Guarded([&] {
        if (KeysRs->browse(move))
            session_.dialogs().beep();
        // A key deleted by another copy meanwhile: show a neighbour instead.
        if (!KeysRs->hasCurrentRow())
            KeysRs->moveFirst();
    });
    ShowCurrentKey();
}

void MaintainKeysWindow::cmdFind_Click() {
    if (!hasKeys()) {
        session_.dialogs().message(tr("No Keys have been entered to find."), tr("No Keys Entered"));
        return;
    }
    const QString answer = session_.dialogs().input(tr("Enter the key code to find:"),
                                                    tr("Find Key"), {}, HelpTopic::kKeys);
    // Stays false when the search itself fails, so the record is redrawn for a real match and not
    // otherwise.
    bool found = false;
    // The first key, in the order the user reads them, whose code begins with
    // the answer, letter case aside in every alphabet; the key on display stays
    // current when there is none.
    session_.Guarded([&] {
        KeysRs->findFirstStartingWith("KeyID", answer);
        found = !KeysRs->noMatch();
    });
    if (!found) {
        session_.dialogs().message(tr("That key was not found."), tr("No Records Match"));
        return;
    }
    ShowCurrentKey();
}

// Serves two clicks. The first empties the record and turns to Adding; a further one in that mode
// stores the typed code and clears the box for the next key. A set without keys is allowed, so the
// first key can be added, but KeysRs must be open.
void MaintainKeysWindow::cmdAdd_Click() {
    if (!KeysRs)
        return;
    if (editor_->mode() != RecordEditor::Mode::Adding) {
        // The last key becomes current while the new code is typed, and is the one Cancel will
        // show.
        if (hasKeys())
            session_.Guarded([&] { KeysRs->moveLast(); });
        ClearKeyFields();
        editor_->setMode(RecordEditor::Mode::Adding);
        txtKeyID->setFocus();
        return;
    }
    if (!ValidateKeyCode())
        return;
    // This is the key KeysRs stands on, not the typed code. Going back to it after the requery
    // keeps the place that Cancel returns to.
    const QString shown = currentKey();
    if (!SaveKeyFields())
        return;
    reloadKeys(shown);
    ClearKeyFields();
    txtKeyID->setFocus();
}

void MaintainKeysWindow::cmdUpdate_Click() {
    if (!ValidateKeyCode())
        return;
    if (!SaveKeyFields())
        return;
    // SaveKeyFields has put the code into the box in its stored form, so this text finds the new
    // key, which then goes on display.
    reloadKeys(txtKeyID->text());
    showBrowsing();
}

// Makes the key with this code current, or the first one when it is gone. KeysRs must not be null.
void MaintainKeysWindow::seekOrFirst(const QString& keyId) {
    session_.Guarded([&] {
        KeysRs->findFirst("KeyID = ?", {keyId});
        if (KeysRs->noMatch())
            KeysRs->moveFirst();
    });
}

// The requery comes first: a key just added is not in the old set and could not be found there.
void MaintainKeysWindow::reloadKeys(const QString& keyId) {
    session_.Guarded([&] { KeysRs->requery(); });
    seekOrFirst(keyId);
}

// Nothing has to be undone, because a typed code is in the box alone until AddKey runs. The record
// is filled again from the current row.
void MaintainKeysWindow::cmdCancel_Click() {
    // Keys already stored with Add Another stay stored.
    showBrowsing();
}

bool MaintainKeysWindow::ValidateKeyCode() {
    // A pasted code that is too long is cut, and the user sees what would be stored.
    if (txtKeyID->cutToLimit())
        return false;
    // The duplicate check uses the form SaveKeyFields will store, so the code checked and the code
    // written are the same.
    const QString code = KeyCodeAsStored(txtKeyID->text());
    if (code.trimmed().isEmpty()) {
        session_.dialogs().message(tr("Cannot create a key without a Key Code"),
                                   tr("Missing Data"));
        return false;
    }
    bool exists = false;
    // When the check cannot be made the code counts as not valid, and nothing is written.
    if (!session_.Guarded([&] { exists = KeyCodeTaken(*session_.database(), code); }))
        return false;
    if (exists) {
        session_.dialogs().message(
            tr("That Key already exists in the program's database.  It cannot be added."),
            tr("Duplicate Key"));
        return false;
    }
    return true;
}

bool MaintainKeysWindow::SaveKeyFields() {
    // The box takes the stored form before the write, because cmdUpdate_Click looks the new key up
    // by this text.
    txtKeyID->setText(KeyCodeAsStored(txtKeyID->text()));
    switch (AddKey(session_, txtKeyID->text())) {
        case CatalogueWrite::Written:
            return true;
        case CatalogueWrite::Refused:
            // Another copy stored the code since it was checked.
            session_.dialogs().message(
                tr("That Key already exists in the program's database.  It cannot be added."),
                tr("Duplicate Key"));
            return false;
        // False keeps the caller in Adding with the code still in the box.
        default:
            return false;
    }
}

// Deletes the key on display with its functions. Whether it is assigned is asked before the
// question, to spare the user a pointless one, and DeleteKeyWithFunctions can still refuse after
// it.
void MaintainKeysWindow::cmdDelete_Click() {
    if (!hasKeys() || !KeysRs->hasCurrentRow())
        return;
    const QString keyId = currentKey();
    bool assigned = false;
    // If it cannot be found out whether the key is assigned, the deletion stops here.
    if (!session_.Guarded([&] { assigned = KeyIsAssigned(*session_.database(), keyId); }))
        return;
    const QString refusal =
        tr("There are People who have been assigned this key.  It Cannot be deleted.");
    if (assigned) {
        session_.dialogs().message(refusal, tr("Cannot Delete Assigned Key"));
        return;
    }
    if (session_.dialogs().message(tr("Are you sure that you want to delete this key?"),
                                   tr("Delete Key"), MsgButtons::YesNo,
                                   MsgIcon::Question) != MsgResult::Yes)
        return;
    // Taken before the deletion, while the row still has a place. With A, B and C at 0, 1 and 2,
    // deleting B leaves C at position 1, so the same number leads to the next key.
    const int position = KeysRs->absolutePosition();
    const CatalogueWrite outcome = DeleteKeyWithFunctions(session_, keyId);
    if (outcome == CatalogueWrite::Refused) {
        // Another copy assigned the key while the question was up.
        session_.dialogs().message(refusal, tr("Cannot Delete Assigned Key"));
        return;
    }
    if (outcome != CatalogueWrite::Written)
        return;
    // The next key, or the new last key when the deleted one was last.
    session_.Guarded([&] { KeysRs->requery(); });
    if (hasKeys())
        session_.Guarded([&] { KeysRs->moveToPosition(position); });
    showBrowsing();
}

void MaintainKeysWindow::cmdDeleteFunction_Click() {
    QListWidgetItem* selected = nullptr;
    // The list allows a single selection, so the loop may stop at the first selected entry.
    for (int i = 0; i < lstFunctions->count() && !selected; ++i)
        if (lstFunctions->item(i)->isSelected())
            selected = lstFunctions->item(i);
    if (!selected) {
        session_.dialogs().message(
            tr("You must click with the mouse to select a function to delete."),
            tr("Must Select Function"));
        return;
    }
    if (session_.dialogs().message(
            tr("Are you sure that you want to delete the selected key function "
               "description?"),
            tr("Delete Function"), MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes)
        return;
    const CatalogueWrite outcome =
        DeleteFunction(session_, selected->data(Qt::UserRole).toLongLong());
    // Gone means that the function is no longer stored, so its entry leaves the list as well.
    // Deleting a QListWidgetItem takes it out of its list.
    if (outcome == CatalogueWrite::Written || outcome == CatalogueWrite::Gone)
        delete selected;
}

// Checks that the key in the box is still stored before work on it begins. When it returns false
// the user has been told and the window already shows another key or the empty state, so the
// caller has to stop.
bool MaintainKeysWindow::keyStillThere() {
    const QString keyId = txtKeyID->text();
    bool there = false;
    session_.Guarded([&] { there = KeyExists(*session_.database(), keyId); });
    if (there)
        return true;
    session_.dialogs().message(
        tr("The key %1 has been deleted by another user of the register.").arg(keyId));
    reloadKeys(keyId);
    showBrowsing();
    return false;
}

void MaintainKeysWindow::cmdAddFunction_Click() {
    // The checks run left to right: the code is looked up once there is an open set and a text to
    // look up.
    if (!KeysRs || txtKeyID->text().isEmpty() || !keyStillThere())
        return;
    AddFunctionDialog dialog(session_, txtKeyID->text(), this);
    RunModal(session_.dialogs(), dialog);
    // Shown again however the dialog ended, which brings a new function into the list and, through
    // follow, into the key list.
    ShowCurrentKey();
}

void MaintainKeysWindow::copySelectedFunction() {
    // The current entry can be one that is not selected, and then nothing is copied.
    if (QListWidgetItem* current = lstFunctions->currentItem(); current && current->isSelected())
        QApplication::clipboard()->setText(current->text());
}

// Watches the code box and the function list, the two widgets this filter is installed on. True is
// returned for the key presses handled here, so the widget does not act on them too.
bool MaintainKeysWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == lstFunctions && key->matches(QKeySequence::Copy)) {
            copySelectedFunction();
            return true;
        }
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Return on a typed code works as Update. An empty box falls through to the normal
        // handling, without the message about a missing code.
        if (watched == txtKeyID && enter && editor_->mode() == RecordEditor::Mode::Adding &&
            !txtKeyID->text().isEmpty()) {
            cmdUpdate_Click();
            // After a successful save the user can go straight on to add a function. When the code
            // was refused the editor is still typing and the focus is not moved.
            if (!editor_->typing())
                cmdAddFunction->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace bw

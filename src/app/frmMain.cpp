#include "frmMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

#include "Assignments.h"
#include "HeadingGrid.h"
#include "LimitedLineEdit.h"
#include "ReportCommands.h"
#include "TextLimits.h"
#include "frmDeleteKey.h"
#include "frmIssueKey.h"
#include "frmKeyByFunction.h"
#include "frmMaintKeys.h"
#include "frmReturnKey.h"

namespace bw {

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kNameLength = 40;

void setHelp(QObject* target, int context) {
    target->setProperty("helpContext", context);
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, int help) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    setHelp(button, help);
    return button;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

// The input control is named for screen readers by the label that stands for it.
void labelFor(QLabel* label, QWidget* control) {
    label->setBuddy(control);
    control->setAccessibleName(label->text());
}

}  // namespace

QString DataDirectoryFromCommandLine(const QString& commandLine, const QString& currentDirectory) {
    const int option = commandLine.indexOf("-d", 0, Qt::CaseSensitive);
    QString directory = option >= 0 ? commandLine.mid(option + 3) : currentDirectory;
    if (!directory.endsWith('/'))
        directory += '/';
    return directory;
}

frmMain::frmMain(AppState& app, QString commandLine, QWidget* parent)
    : QMainWindow(parent), app_(app), commandLine_(std::move(commandLine)) {
    setObjectName("frmMain");
    setWindowTitle("Brasswick");
    buildControls();
    buildMenus();
    replacedListener_ = app_.addDatabaseReplacedListener([this] { registerReplaced(); });
}

frmMain::~frmMain() {
    app_.removeDatabaseReplacedListener(replacedListener_);
    Form_Unload();
}

void frmMain::buildControls() {
    auto* VideoSoftElastic1 = new QWidget(this);
    VideoSoftElastic1->setObjectName("VideoSoftElastic1");
    setCentralWidget(VideoSoftElastic1);

    Label3 = makeLabel(VideoSoftElastic1, "Label3", "First and Middle Names");
    txtFirstName = new LimitedLineEdit(kNameLength, VideoSoftElastic1);
    txtFirstName->setObjectName("txtFirstName");
    txtFirstName->explainControlCharacters(app_.dialogs());
    setHelp(txtFirstName, 14);
    labelFor(Label3, txtFirstName);

    Label2 = makeLabel(VideoSoftElastic1, "Label2", "Last Name");
    txtLastName = new LimitedLineEdit(kNameLength, VideoSoftElastic1);
    txtLastName->setObjectName("txtLastName");
    txtLastName->explainControlCharacters(app_.dialogs());
    setHelp(txtLastName, 14);
    labelFor(Label2, txtLastName);

    Label4 = makeLabel(VideoSoftElastic1, "Label4", "Assigned Keys");
    Grid1 = new HeadingGrid(4, VideoSoftElastic1);
    Grid1->setObjectName("Grid1");
    Grid1->setMinimumHeight(1440 / kTwipsPerPixel);
    setHelp(Grid1, 14);
    labelFor(Label4, Grid1);

    cmdAddKey = makeButton(VideoSoftElastic1, "cmdAddKey", "Issue Key", 17);
    cmdReturnKey = makeButton(VideoSoftElastic1, "cmdReturnKey", "Return Key", 18);
    cmdDeleteKey = makeButton(VideoSoftElastic1, "cmdDeleteKey", "Delete Key", 10);
    cmdReport = makeButton(VideoSoftElastic1, "cmdReport", "Report", 22);

    Label5 = makeLabel(VideoSoftElastic1, "Label5", "Comments");
    txtComments = new QPlainTextEdit(VideoSoftElastic1);
    txtComments->setObjectName("txtComments");
    txtComments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtComments->setTabChangesFocus(true);
    setHelp(txtComments, 14);
    labelFor(Label5, txtComments);

    cmdFirst = makeButton(VideoSoftElastic1, "cmdFirst", "Fir&st", 21);
    cmdPrevious = makeButton(VideoSoftElastic1, "cmdPrevious", "&Previous", 21);
    cmdNext = makeButton(VideoSoftElastic1, "cmdNext", "&Next", 21);
    cmdLast = makeButton(VideoSoftElastic1, "cmdLast", "&Last", 21);
    cmdAdd = makeButton(VideoSoftElastic1, "cmdAdd", "&Add New", 16);
    cmdDelete = makeButton(VideoSoftElastic1, "cmdDelete", "&Delete", 20);
    cmdFind = makeButton(VideoSoftElastic1, "cmdFind", "F&ind", 21);
    cmdCancel = makeButton(VideoSoftElastic1, "cmdCancel", "&Cancel", 16);
    cmdUpdate = makeButton(VideoSoftElastic1, "cmdUpdate", "&Update", 16);
    cmdHelp = makeButton(VideoSoftElastic1, "cmdHelp", "Help", 14);
    cmdCancel->hide();
    cmdUpdate->hide();

    auto* layout = new QGridLayout(VideoSoftElastic1);
    layout->addWidget(Label3, 0, 0, 1, 2);
    layout->addWidget(Label2, 0, 2, 1, 2);
    layout->addWidget(txtFirstName, 1, 0, 1, 2);
    layout->addWidget(txtLastName, 1, 2, 1, 2);
    layout->addWidget(Label4, 2, 0, 1, 4);
    layout->addWidget(Grid1, 3, 0, 1, 4);
    layout->addWidget(cmdAddKey, 4, 0);
    layout->addWidget(cmdReturnKey, 4, 1);
    layout->addWidget(cmdDeleteKey, 4, 2);
    layout->addWidget(cmdReport, 4, 3);
    layout->addWidget(Label5, 5, 0, 1, 4);
    layout->addWidget(txtComments, 6, 0, 1, 4);
    layout->addWidget(cmdFirst, 7, 0);
    layout->addWidget(cmdPrevious, 7, 1);
    layout->addWidget(cmdNext, 7, 2);
    layout->addWidget(cmdLast, 7, 3);
    layout->addWidget(cmdAdd, 8, 0);
    // Cancel and Update stand where Delete and Find stand; one pair shows at a time.
    layout->addWidget(cmdDelete, 8, 1);
    layout->addWidget(cmdCancel, 8, 1);
    layout->addWidget(cmdFind, 8, 2);
    layout->addWidget(cmdUpdate, 8, 2);
    layout->addWidget(cmdHelp, 8, 3);
    layout->setRowStretch(3, 2);
    layout->setRowStretch(6, 1);

    const QList<QWidget*> tabOrder{txtFirstName, txtLastName, Grid1,       cmdAddKey, cmdReturnKey,
                                   cmdDeleteKey, cmdReport,   txtComments, cmdFirst,  cmdPrevious,
                                   cmdNext,      cmdLast,     cmdAdd,      cmdDelete, cmdFind,
                                   cmdCancel,    cmdUpdate,   cmdHelp};
    for (int i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // The help button waits for the help pages.
    cmdHelp->setEnabled(false);
    cmdHelp->setProperty("pending", true);

    connect(cmdFirst, &QPushButton::clicked, this, &frmMain::cmdFirst_Click);
    connect(cmdPrevious, &QPushButton::clicked, this, &frmMain::cmdPrevious_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmMain::cmdNext_Click);
    connect(cmdLast, &QPushButton::clicked, this, &frmMain::cmdLast_Click);
    connect(cmdFind, &QPushButton::clicked, this, &frmMain::cmdFind_Click);
    connect(cmdAdd, &QPushButton::clicked, this, &frmMain::cmdAdd_Click);
    connect(cmdUpdate, &QPushButton::clicked, this, &frmMain::cmdUpdate_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmMain::cmdCancel_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmMain::cmdDelete_Click);
    connect(cmdAddKey, &QPushButton::clicked, this, &frmMain::cmdAddKey_Click);
    connect(cmdReturnKey, &QPushButton::clicked, this, &frmMain::cmdReturnKey_Click);
    connect(cmdDeleteKey, &QPushButton::clicked, this, &frmMain::cmdDeleteKey_Click);
    connect(cmdReport, &QPushButton::clicked, this, &frmMain::cmdReport_Click);
    connect(txtFirstName, &QLineEdit::textEdited, this, &frmMain::MarkPersonEdited);
    connect(txtLastName, &QLineEdit::textEdited, this, &frmMain::MarkPersonEdited);
    connect(txtComments, &QPlainTextEdit::textChanged, this, [this] {
        if (!programFilling_)
            MarkPersonEdited();
    });
    txtFirstName->installEventFilter(this);
    txtLastName->installEventFilter(this);

    resize(7440 / kTwipsPerPixel, 6135 / kTwipsPerPixel);
}

QAction* frmMain::addMenuItem(QMenu* menu, const QString& name, const QString& caption, int help) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    if (help)
        setHelp(action, help);
    return action;
}

void frmMain::buildMenus() {
    auto addMenu = [this](QMenu* parent, const QString& name, const QString& caption, int help) {
        QMenu* menu = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
        menu->setObjectName(name);
        menu->menuAction()->setObjectName(name);
        if (help)
            setHelp(menu, help);
        return menu;
    };
    auto addSeparator = [](QMenu* menu, const QString& name) {
        menu->addSeparator()->setObjectName(name);
    };
    QList<QAction*> pending;

    QMenu* mnuFile = addMenu(nullptr, "mnuFile", "&File", 37);
    pending << addMenuItem(mnuFile, "mnuBackup", "&Backup", 38);
    addSeparator(mnuFile, "mnuDash");
    QAction* mnuExit = addMenuItem(mnuFile, "mnuExit", "E&xit", 39);
    connect(mnuExit, &QAction::triggered, this, &frmMain::mnuExit_Click);

    QMenu* mnuKeys = addMenu(nullptr, "mnuKeys", "&Keys", 11);
    mnuMaintKeys = addMenuItem(mnuKeys, "mnuMaintKeys", "&Maintain Keys", 11);
    mnuKeybyFunction = addMenuItem(mnuKeys, "mnuKeybyFunction", "&Find Key by Function");
    connect(mnuMaintKeys, &QAction::triggered, this, &frmMain::mnuMaintKeys_Click);
    connect(mnuKeybyFunction, &QAction::triggered, this, &frmMain::mnuKeybyFunction_Click);

    QMenu* mnuReports = addMenu(nullptr, "mnuReports", "&Reports", 23);
    const QStringList formats{"Table Format", "List Format", "Save to File"};
    for (int i = 0; i < formats.size(); ++i) {
        QAction* item = addMenuItem(mnuReports, QString("mnuFormat(%1)").arg(i + 1), formats[i]);
        item->setProperty("index", i + 1);
        item->setCheckable(true);
        item->setChecked(i == 0);
        connect(item, &QAction::triggered, this, [this, i] { mnuFormat_Click(i + 1); });
        mnuFormat.append(item);
    }
    addSeparator(mnuReports, "mnuDash4");
    mnuIssueDates = addMenuItem(mnuReports, "mnuIssueDates", "Include &Issue Dates", 24);
    mnuIssueDates->setCheckable(true);
    mnuIssueDates->setChecked(true);
    mnuReturnedKeys = addMenuItem(mnuReports, "mnuReturnedKeys", "Include &Returned Keys", 25);
    mnuReturnedKeys->setCheckable(true);
    addSeparator(mnuReports, "mnuDash2");
    const QStringList reports{"&Keys && Functions",
                              "Keys && Functions && People",
                              "&People && Keys",
                              "People && Keys && Functions",
                              "People && Keys && Functions && Comments",
                              "Functions && Keys",
                              "Functions && Keys && People"};
    const int reportHelp[] = {27, 28, 30, 31};
    for (int i = 0; i < reports.size(); ++i) {
        QAction* item = addMenuItem(mnuReports, QString("mnuReport(%1)").arg(i + 1), reports[i],
                                    i < 4 ? reportHelp[i] : 0);
        item->setProperty("index", i + 1);
        connect(item, &QAction::triggered, this, [this, i] { mnuReport_Click(i + 1); });
        mnuReport.append(item);
    }
    addSeparator(mnuReports, "mnuDash5");
    QMenu* mnuCustomReportsMenu = addMenu(mnuReports, "mnuCustomReportsMenu", "Custom Reports", 0);
    const QStringList custom{"&People and Their Keys", "Peoples &Names", "&Keys and Functions"};
    for (int i = 0; i < custom.size(); ++i) {
        QAction* item =
            addMenuItem(mnuCustomReportsMenu, QString("mnuRptCustom(%1)").arg(i + 1), custom[i]);
        item->setProperty("index", i + 1);
        pending << item;
    }

    QMenu* mnuHelpMenu = addMenu(nullptr, "mnuHelpMenu", "&Help", 41);
    pending << addMenuItem(mnuHelpMenu, "mnuTutorial", "Tutorial");
    const QStringList help{"Contents", "Search for Help on...", "Using Help"};
    for (int i = 0; i < help.size(); ++i) {
        QAction* item = addMenuItem(mnuHelpMenu, QString("mnuHelp(%1)").arg(i + 1), help[i], 41);
        item->setProperty("index", i + 1);
        pending << item;
    }
    addSeparator(mnuHelpMenu, "mnuDash6");
    pending << addMenuItem(mnuHelpMenu, "mnuAbout", "About Brasswick", 41);

    for (QAction* item : pending)
        item->setEnabled(false);
}

void frmMain::startUp() {
    Form_Load();
    show();
}

void frmMain::Form_Load() {
    app_.CrLf = "\r\n";
    app_.dates().ChkDateFmt();
    app_.setDataDirectory(DataDirectoryFromCommandLine(commandLine_, QDir::currentPath()));
    app_.ShadeColour = {200, 200, 200};

    app_.Guarded([&] { app_.KeyDatabase = Database::open(app_.DatabasePath); });
    openPeople();
    registerOpen_ = PeopleRs && app_.SettingsRs;
    if (!registerOpen_)
        offerNoRegister();

    app_.DefaultIssueDate = app_.dates().format(QDate::currentDate(), "ddddd");
    app_.DefaultReturnDate = app_.DefaultIssueDate;
    setUpGrid();
    if (!PeopleRs || PeopleRs->recordCount() == 0) {
        DisablePersonFields();
        return;
    }
    app_.Guarded([&] {
        PeopleRs->moveLast();
        PeopleRs->moveFirst();
    });
    ShowCurrentPerson();
}

// Opens the window's recordsets on the current register handle; also run again
// when the register was repaired and reopened.
void frmMain::openPeople() {
    const auto requireRegister = [this](const QString& what) {
        if (!app_.KeyDatabase || !app_.KeyDatabase->isOpen())
            throw DbError(DbErr::ObjectClosed,
                          QString("No register is open, so %1 cannot be read.").arg(what));
    };
    PeopleRs.reset();
    app_.SettingsRs.reset();
    app_.Guarded([&] {
        requireRegister("the list of people");
        PeopleRs = app_.KeyDatabase->openDynaset("SELECT * FROM People ORDER BY PeopleID", {},
                                                 {&app_.order(), {"LastName", "FirstName"}});
    });
    app_.Guarded([&] {
        requireRegister("the ID counters");
        app_.SettingsRs = app_.KeyDatabase->openDynaset("SELECT * FROM Settings");
    });
}

void frmMain::setUpGrid() {
    Grid1->setColumnWidthsTwips({1150, 3200, 1070, 1070});
    Grid1->setHeadings({"Key Code", "Functions", "Issued", "Returned"});
}

void frmMain::offerNoRegister() {
    registerOpen_ = false;
    mnuMaintKeys->setEnabled(false);
    mnuKeybyFunction->setEnabled(false);
    for (QAction* item : mnuReport)
        item->setEnabled(false);
    DisablePersonFields();
    for (QPushButton* button :
         {cmdFirst, cmdPrevious, cmdNext, cmdLast, cmdAdd, cmdDelete, cmdFind, cmdReport})
        button->setEnabled(false);
}

void frmMain::setCaption(QPushButton* button, const QString& caption) {
    button->setText(caption);
}

void frmMain::setBoxText(QWidget* box, const QString& text) {
    programFilling_ = true;
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        plain->setPlainText(text);
    programFilling_ = false;
}

void frmMain::ClearPersonFields() {
    setBoxText(txtFirstName, QString());
    setBoxText(txtLastName, QString());
    setBoxText(txtComments, QString());
    Grid1->clearToOneRow();
}

void frmMain::DisablePersonFields() {
    for (QWidget* control :
         {static_cast<QWidget*>(txtFirstName), static_cast<QWidget*>(txtLastName),
          static_cast<QWidget*>(txtComments), static_cast<QWidget*>(Grid1),
          static_cast<QWidget*>(cmdAddKey), static_cast<QWidget*>(cmdReturnKey),
          static_cast<QWidget*>(cmdDeleteKey)})
        control->setEnabled(false);
}

void frmMain::EnablePersonFields() {
    for (QWidget* control :
         {static_cast<QWidget*>(txtFirstName), static_cast<QWidget*>(txtLastName),
          static_cast<QWidget*>(txtComments), static_cast<QWidget*>(Grid1),
          static_cast<QWidget*>(cmdAddKey), static_cast<QWidget*>(cmdReturnKey),
          static_cast<QWidget*>(cmdDeleteKey)})
        control->setEnabled(true);
}

void frmMain::ShowPersonEditButtons() {
    for (QPushButton* button :
         {cmdFirst, cmdPrevious, cmdNext, cmdLast, cmdFind, cmdDelete, cmdHelp})
        button->hide();
    for (QWidget* control : {static_cast<QWidget*>(Grid1), static_cast<QWidget*>(cmdAddKey),
                             static_cast<QWidget*>(cmdReturnKey),
                             static_cast<QWidget*>(cmdDeleteKey), static_cast<QWidget*>(cmdReport)})
        control->setEnabled(false);
    cmdCancel->show();
    cmdUpdate->show();
}

void frmMain::ShowPersonBrowseButtons() {
    for (QPushButton* button :
         {cmdFirst, cmdPrevious, cmdNext, cmdLast, cmdFind, cmdDelete, cmdHelp, cmdAdd})
        button->show();
    for (QWidget* control : {static_cast<QWidget*>(Grid1), static_cast<QWidget*>(cmdAddKey),
                             static_cast<QWidget*>(cmdReturnKey),
                             static_cast<QWidget*>(cmdDeleteKey), static_cast<QWidget*>(cmdReport)})
        control->setEnabled(!control->property("pending").toBool());
    cmdCancel->hide();
    cmdUpdate->hide();
}

bool frmMain::hasPeople() const {
    return PeopleRs && PeopleRs->recordCount() > 0;
}

qint64 frmMain::currentPeopleId() const {
    return PeopleRs->value("PeopleID").toLongLong();
}

void frmMain::registerReplaced() {
    openPeople();
    if (!PeopleRs)
        return;
    // The records follow the person on display, so every later write acts on
    // that person.
    app_.Guarded([&] {
        if (shownPeopleId_)
            PeopleRs->findFirst("PeopleID = ?", {shownPeopleId_});
        if (!shownPeopleId_ || PeopleRs->noMatch())
            PeopleRs->moveFirst();
    });
    if (filling_) {
        refill_ = true;
        return;
    }
    // What the user is typing stays on screen for Update to save.
    if (PersonEdited || AddingPerson)
        return;
    ShowCurrentPerson();
}

void frmMain::ShowCurrentPerson() {
    PersonEdited = true;
    filling_ = true;
    // A repair in the middle of the drawing starts it again on the new records.
    for (int attempt = 0; attempt < 2; ++attempt) {
        refill_ = false;
        fillPerson();
        if (!refill_)
            break;
    }
    filling_ = false;
    PersonEdited = false;
}

void frmMain::fillPerson() {
    app_.Guarded([&] {
        // The person may have been changed or deleted by another copy since the
        // row was read: show it as the register holds it now.
        PeopleRs->reread();
        if (!PeopleRs->hasCurrentRow()) {
            PeopleRs->moveNext();
            if (PeopleRs->eof())
                PeopleRs->movePrevious();
        }
        Grid1->clearToOneRow();
        if (PeopleRs->recordCount() == 0) {
            shownPeopleId_ = 0;
            ClearPersonFields();
            DisablePersonFields();
            return;
        }
        shownPeopleId_ = currentPeopleId();
        setBoxText(txtFirstName, PeopleRs->text("FirstName"));
        setBoxText(txtLastName, PeopleRs->text("LastName"));
        setBoxText(txtComments, PeopleRs->text("Comments"));
        const QList<QStringList> rows =
            AssignedKeyRows(*app_.KeyDatabase, app_.dates(), app_.order(), currentPeopleId());
        for (const QStringList& row : rows)
            Grid1->AddItem(row);
        if (Grid1->Rows() > 2)
            Grid1->RemoveItem(1);
        Grid1->widenColumnsToContents();
    });
}

void frmMain::MarkPersonEdited() {
    if (PersonEdited || AddingPerson || programFilling_)
        return;
    PersonEdited = true;
    ShowPersonEditButtons();
    cmdAdd->hide();
}

bool frmMain::ValidatePersonName() {
    if (txtFirstName->text().isEmpty() && txtLastName->text().isEmpty()) {
        app_.dialogs().message("You must enter a first or last name, or click Cancel",
                               "Missing Name");
        return false;
    }
    return true;
}

namespace {

// Empty boxes are stored as Null; line breaks as the register keeps them.
QVariant stored(QString text, bool multiLine = false) {
    if (text.isEmpty())
        return {};
    if (multiLine) {
        text.replace("\r\n", "\n");
        text.replace('\n', "\r\n");
    }
    return text;
}

}  // namespace

bool frmMain::SavePersonFields() {
    return app_.RetriedWrite([&] { saveFieldsIntoRecord(); });
}

void frmMain::saveFieldsIntoRecord() {
    cutNameToLimit(txtFirstName);
    cutNameToLimit(txtLastName);
    PeopleRs->setValue("FirstName", stored(txtFirstName->text()));
    PeopleRs->setValue("LastName", stored(txtLastName->text()));
    PeopleRs->setValue("Comments", stored(txtComments->toPlainText(), true));
    PeopleRs->update();
}

qint64 frmMain::addPersonFromFields() {
    qint64 id = 0;
    // The ID and the person land together: a crash between them leaves no gap.
    // Each attempt starts the record afresh, as a commit refused by another
    // copy's lock undoes all of it.
    const bool saved = app_.RetriedWrite([&] {
        app_.KeyDatabase->transaction([&] {
            PeopleRs->addNew();
            id = app_.KeyDatabase->takeNextId("NextPeopleID");
            PeopleRs->setValue("PeopleID", id);
            saveFieldsIntoRecord();
        });
    });
    if (!saved) {
        PeopleRs->cancelUpdate();
        return 0;
    }
    return id;
}

void frmMain::cutNameToLimit(QLineEdit* box) {
    if (CharacterCount(box->text()) > kNameLength)
        setBoxText(box, CutToCharacters(box->text(), kNameLength));
}

bool frmMain::recordsOnShownPerson() {
    if (PeopleRs->hasCurrentRow() && currentPeopleId() == shownPeopleId_)
        return true;
    PeopleRs->findFirst("PeopleID = ?", {shownPeopleId_});
    return !PeopleRs->noMatch();
}

bool frmMain::personStillThere() {
    bool there = true;
    app_.Guarded([&] { there = PersonExists(*app_.KeyDatabase, shownPeopleId_); });
    if (there)
        return true;
    app_.dialogs().message("This person has been deleted by another user of the register.");
    refreshPeople(0, PeopleRs->absolutePosition());
    return false;
}

void frmMain::refreshPeople(qint64 showId, int fallbackPosition) {
    app_.Guarded([&] {
        PeopleRs->requery();
        if (PeopleRs->recordCount() == 0)
            return;
        if (showId) {
            PeopleRs->findFirst("PeopleID = ?", {showId});
            if (!PeopleRs->noMatch())
                return;
        }
        PeopleRs->moveToPosition(std::max(fallbackPosition, 0));
    });
    if (hasPeople()) {
        ShowCurrentPerson();
        return;
    }
    ClearPersonFields();
    DisablePersonFields();
}

void frmMain::cmdFirst_Click() {
    if (!hasPeople())
        return;
    app_.Guarded([&] { PeopleRs->moveFirst(); });
    ShowCurrentPerson();
}

void frmMain::cmdLast_Click() {
    if (!hasPeople())
        return;
    app_.Guarded([&] { PeopleRs->moveLast(); });
    ShowCurrentPerson();
}

void frmMain::cmdNext_Click() {
    if (!hasPeople())
        return;
    app_.Guarded([&] {
        PeopleRs->moveNext();
        if (PeopleRs->eof())
            PeopleRs->moveLast();
    });
    ShowCurrentPerson();
}

void frmMain::cmdPrevious_Click() {
    if (!hasPeople())
        return;
    app_.Guarded([&] {
        PeopleRs->movePrevious();
        if (PeopleRs->bof())
            PeopleRs->moveFirst();
    });
    ShowCurrentPerson();
}

void frmMain::cmdFind_Click() {
    if (!PeopleRs)
        return;
    QString answer =
        app_.dialogs().input("Enter the last name of the person to find:", "Find Person");
    answer.remove('"');
    // A plain prefix test: what the user types matches itself, wildcards and all.
    bool found = false;
    app_.Guarded([&] {
        PeopleRs->findFirst("starts_with_nocase(LastName, ?)", {answer});
        found = !PeopleRs->noMatch();
    });
    if (!found) {
        app_.dialogs().message("That last name was not found.", "No Records Match");
        return;
    }
    ShowCurrentPerson();
}

void frmMain::cmdAdd_Click() {
    if (!PeopleRs)
        return;
    if (cmdAdd->text() == "&Add New") {
        if (hasPeople())
            app_.Guarded([&] { PeopleRs->moveLast(); });
        else
            EnablePersonFields();
        AddingPerson = true;
        ClearPersonFields();
        ShowPersonEditButtons();
        setCaption(cmdAdd, "&Add Another");
        txtFirstName->setFocus();
        return;
    }
    if (!ValidatePersonName())
        return;
    if (!addPersonFromFields())
        return;
    if (PeopleRs->recordCount() == 1)
        app_.Guarded([&] { PeopleRs->moveFirst(); });
    ClearPersonFields();
    txtFirstName->setFocus();
}

void frmMain::cmdUpdate_Click() {
    if (!ValidatePersonName())
        return;
    qint64 saved = 0;
    if (AddingPerson) {
        saved = addPersonFromFields();
        if (!saved)
            return;
        setCaption(cmdAdd, "&Add New");
    } else {
        const qint64 id = shownPeopleId_;
        bool there = true;
        app_.Guarded(
            [&] { there = PersonExists(*app_.KeyDatabase, id) && recordsOnShownPerson(); });
        if (!there) {
            // What the user typed is kept: saving again adds the person anew.
            app_.dialogs().message(
                "This person has been deleted by another user while you were editing. Click "
                "Update to save what you typed as a new person, or Cancel.");
            PersonEdited = false;
            AddingPerson = true;
            return;
        }
        if (!app_.Guarded([&] { PeopleRs->edit(); }) || !SavePersonFields())
            return;  // the message has been shown; the typed text stays for another try
        saved = id;
    }
    app_.Guarded([&] { PeopleRs->findFirst("PeopleID = ?", {saved}); });
    ShowCurrentPerson();
    ShowPersonBrowseButtons();
    AddingPerson = false;
    PersonEdited = false;
}

void frmMain::cmdCancel_Click() {
    if (PeopleRs)
        PeopleRs->cancelUpdate();
    if (hasPeople()) {
        ShowCurrentPerson();
    } else {
        ClearPersonFields();
        DisablePersonFields();
    }
    ShowPersonBrowseButtons();
    setCaption(cmdAdd, "&Add New");
    PersonEdited = false;
    AddingPerson = false;
    if (!hasPeople())
        DisablePersonFields();
}

void frmMain::cmdDelete_Click() {
    if (!hasPeople())
        return;
    if (app_.dialogs().message(
            "Are you sure that you want to delete this person and all of their key assignments?",
            "Delete Person", MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes)
        return;
    const qint64 id = shownPeopleId_;
    const int position = PeopleRs->absolutePosition();
    // The person and every assignment go together, or not at all.
    app_.RetriedWrite([&] {
        app_.KeyDatabase->transaction([&] {
            app_.KeyDatabase->execute("DELETE FROM PeoplesKeys WHERE PeopleID = ?", {id});
            app_.KeyDatabase->execute("DELETE FROM People WHERE PeopleID = ?", {id});
        });
    });
    refreshPeople(0, position);
}

void frmMain::cmdAddKey_Click() {
    if (!hasPeople() || !personStillThere())
        return;
    app_.CurrentPeopleID = shownPeopleId_;
    frmIssueKey dialog(app_, this);
    dialog.Form_Load();
    app_.dialogs().runModal(dialog);
    ShowCurrentPerson();
}

void frmMain::cmdReturnKey_Click() {
    if (!hasPeople() || !personStillThere())
        return;
    app_.CurrentPeopleID = shownPeopleId_;
    frmReturnKey dialog(app_, this);
    dialog.Form_Load();
    app_.dialogs().runModal(dialog);
    ShowCurrentPerson();
}

void frmMain::cmdDeleteKey_Click() {
    if (!hasPeople() || !personStillThere())
        return;
    app_.CurrentPeopleID = shownPeopleId_;
    app_.KeyDeletionComment.clear();
    frmDeleteKey dialog(app_, this);
    dialog.Form_Load();
    app_.dialogs().runModal(dialog);
    if (!app_.KeyDeletionComment.isEmpty()) {
        if (app_.Guarded([&] {
                if (!recordsOnShownPerson())
                    throw DbError(DbErr::RecordDeleted,
                                  "This person has been deleted by another user.");
                PeopleRs->reread();
                PeopleRs->edit();
                QString comments = PeopleRs->text("Comments");
                if (!comments.isEmpty())
                    comments += app_.CrLf;
                PeopleRs->setValue("Comments", comments + app_.KeyDeletionComment);
            })) {
            app_.RetriedWrite([&] { PeopleRs->update(); });
        }
        PeopleRs->cancelUpdate();
    }
    ShowCurrentPerson();
}

void frmMain::txtLastName_KeyPress(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && cmdAdd->text() == "&Add Another" &&
        !(txtFirstName->text() + txtLastName->text()).isEmpty()) {
        cmdUpdate_Click();
        cmdAddKey->setFocus();
        event->accept();
        return;
    }
    // Keys that move the focus or only travel are not edits.
    const QString typed = event->text();
    if (!typed.isEmpty() && (typed[0].isPrint() || typed[0] == '\b') &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        MarkPersonEdited();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtLastName && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        txtLastName_KeyPress(key);
        if (key->isAccepted() && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter))
            return true;
    }
    if (event->type() == QEvent::FocusOut && (watched == txtFirstName || watched == txtLastName))
        cutNameToLimit(static_cast<QLineEdit*>(watched));
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::mnuExit_Click() {
    close();
}

// Windows opened without modality: one of each, brought forward when asked for
// again.
template <typename Window>
static void showSingle(QPointer<Window>& window, AppState& app, QWidget* owner) {
    if (!window) {
        window = new Window(app, owner);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->Form_Load();
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void frmMain::mnuMaintKeys_Click() {
    const bool opening = !maintKeys_;
    showSingle(maintKeys_, app_, this);
    if (opening)
        maintKeys_->setReportAction([this](const QString& keyId) { ShowKeyReport(app_, keyId); });
}

void frmMain::mnuFormat_Click(int index) {
    for (QAction* item : mnuFormat)
        item->setChecked(false);
    mnuFormat[index - 1]->setChecked(true);
}

void frmMain::mnuReport_Click(int index) {
    ReportOptions options;
    options.report = index;
    options.form = mnuFormat[0]->isChecked()   ? ReportForm::Table
                   : mnuFormat[1]->isChecked() ? ReportForm::List
                                               : ReportForm::File;
    options.issueDates = mnuIssueDates->isChecked();
    options.returnedKeys = mnuReturnedKeys->isChecked();
    RunStandardReportCommand(app_, options);
}

void frmMain::cmdReport_Click() {
    if (!hasPeople())
        return;
    ShowPersonReport(app_, {shownPeopleId_, txtFirstName->text(), txtLastName->text(),
                            txtComments->toPlainText()});
}

void frmMain::mnuKeybyFunction_Click() {
    showSingle(keyByFunction_, app_, this);
}

void frmMain::closeEvent(QCloseEvent* event) {
    Form_Unload();
    // Windows opened without modality close with the main window.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible())
            window->close();
    event->accept();
}

void frmMain::Form_Unload() {
    if (unloaded_)
        return;
    unloaded_ = true;
    app_.SettingsRs.reset();
    PeopleRs.reset();
    if (app_.KeyDatabase)
        app_.KeyDatabase->close();
}

}  // namespace bw

/*
 * Runs the main window: it builds the menus, passes their commands to the person browser, dialogs
 * and reports, and opens, replaces and closes the register. Start-up goes from startUp through
 * Form_Load to openRegisterIn, and to offerToCreateOrOpen where the folder holds no register. A
 * later change of register asks readyToLeaveRegister first and then goes through switchToRegister.
 * The application state holds the open database, its settings records and the data folder, while
 * the browser holds the people records. Those records must be let go before the database is
 * closed.
 */
#include "frmMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QMenuBar>

#include "Controls.h"
#include "DataFolder.h"
#include "HelpKeys.h"
#include "HelpTopics.h"
#include "HelpWindow.h"
#include "ModalDialogs.h"
#include "PersonBrowser.h"
#include "ProgramIcon.h"
#include "ReportCommands.h"
#include "TransferCommands.h"
#include "Tutorial.h"
#include "frmAbout.h"
#include "frmBackup.h"
#include "frmKeyByFunction.h"
#include "frmMaintKeys.h"
#include "frmNoRegister.h"
#include "frmOutput.h"
#include "frmReceiptTerms.h"
#include "frmRptSpec.h"

namespace bw {

namespace {

// Window sizes are given in twips, 1/1440 inch, which makes 15 to a pixel at 96 dots per inch.
constexpr int kTwipsPerPixel = 15;

}  // namespace

// Takes everything after "-d" and one separator as the folder, blanks included, so nothing may
// follow the folder on the command line. "-d /srv/keys" is found at 0, mid(3) gives "/srv/keys",
// and the result is "/srv/keys/". Without "-d" the second argument is used, with the same closing
// slash.
QString DataDirectoryFromCommandLine(const QString& commandLine, const QString& withoutOption) {
    const int option = commandLine.indexOf("-d", 0, Qt::CaseSensitive);
    QString directory = option >= 0 ? commandLine.mid(option + 3) : withoutOption;
    // A folder that already ends in a slash is left alone, so the separator is not doubled.
    if (!directory.endsWith('/'))
        directory += '/';
    return directory;
}

// Creates the person browser before the menus, because buildMenus connects several items straight
// to it. No register is opened here; that waits for startUp.
frmMain::frmMain(AppState& app, QString commandLine, QWidget* parent)
    : QMainWindow(parent), app_(app), commandLine_(std::move(commandLine)) {
    setObjectName("frmMain");
    setWindowTitle("Brasswick");
    // Every window of the program shows its icon.
    QApplication::setWindowIcon(ProgramIcon());
    people_ = new PersonBrowser(app_, this);
    setCentralWidget(people_);
    // The browser gets its reports, receipts and help as callbacks, so the windows these open are
    // chosen here and not in the browser.
    people_->setReportAction([this](const PersonBrowser::ShownPerson& person) {
        ShowPersonReport(app_,
                         {person.peopleId, person.firstName, person.lastName, person.comments});
    });
    people_->setReceiptAction([this](qint64 assignmentId) { ShowReceipt(app_, assignmentId); });
    people_->setHelpAction([this] { mnuHelp_Click(1); });
    buildMenus();
    // 7440 / 15 by 6135 / 15 gives 496 by 409 pixels.
    resize(7440 / kTwipsPerPixel, 6135 / kTwipsPerPixel);
    // F1 in any window of the program opens the page about it.
    qApp->installEventFilter(new HelpKeys([this](int context) { showHelpTopic(context); }, this));
    // The default source of volumes; setVolumes can replace it before the backup command calls it.
    volumes_ = WritableVolumes;
}

// OpenHelp may give no window, and the request then ends here without a page.
void frmMain::showHelpTopic(int context) {
    if (HelpWindow* help = OpenHelp(app_, help_))
        help->showContext(context);
}

// `index` is the item's place in the Help menu counted from 1: 1 shows the contents, 2 the search,
// and 3 falls through to the page on using help. The browser's help action calls this with 1.
void frmMain::mnuHelp_Click(int index) {
    HelpWindow* help = OpenHelp(app_, help_);
    if (!help)
        return;
    if (index == 1)
        help->showContents();
    else if (index == 2)
        help->showSearch();
    else
        help->showPage("using-help.html");
}

// Passes the choice to the designer through the shared application state, so both values are set
// before OpenDesigner runs. `index` counts from 1: item 2, the people's names, picks kinds[1],
// "people".
void frmMain::mnuRptCustom_Click(int index) {
    static const char* const kinds[] = {"peopleskeys", "people", "keys"};
    // Position 2 is "Save to File" and gives destination 2; the table and list formats both give
    // 1.
    app_.CustomReportDestination = mnuFormat[2]->isChecked() ? 2 : 1;
    // An open designer is only brought forward; its design keeps its kind.
    if (!designer_)
        app_.CustomReportKind = kinds[index - 1];
    OpenDesigner(app_, designer_, this);
}

// Refuses while the browser is busy with an edit, then runs the import. The browser is told of new
// people only after a people import that reported success; a keys import leaves it as it is.
void frmMain::mnuImport_Click(ImportKind kind) {
    const QString title = ImportTitle(kind);
    if (people_->busyEditing(title))
        return;
    // Maintain Keys lists the keys as they were when it opened, and may be in
    // the middle of an edit.
    if (kind == ImportKind::Keys && maintKeys_) {
        app_.dialogs().message("Close Maintain Keys before importing keys.", title);
        return;
    }
    if (RunImportCommand(app_, kind, this) && kind == ImportKind::People)
        people_->PeopleAdded();
}

// The dialog is run only when its Form_Load succeeds, and it is not even created without a
// database.
void frmMain::mnuReceiptTerms_Click() {
    if (!app_.KeyDatabase)
        return;
    frmReceiptTerms dialog(app_, this);
    if (dialog.Form_Load())
        RunModal(app_.dialogs(), dialog);
}

// Runs the backup dialog and then rebuilds the connection from nothing, since the dialog may have
// left the database in another state than it found it.
void frmMain::mnuBackup_Click() {
    frmBackup dialog(app_, volumes_(), this);
    RunModal(app_.dialogs(), dialog);
    // However the dialog closed, the register and the records are opened again
    // and the first person shown.
    const bool exclusive = app_.KeyDatabase && app_.KeyDatabase->isExclusive();
    // Settings first, then the people records, then the database they were read from.
    app_.SettingsRs.reset();
    people_->closeRecords();
    if (app_.KeyDatabase)
        app_.KeyDatabase->close();
    app_.Guarded([&] { app_.KeyDatabase = Database::open(app_.DatabasePath, exclusive); });
    people_->openPeople();
    people_->showFirstPerson();
}

// Covers a window destroyed without having been closed; after a normal close Form_Unload has
// already run and returns at once.
frmMain::~frmMain() {
    Form_Unload();
}

Dynaset* frmMain::peopleRs() const {
    return people_->peopleRs();
}

// Adds an item whose object name lets it be found by name. A `help` of 0 means no topic is set on
// the item, as with the import and export items.
QAction* frmMain::addMenuItem(QMenu* menu, const QString& name, const QString& caption, int help) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    if (help)
        SetHelp(action, help);
    return action;
}

// Builds the menu bar once, from the constructor. Items that need an open register are kept in
// fields or in mnuReport, so that enableRegisterCommands can switch them; a new item of that kind
// must be added there too.
void frmMain::buildMenus() {
    // Without a parent the menu goes on the menu bar, otherwise it becomes a submenu. The name is
    // set on the menu and on its action, so a search by name for either type finds it.
    auto addMenu = [this](QMenu* parent, const QString& name, const QString& caption, int help) {
        QMenu* menu = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
        menu->setObjectName(name);
        menu->menuAction()->setObjectName(name);
        if (help)
            SetHelp(menu, help);
        return menu;
    };
    auto addSeparator = [](QMenu* menu, const QString& name) {
        menu->addSeparator()->setObjectName(name);
    };

    QMenu* mnuFile = addMenu(nullptr, "mnuFile", "&File", 37);
    QAction* mnuNewRegister =
        addMenuItem(mnuFile, "mnuNewRegister", "&New Register...", HelpTopic::kRegisters);
    connect(mnuNewRegister, &QAction::triggered, this, &frmMain::mnuNewRegister_Click);
    QAction* mnuOpenRegister =
        addMenuItem(mnuFile, "mnuOpenRegister", "&Open Register...", HelpTopic::kRegisters);
    connect(mnuOpenRegister, &QAction::triggered, this, &frmMain::mnuOpenRegister_Click);
    mnuRecent = addMenu(mnuFile, "mnuRecent", "&Recent Registers", HelpTopic::kRegisters);
    // Stays grey until fillRecentRegisters finds a register to list.
    mnuRecent->menuAction()->setEnabled(false);
    addSeparator(mnuFile, "mnuDash10");
    mnuBackup = addMenuItem(mnuFile, "mnuBackup", "&Backup", 38);
    connect(mnuBackup, &QAction::triggered, this, &frmMain::mnuBackup_Click);
    addSeparator(mnuFile, "mnuDash8");
    mnuImport = addMenu(mnuFile, "mnuImport", "&Import", 50);
    // The inner lambda copies `kind`, because it is called long after this helper and its
    // arguments are gone.
    const auto importItem = [&](const QString& name, const QString& caption, ImportKind kind) {
        connect(addMenuItem(mnuImport, name, caption), &QAction::triggered, this,
                [this, kind] { mnuImport_Click(kind); });
    };
    importItem("mnuImportPeople", "&People from CSV...", ImportKind::People);
    importItem("mnuImportKeys", "&Keys and What They Open from CSV...", ImportKind::Keys);
    mnuExport = addMenu(mnuFile, "mnuExport", "&Export", 50);
    const auto exportItem = [&](const QString& name, const QString& caption, ExportKind kind) {
        connect(addMenuItem(mnuExport, name, caption), &QAction::triggered, this,
                [this, kind] { RunExportCommand(app_, kind); });
    };
    exportItem("mnuExportPeople", "&People to CSV...", ExportKind::People);
    exportItem("mnuExportKeys", "&Keys and What They Open to CSV...", ExportKind::Keys);
    exportItem("mnuExportAssignments", "&Assignments to CSV...", ExportKind::Assignments);
    addSeparator(mnuFile, "mnuDash");
    QAction* mnuExit = addMenuItem(mnuFile, "mnuExit", "E&xit", 39);
    connect(mnuExit, &QAction::triggered, this, &frmMain::mnuExit_Click);

    QMenu* mnuKeys = addMenu(nullptr, "mnuKeys", "&Keys", 11);
    mnuMaintKeys = addMenuItem(mnuKeys, "mnuMaintKeys", "&Maintain Keys", 11);
    mnuKeybyFunction =
        addMenuItem(mnuKeys, "mnuKeybyFunction", "&Find Key by Function", HelpTopic::kFindKey);
    connect(mnuMaintKeys, &QAction::triggered, this, &frmMain::mnuMaintKeys_Click);
    connect(mnuKeybyFunction, &QAction::triggered, this, &frmMain::mnuKeybyFunction_Click);
    addSeparator(mnuKeys, "mnuDash7");
    mnuReturnAll = addMenuItem(mnuKeys, "mnuReturnAll", "&Return All Keys of This Person", 18);
    connect(mnuReturnAll, &QAction::triggered, people_, &PersonBrowser::ReturnAllKeys);
    mnuLostKey = addMenuItem(mnuKeys, "mnuLostKey", "Mark a Key &Lost or Stolen", 18);
    connect(mnuLostKey, &QAction::triggered, people_, &PersonBrowser::MarkKeyLost);
    addSeparator(mnuKeys, "mnuDash9");
    mnuReceipt = addMenuItem(mnuKeys, "mnuReceipt", "&Print Receipt for the Selected Key", 51);
    connect(mnuReceipt, &QAction::triggered, people_, &PersonBrowser::PrintReceipt);
    mnuReceiptTerms = addMenuItem(mnuKeys, "mnuReceiptTerms", "Receipt &Terms...", 51);
    connect(mnuReceiptTerms, &QAction::triggered, this, &frmMain::mnuReceiptTerms_Click);

    QMenu* mnuReports = addMenu(nullptr, "mnuReports", "&Reports", 23);
    // The order matters: checkedForm and mnuRptCustom_Click read these items by position, 0 for
    // table, 1 for list and 2 for file.
    const QStringList formats{"Table Format", "List Format", "Save to File"};
    for (int i = 0; i < formats.size(); ++i) {
        QAction* item = addMenuItem(mnuReports, QString("mnuFormat(%1)").arg(i + 1), formats[i]);
        item->setProperty("index", i + 1);
        item->setCheckable(true);
        // Table format is the choice at start, so one format is checked from the beginning.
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
    // "&&" shows a plain ampersand, while a single one marks the access key of the caption.
    const QStringList reports{"&Keys && Functions",
                              "Keys && Functions && People",
                              "&People && Keys",
                              "People && Keys && Functions",
                              "People && Keys && Functions && Comments",
                              "Functions && Keys",
                              "Functions && Keys && People"};
    // The first four reports have help topics of their own; the i < 4 test below keeps the rest
    // from reading past this array and gives them 0.
    const int reportHelp[] = {27, 28, 30, 31};
    for (int i = 0; i < reports.size(); ++i) {
        QAction* item = addMenuItem(mnuReports, QString("mnuReport(%1)").arg(i + 1), reports[i],
                                    i < 4 ? reportHelp[i] : 0);
        item->setProperty("index", i + 1);
        // Report numbers count from 1, so "&Keys && Functions" at i = 0 runs report 1 and the last
        // of the seven runs report 7.
        connect(item, &QAction::triggered, this, [this, i] { mnuReport_Click(i + 1); });
        mnuReport.append(item);
    }
    QAction* mnuOverdue =
        addMenuItem(mnuReports, "mnuOverdue", "Keys Out &Too Long...", HelpTopic::kReports);
    connect(mnuOverdue, &QAction::triggered, this,
            [this] { RunOverdueReportCommand(app_, checkedForm()); });
    // Joins the list that enableRegisterCommands goes through, although it has its own command and
    // no report number.
    mnuReport.append(mnuOverdue);
    QAction* mnuLostKeys =
        addMenuItem(mnuReports, "mnuLostKeys", "Lost and &Stolen Keys", HelpTopic::kReports);
    connect(mnuLostKeys, &QAction::triggered, this,
            [this] { RunLostKeysReportCommand(app_, checkedForm()); });
    mnuReport.append(mnuLostKeys);
    addSeparator(mnuReports, "mnuDash5");
    QMenu* mnuCustomReportsMenu =
        addMenu(mnuReports, "mnuCustomReportsMenu", "Custom Reports", HelpTopic::kCustomReports);
    const QStringList custom{"&People and Their Keys", "Peoples &Names", "&Keys and Functions"};
    for (int i = 0; i < custom.size(); ++i) {
        QAction* item = addMenuItem(mnuCustomReportsMenu, QString("mnuRptCustom(%1)").arg(i + 1),
                                    custom[i], HelpTopic::kCustomReports);
        item->setProperty("index", i + 1);
        connect(item, &QAction::triggered, this, [this, i] { mnuRptCustom_Click(i + 1); });
        mnuReport.append(item);
    }

    QMenu* mnuHelpMenu = addMenu(nullptr, "mnuHelpMenu", "&Help", 41);
    QAction* mnuTutorial = addMenuItem(mnuHelpMenu, "mnuTutorial", "Tutorial");
    connect(mnuTutorial, &QAction::triggered, this,
            [this] { app_.dialogs().openUrl(TutorialPage(app_)); });
    const QStringList help{"Contents", "Search for Help on...", "Using Help"};
    for (int i = 0; i < help.size(); ++i) {
        QAction* item = addMenuItem(mnuHelpMenu, QString("mnuHelp(%1)").arg(i + 1), help[i], 41);
        item->setProperty("index", i + 1);
        connect(item, &QAction::triggered, this, [this, i] { mnuHelp_Click(i + 1); });
    }
    addSeparator(mnuHelpMenu, "mnuDash6");
    QAction* mnuAbout = addMenuItem(mnuHelpMenu, "mnuAbout", "About Brasswick", 41);
    connect(mnuAbout, &QAction::triggered, this, [this] {
        frmAbout about(app_, this);
        RunModal(app_.dialogs(), about);
    });
}

// False means that the user chose to leave, and the window is then never shown. Messages and
// offers of Form_Load come up before the window does.
bool frmMain::startUp() {
    if (!Form_Load())
        return false;
    show();
    return true;
}

// Fills the shared values and the grid before any register is opened, because openRegisterIn
// already shows the first person.
bool frmMain::Form_Load() {
    app_.CrLf = "\r\n";
    app_.dates().ChkDateFmt();
    app_.ShadeColour = {200, 200, 200};
    app_.DefaultIssueDate = app_.dates().format(QDate::currentDate(), "ddddd");
    // Both defaults start as today's date in the same text form.
    app_.DefaultReturnDate = app_.DefaultIssueDate;
    people_->setUpGrid();
    // Without -d: the register used last, as long as it is there, else the
    // current folder.
    const QString lastUsed = RecentRegisters().last();
    const QString folder = DataDirectoryFromCommandLine(
        commandLine_, lastUsed.isEmpty() ? QDir::currentPath() : lastUsed);
    // The offer is made only for a folder that holds no register. One that holds a register but
    // could not be opened still counts as started: the window appears with its register commands
    // disabled. If the program has ended meanwhile, nothing more is asked.
    if (openRegisterIn(folder) || HoldsRegister(folder) || app_.programEnded())
        return true;
    return offerToCreateOrOpen(folder);
}

// Makes `folder` the data folder and opens its register; true only when the database, the people
// records and the settings are all there. The data folder stays changed even on failure, so a
// caller that wants the former one back must have kept it. An open register is expected to have
// been let go through closeRegister first.
bool frmMain::openRegisterIn(const QString& folder) {
    app_.setDataDirectory(folder);
    // Cleared before the attempt, so that after a failed open the pointer is null and the tests
    // below don't see the former database.
    app_.KeyDatabase.reset();
    app_.Guarded([&] { app_.KeyDatabase = Database::open(app_.DatabasePath); });
    // A folder without a register has been reported; what follows is the
    // offer to create one, not a message for each step that needed it.
    if (app_.KeyDatabase || HoldsRegister(folder))
        people_->openPeople();
    // An open database is not enough: without the people records or the settings the window is
    // treated as having no register.
    const bool open = people_->peopleRs() && app_.SettingsRs;
    enableRegisterCommands(open);
    if (open) {
        // Remembered only after a full success, and before the recent menu is filled again below.
        RecentRegisters().remember(folder);
        people_->showFirstPerson();
        setWindowTitle("Brasswick - " + QDir::toNativeSeparators(CleanFolder(folder)));
    } else {
        people_->offerNoRegister();
        setWindowTitle("Brasswick");
    }
    // Done on failure too, since the data folder, which the menu leaves out, has changed.
    fillRecentRegisters();
    return open;
}

// New, Open, Recent, Exit and Help are left out on purpose of use: they must work with no register
// open. Disabling the action of the import or export menu greys out the whole submenu.
void frmMain::enableRegisterCommands(bool available) {
    for (QAction* item :
         {mnuBackup, mnuMaintKeys, mnuKeybyFunction, mnuReturnAll, mnuLostKey, mnuReceipt,
          mnuReceiptTerms, mnuImport->menuAction(), mnuExport->menuAction()})
        item->setEnabled(available);
    for (QAction* item : mnuReport)
        item->setEnabled(available);
}

// Asks again after each attempt that fails or is given up, with a new dialog each time, until a
// register is open (true) or the user picks Exit (false). The offer keeps naming the first folder,
// even after another one was tried.
bool frmMain::offerToCreateOrOpen(const QString& folder) {
    for (;;) {
        frmNoRegister offer(folder, this);
        RunModal(app_.dialogs(), offer);
        switch (offer.choice()) {
            case frmNoRegister::Choice::NewEmpty:
            case frmNoRegister::Choice::NewDemo:
                if (createRegisterIn(folder, offer.choice() == frmNoRegister::Choice::NewDemo))
                    return true;
                break;
            case frmNoRegister::Choice::OpenOther: {
                bool create = false;
                const QString other = pickRegisterFolder(create);
                if (!other.isEmpty() && switchToRegister(other, create))
                    return true;
                break;
            }
            case frmNoRegister::Choice::Exit:
                return false;
        }
    }
}

// Creates the files first and then opens them the usual way, so the result is that of
// openRegisterIn. Only a DbError is turned into a message here.
bool frmMain::createRegisterIn(const QString& folder, bool demo) {
    try {
        // DemoSize{} asks for demonstration data of the default size; no value asks for an empty
        // register.
        CreateRegisterFolder(folder, demo ? std::optional<DemoSize>(DemoSize{}) : std::nullopt);
    } catch (const DbError& error) {
        app_.dialogs().message(
            QString("A register cannot be created in %1.\n\n%2")
                .arg(QDir::toNativeSeparators(CleanFolder(folder)), error.text()),
            "New Register");
        return false;
    }
    return openRegisterIn(folder);
}

// Three results are possible: a folder with `create` false holds a register, a folder with
// `create` true has the user's consent to a new one, and an empty text means nothing was picked or
// the answer was No.
QString frmMain::pickRegisterFolder(bool& create) {
    create = false;
    QString folder = app_.dialogs().folderName("Open Register", app_.DataDirectory);
    if (folder.isEmpty() || HoldsRegister(folder))
        return folder;
    create = app_.dialogs().message(
                 QString("There is no Brasswick register in %1.  Do you wish to create a new, "
                         "empty register there?")
                     .arg(QDir::toNativeSeparators(CleanFolder(folder))),
                 "Open Register", MsgButtons::YesNo, MsgIcon::Question) == MsgResult::Yes;
    return create ? folder : QString();
}

// Makes the checks that can refuse before it closes anything, so a refusal leaves the windows as
// they were. On true, the key finder and the report output have been asked to close.
bool frmMain::readyToLeaveRegister(const QString& title) {
    if (people_->busyEditing(title))
        return false;
    // These windows work on the open register and may hold work not yet saved.
    if (maintKeys_ || designer_) {
        app_.dialogs().message(QString("Close the %1 window before opening another register.")
                                   .arg(maintKeys_ ? "Maintain Keys" : "Custom Report"),
                               title);
        return false;
    }
    // What these show belongs to the register being left.
    if (keyByFunction_)
        keyByFunction_->close();
    if (frmOutput* output = ExistingOutputWindow())
        output->close();
    return true;
}

// The settings and people records go before the database they belong to. The final reset leaves a
// null pointer, which the rest of the window reads as no register.
void frmMain::closeRegister() {
    app_.SettingsRs.reset();
    people_->closeRecords();
    if (app_.KeyDatabase)
        app_.KeyDatabase->close();
    app_.KeyDatabase.reset();
}

// Leaves the open register and opens or creates the other. If that fails, the former one is opened
// again, yet the result is still false, because it tells whether the requested register opened.
bool frmMain::switchToRegister(const QString& folder, bool create) {
    // Copied before the switch, because openRegisterIn overwrites the data folder.
    const QString left = app_.DataDirectory;
    const bool wasOpen = app_.KeyDatabase != nullptr;
    closeRegister();
    const bool opened = create ? createRegisterIn(folder, false) : openRegisterIn(folder);
    // At start-up there may be no former register; then nothing is opened again and the offer
    // simply returns.
    if (!opened && wasOpen)
        openRegisterIn(left);
    return opened;
}

// Checks that the open register can be left before asking for a folder, so the user doesn't pick
// one in vain. A folder that already holds a register is refused before the open one is closed.
void frmMain::mnuNewRegister_Click() {
    const QString title = "New Register";
    if (!readyToLeaveRegister(title))
        return;
    const QString folder =
        app_.dialogs().folderName("Choose the Folder for the New Register", app_.DataDirectory);
    if (folder.isEmpty())
        return;
    if (HoldsRegister(folder)) {
        app_.dialogs().message(
            QString("%1 holds a register already.  Use Open Register to work in it.")
                .arg(QDir::toNativeSeparators(CleanFolder(folder))),
            title);
        return;
    }
    switchToRegister(folder, true);
}

void frmMain::mnuOpenRegister_Click() {
    if (!readyToLeaveRegister("Open Register"))
        return;
    bool create = false;
    const QString folder = pickRegisterFolder(create);
    if (!folder.isEmpty())
        switchToRegister(folder, create);
}

// Never creates: a folder whose register has gone since the menu was filled fails to open, and the
// former register comes back.
void frmMain::openRecentRegister(const QString& folder) {
    if (readyToLeaveRegister("Open Register"))
        switchToRegister(folder, false);
}

// Rebuilds the list from the remembered folders, leaving out the data folder and those that no
// longer hold a register. Numbers go to shown entries only: with A open and A, B and C remembered,
// B gets 1 and C gets 2.
void frmMain::fillRecentRegisters() {
    mnuRecent->clear();
    int number = 0;
    const QString current = CleanFolder(app_.DataDirectory);
    for (const QString& folder : RecentRegisters().folders()) {
        if (folder == current || !HoldsRegister(folder))
            continue;
        ++number;
        const QString caption =
            QString("&%1 ").arg(number) + QDir::toNativeSeparators(folder).replace('&', "&&");
        QAction* item = addMenuItem(mnuRecent, QString("mnuRecent(%1)").arg(number), caption,
                                    HelpTopic::kRegisters);
        connect(item, &QAction::triggered, this, [this, folder] { openRecentRegister(folder); });
    }
    mnuRecent->menuAction()->setEnabled(number > 0);
}

// Goes through closeEvent, like closing the window by its frame, so the clean-up is the same.
void frmMain::mnuExit_Click() {
    close();
}

// Windows opened without modality: one of each, brought forward when asked for
// again.
template <typename Window>
static void showSingle(QPointer<Window>& window, AppState& app, QWidget* owner) {
    // The pointer turns null by itself when a closed window is deleted, so the next call creates
    // and loads a new one. A window still open keeps its contents, because Form_Load runs only on
    // creation.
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
    // Noted before showSingle, which fills the pointer; afterwards a new window could not be told
    // from one brought forward.
    const bool opening = !maintKeys_;
    showSingle(maintKeys_, app_, this);
    if (opening)
        maintKeys_->setReportAction([this](const QString& keyId) { ShowKeyReport(app_, keyId); });
}

// Makes the checkable items act as a group with one checked. Choosing the item already checked
// would otherwise uncheck it and leave none; setChecked does not emit triggered, so this isn't
// called again from here.
void frmMain::mnuFormat_Click(int index) {
    for (QAction* item : mnuFormat)
        item->setChecked(false);
    mnuFormat[index - 1]->setChecked(true);
}

// File is what remains when neither table nor list is checked, which relies on mnuFormat_Click
// keeping one item checked.
ReportForm frmMain::checkedForm() const {
    return mnuFormat[0]->isChecked()   ? ReportForm::Table
           : mnuFormat[1]->isChecked() ? ReportForm::List
                                       : ReportForm::File;
}

// Reads the format and the two "Include" items at the moment of the click, so changing them
// affects the next report and not one already shown.
void frmMain::mnuReport_Click(int index) {
    ReportOptions options;
    options.report = index;
    options.form = checkedForm();
    options.issueDates = mnuIssueDates->isChecked();
    options.returnedKeys = mnuReturnedKeys->isChecked();
    RunStandardReportCommand(app_, options);
}

void frmMain::mnuKeybyFunction_Click() {
    showSingle(keyByFunction_, app_, this);
}

// Lets go of the register first and then closes the other visible windows. The list of top-level
// widgets is a copy, and windows that delete themselves on closing do so later, so the loop can go
// on through it.
void frmMain::closeEvent(QCloseEvent* event) {
    Form_Unload();
    // Windows opened without modality close with the main window.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible())
            window->close();
    event->accept();
}

// Called from both closeEvent and the destructor; the flag makes the second call do nothing.
// Records go before the database, as in closeRegister, but the database pointer is kept.
void frmMain::Form_Unload() {
    if (unloaded_)
        return;
    unloaded_ = true;
    app_.SettingsRs.reset();
    people_->closeRecords();
    if (app_.KeyDatabase)
        app_.KeyDatabase->close();
}

}  // namespace bw

/*
 * Builds the program's main window, with the search box and people list beside the person on
 * display, and routes menu and toolbar commands to the windows, dialogs and reports that carry
 * them out. The constructor creates the panes first, then the menus and toolbar, and then the
 * register switcher, which needs all of these. startUp loads a register through the switcher, and
 * its switched signal leads to showRegister, which sets titles, counts and the commands the user's
 * role allows. Commands work on the shared session, and those that change to another register
 * first pass readyToLeaveRegister. Closing the window and destroying it both end in Form_Unload,
 * which does its work once.
 */
#include "MainWindow.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "AboutBox.h"
#include "BackupDialog.h"
#include "Controls.h"
#include "DataFolder.h"
#include "HelpKeys.h"
#include "HelpTopics.h"
#include "HelpWindow.h"
#include "HistoryPeriodDialog.h"
#include "HistoryWindow.h"
#include "KeyAuditWindow.h"
#include "KeyByFunctionWindow.h"
#include "KeyTagsDialog.h"
#include "MainMenus.h"
#include "MaintainKeysWindow.h"
#include "ModalDialogs.h"
#include "OverviewWindow.h"
#include "PeopleListView.h"
#include "PeopleSearchBox.h"
#include "PersonBrowser.h"
#include "ProgramIcon.h"
#include "ReceiptTermsDialog.h"
#include "RegisterSummaryLabel.h"
#include "RegisterSwitcher.h"
#include "RemindersDialog.h"
#include "ReportCommands.h"
#include "ReportDesigner.h"
#include "ReportOutputWindow.h"
#include "ServerPasswordDialog.h"
#include "ServerRegister.h"
#include "TransferCommands.h"
#include "Tutorial.h"
#include "WindowPlacement.h"

namespace bw {

// The folder is whatever follows "-d" and one separating character, up to the end of the line, so
// the option has to come last. For "-d /srv/keys" the option is at 0, mid(3) gives "/srv/keys",
// and the result is "/srv/keys/".
QString DataDirectoryFromCommandLine(const QString& commandLine, const QString& withoutOption) {
    const int option = commandLine.indexOf("-d", 0, Qt::CaseSensitive);
    QString directory = option >= 0 ? commandLine.mid(option + 3) : withoutOption;
    // The result ends in a slash in both cases, whether the folder came from the option or from
    // the fallback.
    if (!directory.endsWith('/'))
        directory += '/';
    return directory;
}

MainWindow::MainWindow(RegisterSession& session, QString commandLine, QWidget* parent)
    : QMainWindow(parent), session_(session), commandLine_(std::move(commandLine)) {
    setObjectName("frmMain");
    RememberPlacement(this);
    setWindowTitle(tr("Brasswick"));
    // Every window of the program shows its icon.
    QApplication::setWindowIcon(ProgramIcon());
    // The search box stands above the person browser it shows people in.
    auto* centre = new QWidget(this);
    search_ = new PeopleSearchBox(session_, centre);
    people_ = new PersonBrowser(session_, centre);
    // The list takes references to the browser and the search box, so both have to exist before
    // it.
    list_ = new PeopleListView(session_, *people_, *search_, centre);
    auto* beside = new QSplitter(Qt::Horizontal, centre);
    beside->setObjectName("splPeople");
    // Neither the list nor the person can be dragged down to nothing.
    beside->setChildrenCollapsible(false);
    beside->addWidget(list_);
    beside->addWidget(people_);
    // A wider window widens the person up to what fields, grid and buttons
    // can use; the list takes the rest.
    beside->setStretchFactor(0, 1);
    beside->setStretchFactor(1, 3);
    people_->setMaximumWidth(fontMetrics().averageCharWidth() * 140);
    auto* column = new QVBoxLayout(centre);
    column->addWidget(search_);
    column->addWidget(beside, 1);
    setCentralWidget(centre);
    search_->setShowAction([this](qint64 peopleId) { return people_->showPerson(peopleId); });
    // Tab goes from the search box to the list, and on to the person.
    if (auto* box = search_->findChild<QWidget*>("txtSearch"))
        setTabOrder(box, list_);
    lblSummary = new RegisterSummaryLabel(session_, this);
    statusBar()->addWidget(lblSummary, 1);
    // Which register this desk works on, at the right of the status bar.
    lblRegister = new QLabel(this);
    lblRegister->setObjectName("lblRegister");
    lblRegister->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // On a short bar it gives way to the counts: its end, the folder's own
    // name, stays in view, and its tooltip holds the whole.
    lblRegister->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Twelve average characters is the least the label may shrink to; without a minimum, a long
    // folder name would hold the status bar, and so the window, wide.
    lblRegister->setMinimumWidth(fontMetrics().averageCharWidth() * 12);
    statusBar()->addPermanentWidget(lblRegister);
    // Where a printed report went, and such: long enough to be read.
    connect(&session_, &RegisterSession::noticed, this,
            [this](const QString& text) { statusBar()->showMessage(text, 15000); });
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, search_, &PeopleSearchBox::focusSearch);
    connect(people_, &PersonBrowser::reportRequested, this,
            [this](const PersonBrowser::ShownPerson& person) {
                ShowPersonReport(session_, {person.peopleId, person.firstName, person.lastName,
                                            person.comments});
            });
    connect(people_, &PersonBrowser::receiptRequested, this,
            [this](const QList<qint64>& assignmentIds) { ShowReceipt(session_, assignmentIds); });
    connect(people_, &PersonBrowser::impactRequested, this,
            [this](const QString& keyId) { ShowImpactReport(session_, keyId); });
    connect(people_, &PersonBrowser::helpRequested, this, [this] { mnuHelp_Click(1); });
    // An empty optional tells the caller that the user cancelled, which differs from an empty
    // password. The prompt is kept outside this window and captures it, so the destructor has to
    // take it back.
    SetServerPasswordPrompt([this](const QString& server, bool again) -> std::optional<QString> {
        ServerPasswordDialog ask(server, again, this);
        if (RunModal(session_.dialogs(), ask) != QDialog::Accepted)
            return std::nullopt;
        return ask.password();
    });
    // The toolbar built in here uses the browser's buttons and the search box, and the switcher
    // below dereferences mnuRecent, which is set in here. The call therefore has to stand between
    // the two.
    buildMenus();
    switcher_ = new RegisterSwitcher(session_, *people_, *search_, *this, *mnuRecent);
    connect(switcher_, &RegisterSwitcher::switched, this, &MainWindow::showRegister);
    // A recent register goes through the same check as Open Register, so unsaved work or an open
    // editing window can stop it.
    connect(switcher_, &RegisterSwitcher::recentChosen, this, [this](const QString& folder) {
        if (readyToLeaveRegister(tr("Open Register")))
            switcher_->openRecent(folder);
    });
    // Room for a person with a dozen keys in the desktop's font, and never
    // less than the layout needs, until the user sizes it.
    // The list takes what a long name and its count need; the person the
    // rest, however long the captions of the user's language are.
    const QFontMetrics metrics = fontMetrics();
    const int listWidth = metrics.averageCharWidth() * 46;
    // The larger of two widths wins. With an average character of 7 pixels, the first is 1050; the
    // list takes 322, and a person needing at least 760 plus 28 to spare makes the second 1110, so
    // the window opens 1110 wide.
    const int wide =
        std::max(metrics.averageCharWidth() * 150,
                 listWidth + people_->minimumSizeHint().width() + metrics.averageCharWidth() * 4);
    resize(QSize(wide, metrics.lineSpacing() * 33).expandedTo(minimumSizeHint()));
    // The sizes use the width the window really got, which may exceed the one computed above
    // because of the minimum size hint.
    beside->setSizes({listWidth, width() - listWidth});
    // F1 in any window of the program opens the page about it.
    qApp->installEventFilter(new HelpKeys([this](int context) { showHelpTopic(context); }, this));
    // Holds the function, not its result, so mnuBackup_Click asks for the volumes afresh when the
    // command is chosen.
    volumes_ = WritableVolumes;
}

// OpenHelp may give no window, in which case the request is dropped.
void MainWindow::showHelpTopic(int context) {
    if (HelpWindow* help = OpenHelp(session_, help_))
        help->showContext(context);
}

// Numbers follow the Help menu: 1 is Contents, 2 is Search and 3 falls through to the page about
// using help. The person browser's help request comes here as 1.
void MainWindow::mnuHelp_Click(int index) {
    HelpWindow* help = OpenHelp(session_, help_);
    if (!help)
        return;
    if (index == 1)
        help->showContents();
    else if (index == 2)
        help->showSearch();
    else
        help->showPage("using-help.html");
}

// The index runs from 1 in the order of the Custom Reports submenu, so index 1 picks "peopleskeys"
// and index 3 picks "keys". The table and the submenu must be changed together.
void MainWindow::mnuRptCustom_Click(int index) {
    static const char* const kinds[] = {"peopleskeys", "people", "keys"};
    // The third format is Save to File; the other two both mean screen or printer here.
    const ReportOutput preferred =
        mnuFormat[2]->isChecked() ? ReportOutput::TextFile : ReportOutput::ScreenPrinter;
    // An open designer is only brought forward; its design keeps its kind.
    OpenDesigner(session_, designer_, this, kinds[index - 1], preferred);
}

// An edit in progress on the person stops the import before anything is asked, and the browser is
// told about new people afterwards so that it can take them in.
void MainWindow::mnuImport_Click(ImportKind kind) {
    const QString title = ImportTitle(kind);
    if (people_->busyEditing(title))
        return;
    // Maintain Keys lists the keys as they were when it opened, and may be in
    // the middle of an edit.
    if (kind == ImportKind::Keys && maintKeys_) {
        session_.dialogs().message(tr("Close Maintain Keys before importing keys."), title);
        return;
    }
    // The import runs for both kinds; the test of the kind comes second and decides just whether
    // the browser is told. The counts below are refreshed even when the import reports false.
    if (RunImportCommand(session_, kind, this) && kind == ImportKind::People)
        people_->PeopleAdded();
    lblSummary->refresh();
}

// Form_Load prepares the dialog and may refuse; a false result means it is not shown at all.
void MainWindow::mnuReminders_Click() {
    if (!session_.database())
        return;
    RemindersDialog dialog(session_, this);
    if (dialog.Form_Load())
        RunModal(session_.dialogs(), dialog);
}

void MainWindow::mnuReceiptTerms_Click() {
    if (!session_.database())
        return;
    ReceiptTermsDialog dialog(session_, this);
    if (dialog.Form_Load())
        RunModal(session_.dialogs(), dialog);
}

// The volumes are read when the command is chosen, so a disk plugged in since the program started
// can be offered.
void MainWindow::mnuBackup_Click() {
    BackupDialog dialog(session_, volumes_(), this);
    RunModal(session_.dialogs(), dialog);
    // However the dialog closed, the register and the records are opened again
    // and the first person shown.
    switcher_->reopen();
}

// The prompt captures this window and would point at a destroyed object if it stayed set.
// Form_Unload covers a window destroyed without having been closed, and returns at once after a
// normal close.
MainWindow::~MainWindow() {
    SetServerPasswordPrompt({});
    Form_Unload();
}

Dynaset* MainWindow::peopleRs() const {
    return people_->peopleRs();
}

// Connects the actions to their handlers by name and keeps pointers to those whose state is
// changed or read later. The toolbar comes near the end because it uses mnuReturnAll, mnuOverview
// and mnuToolbar, which are set just before.
void MainWindow::buildMenus() {
    const QHash<QString, QAction*> actions = BuildMenus(*menuBar(), MainMenuEntries());
    // The name must be one from MainMenuEntries; for another, value() gives null and no connection
    // is made.
    const auto on = [&](const QString& name, const std::function<void()>& handler) {
        connect(actions.value(name), &QAction::triggered, this, handler);
    };
    on("mnuNewRegister", [this] { mnuNewRegister_Click(); });
    on("mnuOpenRegister", [this] { mnuOpenRegister_Click(); });
    on("mnuBackup", [this] { mnuBackup_Click(); });
    on("mnuImportPeople", [this] { mnuImport_Click(ImportKind::People); });
    on("mnuImportKeys", [this] { mnuImport_Click(ImportKind::Keys); });
    on("mnuExportPeople", [this] { RunExportCommand(session_, ExportKind::People); });
    on("mnuExportKeys", [this] { RunExportCommand(session_, ExportKind::Keys); });
    on("mnuExportAssignments", [this] { RunExportCommand(session_, ExportKind::Assignments); });
    on("mnuExit", [this] { mnuExit_Click(); });
    on("mnuMaintKeys", [this] { mnuMaintKeys_Click(); });
    on("mnuKeybyFunction", [this] { mnuKeybyFunction_Click(); });
    on("mnuReturnAll", [this] { people_->ReturnAllKeys(); });
    on("mnuLostKey", [this] { people_->MarkKeyLost(); });
    on("mnuDueDate", [this] { people_->ChangeDueDate(); });
    on("mnuReminders", [this] { mnuReminders_Click(); });
    // The window lives on the stack and runs modally, so it is gone when the handler returns. The
    // same holds for the key tags below.
    on("mnuKeyAudit", [this] {
        if (!session_.database())
            return;
        KeyAuditWindow audit(session_, this);
        if (audit.Form_Load())
            RunModal(session_.dialogs(), audit);
    });
    on("mnuKeyTags", [this] {
        if (!session_.database())
            return;
        KeyTagsDialog tags(session_, this);
        if (tags.Form_Load())
            RunModal(session_.dialogs(), tags);
    });
    on("mnuReceipt", [this] { people_->PrintReceipt(); });
    on("mnuReceiptTerms", [this] { mnuReceiptTerms_Click(); });
    on("mnuOverdue", [this] { RunOverdueReportCommand(session_, checkedForm()); });
    on("mnuDueKeys", [this] { RunDueReportCommand(session_, checkedForm()); });
    on("mnuCabinetKeys", [this] { RunCabinetReportCommand(session_, checkedForm()); });
    on("mnuLostKeys", [this] { RunLostKeysReportCommand(session_, checkedForm()); });
    on("mnuHistoryPerson", [this] { mnuHistoryPerson_Click(); });
    on("mnuHistory", [this] { mnuHistory_Click(); });
    on("mnuTutorial", [this] { session_.dialogs().openUrl(TutorialPage(session_)); });
    on("mnuAbout", [this] {
        AboutBox about(session_, this);
        RunModal(session_.dialogs(), about);
    });
    // Connects items numbered from 1 to a handler taking that number. The lambda copies i, so that
    // each item keeps its own value after the loop. For "mnuReport" and 7 it wires "mnuReport(1)"
    // to "mnuReport(7)" and returns their actions in that order.
    const auto numbered = [&](const QString& name, int count, void (MainWindow::*handler)(int)) {
        QList<QAction*> items;
        for (int i = 1; i <= count; ++i) {
            const QString itemName = QString("%1(%2)").arg(name).arg(i);
            on(itemName, [this, handler, i] { (this->*handler)(i); });
            items << actions.value(itemName);
        }
        return items;
    };
    // The list counts from 0 while the names count from 1: mnuFormat[2] is "mnuFormat(3)", Save to
    // File.
    for (int i = 1; i <= 3; ++i)
        mnuFormat << actions.value(QString("mnuFormat(%1)").arg(i));
    // One choice of three, shown as one: the menu draws them as radio items.
    auto* formats = new QActionGroup(this);
    // Ticking one format clears the others, which checkedForm relies on when it takes File as the
    // remaining case.
    formats->setExclusive(true);
    for (QAction* item : mnuFormat)
        formats->addAction(item);
    mnuReport = numbered("mnuReport", 7, &MainWindow::mnuReport_Click);
    // The list holds more than the seven numbered reports: with the four added here and the three
    // custom ones it comes to 14 actions, which enableRegisterCommands switches together.
    mnuReport << actions.value("mnuOverdue") << actions.value("mnuDueKeys")
              << actions.value("mnuLostKeys") << actions.value("mnuCabinetKeys")
              << numbered("mnuRptCustom", 3, &MainWindow::mnuRptCustom_Click);
    // The returned list is dropped, because the help commands stay available without a register.
    numbered("mnuHelp", 3, &MainWindow::mnuHelp_Click);

    mnuBackup = actions.value("mnuBackup");
    mnuMaintKeys = actions.value("mnuMaintKeys");
    mnuKeybyFunction = actions.value("mnuKeybyFunction");
    mnuIssueDates = actions.value("mnuIssueDates");
    mnuReturnedKeys = actions.value("mnuReturnedKeys");
    mnuReturnAll = actions.value("mnuReturnAll");
    mnuLostKey = actions.value("mnuLostKey");
    mnuDueDate = actions.value("mnuDueDate");
    mnuReminders = actions.value("mnuReminders");
    mnuKeyAudit = actions.value("mnuKeyAudit");
    mnuKeyTags = actions.value("mnuKeyTags");
    mnuReceipt = actions.value("mnuReceipt");
    mnuReceiptTerms = actions.value("mnuReceiptTerms");
    mnuHistoryPerson = actions.value("mnuHistoryPerson");
    mnuHistory = actions.value("mnuHistory");
    mnuImport = actions.value("mnuImport")->menu();
    mnuExport = actions.value("mnuExport")->menu();
    mnuRecent = actions.value("mnuRecent")->menu();
    actions.value("mnuExit")->setShortcut(QKeySequence::Quit);
    mnuOverview = actions.value("mnuOverview");
    mnuOverview->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_1));
    connect(mnuOverview, &QAction::triggered, this, &MainWindow::showOverview);
    mnuToolbar = actions.value("mnuToolbar");
    buildToolbar(actions.value("mnuReports")->menu());
    // Starts greyed out. It is not among the actions enableRegisterCommands switches, so opening a
    // register does not enable it there.
    mnuRecent->menuAction()->setEnabled(false);
}

namespace {

constexpr const char* kToolbarSetting = "View/Toolbar";

// The desktop theme's icon, else one Qt ships.
QIcon themeIcon(const QString& name, QStyle::StandardPixmap fallback, const QStyle* style) {
    return QIcon::fromTheme(name, style->standardIcon(fallback));
}

}  // namespace

// Fills the toolbar with a mix of its own actions, actions made from the person browser's buttons
// and actions shared with the menus. Shared ones need no extra care when commands are enabled or
// forbidden, since the state belongs to the action.
void MainWindow::buildToolbar(QMenu* reports) {
    auto* bar = addToolBar(tr("Toolbar"));
    bar->setObjectName("tbrMain");
    bar->setAccessibleName(tr("Toolbar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setMovable(false);
    // View > Toolbar alone shows and hides it.
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    const QStyle* look = style();
    QAction* search =
        bar->addAction(themeIcon("edit-find", QStyle::SP_FileDialogContentsView, look),
                       tr("Search"), search_, &PeopleSearchBox::focusSearch);
    search->setObjectName("tbrSearch");
    // Issue Key and Return Key are made from the browser's own buttons, so the work itself stays
    // in the browser.
    QAction* issue = ActionClicking(people_->issueKeyButton(), tr("Issue Key"), bar);
    issue->setObjectName("tbrIssueKey");
    issue->setIcon(themeIcon("go-next", QStyle::SP_ArrowForward, look));
    QAction* giveBack = ActionClicking(people_->returnKeyButton(), tr("Return Key"), bar);
    giveBack->setObjectName("tbrReturnKey");
    giveBack->setIcon(themeIcon("go-previous", QStyle::SP_ArrowBack, look));
    bar->addAction(issue);
    bar->addAction(giveBack);
    mnuReturnAll->setIcon(themeIcon("go-first", QStyle::SP_MediaSkipBackward, look));
    // The icon text is the short caption a tool button shows; the menu keeps its longer one.
    mnuReturnAll->setIconText(tr("Return All"));
    bar->addAction(mnuReturnAll);
    bar->addSeparator();
    QAction* reportsAction = bar->addAction(
        themeIcon("document-print", QStyle::SP_FileDialogDetailedView, look), tr("Reports"));
    reportsAction->setObjectName("tbrReports");
    // A menu of its own holding the same commands: a menu given to a second
    // action would stand for that action from then on.
    auto* reportsMenu = new QMenu(bar);
    reportsMenu->setObjectName("tbrReportsMenu");
    reportsMenu->setToolTipsVisible(true);
    // The actions are shared, so a tick or a greyed command looks the same in both menus.
    reportsMenu->addActions(reports->actions());
    reportsAction->setMenu(reportsMenu);
    // A click on the button opens the menu at once, as the Reports action has no command of its
    // own.
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(reportsAction)))
        button->setPopupMode(QToolButton::InstantPopup);
    mnuOverview->setIcon(themeIcon("x-office-presentation", QStyle::SP_FileDialogInfoView, look));
    bar->addAction(mnuOverview);
    // The menus keep their own look: icons only on the toolbar.
    for (QAction* action : {mnuReturnAll, mnuOverview})
        action->setIconVisibleInMenu(false);
    for (QAction* action : bar->actions())
        if (QWidget* button = bar->widgetForAction(action)) {
            // Tool buttons get names derived from their actions: tbrSearch gives
            // "tbrSearchButton", and the shared mnuReturnAll gives "mnuReturnAllButton".
            button->setObjectName(action->objectName() + "Button");
            button->setAccessibleName(WithoutMnemonic(action->iconText()));
        }
    const bool shown = QSettings("Brasswick", "Brasswick").value(kToolbarSetting, true).toBool();
    // Set before toggled is connected, so that restoring the stored choice does not write it back.
    // For the same reason the bar's visibility has to be set by hand on the next line.
    mnuToolbar->setChecked(shown);
    bar->setVisible(shown);
    connect(mnuToolbar, &QAction::toggled, this, [bar](bool show) {
        bar->setVisible(show);
        QSettings("Brasswick", "Brasswick").setValue(kToolbarSetting, show);
    });
}

// A newly made window is filled here; one already open is just brought forward, as showRegister
// refreshes it when the register changes.
void MainWindow::showOverview() {
    if (!session_.database())
        return;
    if (!overview_) {
        overview_ = new OverviewWindow(session_, this);
        overview_->setAttribute(Qt::WA_DeleteOnClose);
        overview_->refresh();
    }
    overview_->show();
    overview_->raise();
    overview_->activateWindow();
}

// On false the window has not been shown, and the caller has to decide how to end.
bool MainWindow::startUp() {
    if (!Form_Load())
        return false;
    show();
    return true;
}

bool MainWindow::Form_Load() {
    // The grid is prepared before the switcher starts, because starting may open a register and
    // put a person on display.
    people_->setUpGrid();
    // Without -d: the register used last, as long as it is there, else the
    // current folder.
    const QString lastUsed = RecentRegisters().last();
    // The option in the command line wins over the last register. With no -d and no recent
    // register, a program started in /home/keys works on "/home/keys/".
    return switcher_->start(DataDirectoryFromCommandLine(
        commandLine_, lastUsed.isEmpty() ? QDir::currentPath() : lastUsed));
}

// Called through the switcher's signal, both when a register opens and when none is open. With
// open false the title is the bare program name, though the label still shows the folder passed
// in.
void MainWindow::showRegister(bool open, const QString& where) {
    enableRegisterCommands(open);
    // The Overview shows the register now open, or goes with the last one.
    if (overview_) {
        if (open)
            overview_->refresh();
        else
            overview_->close();
    }
    setWindowTitle(open ? tr("Brasswick - %1").arg(where) : tr("Brasswick"));
    lblRegister->setText(where);
    lblRegister->setToolTip(where);
    lblSummary->refresh();
}

// Works in two passes: first the commands are switched by whether a register is open, then those
// that need a right are narrowed by the user's role. The second pass must come last, or it would
// be undone by the first.
void MainWindow::enableRegisterCommands(bool available) {
    for (QAction* item :
         {mnuBackup, mnuMaintKeys, mnuKeybyFunction, mnuReturnAll, mnuLostKey, mnuDueDate,
          mnuReminders, mnuKeyAudit, mnuKeyTags, mnuReceipt, mnuReceiptTerms, mnuHistoryPerson,
          mnuHistory, mnuOverview, mnuImport->menuAction(), mnuExport->menuAction()})
        item->setEnabled(available);
    for (QAction* item : mnuReport)
        item->setEnabled(available);
    // Without a register the role counts as Owner, so that no command blames the user's role in
    // its tooltip. The commands are greyed all the same, because available is false.
    const RegisterRole role =
        available && session_.database() ? session_.database()->role() : RegisterRole::Owner;
    // Passes an empty reason when the role has the right, which clears one left from an earlier
    // register. For a role without IssueKeys, Change Due Date is enabled by the loop above and
    // then greyed here with the reason attached.
    const auto rule = [&](QAction* item, RegisterRight right) {
        ForbidAction(item, RoleMay(role, right) ? QString() : WhyNot(role, right));
        item->setEnabled(available && RoleMay(role, right));
    };
    rule(mnuReturnAll, RegisterRight::IssueKeys);
    rule(mnuLostKey, RegisterRight::IssueKeys);
    rule(mnuDueDate, RegisterRight::IssueKeys);
    rule(mnuReminders, RegisterRight::IssueKeys);
    rule(mnuImport->menuAction(), RegisterRight::Import);
    rule(mnuReceiptTerms, RegisterRight::Preferences);
    // Backup goes by the same right as reading the history.
    for (QAction* item : {mnuHistoryPerson, mnuHistory, mnuBackup})
        rule(item, RegisterRight::ReadHistory);
    people_->applyRole(role);
}

// True means the caller may switch registers now. The checks that can refuse come first, so that a
// refusal leaves the history and report windows open. The Overview is not closed here, since
// showRegister refreshes it or closes it.
bool MainWindow::readyToLeaveRegister(const QString& title) {
    if (people_->busyEditing(title))
        return false;
    // These windows work on the open register and may hold work not yet saved.
    if (maintKeys_ || designer_) {
        // When both windows are open, the message names Maintain Keys; the user meets the other on
        // the next try.
        session_.dialogs().message(
            maintKeys_ ? tr("Close the Maintain Keys window before opening another register.")
                       : tr("Close the Custom Report window before opening another register."),
            title);
        return false;
    }
    // What these show belongs to the register being left.
    if (keyByFunction_)
        keyByFunction_->close();
    if (history_)
        history_->close();
    if (ReportOutputWindow* output = ExistingOutputWindow())
        output->close();
    return true;
}

// The title goes to the check as well, so a refusal appears under the name of the command the user
// chose.
void MainWindow::mnuNewRegister_Click() {
    if (readyToLeaveRegister(tr("New Register")))
        switcher_->newRegister();
}

void MainWindow::mnuOpenRegister_Click() {
    if (readyToLeaveRegister(tr("Open Register")))
        switcher_->openAnother();
}

// Goes through closeEvent, so Exit and the window's close button end the same way.
void MainWindow::mnuExit_Click() {
    close();
}

// Windows opened without modality: one of each, brought forward when asked for
// again.
template <typename Window>
static void showSingle(QPointer<Window>& window, RegisterSession& session, QWidget* owner) {
    // The pointer clears itself once a closed window has been deleted, so a later call builds a
    // new one. Form_Load runs when the window is made, not when it is brought forward, and what
    // the user was doing in it is kept.
    if (!window) {
        window = new Window(session, owner);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->Form_Load();
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void MainWindow::mnuMaintKeys_Click() {
    // Read before showSingle fills the pointer. The signals below are connected for a new window
    // alone; connecting again on each menu choice would make one request run its handler several
    // times.
    const bool opening = !maintKeys_;
    showSingle(maintKeys_, session_, this);
    if (opening) {
        // Not while the main window itself is going, its status bar first.
        connect(maintKeys_, &QObject::destroyed, lblSummary, &RegisterSummaryLabel::refresh);
        connect(maintKeys_, &MaintainKeysWindow::reportRequested, this,
                [this](const QString& keyId) { ShowKeyReport(session_, keyId); });
        connect(maintKeys_, &MaintainKeysWindow::impactRequested, this,
                [this](const QString& keyId) { ShowImpactReport(session_, keyId); });
        connect(maintKeys_, &MaintainKeysWindow::showPersonRequested, this,
                [this](qint64 peopleId) {
                    // The main window comes forward when the person could be shown; otherwise
                    // Maintain Keys keeps the focus.
                    if (people_->showPerson(peopleId)) {
                        raise();
                        activateWindow();
                    }
                });
        connect(maintKeys_, &MaintainKeysWindow::historyRequested, this,
                [this](const QString& keyId) {
                    HistoryFilter filter;
                    filter.keyId = keyId;
                    //: what the History window is about, e.g. "key A1"
                    showHistory({tr("key %1").arg(keyId), filter});
                });
    }
}

// The history is filtered by the person's id, while the name serves as the heading, so two people
// of the same name are kept apart.
void MainWindow::mnuHistoryPerson_Click() {
    const std::optional<PersonBrowser::ShownPerson> person = people_->personOnDisplay();
    if (!person) {
        session_.dialogs().message(
            tr("There is no person on display whose history could be shown."), tr("History"));
        return;
    }
    HistoryFilter filter;
    filter.peopleId = person->peopleId;
    showHistory({PersonName(person->firstName, person->lastName), filter});
}

void MainWindow::mnuHistory_Click() {
    if (!session_.database())
        return;
    HistoryPeriodDialog dialog(session_, this);
    // Leaving the dialog in another way than accepting it produces no report.
    if (RunModal(session_.dialogs(), dialog) == QDialog::Accepted)
        ShowHistoryReport(session_, {dialog.periodName(), dialog.period()});
}

void MainWindow::showHistory(const HistorySubject& subject) {
    if (history_ && (history_->subject().filter.peopleId != subject.filter.peopleId ||
                     history_->subject().filter.keyId != subject.filter.keyId))
        history_->close();
    if (!history_) {
        history_ = new HistoryWindow(session_, subject, this);
        history_->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Runs for a window already open too, so asking again reads the history anew. If loading
    // fails, the window is closed and not brought forward.
    if (!history_->Form_Load()) {
        history_->close();
        return;
    }
    history_->show();
    history_->raise();
    history_->activateWindow();
}

// Reads the ticks at the moment a report is asked for. File needs no test of its own, because the
// exclusive group leaves one of the three ticked.
ReportForm MainWindow::checkedForm() const {
    return mnuFormat[0]->isChecked()   ? ReportForm::Table
           : mnuFormat[1]->isChecked() ? ReportForm::List
                                       : ReportForm::File;
}

// The menu number, 1 to 7, is passed on unchanged as the report, along with the format and the two
// Include ticks as they stand now.
void MainWindow::mnuReport_Click(int index) {
    ReportOptions options;
    options.report = index;
    options.form = checkedForm();
    options.issueDates = mnuIssueDates->isChecked();
    options.returnedKeys = mnuReturnedKeys->isChecked();
    RunStandardReportCommand(session_, options);
}

void MainWindow::mnuKeybyFunction_Click() {
    showSingle(keyByFunction_, session_, this);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Comes before the loop below, so the register is closed through the switcher first. The
    // destructor's later call then finds the work done.
    Form_Unload();
    // Windows opened without modality close with the main window.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible())
            window->close();
    event->accept();
}

void MainWindow::Form_Unload() {
    if (unloaded_)
        return;
    // Set before the switcher is closed, so that a second call, even one made during the closing,
    // returns at once.
    unloaded_ = true;
    switcher_->close();
}

}  // namespace bw

#include "MainWindow.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>
#include <QStatusBar>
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
#include "KeyByFunctionWindow.h"
#include "MainMenus.h"
#include "MaintainKeysWindow.h"
#include "ModalDialogs.h"
#include "NoRegisterDialog.h"
#include "PeopleSearchBox.h"
#include "PersonBrowser.h"
#include "ProgramIcon.h"
#include "ReceiptTermsDialog.h"
#include "RegisterSummary.h"
#include "ReportCommands.h"
#include "ReportDesigner.h"
#include "ReportOutputWindow.h"
#include "ServerPasswordDialog.h"
#include "ServerRegister.h"
#include "TransferCommands.h"
#include "Tutorial.h"
#include "WindowPlacement.h"

namespace bw {

QString DataDirectoryFromCommandLine(const QString& commandLine, const QString& withoutOption) {
    const int option = commandLine.indexOf("-d", 0, Qt::CaseSensitive);
    QString directory = option >= 0 ? commandLine.mid(option + 3) : withoutOption;
    if (!directory.endsWith('/'))
        directory += '/';
    return directory;
}

MainWindow::MainWindow(AppState& app, QString commandLine, QWidget* parent)
    : QMainWindow(parent), app_(app), commandLine_(std::move(commandLine)) {
    setObjectName("frmMain");
    RememberPlacement(this);
    setWindowTitle(tr("Brasswick"));
    // Every window of the program shows its icon.
    QApplication::setWindowIcon(ProgramIcon());
    // The search box stands above the person browser it shows people in.
    auto* centre = new QWidget(this);
    search_ = new PeopleSearchBox(app_, centre);
    people_ = new PersonBrowser(app_, centre);
    auto* column = new QVBoxLayout(centre);
    column->addWidget(search_);
    column->addWidget(people_, 1);
    setCentralWidget(centre);
    search_->setShowAction([this](qint64 peopleId) { return people_->showPerson(peopleId); });
    people_->setChangeAction([this] { showSummary(); });
    lblSummary = new QLabel(this);
    lblSummary->setObjectName("lblSummary");
    statusBar()->addWidget(lblSummary, 1);
    // Which register this desk works on, at the right of the status bar.
    lblRegister = new QLabel(this);
    lblRegister->setObjectName("lblRegister");
    lblRegister->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // On a short bar it gives way to the counts: its end, the folder's own
    // name, stays in view, and its tooltip holds the whole.
    lblRegister->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblRegister->setMinimumWidth(fontMetrics().averageCharWidth() * 12);
    statusBar()->addPermanentWidget(lblRegister);
    // Where a printed report went, and such: long enough to be read.
    app_.setNoticeShower([window = QPointer<MainWindow>(this)](const QString& text) {
        if (window)
            window->statusBar()->showMessage(text, 15000);
    });
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, search_, &PeopleSearchBox::focusSearch);
    people_->setReportAction([this](const PersonBrowser::ShownPerson& person) {
        ShowPersonReport(app_,
                         {person.peopleId, person.firstName, person.lastName, person.comments});
    });
    people_->setReceiptAction(
        [this](const QList<qint64>& assignmentIds) { ShowReceipt(app_, assignmentIds); });
    people_->setHelpAction([this] { mnuHelp_Click(1); });
    SetServerPasswordPrompt([this](const QString& server, bool again) -> std::optional<QString> {
        ServerPasswordDialog ask(server, again, this);
        if (RunModal(app_.dialogs(), ask) != QDialog::Accepted)
            return std::nullopt;
        return ask.password();
    });
    buildMenus();
    // Room for a person with a dozen keys in the desktop's font, and never
    // less than the layout needs, until the user sizes it.
    const QFontMetrics metrics = fontMetrics();
    resize(QSize(metrics.averageCharWidth() * 82, metrics.lineSpacing() * 29)
               .expandedTo(minimumSizeHint()));
    // F1 in any window of the program opens the page about it.
    qApp->installEventFilter(new HelpKeys([this](int context) { showHelpTopic(context); }, this));
    volumes_ = WritableVolumes;
}

void MainWindow::showHelpTopic(int context) {
    if (HelpWindow* help = OpenHelp(app_, help_))
        help->showContext(context);
}

void MainWindow::mnuHelp_Click(int index) {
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

void MainWindow::mnuRptCustom_Click(int index) {
    static const char* const kinds[] = {"peopleskeys", "people", "keys"};
    const ReportOutput preferred =
        mnuFormat[2]->isChecked() ? ReportOutput::TextFile : ReportOutput::ScreenPrinter;
    // An open designer is only brought forward; its design keeps its kind.
    OpenDesigner(app_, designer_, this, kinds[index - 1], preferred);
}

void MainWindow::mnuImport_Click(ImportKind kind) {
    const QString title = ImportTitle(kind);
    if (people_->busyEditing(title))
        return;
    // Maintain Keys lists the keys as they were when it opened, and may be in
    // the middle of an edit.
    if (kind == ImportKind::Keys && maintKeys_) {
        app_.dialogs().message(tr("Close Maintain Keys before importing keys."), title);
        return;
    }
    if (RunImportCommand(app_, kind, this) && kind == ImportKind::People)
        people_->PeopleAdded();
    showSummary();
}

void MainWindow::mnuReceiptTerms_Click() {
    if (!app_.KeyDatabase)
        return;
    ReceiptTermsDialog dialog(app_, this);
    if (dialog.Form_Load())
        RunModal(app_.dialogs(), dialog);
}

void MainWindow::mnuBackup_Click() {
    BackupDialog dialog(app_, volumes_(), this);
    RunModal(app_.dialogs(), dialog);
    // However the dialog closed, the register and the records are opened again
    // and the first person shown.
    const bool exclusive = app_.KeyDatabase && app_.KeyDatabase->isExclusive();
    app_.SettingsRs.reset();
    people_->closeRecords();
    if (app_.KeyDatabase)
        app_.KeyDatabase->close();
    app_.Guarded([&] { app_.KeyDatabase = Database::open(app_.DatabasePath, exclusive); });
    people_->openPeople();
    people_->showFirstPerson();
    showSummary();
}

MainWindow::~MainWindow() {
    SetServerPasswordPrompt({});
    Form_Unload();
}

Dynaset* MainWindow::peopleRs() const {
    return people_->peopleRs();
}

QAction* MainWindow::addMenuItem(QMenu* menu, const QString& name, const QString& caption,
                                 int help) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    if (help)
        SetHelp(action, help);
    return action;
}

void MainWindow::buildMenus() {
    const QHash<QString, QAction*> actions = BuildMenus(*menuBar(), MainMenuEntries());
    const auto on = [&](const QString& name, const std::function<void()>& handler) {
        connect(actions.value(name), &QAction::triggered, this, handler);
    };
    on("mnuNewRegister", [this] { mnuNewRegister_Click(); });
    on("mnuOpenRegister", [this] { mnuOpenRegister_Click(); });
    on("mnuBackup", [this] { mnuBackup_Click(); });
    on("mnuImportPeople", [this] { mnuImport_Click(ImportKind::People); });
    on("mnuImportKeys", [this] { mnuImport_Click(ImportKind::Keys); });
    on("mnuExportPeople", [this] { RunExportCommand(app_, ExportKind::People); });
    on("mnuExportKeys", [this] { RunExportCommand(app_, ExportKind::Keys); });
    on("mnuExportAssignments", [this] { RunExportCommand(app_, ExportKind::Assignments); });
    on("mnuExit", [this] { mnuExit_Click(); });
    on("mnuMaintKeys", [this] { mnuMaintKeys_Click(); });
    on("mnuKeybyFunction", [this] { mnuKeybyFunction_Click(); });
    on("mnuReturnAll", [this] { people_->ReturnAllKeys(); });
    on("mnuLostKey", [this] { people_->MarkKeyLost(); });
    on("mnuReceipt", [this] { people_->PrintReceipt(); });
    on("mnuReceiptTerms", [this] { mnuReceiptTerms_Click(); });
    on("mnuOverdue", [this] { RunOverdueReportCommand(app_, checkedForm()); });
    on("mnuLostKeys", [this] { RunLostKeysReportCommand(app_, checkedForm()); });
    on("mnuHistoryPerson", [this] { mnuHistoryPerson_Click(); });
    on("mnuHistory", [this] { mnuHistory_Click(); });
    on("mnuTutorial", [this] { app_.dialogs().openUrl(TutorialPage(app_)); });
    on("mnuAbout", [this] {
        AboutBox about(app_, this);
        RunModal(app_.dialogs(), about);
    });
    const auto numbered = [&](const QString& name, int count, void (MainWindow::*handler)(int)) {
        QList<QAction*> items;
        for (int i = 1; i <= count; ++i) {
            const QString itemName = QString("%1(%2)").arg(name).arg(i);
            on(itemName, [this, handler, i] { (this->*handler)(i); });
            items << actions.value(itemName);
        }
        return items;
    };
    mnuFormat = numbered("mnuFormat", 3, &MainWindow::mnuFormat_Click);
    // One choice of three, shown as one: the menu draws them as radio items.
    auto* formats = new QActionGroup(this);
    formats->setExclusive(true);
    for (QAction* item : mnuFormat)
        formats->addAction(item);
    mnuReport = numbered("mnuReport", 7, &MainWindow::mnuReport_Click);
    mnuReport << actions.value("mnuOverdue") << actions.value("mnuLostKeys")
              << numbered("mnuRptCustom", 3, &MainWindow::mnuRptCustom_Click);
    numbered("mnuHelp", 3, &MainWindow::mnuHelp_Click);

    mnuBackup = actions.value("mnuBackup");
    mnuMaintKeys = actions.value("mnuMaintKeys");
    mnuKeybyFunction = actions.value("mnuKeybyFunction");
    mnuIssueDates = actions.value("mnuIssueDates");
    mnuReturnedKeys = actions.value("mnuReturnedKeys");
    mnuReturnAll = actions.value("mnuReturnAll");
    mnuLostKey = actions.value("mnuLostKey");
    mnuReceipt = actions.value("mnuReceipt");
    mnuReceiptTerms = actions.value("mnuReceiptTerms");
    mnuHistoryPerson = actions.value("mnuHistoryPerson");
    mnuHistory = actions.value("mnuHistory");
    mnuImport = actions.value("mnuImport")->menu();
    mnuExport = actions.value("mnuExport")->menu();
    mnuRecent = actions.value("mnuRecent")->menu();
    actions.value("mnuExit")->setShortcut(QKeySequence::Quit);
    mnuRecent->menuAction()->setEnabled(false);
}

bool MainWindow::startUp() {
    if (!Form_Load())
        return false;
    show();
    return true;
}

bool MainWindow::Form_Load() {
    app_.CrLf = "\r\n";
    app_.dates().ChkDateFmt();
    app_.ShadeColour = {200, 200, 200};
    app_.DefaultIssueDate = app_.dates().format(QDate::currentDate(), "ddddd");
    app_.DefaultReturnDate = app_.DefaultIssueDate;
    people_->setUpGrid();
    // Without -d: the register used last, as long as it is there, else the
    // current folder.
    const QString lastUsed = RecentRegisters().last();
    const QString folder = DataDirectoryFromCommandLine(
        commandLine_, lastUsed.isEmpty() ? QDir::currentPath() : lastUsed);
    QString missing;
    if (openRegisterIn(folder, &missing) || HoldsRegister(folder) || app_.programEnded())
        return true;
    return offerToCreateOrOpen(folder, missing);
}

bool MainWindow::openRegisterIn(const QString& folder, QString* missing) {
    search_->forgetNames();
    app_.setDataDirectory(folder);
    app_.KeyDatabase.reset();
    if (missing && !HoldsRegister(folder)) {
        try {
            app_.KeyDatabase = Database::open(app_.DatabasePath);
        } catch (const DbError& error) {
            *missing = error.text();
        }
    } else {
        app_.Guarded([&] { app_.KeyDatabase = Database::open(app_.DatabasePath); });
    }
    // A folder without a register has been reported; what follows is the
    // offer to create one, not a message for each step that needed it.
    if (app_.KeyDatabase || HoldsRegister(folder))
        people_->openPeople();
    const bool open = people_->peopleRs() && app_.SettingsRs;
    enableRegisterCommands(open);
    if (open) {
        RecentRegisters().remember(folder);
        people_->showFirstPerson();
        // A register on a server is named by its database and server.
        const QString where = app_.KeyDatabase && app_.KeyDatabase->isServer()
                                  ? app_.KeyDatabase->path()
                                  : QDir::toNativeSeparators(CleanFolder(folder));
        setWindowTitle(tr("Brasswick - %1").arg(where));
        lblRegister->setText(where);
        lblRegister->setToolTip(where);
    } else {
        people_->offerNoRegister();
        setWindowTitle(tr("Brasswick"));
        lblRegister->clear();
        lblRegister->setToolTip(QString());
    }
    fillRecentRegisters();
    showSummary();
    return open;
}

void MainWindow::showSummary() {
    if (!app_.KeyDatabase || !app_.KeyDatabase->isOpen()) {
        lblSummary->setText(tr("No register is open."));
        return;
    }
    RegisterSummary summary;
    // A count the status bar could not read is no reason to interrupt.
    try {
        summary = ReadRegisterSummary(*app_.KeyDatabase);
    } catch (const DbError&) {
        lblSummary->clear();
        return;
    }
    lblSummary->setText(SummaryText(summary, app_.dates().locale()));
}

void MainWindow::enableRegisterCommands(bool available) {
    for (QAction* item : {mnuBackup, mnuMaintKeys, mnuKeybyFunction, mnuReturnAll, mnuLostKey,
                          mnuReceipt, mnuReceiptTerms, mnuHistoryPerson, mnuHistory,
                          mnuImport->menuAction(), mnuExport->menuAction()})
        item->setEnabled(available);
    for (QAction* item : mnuReport)
        item->setEnabled(available);
    const RegisterRole role =
        available && app_.KeyDatabase ? app_.KeyDatabase->role() : RegisterRole::Owner;
    const auto rule = [&](QAction* item, RegisterRight right) {
        ForbidAction(item, RoleMay(role, right) ? QString() : WhyNot(role, right));
        item->setEnabled(available && RoleMay(role, right));
    };
    rule(mnuReturnAll, RegisterRight::IssueKeys);
    rule(mnuLostKey, RegisterRight::IssueKeys);
    rule(mnuImport->menuAction(), RegisterRight::Import);
    rule(mnuReceiptTerms, RegisterRight::Preferences);
    for (QAction* item : {mnuHistoryPerson, mnuHistory, mnuBackup})
        rule(item, RegisterRight::ReadHistory);
    people_->applyRole(role);
}

bool MainWindow::offerToCreateOrOpen(const QString& folder, QString reason) {
    for (;;) {
        NoRegisterDialog offer(folder, reason, this);
        // Said once; the offer comes back after another folder failed.
        reason.clear();
        RunModal(app_.dialogs(), offer);
        switch (offer.choice()) {
            case NoRegisterDialog::Choice::NewEmpty:
            case NoRegisterDialog::Choice::NewDemo:
                if (createRegisterIn(folder, offer.choice() == NoRegisterDialog::Choice::NewDemo))
                    return true;
                break;
            case NoRegisterDialog::Choice::OpenOther: {
                bool create = false;
                const QString other = pickRegisterFolder(create);
                if (!other.isEmpty() && switchToRegister(other, create))
                    return true;
                break;
            }
            case NoRegisterDialog::Choice::Exit:
                return false;
        }
    }
}

bool MainWindow::createRegisterIn(const QString& folder, bool demo) {
    try {
        CreateRegisterFolder(folder, demo ? std::optional<DemoSize>(DemoSize{}) : std::nullopt);
    } catch (const DbError& error) {
        app_.dialogs().message(
            tr("A register cannot be created in %1.\n\n%2")
                .arg(QDir::toNativeSeparators(CleanFolder(folder)), error.text()),
            tr("New Register"));
        return false;
    }
    return openRegisterIn(folder);
}

QString MainWindow::pickRegisterFolder(bool& create) {
    create = false;
    QString folder = app_.dialogs().folderName(tr("Open Register"), app_.DataDirectory);
    if (folder.isEmpty() || HoldsRegister(folder))
        return folder;
    create = app_.dialogs().message(
                 tr("There is no Brasswick register in %1.  Do you wish to create a new, "
                    "empty register there?")
                     .arg(QDir::toNativeSeparators(CleanFolder(folder))),
                 tr("Open Register"), MsgButtons::YesNo, MsgIcon::Question) == MsgResult::Yes;
    return create ? folder : QString();
}

bool MainWindow::readyToLeaveRegister(const QString& title) {
    if (people_->busyEditing(title))
        return false;
    // These windows work on the open register and may hold work not yet saved.
    if (maintKeys_ || designer_) {
        app_.dialogs().message(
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

void MainWindow::closeRegister() {
    app_.SettingsRs.reset();
    people_->closeRecords();
    if (app_.KeyDatabase)
        app_.KeyDatabase->close();
    app_.KeyDatabase.reset();
}

bool MainWindow::switchToRegister(const QString& folder, bool create) {
    const QString left = app_.DataDirectory;
    const bool wasOpen = app_.KeyDatabase != nullptr;
    closeRegister();
    const bool opened = create ? createRegisterIn(folder, false) : openRegisterIn(folder);
    if (!opened && wasOpen)
        openRegisterIn(left);
    return opened;
}

void MainWindow::mnuNewRegister_Click() {
    const QString title = tr("New Register");
    if (!readyToLeaveRegister(title))
        return;
    const QString folder =
        app_.dialogs().folderName(tr("Choose the Folder for the New Register"), app_.DataDirectory);
    if (folder.isEmpty())
        return;
    if (HoldsRegister(folder)) {
        app_.dialogs().message(tr("%1 holds a register already.  Use Open Register to work in it.")
                                   .arg(QDir::toNativeSeparators(CleanFolder(folder))),
                               title);
        return;
    }
    switchToRegister(folder, true);
}

void MainWindow::mnuOpenRegister_Click() {
    if (!readyToLeaveRegister(tr("Open Register")))
        return;
    bool create = false;
    const QString folder = pickRegisterFolder(create);
    if (!folder.isEmpty())
        switchToRegister(folder, create);
}

void MainWindow::openRecentRegister(const QString& folder) {
    if (readyToLeaveRegister(tr("Open Register")))
        switchToRegister(folder, false);
}

void MainWindow::fillRecentRegisters() {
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

void MainWindow::mnuExit_Click() {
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

void MainWindow::mnuMaintKeys_Click() {
    const bool opening = !maintKeys_;
    showSingle(maintKeys_, app_, this);
    if (opening) {
        // Not while the main window itself is going, its status bar first.
        connect(maintKeys_, &QObject::destroyed, lblSummary, [this] {
            if (!unloaded_)
                showSummary();
        });
        maintKeys_->setReportAction([this](const QString& keyId) { ShowKeyReport(app_, keyId); });
        maintKeys_->setShowPersonAction([this](qint64 peopleId) {
            if (people_->showPerson(peopleId)) {
                raise();
                activateWindow();
            }
        });
        maintKeys_->setHistoryAction([this](const QString& keyId) {
            HistoryFilter filter;
            filter.keyId = keyId;
            //: what the History window is about, e.g. "key A1"
            showHistory({tr("key %1").arg(keyId), filter});
        });
    }
}

void MainWindow::mnuHistoryPerson_Click() {
    const std::optional<PersonBrowser::ShownPerson> person = people_->personOnDisplay();
    if (!person) {
        app_.dialogs().message(tr("There is no person on display whose history could be shown."),
                               tr("History"));
        return;
    }
    HistoryFilter filter;
    filter.peopleId = person->peopleId;
    showHistory({PersonName(person->firstName, person->lastName), filter});
}

void MainWindow::mnuHistory_Click() {
    if (!app_.KeyDatabase)
        return;
    HistoryPeriodDialog dialog(app_, this);
    if (RunModal(app_.dialogs(), dialog) == QDialog::Accepted)
        ShowHistoryReport(app_, {dialog.periodName(), dialog.period()});
}

void MainWindow::showHistory(const HistorySubject& subject) {
    if (history_ && (history_->subject().filter.peopleId != subject.filter.peopleId ||
                     history_->subject().filter.keyId != subject.filter.keyId))
        history_->close();
    if (!history_) {
        history_ = new HistoryWindow(app_, subject, this);
        history_->setAttribute(Qt::WA_DeleteOnClose);
    }
    if (!history_->Form_Load()) {
        history_->close();
        return;
    }
    history_->show();
    history_->raise();
    history_->activateWindow();
}

void MainWindow::mnuFormat_Click(int index) {
    for (QAction* item : mnuFormat)
        item->setChecked(false);
    mnuFormat[index - 1]->setChecked(true);
}

ReportForm MainWindow::checkedForm() const {
    return mnuFormat[0]->isChecked()   ? ReportForm::Table
           : mnuFormat[1]->isChecked() ? ReportForm::List
                                       : ReportForm::File;
}

void MainWindow::mnuReport_Click(int index) {
    ReportOptions options;
    options.report = index;
    options.form = checkedForm();
    options.issueDates = mnuIssueDates->isChecked();
    options.returnedKeys = mnuReturnedKeys->isChecked();
    RunStandardReportCommand(app_, options);
}

void MainWindow::mnuKeybyFunction_Click() {
    showSingle(keyByFunction_, app_, this);
}

void MainWindow::closeEvent(QCloseEvent* event) {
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
    unloaded_ = true;
    app_.SettingsRs.reset();
    people_->closeRecords();
    if (app_.KeyDatabase)
        app_.KeyDatabase->close();
}

}  // namespace bw

#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "AppState.h"
#include "CsvImport.h"
#include "StandardReports.h"
#include "Volumes.h"

class QAction;
class QLabel;
class QMenu;

namespace bw {

class HelpWindow;
class ReportDesigner;
class PeopleSearchBox;
class PersonBrowser;
class KeyByFunctionWindow;
class MaintainKeysWindow;
class HistoryWindow;
struct HistorySubject;

// The main window: the frame around the person browser, and the menus that
// open every other window.
class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // commandLine: the arguments after the program's name, joined by blanks.
    MainWindow(AppState& app, QString commandLine, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Start-up: shared values, the register and the first person. Where the
    // data folder holds no register, the user is offered to create one or to
    // open another; false when the user chose to leave instead.
    bool Form_Load();
    // The load routine, then the window: start-up messages never stand over a
    // window that looks ready. False, with no window shown, when the user
    // chose to leave.
    bool startUp();

    Dynaset* peopleRs() const;
    // Where the backup dialog finds its volumes; the mounted ones unless a
    // test says otherwise.
    void setVolumes(std::function<QList<Volume>()> volumes) { volumes_ = std::move(volumes); }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildMenus();
    QAction* addMenuItem(QMenu* menu, const QString& name, const QString& caption, int help = 0);
    void Form_Unload();
    // Opens the register in a folder as start-up does and shows its first
    // person; true when it is open. With no register open, nothing that would
    // touch one stays available.
    // `missing`, when given, takes the reason a folder without a register
    // could not be opened, for the offer that follows, instead of a message.
    bool openRegisterIn(const QString& folder, QString* missing = nullptr);
    void enableRegisterCommands(bool available);
    // The status bar: the register's people, keys and keys out.
    void showSummary();
    // The folder holds no register: create one there, or open another.
    bool offerToCreateOrOpen(const QString& folder, QString reason);
    // Creates a register (and its report catalogue) in a folder and opens it;
    // false after a message when it cannot be created.
    bool createRegisterIn(const QString& folder, bool demo);
    // A folder the user picks to open: one that holds a register, or one the
    // user agreed to create an empty register in (`create` is then true).
    // Empty when the user gave up.
    QString pickRegisterFolder(bool& create);
    // Before another register replaces the open one: false, after telling the
    // user, while a window is in the middle of work on this one.
    bool readyToLeaveRegister(const QString& title);
    void closeRegister();
    // The register in `folder` (created first when asked) in place of the open
    // one, which is opened again when the other cannot be.
    bool switchToRegister(const QString& folder, bool create);
    void mnuNewRegister_Click();
    void mnuOpenRegister_Click();
    void openRecentRegister(const QString& folder);
    void fillRecentRegisters();
    void mnuExit_Click();
    // The report form the Reports menu has checked.
    ReportForm checkedForm() const;
    void mnuMaintKeys_Click();
    void mnuKeybyFunction_Click();
    void mnuFormat_Click(int index);
    void mnuReport_Click(int index);
    void mnuBackup_Click();
    void mnuImport_Click(ImportKind kind);
    void mnuReceiptTerms_Click();
    void mnuRptCustom_Click(int index);
    void mnuHistoryPerson_Click();
    void mnuHistory_Click();
    // The History window on a person or a key, in place of any other.
    void showHistory(const HistorySubject& subject);
    void mnuHelp_Click(int index);
    void showHelpTopic(int context);

    AppState& app_;
    QString commandLine_;
    PeopleSearchBox* search_;
    PersonBrowser* people_;
    bool unloaded_ = false;

    QAction* mnuBackup;
    QAction* mnuMaintKeys;
    QList<QAction*> mnuFormat;
    QAction* mnuIssueDates;
    QAction* mnuReturnedKeys;
    QList<QAction*> mnuReport;
    QAction* mnuKeybyFunction;
    QAction* mnuReturnAll;
    QAction* mnuLostKey;
    QAction* mnuReceipt;
    QAction* mnuReceiptTerms;
    QAction* mnuHistoryPerson;
    QAction* mnuHistory;
    QMenu* mnuImport;
    QMenu* mnuExport;
    QMenu* mnuRecent;
    QLabel* lblSummary;
    QLabel* lblRegister;
    QPointer<MaintainKeysWindow> maintKeys_;
    QPointer<KeyByFunctionWindow> keyByFunction_;
    QPointer<HistoryWindow> history_;
    QPointer<HelpWindow> help_;
    QPointer<ReportDesigner> designer_;
    std::function<QList<Volume>()> volumes_;
};

// The data directory the program starts on: the text after "-d" and one
// separator character, or else `withoutOption`; always ending in "/".
QString DataDirectoryFromCommandLine(const QString& commandLine, const QString& withoutOption);

}  // namespace bw

#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "CsvImport.h"
#include "RegisterSession.h"
#include "StandardReports.h"
#include "Volumes.h"

class QAction;
class QLabel;
class QMenu;

namespace bw {

class HelpWindow;
class ReportDesigner;
class PeopleListView;
class PeopleSearchBox;
class PersonBrowser;
class RegisterSummaryLabel;
class RegisterSwitcher;
class KeyByFunctionWindow;
class MaintainKeysWindow;
class HistoryWindow;
class OverviewWindow;
struct HistorySubject;

// The main window: the frame around the person browser, and the menus that
// open every other window.
class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // commandLine: the arguments after the program's name, joined by blanks.
    MainWindow(RegisterSession& session, QString commandLine, QWidget* parent = nullptr);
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
    // The everyday actions as large buttons under the menus.
    void buildToolbar(QMenu* reports);
    void showOverview();
    void Form_Unload();
    // What the window shows of the register that is open now, or of none.
    void showRegister(bool open, const QString& where);
    void enableRegisterCommands(bool available);
    // Before another register replaces the open one: false, after telling the
    // user, while a window is in the middle of work on this one.
    bool readyToLeaveRegister(const QString& title);
    void mnuNewRegister_Click();
    void mnuOpenRegister_Click();
    void mnuExit_Click();
    // The report form the Reports menu has checked.
    ReportForm checkedForm() const;
    void mnuMaintKeys_Click();
    void mnuKeybyFunction_Click();
    void mnuReport_Click(int index);
    void mnuBackup_Click();
    void mnuImport_Click(ImportKind kind);
    void mnuReceiptTerms_Click();
    void mnuReminders_Click();
    void mnuRptCustom_Click(int index);
    void mnuHistoryPerson_Click();
    void mnuHistory_Click();
    // The History window on a person or a key, in place of any other.
    void showHistory(const HistorySubject& subject);
    void mnuHelp_Click(int index);
    void showHelpTopic(int context);

    RegisterSession& session_;
    QString commandLine_;
    PeopleSearchBox* search_;
    PersonBrowser* people_;
    PeopleListView* list_;
    RegisterSwitcher* switcher_;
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
    QAction* mnuDueDate;
    QAction* mnuReminders;
    QAction* mnuKeyAudit;
    QAction* mnuKeyTags;
    QAction* mnuReceipt;
    QAction* mnuReceiptTerms;
    QAction* mnuHistoryPerson;
    QAction* mnuHistory;
    QMenu* mnuImport;
    QMenu* mnuExport;
    QMenu* mnuRecent;
    RegisterSummaryLabel* lblSummary;
    QLabel* lblRegister;
    QPointer<MaintainKeysWindow> maintKeys_;
    QPointer<KeyByFunctionWindow> keyByFunction_;
    QPointer<HistoryWindow> history_;
    QPointer<OverviewWindow> overview_;
    QAction* mnuOverview;
    QAction* mnuToolbar;
    QPointer<HelpWindow> help_;
    QPointer<ReportDesigner> designer_;
    std::function<QList<Volume>()> volumes_;
};

// The data directory the program starts on: the text after "-d" and one
// separator character, or else `withoutOption`; always ending in "/".
QString DataDirectoryFromCommandLine(const QString& commandLine, const QString& withoutOption);

}  // namespace bw

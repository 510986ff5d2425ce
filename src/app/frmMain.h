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
class QMenu;

namespace bw {

class HelpWindow;
class frmRptSpec;
class PersonBrowser;
class frmKeyByFunction;
class frmMaintKeys;

// The main window: the frame around the person browser, and the menus that
// open every other window.
class frmMain : public QMainWindow {
    Q_OBJECT
  public:
    // commandLine: the arguments after the program's name, joined by blanks.
    frmMain(AppState& app, QString commandLine, QWidget* parent = nullptr);
    ~frmMain() override;

    // Start-up: shared values, the register and the first person.
    void Form_Load();
    // The load routine, then the window: start-up messages never stand over a
    // window that looks ready.
    void startUp();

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
    // With no register open, nothing that would touch it stays available.
    void offerNoRegister();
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
    void mnuHelp_Click(int index);
    void showHelpTopic(int context);

    AppState& app_;
    QString commandLine_;
    PersonBrowser* people_;
    bool unloaded_ = false;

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
    QMenu* mnuImport;
    QMenu* mnuExport;
    QPointer<frmMaintKeys> maintKeys_;
    QPointer<frmKeyByFunction> keyByFunction_;
    QPointer<HelpWindow> help_;
    QPointer<frmRptSpec> designer_;
    std::function<QList<Volume>()> volumes_;
};

// The data directory the program starts on: the text after "-d" and one
// separator character, or the current directory; always ending in "/".
QString DataDirectoryFromCommandLine(const QString& commandLine, const QString& currentDirectory);

}  // namespace bw

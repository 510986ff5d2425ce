/*
 * Builds the windows of the program by object name for tests, over the main window of a
 * MainWindowFixture. The table pairs each name with a help page, and OpenWindow holds a factory
 * for every name in that table, so a test can walk the table and open each entry in turn. The
 * factories share the fixture's session and its main window. No factory calls show() itself, and
 * some can return null, so a caller checks the pointer first. A window added to the table needs a
 * factory here too.
 */
#pragma once

#include <QAction>
#include <QApplication>
#include <QTest>
#include <functional>
#include <map>

#include "AddFunctionDialog.h"
#include "BackupDialog.h"
#include "Csv.h"
#include "CsvImport.h"
#include "DatePicker.h"
#include "DeleteAssignmentDialog.h"
#include "DueDateDialog.h"
#include "HelpWindow.h"
#include "HistoryPeriodDialog.h"
#include "HistoryWindow.h"
#include "ImportDialog.h"
#include "IssueKeyDialog.h"
#include "KeyAuditWindow.h"
#include "KeyByFunctionWindow.h"
#include "KeyTagsDialog.h"
#include "LostKeyDialog.h"
#include "MaintainKeysWindow.h"
#include "NoRegisterDialog.h"
#include "OverviewWindow.h"
#include "ReceiptTermsDialog.h"
#include "RemindersDialog.h"
#include "ReportDesigner.h"
#include "ReportOutputWindow.h"
#include "ReturnAllDialog.h"
#include "ReturnKeyDialog.h"
#include "ServerPasswordDialog.h"
#include "WindowDriver.h"

namespace bw::test {

// Every window of the program but the main one, by object name, with the
// help page F1 opens on it.
inline const QList<std::pair<const char*, const char*>> kWindowsAndHelpPages{
    {"frmIssueKey", "issuing.html"},       {"frmReturnKey", "returning.html"},
    {"frmDeleteKey", "returning.html"},    {"frmReturnAll", "returning.html"},
    {"frmLostKey", "returning.html"},      {"frmImport", "spreadsheets.html"},
    {"frmDueDate", "issuing.html"},        {"frmReminders", "reminders.html"},
    {"frmKeyAudit", "audits.html"},        {"frmKeyTags", "tags.html"},
    {"frmOutput", "output.html"},          {"frmKeyByFunction", "findkey.html"},
    {"frmAddFunct", "keys.html"},          {"frmMaintKeys", "keys.html"},
    {"frmRptSpec", "custom-reports.html"}, {"frmDateEnt", "dates.html"},
    {"frmReceiptTerms", "issuing.html"},   {"frmBackup", "backup.html"},
    {"frmNoRegister", "registers.html"},   {"frmServerPassword", "registers.html"},
    {"frmHistory", "history.html"},        {"frmHistoryPeriod", "history.html"},
    {"frmOverview", "overview.html"},      {"HelpWindow", "using-help.html"}};

// A window of the program, opened over the main window as the program opens
// it, by its object name.
inline QWidget* OpenWindow(MainWindowFixture& m, const QString& window) {
    // The map is rebuilt on each call, but a factory runs only when its name is looked up, so the
    // other windows are never constructed. The lambdas hold `m` by reference, which is enough
    // because the map does not outlive the call.
    const std::map<QString, std::function<QWidget*()>> open{
        {"frmIssueKey", [&] { return new IssueKeyDialog(m.reg.session, 0, m.window.get()); }},
        {"frmReturnKey", [&] { return new ReturnKeyDialog(m.reg.session, 0, m.window.get()); }},
        {"frmDeleteKey",
         [&] { return new DeleteAssignmentDialog(m.reg.session, 0, m.window.get()); }},
        {"frmReturnAll", [&] { return new ReturnAllDialog(m.reg.session, 0, m.window.get()); }},
        {"frmLostKey", [&] { return new LostKeyDialog(m.reg.session, 0, m.window.get()); }},
        {"frmDueDate", [&] { return new DueDateDialog(m.reg.session, 0, m.window.get()); }},
        {"frmReminders", [&] { return new RemindersDialog(m.reg.session, m.window.get()); }},
        {"frmKeyAudit",
         [&] {
             auto* audit = new KeyAuditWindow(m.reg.session, m.window.get());
             // Form_Load is called by hand here, as for frmKeyTags and frmHistory, so the caller
             // gets the window with its loading step already run.
             audit->Form_Load();
             return audit;
         }},
        {"frmKeyTags",
         [&] {
             auto* tags = new KeyTagsDialog(m.reg.session, m.window.get());
             tags->Form_Load();
             return tags;
         }},
        {"frmImport",
         [&] {
             // The import text is made in memory, a heading row and one person, so no staff.csv
             // has to exist on disk. The dialog and the scan are given the same text and file name
             // and must stay in step.
             const ImportText text{"First Name,Last Name\nBea,Brown\n", "UTF-8", {}};
             return new ImportDialog(m.reg.session, ImportKind::People, "staff.csv", text,
                                     ScanImportText(text, "staff.csv"), m.window.get());
         }},
        {"frmOutput", [&] { return &OutputWindow(m.reg.session); }},
        {"frmKeyByFunction",
         [&] { return new KeyByFunctionWindow(m.reg.session, m.window.get()); }},
        {"frmAddFunct",
         [&] { return new AddFunctionDialog(m.reg.session, "K-1", m.window.get()); }},
        {"frmMaintKeys", [&] { return new MaintainKeysWindow(m.reg.session, m.window.get()); }},
        {"frmRptSpec",
         [&] {
             return new ReportDesigner(m.reg.session, "peopleskeys", ReportOutput::ScreenPrinter,
                                       m.window.get());
         }},
        {"frmDateEnt", [&] { return new DatePicker(m.reg.session, QDate(), m.window.get()); }},
        {"frmReceiptTerms", [&] { return new ReceiptTermsDialog(m.reg.session, m.window.get()); }},
        {"frmOverview",
         [&] {
             auto* overview = new OverviewWindow(m.reg.session, m.window.get());
             overview->refresh();
             // The wait keeps the event loop turning until shown() holds a value, and ends as soon
             // as it does. Ten seconds is the upper limit, not a fixed delay.
             const bool read =
                 QTest::qWaitFor([overview] { return overview->shown().has_value(); }, 10000);
             // Null after a timeout tells the caller that the overview was never filled, instead
             // of handing over a window without its contents.
             return read ? overview : nullptr;
         }},
        {"frmHistory",
         [&] {
             auto* history = new HistoryWindow(m.reg.session, {"Able, Ann", {}}, m.window.get());
             history->Form_Load();
             return history;
         }},
        {"frmHistoryPeriod",
         [&] { return new HistoryPeriodDialog(m.reg.session, m.window.get()); }},
        {"frmBackup", [&] { return new BackupDialog(m.reg.session, {}, m.window.get()); }},
        {"frmNoRegister",
         [&] { return new NoRegisterDialog(m.reg.dir(), QString(), m.window.get()); }},
        {"frmServerPassword",
         [&] {
             return new ServerPasswordDialog("clerk for keys on this computer", false,
                                             m.window.get());
         }},
        {"HelpWindow", [&]() -> QWidget* {
             // Help is opened through the main window's own menu action instead of a constructor,
             // so the action must exist under this object name. The lambda spells out its return
             // type because it returns both a QWidget* and nullptr, from which none could be
             // deduced.
             m.window->findChild<QAction*>("mnuHelp(1)")->trigger();
             // Triggering the action gives back no pointer, so the window is searched for among
             // the application's top-level widgets. The first one with the name is taken, which
             // may be one left open earlier.
             for (QWidget* top : QApplication::topLevelWidgets())
                 if (top->objectName() == "HelpWindow")
                     return top;
             return nullptr;
         }}};
    // An unknown name makes at() throw std::out_of_range, so a misspelt window does not pass for
    // one that failed to open, which gives null.
    return open.at(window)();
}

}  // namespace bw::test

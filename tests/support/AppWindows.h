/*
 * Opens a window by its object name for tests, over the main window of a MainWindowFixture. A
 * table maps each name to a lambda that builds the window with fixed sample arguments, and only
 * the lambda for the requested name runs. Most entries construct the form directly on the
 * fixture's register, but the output window comes from its own accessor and the help window from
 * the main window's menu. The fixture must outlive the returned pointer, since the windows are
 * built on its app and main window.
 */
#pragma once

#include <QAction>
#include <QApplication>
#include <functional>
#include <map>

#include "Csv.h"
#include "CsvImport.h"
#include "HelpWindow.h"
#include "WindowDriver.h"
#include "frmAddFunct.h"
#include "frmBackup.h"
#include "frmDateEnt.h"
#include "frmDeleteKey.h"
#include "frmHistory.h"
#include "frmHistoryPeriod.h"
#include "frmImport.h"
#include "frmIssueKey.h"
#include "frmKeyByFunction.h"
#include "frmLostKey.h"
#include "frmMaintKeys.h"
#include "frmNoRegister.h"
#include "frmOutput.h"
#include "frmReceiptTerms.h"
#include "frmReturnAll.h"
#include "frmReturnKey.h"
#include "frmRptSpec.h"
#include "frmServerPassword.h"

namespace bw::test {

// A window of the program, opened over the main window as the program opens
// it, by its object name.
inline QWidget* OpenWindow(MainWindowFixture& m, const QString& window) {
    // Built anew on each call. The lambdas capture the fixture by reference, which holds because
    // they run before this function returns.
    const std::map<QString, std::function<QWidget*()>> open{
        {"frmIssueKey", [&] { return new frmIssueKey(m.reg.app, 0, m.window.get()); }},
        {"frmReturnKey", [&] { return new frmReturnKey(m.reg.app, 0, m.window.get()); }},
        {"frmDeleteKey", [&] { return new frmDeleteKey(m.reg.app, 0, m.window.get()); }},
        {"frmReturnAll", [&] { return new frmReturnAll(m.reg.app, 0, m.window.get()); }},
        {"frmLostKey", [&] { return new frmLostKey(m.reg.app, 0, m.window.get()); }},
        {"frmImport",
         [&] {
             // One header row and one person. The same text goes to the scan and to the form, so
             // the two agree on what is being imported.
             const ImportText text{"First Name,Last Name\nBea,Brown\n", "UTF-8", {}};
             return new frmImport(m.reg.app, ImportKind::People, "staff.csv", text,
                                  ScanImportText(text, "staff.csv"), m.window.get());
         }},
        {"frmOutput", [&] { return &OutputWindow(m.reg.app); }},
        {"frmKeyByFunction", [&] { return new frmKeyByFunction(m.reg.app, m.window.get()); }},
        {"frmAddFunct", [&] { return new frmAddFunct(m.reg.app, "K-1", m.window.get()); }},
        {"frmMaintKeys", [&] { return new frmMaintKeys(m.reg.app, m.window.get()); }},
        {"frmRptSpec",
         [&] {
             return new frmRptSpec(m.reg.app, "peopleskeys", ReportOutput::ScreenPrinter,
                                   m.window.get());
         }},
        {"frmDateEnt", [&] { return new frmDateEnt(m.reg.app, QDate(), m.window.get()); }},
        {"frmReceiptTerms", [&] { return new frmReceiptTerms(m.reg.app, m.window.get()); }},
        {"frmHistory",
         [&] {
             // Form_Load is called by hand here, so the caller gets the history already loaded.
             auto* history = new frmHistory(m.reg.app, {"Able, Ann", {}}, m.window.get());
             history->Form_Load();
             return history;
         }},
        {"frmHistoryPeriod", [&] { return new frmHistoryPeriod(m.reg.app, m.window.get()); }},
        {"frmBackup", [&] { return new frmBackup(m.reg.app, {}, m.window.get()); }},
        {"frmNoRegister",
         [&] { return new frmNoRegister(m.reg.dir(), QString(), m.window.get()); }},
        {"frmServerPassword",
         [&] {
             return new frmServerPassword("clerk for keys on this computer", false, m.window.get());
         }},
        {"HelpWindow", [&]() -> QWidget* {
             // The action returns no pointer to its window, so the window is looked up among the
             // top-level widgets afterwards. The lambda spells out its return type because
             // QWidget* and nullptr would otherwise deduce differently.
             m.window->findChild<QAction*>("mnuHelp(1)")->trigger();
             for (QWidget* top : QApplication::topLevelWidgets())
                 if (top->objectName() == "HelpWindow")
                     return top;
             return nullptr;
         }}};
    // An unknown name throws std::out_of_range, so a new window needs an entry in the table first.
    return open.at(window)();
}

}  // namespace bw::test

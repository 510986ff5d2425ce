#pragma once

#include <QIODevice>
#include <functional>

#include "RegisterSession.h"
#include "ReportOutputWindow.h"
#include "SaveToChosenFile.h"
#include "StandardReports.h"

namespace bw {

// The reports as the windows run them: laid out in a worker thread into the
// output window, or to a text file the user picks.

// Lays a report out in the output window and shows it (ReportOutputWindow::
// layOut). `produce` says whether there is anything to show; when not, the
// window is left as it was. orientation: 0 portrait, 1 landscape.
void ShowInOutputWindow(RegisterSession& session, ReportProducer produce, int orientation = 0,
                        std::function<void(bool shown)> finished = {});

// A standard report from the Reports menu.
void RunStandardReportCommand(RegisterSession& session, const ReportOptions& options);
// Keys out too long: asks for the number of days, then runs the report in the
// form the Reports menu has checked.
void RunOverdueReportCommand(RegisterSession& session, ReportForm form);
// Lost and stolen keys, in the form the Reports menu has checked.
void RunLostKeysReportCommand(RegisterSession& session, ReportForm form);
// The keys past their due date.
void RunDueReportCommand(RegisterSession& session, ReportForm form);
// Keys in the cabinet, in the form chosen.
void RunCabinetReportCommand(RegisterSession& session, ReportForm form);
// The report on the person on display, and on the key on display.
void ShowPersonReport(RegisterSession& session, const PersonOnDisplay& person);
void ShowKeyReport(RegisterSession& session, const QString& keyId);
// What losing the key costs, in the output window.
void ShowImpactReport(RegisterSession& session, const QString& keyId);
// The receipt for one holder's assignments (one key, or every key a leaver
// handed back), in the output window to preview, print or save as PDF. False
// when there was none to show.
bool ShowReceipt(RegisterSession& session, const QList<qint64>& assignmentIds);

}  // namespace bw

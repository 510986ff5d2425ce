#pragma once

#include "AppState.h"
#include "StandardReports.h"

namespace bw {

// The reports as the windows run them: with the busy pointer, into the output
// window, or to a text file the user picks.

// A standard report from the Reports menu.
void RunStandardReportCommand(AppState& app, const ReportOptions& options);
// The report on the person on display, and on the key on display.
void ShowPersonReport(AppState& app, const PersonOnDisplay& person);
void ShowKeyReport(AppState& app, const QString& keyId);

}  // namespace bw

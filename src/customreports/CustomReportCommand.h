#pragma once

#include "RegisterSession.h"
#include "ReportDesign.h"

namespace bw {

// "Generate Report": runs a design on the register into the output window, or
// into a text or HTML file the user picks, with the busy pointer and a message
// for a design that cannot run or finds nothing.
void GenerateCustomReport(RegisterSession& session, const ReportDesign& design,
                          const ReportCatalogue& catalogue);

}  // namespace bw

#pragma once

#include <QStringList>
#include <QTextStream>

#include "LockWait.h"

namespace bw {

// brasswick-admin report: a standard report, or the report on one person or
// key, run with the same code as the windows. `args` are the words after
// "report". Returns the exit status.
int RunReportCommand(const QStringList& args, const LockWait& wait, QTextStream& out,
                     QTextStream& err);

// The lines of --help that describe the command.
QString ReportCommandUsage();

}  // namespace bw

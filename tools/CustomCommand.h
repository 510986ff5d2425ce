#pragma once

#include <QStringList>
#include <QTextStream>

#include "LockWait.h"

namespace bw {

// brasswick-admin custom: runs a saved custom report design on a register with
// the same code as the designer's "Generate Report". `args` are the words
// after "custom". Returns the exit status.
int RunCustomCommand(const QStringList& args, const LockWait& wait, QTextStream& out,
                     QTextStream& err);

// The lines of --help that describe the command.
QString CustomCommandUsage();

}  // namespace bw

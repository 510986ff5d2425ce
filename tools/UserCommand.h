#pragma once

#include <QStringList>
#include <QTextStream>

#include "LockWait.h"

namespace bw {

// brasswick-admin user: who may work on a server register, and in which
// role. `args` are the words after the command. Returns the exit status.
int RunUserCommand(const QStringList& args, const LockWait& wait, QTextStream& out,
                   QTextStream& err);

// The lines of --help that describe the command.
QString UserCommandUsage();

}  // namespace bw

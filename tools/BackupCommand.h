#pragma once

#include <QStringList>
#include <QTextStream>

#include "LockWait.h"

namespace bw {

// brasswick-admin backup: a dated copy of the register and its report
// catalogue, as the program's backup makes, for cron. `args` are the words
// after the command. Returns the exit status.
int RunBackupCommand(const QStringList& args, const LockWait& wait, QTextStream& out,
                     QTextStream& err);

// The lines of --help that describe the command.
QString BackupCommandUsage();

}  // namespace bw

#pragma once

#include <QStringList>
#include <QTextStream>

#include "LockWait.h"

namespace bw {

// brasswick-admin import / export: people and keys from CSV files, and the
// register to CSV files, with the same code as the File menu. `args` are the
// words after the command. Return the exit status.
int RunImportCommandLine(const QStringList& args, const LockWait& wait, QTextStream& out,
                         QTextStream& err);
int RunExportCommandLine(const QStringList& args, const LockWait& wait, QTextStream& out,
                         QTextStream& err);

// The lines of --help that describe the commands.
QString TransferCommandUsage();

}  // namespace bw

#pragma once

#include <QStringList>
#include <QTextStream>

#include "LockWait.h"

namespace bw {

// brasswick-admin history: the register's changes, for a period, a person or
// a key, as text or CSV. `args` are the words after the command. Returns the
// exit status.
int RunHistoryCommand(const QStringList& args, const LockWait& wait, QTextStream& out,
                      QTextStream& err);

// The lines of --help that describe the command.
QString HistoryCommandUsage();

}  // namespace bw

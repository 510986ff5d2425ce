#pragma once

#include <QStringList>
#include <QTextStream>

#include "LockWait.h"

namespace bw {

// brasswick-admin overview: the key office's figures at a glance, as text or
// CSV. `args` are the words after the command. Returns the exit status.
int RunOverviewCommand(const QStringList& args, const LockWait& wait, QTextStream& out,
                       QTextStream& err);

// The lines of --help that describe it.
QString OverviewCommandUsage();

}  // namespace bw

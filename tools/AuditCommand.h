#pragma once

#include <QStringList>
#include <QTextStream>

#include "LockWait.h"

namespace bw {

// brasswick-admin audit: starts, shows, records, reports and closes key
// audits. `args` are the words after the command. Returns the exit status.
int RunAuditCommand(const QStringList& args, const LockWait& wait, QTextStream& out,
                    QTextStream& err);

// The lines of --help that describe the command.
QString AuditCommandUsage();

}  // namespace bw

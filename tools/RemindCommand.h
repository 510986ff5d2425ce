#pragma once

#include <QStringList>
#include <QTextStream>

#include "LockWait.h"

namespace bw {

// brasswick-admin remind: one reminder per person of the keys they hold that
// are overdue or soon due back, by e-mail and as letters. `args` are the words
// after the command. Returns the exit status.
int RunRemindCommand(const QStringList& args, const LockWait& wait, QTextStream& out,
                     QTextStream& err);

// brasswick-admin mail-server: shows or sets the mail server reminders go
// through.
int RunMailServerCommand(const QStringList& args, const LockWait& wait, QTextStream& out,
                         QTextStream& err);

// The lines of --help that describe the two commands.
QString RemindCommandUsage();

}  // namespace bw

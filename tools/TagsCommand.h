#pragma once

#include <QStringList>
#include <QTextStream>

#include "LockWait.h"

namespace bw {

// brasswick-admin tags: a PDF of key tags, each key's code as text and as a
// barcode, on sheets of labels. `args` are the words after the command.
// Returns the exit status.
int RunTagsCommand(const QStringList& args, const LockWait& wait, QTextStream& out,
                   QTextStream& err);

// The lines of --help that describe it.
QString TagsCommandUsage();

}  // namespace bw

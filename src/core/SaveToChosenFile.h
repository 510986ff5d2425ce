#pragma once

#include <QIODevice>
#include <QString>
#include <functional>

#include "RegisterSession.h"

namespace bw {

// Asks for a file (filter in the "Text Files (*.txt)|*.txt" form) and asks
// before replacing one; then writes it whole in a worker thread, through a
// temporary file or not at all, while a box says so: cancel, "No" or a
// failure leave an existing file as it was. `write` runs in the worker, with
// a connection of its own to the register, and holds by value whatever else
// it needs; it returns false when the file refused what it wrote. `done` is
// told whether the file was written, once the work has ended. `what` names
// the contents in a failure's message, in the user's language ("The
// report" when empty).
void SaveToChosenFile(RegisterSession& session, const QString& filter, const QString& suggestedName,
                      std::function<bool(Database& db, QIODevice& file)> write,
                      std::function<void(bool written)> done = {}, const QString& what = QString());

}  // namespace bw

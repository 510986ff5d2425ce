#pragma once

#include <QIODevice>
#include <QString>
#include <functional>

#include "RegisterSession.h"

namespace bw {

// Asks for a file (filter in the "Text Files (*.txt)|*.txt" form), asks before
// replacing one, and writes it whole through a temporary file or not at all:
// cancel, "No" or a failure leave an existing file as it was. `write` returns
// false when the file refused what it wrote. True when the file was written.
// `what` names the contents in a failure's message.
bool SaveToChosenFile(RegisterSession& session, const QString& filter, const QString& suggestedName,
                      const std::function<bool(QIODevice&)>& write,
                      const QString& what = QT_TRANSLATE_NOOP("SaveToChosenFile", "The report"));

}  // namespace bw

#pragma once

#include <QString>

namespace bw {

// A lost or stolen mark ("Lost", "Stolen", as the register keeps it) as
// windows and reports show it, in the user's language.
QString ShownLostMark(const QString& mark);

}  // namespace bw

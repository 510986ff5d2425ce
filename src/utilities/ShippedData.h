#pragma once

#include <QString>

namespace bw {

// A file shipped with the program (help, tutorial), as installed or beside the
// programs in the build tree; empty when it is in neither place.
QString FindShippedFile(const QString& relativePath);

}  // namespace bw

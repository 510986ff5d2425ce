#pragma once

#include <QString>

namespace bw {

class VSPrinter;

// Writes the engine's document as a PDF at its own paper size to a file or
// stream (OutputFile): a failed write never leaves a half-written file, nor
// replaces a good one. False, with the reason, on failure.
bool WritePdf(const VSPrinter& engine, const QString& path, const QString& title,
              QString* error = nullptr);

}  // namespace bw

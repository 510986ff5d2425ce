#pragma once

#include <QString>

namespace bw {

class VSPrinter;

// Writes the engine's document as a PDF at its own paper size to a file or
// stream (OutputFile): a failed write never leaves a half-written file, nor
// replaces a good one. False, with the reason, on failure.
// The PDF's title is the document's own (VSPrinter::title()).
bool WritePdf(const VSPrinter& engine, const QString& path, QString* error = nullptr);

// A file name for a saved copy of a document, from its title: what a file
// name cannot hold left out, ".pdf" added.
QString PdfFileName(const VSPrinter& engine);

}  // namespace bw

#pragma once

#include <QList>
#include <QString>
#include <functional>

class QPageLayout;

namespace bw {

class PrintDocument;

// Writes the engine's document as a PDF at its own paper size to a file or
// stream (OutputFile): a failed write never leaves a half-written file, nor
// replaces a good one. False, with the reason, on failure.
// The PDF's title is the document's own (PrintDocument::title()).
bool WritePdf(const PrintDocument& engine, const QString& path, QString* error = nullptr);

// The same for the pages listed (from 0), in that order, on the paper of
// `layout`: what a print queue is sent.
bool WritePdfPages(const PrintDocument& engine, const QList<int>& pages, const QPageLayout& layout,
                   const QString& path, QString* error = nullptr);

// The same for a document `layOut` is yet to lay out in `engine`: a thread of
// its own writes each page as soon as it is final, so laying out and writing
// take a processor each, and holds only a few pages at a time. The engine
// keeps only the pages held back until their number is known ("%n"). When
// `layOut` returns false (nothing to show) or throws, no file is written:
// false, the error left as it was, or the exception passed on.
bool WritePdfWhileLayingOut(PrintDocument& engine, const std::function<bool()>& layOut,
                            const QString& path, QString* error = nullptr);

// A file name for a saved copy of a document, from its title: what a file
// name cannot hold left out, ".pdf" added.
QString PdfFileName(const PrintDocument& engine);

}  // namespace bw

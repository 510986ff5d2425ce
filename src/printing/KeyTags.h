#pragma once

#include <QList>
#include <QPageSize>
#include <QString>
#include <QStringList>

namespace bw {

// Key tags: a label for each key with its code as text and as a barcode, and
// never what the key opens, on sheets of labels.

enum class TagBarcode { Code128, Qr };

// A sheet of labels, in millimetres from the page's top left corner.
struct LabelSheet {
    const char* id;    // as the tool names it: "a4-3x8"
    const char* name;  // as the window shows it, translated
    QPageSize::PageSizeId page;
    int columns;
    int rows;
    double left;
    double top;
    double labelWidth;
    double labelHeight;
    double pitchX;  // from one label's left edge to the next one's
    double pitchY;
    int perSheet() const { return columns * rows; }
};

const QList<LabelSheet>& LabelSheets();
// The sheet the tool names so; null for none.
const LabelSheet* LabelSheetWithId(const QString& id);

// A PDF of one tag for each code, in order, on as many sheets as they need.
// False, with what went wrong in `error`, when a code cannot be drawn or the
// file cannot be written; the file is then left as it was.
bool WriteKeyTagsPdf(const QStringList& codes, TagBarcode barcode, const LabelSheet& sheet,
                     const QString& path, QString* error);

}  // namespace bw

/*
 * Draws key codes as barcode labels on a PDF, one tag for each code, filling the sheet row by row.
 * WriteKeyTagsPdf() scales the painter to millimetres once, so the sheet measures and the painting
 * helpers work in that unit. For each code it has zint encode a symbol, finds the label's place
 * and paints bars and text there. A failure at any step returns before the output file is
 * committed.
 */
#include "KeyTags.h"

#include <zint.h>

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <memory>

#include "OutputFile.h"

namespace bw {

namespace {

constexpr double kInch = 25.4;

// The symbol zint draws a code as, or what it said was wrong.
struct Symbol {
    // Freed by zint's own function. The pointer is null when zint could not create a symbol, which
    // the constructor checks before it sets anything.
    std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol{ZBarcode_Create(),
                                                                    ZBarcode_Delete};
    // Empty when the symbol can be painted; paint() follows the vector without a check, so look
    // here first.
    QString problem;

    Symbol(const QString& code, TagBarcode barcode) {
        if (!symbol) {
            problem =
                QCoreApplication::translate("KeyTags", "The barcode library could not start.");
            return;
        }
        symbol->symbology = barcode == TagBarcode::Qr ? BARCODE_QRCODE : BARCODE_CODE128;
        // zint's own caption is switched off because paintCode() writes the code in a larger size.
        symbol->show_hrt = 0;
        // The quiet zones a scanner needs on either side.
        symbol->whitespace_width = barcode == TagBarcode::Qr ? 4 : 10;
        symbol->whitespace_height = barcode == TagBarcode::Qr ? 4 : 0;
        // Tells zint that the bytes are UTF-8, which is what toUtf8() hands it; it has to be set
        // before encoding.
        symbol->input_mode = UNICODE_MODE;
        const QByteArray data = code.toUtf8();
        const int result = ZBarcode_Encode_and_Buffer_Vector(
            symbol.get(), reinterpret_cast<const unsigned char*>(data.constData()),
            int(data.size()), 0);
        // Results below ZINT_ERROR are warnings, and the symbol is still drawn.
        if (result >= ZINT_ERROR || !symbol->vector)
            problem =
                QCoreApplication::translate("KeyTags", "The key code %1 cannot be drawn as %2: %3")
                    .arg(code,
                         barcode == TagBarcode::Qr
                             ? QCoreApplication::translate("KeyTags", "a QR code")
                             : QCoreApplication::translate("KeyTags", "Code 128"),
                         QString::fromUtf8(symbol->errtxt));
    }

    // Drawn to fill `area`, square modules kept square for a QR code.
    void paint(QPainter& painter, const QRectF& area, bool keepAspect) const {
        const zint_vector& vector = *symbol->vector;
        double sx = area.width() / vector.width;
        double sy = area.height() / vector.height;
        // The smaller scale serves both directions: a 50 by 50 symbol in an area of 60 by 30 gets
        // 0.6, not 1.2 by 0.6, and starts at the top left corner. Without this the bars are
        // stretched to the area, which keeps the ratios of their widths.
        if (keepAspect)
            sx = sy = std::min(sx, sy);
        for (const zint_vector_rect* r = vector.rectangles; r; r = r->next)
            if (r->colour <= 0 || r->colour == 7)
                painter.fillRect(QRectF(area.left() + r->x * sx, area.top() + r->y * sy,
                                        r->width * sx, r->height * sy),
                                 Qt::black);
    }
};

// The code as large as fits the area, in one line. The painter draws in
// millimetres, and a font's size is taken in those units too.
void paintCode(QPainter& painter, const QRectF& area, const QString& code) {
    QFont font("Liberation Sans");
    font.setBold(true);
    font.setPointSizeF(100);
    // Measured for the painter's own device, so that its resolution counts the same here as when
    // the text is drawn.
    const QFontMetricsF metrics(font, painter.device());
    // Text grows in step with its font size, so one measurement at size 100 is enough. In an area
    // of 40 by 20, a code measuring 1600 by 1000 gives 0.025 and 0.02; the smaller wins and the
    // size becomes 1.9. The floor of 1.0 prevents a division by zero for an empty code.
    const double scale = std::min(area.width() / std::max(1.0, metrics.horizontalAdvance(code)),
                                  area.height() / std::max(1.0, metrics.height()));
    font.setPointSizeF(100 * scale * 0.95);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(area, Qt::AlignCenter, code);
}

void paintTag(QPainter& painter, const QRectF& label, const QString& code, const Symbol& symbol,
              TagBarcode barcode) {
    // On a label of 70 by 37 the pad is 2.96, which leaves 64.08 by 31.08 inside.
    const double pad = std::min(label.width(), label.height()) * 0.08;
    const QRectF inner = label.adjusted(pad, pad, -pad, -pad);
    if (barcode == TagBarcode::Qr) {
        // The QR code takes a square as high as the inner area, and the text gets the rest: 64.08
        // - 31.08 - 2.96 = 30.04 mm on that label. This needs labels clearly wider than they are
        // high.
        const QRectF square(inner.topLeft(), QSizeF(inner.height(), inner.height()));
        symbol.paint(painter, square, true);
        paintCode(painter, inner.adjusted(inner.height() + pad, 0, 0, 0), code);
        return;
    }
    // Bars take 60 percent of the height and half a pad parts them from the text: 18.65, 1.48 and
    // 10.95 of the 31.08 mm.
    const double barHeight = inner.height() * 0.6;
    symbol.paint(painter, QRectF(inner.left(), inner.top(), inner.width(), barHeight), false);
    paintCode(painter,
              QRectF(inner.left(), inner.top() + barHeight + pad * 0.5, inner.width(),
                     inner.height() - barHeight - pad * 0.5),
              code);
}

}  // namespace

// The numbers follow the order of LabelSheet's fields. Margins and pitches have to add up to the
// paper: for "letter-3x10", 0.1875 + 2 * 2.75 + 2.625 + 0.1875 is 8.5 inches. The list is static,
// so pointers into it stay valid.
const QList<LabelSheet>& LabelSheets() {
    static const QList<LabelSheet> sheets{
        {"a4-3x8", QT_TRANSLATE_NOOP("KeyTags", "A4, 3 by 8 labels of 70 by 37 mm"), QPageSize::A4,
         3, 8, 0, 0.5, 70, 37, 70, 37},
        {"a4-2x7", QT_TRANSLATE_NOOP("KeyTags", "A4, 2 by 7 labels of 99.1 by 38.1 mm"),
         QPageSize::A4, 2, 7, 4.65, 15.15, 99.1, 38.1, 101.6, 38.1},
        {"letter-3x10", QT_TRANSLATE_NOOP("KeyTags", "Letter, 3 by 10 labels of 2 5/8 by 1 inch"),
         QPageSize::Letter, 3, 10, 0.1875 * kInch, 0.5 * kInch, 2.625 * kInch, 1 * kInch,
         2.75 * kInch, 1 * kInch},
        {"letter-2x10", QT_TRANSLATE_NOOP("KeyTags", "Letter, 2 by 10 labels of 4 by 1 inch"),
         QPageSize::Letter, 2, 10, 0.15625 * kInch, 0.5 * kInch, 4 * kInch, 1 * kInch,
         4.1875 * kInch, 1 * kInch}};
    return sheets;
}

// The match is exact, including upper and lower case.
const LabelSheet* LabelSheetWithId(const QString& id) {
    for (const LabelSheet& sheet : LabelSheets())
        if (id == sheet.id)
            return &sheet;
    return nullptr;
}

bool WriteKeyTagsPdf(const QStringList& codes, TagBarcode barcode, const LabelSheet& sheet,
                     const QString& path, QString* error) {
    const auto failed = [&](const QString& problem) {
        if (error)
            *error = problem;
        return false;
    };
    OutputFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    QPdfWriter writer(&file);
    writer.setTitle(QCoreApplication::translate("KeyTags", "Key tags"));
    writer.setCreator("Brasswick");
    writer.setResolution(600);
    // Without margins the painter's origin is the corner of the paper, from which the sheets are
    // measured.
    writer.setPageLayout(
        QPageLayout(QPageSize(sheet.page), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&writer))
        return failed(QCoreApplication::translate("KeyTags", "The tags could not be drawn."));
    // Millimetres from the sheet's corner.
    const double dotsPerMm = writer.resolution() / kInch;
    painter.scale(dotsPerMm, dotsPerMm);
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const Symbol symbol(codes[i], barcode);
        if (!symbol.problem.isEmpty()) {
            painter.end();
            return failed(symbol.problem);
        }
        const int place = int(i % sheet.perSheet());
        // The writer opens with a page already started, so the first code must not ask for one. On
        // a sheet of 24, code 24 has place 0 and starts the second page.
        if (i > 0 && place == 0 && !writer.newPage()) {
            painter.end();
            return failed(QCoreApplication::translate("KeyTags", "The tags could not be drawn."));
        }
        // Place 4 on a sheet of 3 columns is column 1, row 1; on "a4-3x8" its corner lies at 70,
        // 37.5.
        const int column = place % sheet.columns;
        const int row = place / sheet.columns;
        const QRectF label(sheet.left + column * sheet.pitchX, sheet.top + row * sheet.pitchY,
                           sheet.labelWidth, sheet.labelHeight);
        paintTag(painter, label, codes[i], symbol, barcode);
    }
    // Ending the painter writes the rest of the PDF, so it has to succeed before the file is
    // committed.
    if (!painter.end())
        return failed(QCoreApplication::translate("KeyTags", "The tags could not be drawn."));
    if (!file.commit())
        return failed(file.errorString());
    return true;
}

}  // namespace bw

#include "PageRenderer.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <tuple>

namespace bw {

void PaintPage(QPainter& painter, const VSPrinter& engine, int pageIndex, const QRectF& target) {
    if (pageIndex < 0 || pageIndex >= engine.pageCount())
        return;
    const QSizeF pageSize = engine.pageSize();
    const PrintPage page = engine.page(pageIndex);
    const std::vector<PlacedText>& items = page.items;
    const double scale = target.width() / pageSize.width();
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    painter.fillRect(QRectF(QPointF(0, 0), pageSize), Qt::white);

    // Shades, then every cell border in one go, then the text: a printer or a
    // PDF file gets few changes of pen, and shared edges are drawn once.
    QList<QLineF> borders;
    for (const PlacedText& item : items) {
        if (item.shade.isValid())
            painter.fillRect(item.rect, item.shade);
        if (item.cell) {
            const QRectF& r = item.rect;
            borders << QLineF(r.topLeft(), r.topRight()) << QLineF(r.topLeft(), r.bottomLeft());
            borders << QLineF(r.topRight(), r.bottomRight())
                    << QLineF(r.bottomLeft(), r.bottomRight());
        }
    }
    std::sort(borders.begin(), borders.end(), [](const QLineF& a, const QLineF& b) {
        return std::make_tuple(a.x1(), a.y1(), a.x2(), a.y2()) <
               std::make_tuple(b.x1(), b.y1(), b.x2(), b.y2());
    });
    borders.erase(std::unique(borders.begin(), borders.end()), borders.end());
    painter.setPen(QPen(QColor(128, 128, 128), 0));
    painter.drawLines(borders);

    painter.setPen(Qt::black);
    // Pages read left to right: a line that starts with a right-to-left name
    // still starts at the left, its pieces each in their own direction.
    painter.setLayoutDirection(Qt::LeftToRight);
    int font = -1;
    for (const PlacedText& item : items) {
        if (item.text.isEmpty())
            continue;
        if (item.font != font) {
            font = item.font;
            painter.setFont(engine.font(font));
        }
        QRectF area = item.rect;
        if (item.cell)
            area.adjust(VSPrinter::kCellPadX, VSPrinter::kCellPadY, -VSPrinter::kCellPadX,
                        -VSPrinter::kCellPadY);
        // The engine has broken the text into lines already: each is drawn at
        // its place, without laying it out again.
        double baseline = area.top() + engine.ascent(item.font);
        for (const QString& line : item.text.split('\n')) {
            double x = area.left();
            if (item.alignment & (Qt::AlignRight | Qt::AlignHCenter)) {
                const double room = area.width() - engine.textWidth(line, item.font);
                x += item.alignment & Qt::AlignRight ? room : room / 2;
            }
            painter.drawText(QPointF(x, baseline), line);
            baseline += engine.lineHeight(item.font);
        }
    }
    painter.restore();
}

QPageLayout DocumentLayout(const VSPrinter& engine) {
    const double width = engine.pageSize().width() / 20, height = engine.pageSize().height() / 20;
    const QSizeF portrait(std::min(width, height), std::max(width, height));
    return QPageLayout(QPageSize(portrait, QPageSize::Point),
                       width > height ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF());
}

bool PaintDocument(QPagedPaintDevice& device, const VSPrinter& engine, int first, int last) {
    const QSizeF page = engine.pageSize();
    if (last < 0 || last >= engine.pageCount())
        last = engine.pageCount() - 1;
    first = std::max(first, 0);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (int i = first; i <= last; ++i) {
        if (i > first && !device.newPage())
            return false;
        // The whole page, scaled to the paper and centred on it.
        const QRectF paper(painter.viewport());
        const double scale = std::min(paper.width() / page.width(), paper.height() / page.height());
        const QSizeF size = page * scale;
        PaintPage(painter, engine, i,
                  QRectF(paper.center() - QPointF(size.width(), size.height()) / 2, size));
    }
    // A page that could not be read back would leave a gap in the output.
    return painter.end() && engine.pagesIntact();
}

}  // namespace bw

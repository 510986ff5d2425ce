#include "PageRenderer.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <tuple>

namespace bw {

namespace {

// Cell edges as few lines as draw them: an edge shared by two cells once, and
// the edges of a column or row that meet end to end as one line. A PDF file
// holds a fifth less to write and compress.
QList<QLineF> joinedBorders(QList<QLineF> edges) {
    // Vertical edges by x, then top; horizontal ones by y, then left.
    const auto key = [](const QLineF& l) {
        const bool vertical = l.x1() == l.x2();
        return vertical ? std::make_tuple(0, l.x1(), l.y1(), l.y2())
                        : std::make_tuple(1, l.y1(), l.x1(), l.x2());
    };
    std::sort(edges.begin(), edges.end(),
              [&](const QLineF& a, const QLineF& b) { return key(a) < key(b); });
    QList<QLineF> joined;
    for (const QLineF& edge : std::as_const(edges)) {
        if (!joined.isEmpty()) {
            QLineF& last = joined.last();
            const auto [kind, across, from, to] = key(edge);
            const auto [lastKind, lastAcross, lastFrom, lastTo] = key(last);
            if (kind == lastKind && across == lastAcross && from <= lastTo) {
                if (to > lastTo)
                    last.setP2(kind == 0 ? QPointF(across, to) : QPointF(to, across));
                continue;
            }
        }
        joined.append(edge);
    }
    return joined;
}

}  // namespace

void PaintPage(QPainter& painter, const VSPrinter& engine, int pageIndex, const QRectF& target) {
    if (pageIndex < 0 || pageIndex >= engine.pageCount())
        return;
    PaintPrintPage(painter, engine.page(pageIndex), engine.pageSize(), engine.fonts(), target);
}

void PaintPrintPage(QPainter& painter, const PrintPage& page, const QSizeF& pageSize,
                    const PageFonts& fonts, const QRectF& target) {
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
    painter.setPen(QPen(QColor(128, 128, 128), 0));
    painter.drawLines(joinedBorders(std::move(borders)));

    painter.setPen(Qt::black);
    // Pages read left to right: a line that starts with a right-to-left name
    // still starts at the left, its pieces each in their own direction.
    painter.setLayoutDirection(Qt::LeftToRight);
    for (const PlacedText& item : items) {
        if (item.text.isEmpty())
            continue;
        QRectF area = item.rect;
        if (item.cell)
            area.adjust(VSPrinter::kCellPadX, VSPrinter::kCellPadY, -VSPrinter::kCellPadX,
                        -VSPrinter::kCellPadY);
        // The engine has broken the text into lines already: each is drawn at
        // its place, without laying it out again.
        double baseline = area.top() + fonts.ascent(item.font);
        for (const QString& line : item.text.split('\n')) {
            double x = area.left();
            if (item.alignment & (Qt::AlignRight | Qt::AlignHCenter)) {
                const double room = area.width() - fonts.textWidth(line, item.font);
                x += item.alignment & Qt::AlignRight ? room : room / 2;
            }
            fonts.drawLine(painter, QPointF(x, baseline), line, item.font);
            baseline += fonts.lineHeight(item.font);
        }
    }
    painter.restore();
}

QPageLayout DocumentLayout(const VSPrinter& engine) {
    return PageLayoutFor(engine.pageSize());
}

QPageLayout PageLayoutFor(const QSizeF& pageSize) {
    const double width = pageSize.width() / 20, height = pageSize.height() / 20;
    const QSizeF portrait(std::min(width, height), std::max(width, height));
    return QPageLayout(QPageSize(portrait, QPageSize::Point),
                       width > height ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF());
}

QRectF PaperArea(const QPainter& painter, const QSizeF& pageSize) {
    const QRectF paper(painter.viewport());
    const double scale =
        std::min(paper.width() / pageSize.width(), paper.height() / pageSize.height());
    const QSizeF size = pageSize * scale;
    return QRectF(paper.center() - QPointF(size.width(), size.height()) / 2, size);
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
        PaintPrintPage(painter, engine.page(i), page, engine.fonts(), PaperArea(painter, page));
    }
    // A page that could not be read back would leave a gap in the output.
    return painter.end() && engine.pagesIntact();
}

}  // namespace bw

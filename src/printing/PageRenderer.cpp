#include "PageRenderer.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

namespace bw {

namespace {

// One cell edge: vertical ones across at their x, from top to bottom;
// horizontal ones across at their y, from left to right.
struct Edge {
    bool horizontal;
    double across, from, to;
    bool operator<(const Edge& other) const {
        return std::tie(horizontal, across, from, to) <
               std::tie(other.horizontal, other.across, other.from, other.to);
    }
};

// Cell edges as few lines as draw them: an edge shared by two cells once, and
// the edges of a column or row that meet end to end as one line. A PDF file
// holds a fifth less to write and compress.
QList<QLineF> joinedBorders(const std::vector<QRectF>& cells) {
    std::vector<Edge> edges;
    edges.reserve(cells.size() * 4);
    for (const QRectF& r : cells) {
        edges.push_back({true, r.top(), r.left(), r.right()});
        edges.push_back({false, r.left(), r.top(), r.bottom()});
        edges.push_back({false, r.right(), r.top(), r.bottom()});
        edges.push_back({true, r.bottom(), r.left(), r.right()});
    }
    // Vertical edges by x, then top; horizontal ones by y, then left.
    std::sort(edges.begin(), edges.end());
    QList<QLineF> joined;
    const auto line = [](const Edge& e) {
        return e.horizontal ? QLineF(e.from, e.across, e.to, e.across)
                            : QLineF(e.across, e.from, e.across, e.to);
    };
    std::optional<Edge> last;
    for (const Edge& edge : edges) {
        if (last && edge.horizontal == last->horizontal && edge.across == last->across &&
            edge.from <= last->to) {
            last->to = std::max(last->to, edge.to);
            continue;
        }
        if (last)
            joined.append(line(*last));
        last = edge;
    }
    if (last)
        joined.append(line(*last));
    return joined;
}

}  // namespace

void PaintPage(QPainter& painter, const PrintDocument& engine, int pageIndex,
               const QRectF& target) {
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
    std::vector<QRectF> cells;
    for (const PlacedText& item : items) {
        if (item.shade.isValid())
            painter.fillRect(item.rect, item.shade);
        if (item.cell)
            cells.push_back(item.rect);
    }
    painter.setPen(QPen(QColor(128, 128, 128), 0));
    painter.drawLines(joinedBorders(cells));

    painter.setPen(Qt::black);
    // Pages read left to right: a line that starts with a right-to-left name
    // still starts at the left, its pieces each in their own direction.
    painter.setLayoutDirection(Qt::LeftToRight);
    for (const PlacedText& item : items) {
        if (item.text.isEmpty())
            continue;
        QRectF area = item.rect;
        if (item.cell)
            area.adjust(PrintDocument::kCellPadX, PrintDocument::kCellPadY,
                        -PrintDocument::kCellPadX, -PrintDocument::kCellPadY);
        // The engine has broken the text into lines already: each is drawn at
        // its place, without laying it out again.
        double baseline = area.top() + fonts.ascent(item.font);
        const auto draw = [&](const QString& line) {
            double x = area.left();
            if (item.alignment & (Qt::AlignRight | Qt::AlignHCenter)) {
                const double room = area.width() - fonts.textWidth(line, item.font);
                x += item.alignment & Qt::AlignRight ? room : room / 2;
            }
            fonts.drawLine(painter, QPointF(x, baseline), line, item.font);
            baseline += fonts.lineHeight(item.font);
        };
        // Most cells hold one line, drawn from the page's own text.
        if (!item.text.contains('\n'))
            draw(item.text);
        else
            for (const QString& line : item.text.split('\n'))
                draw(line);
    }
    painter.restore();
}

QPageLayout DocumentLayout(const PrintDocument& engine) {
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

bool PaintDocument(QPagedPaintDevice& device, const PrintDocument& engine, int first, int last) {
    if (last < 0 || last >= engine.pageCount())
        last = engine.pageCount() - 1;
    QList<int> pages;
    for (int i = std::max(first, 0); i <= last; ++i)
        pages.append(i);
    return PaintDocument(device, engine, pages);
}

bool PaintDocument(QPagedPaintDevice& device, const PrintDocument& engine,
                   const QList<int>& pages) {
    const QSizeF page = engine.pageSize();
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i > 0 && !device.newPage())
            return false;
        PaintPrintPage(painter, engine.page(pages[i]), page, engine.fonts(),
                       PaperArea(painter, page));
    }
    // A page that could not be read back would leave a gap in the output.
    return painter.end() && engine.pagesIntact();
}

}  // namespace bw

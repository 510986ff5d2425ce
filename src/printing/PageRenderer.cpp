#include "PageRenderer.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

namespace bw {

void PaintPage(QPainter& painter, const VSPrinter& engine, int pageIndex, const QRectF& target) {
    const PrintDocument& doc = engine.document();
    if (pageIndex < 0 || pageIndex >= engine.pageCount())
        return;
    const double scale = target.width() / doc.pageSize.width();
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    painter.fillRect(QRectF(QPointF(0, 0), doc.pageSize), Qt::white);
    const QPen border(QColor(128, 128, 128), 0);
    for (const PlacedText& item : doc.pages[size_t(pageIndex)].items) {
        if (item.shade.isValid())
            painter.fillRect(item.rect, item.shade);
        if (item.cell) {
            painter.setPen(border);
            painter.drawRect(item.rect);
        }
        if (item.text.isEmpty())
            continue;
        painter.setPen(Qt::black);
        painter.setFont(engine.font(item.font));
        QRectF area = item.rect;
        if (item.cell)
            area.adjust(VSPrinter::kCellPadX, VSPrinter::kCellPadY, -VSPrinter::kCellPadX,
                        -VSPrinter::kCellPadY);
        painter.drawText(area, int(item.alignment | Qt::AlignTop), item.text);
    }
    painter.restore();
}

QPageLayout DocumentLayout(const VSPrinter& engine) {
    const PrintDocument& doc = engine.document();
    const double width = doc.pageSize.width() / 20, height = doc.pageSize.height() / 20;
    const QSizeF portrait(std::min(width, height), std::max(width, height));
    return QPageLayout(QPageSize(portrait, QPageSize::Point),
                       width > height ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF());
}

bool PaintDocument(QPagedPaintDevice& device, const VSPrinter& engine, int first, int last) {
    const QSizeF page = engine.document().pageSize;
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
    return painter.end();
}

}  // namespace bw

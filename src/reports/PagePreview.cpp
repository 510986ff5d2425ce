/*
 * Pages lie in a grid of equal cells worked out afresh from the viewport, the zoom and the
 * engine's page size; painting, clicking and scrolling all take their positions from it. The
 * scroll bar's value is the grid's offset in pixels. The current page is kept apart from that
 * offset and moves when a page is shown or clicked, or when scrolling takes it out of view. A
 * change of zoom, size or document sets the scroll range first and shows a page afterwards,
 * because the bar clamps a value to its range.
 */
#include "PagePreview.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <cmath>

#include "PageRenderer.h"
#include "PrintDocument.h"

namespace bw {

PagePreview::PagePreview(const PrintDocument& engine, QWidget* parent)
    : QAbstractScrollArea(parent), engine_(engine) {
    setBackgroundRole(QPalette::Dark);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    // Scrolled away from the page the user is on, the user is on the first
    // page in view.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (!inView(current_))
            setCurrent(firstPageInView());
    });
}

void PagePreview::setCurrent(int page) {
    // With no finished page the upper bound is still 0, so the clamp has a valid range and the
    // current page is 0.
    current_ = std::clamp(page, 0, std::max(0, engine_.finishedPageCount() - 1));
    viewport()->update();
    emit currentPageChanged(current_);
}

bool PagePreview::inView(int page) const {
    const QRectF rect = pageRect(page);
    return rect.bottom() > 0 && rect.top() < viewport()->height();
}

int PagePreview::columns() const {
    switch (zoom_) {
        case Zoom::TwoPages:
            return 2;
        case Zoom::Thumbnail:
            // The outer gap is taken off once and each page brings its own: a viewport 800 wide
            // with pages 106 wide gives int(788 / 118) = 6 columns.
            return std::max(1,
                            int((viewport()->width() - kGap) / (pageSizePixels().width() + kGap)));
        default:
            return 1;
    }
}

QSizeF PagePreview::pageSizePixels() const {
    const QSizeF page = engine_.pageSize();
    // At least 40 pixels each way, so that the scale stays positive in a viewport smaller than its
    // gaps.
    const QSizeF room(std::max(40, viewport()->width() - 2 * kGap),
                      std::max(40, viewport()->height() - 2 * kGap));
    double scale = 1;
    switch (zoom_) {
        case Zoom::WholePage:
            scale = std::min(room.width() / page.width(), room.height() / page.height());
            break;
        case Zoom::PageWidth:
            scale = room.width() / page.width();
            break;
        case Zoom::TwoPages:
            scale =
                std::min((room.width() - kGap) / 2 / page.width(), room.height() / page.height());
            break;
        case Zoom::Thumbnail:
            scale = 150.0 / page.height();
            break;
    }
    return page * scale;
}

double PagePreview::rowHeight() const {
    return pageSizePixels().height() + kGap;
}

QRectF PagePreview::pageRect(int page) const {
    const QSizeF size = pageSizePixels();
    const int cols = columns();
    const double rowWidth = cols * size.width() + (cols - 1) * kGap;
    const double left = std::max<double>(kGap, (viewport()->width() - rowWidth) / 2);
    const int row = page / cols;
    return QRectF(left + (page % cols) * (size.width() + kGap),
                  kGap + row * rowHeight() - verticalScrollBar()->value(), size.width(),
                  size.height());
}

int PagePreview::firstPageInView() const {
    // Rounded, since showPage stores a row's offset in whole pixels: row 3 of height 500.4 is
    // stored as 1501, and 1501 / 500.4 is just under 3.
    const int row = int(std::lround(verticalScrollBar()->value() / rowHeight()));
    return std::clamp(row * columns(), 0, std::max(0, engine_.finishedPageCount() - 1));
}

void PagePreview::showPage(int page) {
    page = std::clamp(page, 0, std::max(0, engine_.finishedPageCount() - 1));
    // Set before the bar moves: its valueChanged handler runs inside setValue and would find the
    // old page out of view, then announce another page in passing.
    current_ = page;
    const int row = page / columns();
    if (!inView(page) || firstPageInView() / columns() != row)
        verticalScrollBar()->setValue(int(std::lround(row * rowHeight())));
    setCurrent(page);
}

void PagePreview::mousePressEvent(QMouseEvent* event) {
    for (int page = firstPageInView(); page < engine_.finishedPageCount() && inView(page); ++page)
        if (pageRect(page).contains(event->position())) {
            setCurrent(page);
            return;
        }
    QAbstractScrollArea::mousePressEvent(event);
}

void PagePreview::setZoom(Zoom zoom) {
    // Kept here because a new scroll range can move the bar, whose handler may then change the
    // current page.
    const int page = currentPage();
    zoom_ = zoom;
    updateScrollBars();
    showPage(page);
}

void PagePreview::documentChanged() {
    pagesKnown_ = engine_.finishedPageCount();
    updateScrollBars();
    showPage(0);
    viewport()->update();
}

void PagePreview::documentGrew() {
    const int before = pagesKnown_;
    pagesKnown_ = engine_.finishedPageCount();
    updateScrollBars();
    // The pages in view are painted again only when one of them is new.
    for (int page = firstPageInView(); page < pagesKnown_ && inView(page); ++page)
        if (page >= before) {
            viewport()->update();
            return;
        }
    if (before == 0)
        viewport()->update();
}

void PagePreview::updateScrollBars() {
    // Rounded up, so a part-filled row counts: 7 pages in 2 columns take (7 + 1) / 2 = 4 rows.
    const int rows = (engine_.finishedPageCount() + columns() - 1) / columns();
    const double content = kGap + rows * rowHeight();
    verticalScrollBar()->setRange(0, std::max(0, int(content - viewport()->height())));
    verticalScrollBar()->setPageStep(int(rowHeight()));
    verticalScrollBar()->setSingleStep(std::max(1, int(rowHeight() / 10)));
}

void PagePreview::resizeEvent(QResizeEvent* event) {
    const int page = currentPage();
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
    showPage(page);
}

void PagePreview::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const int cols = columns();
    // Cut down, not rounded, so that a row partly scrolled off at the top is still painted.
    const int firstRow = int(verticalScrollBar()->value() / rowHeight());
    const int lastRow = int((verticalScrollBar()->value() + viewport()->height()) / rowHeight());
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int col = 0; col < cols; ++col) {
            const int page = row * cols + col;
            // Pages are visited in ascending order, so the first one not finished ends the
            // painting.
            if (page >= engine_.finishedPageCount())
                return;
            const QRectF target = pageRect(page);
            painter.fillRect(target.translated(3, 3), QColor(0, 0, 0, 60));
            PaintPage(painter, engine_, page, target);
            if (page == current_ && (zoom_ == Zoom::TwoPages || zoom_ == Zoom::Thumbnail)) {
                painter.setPen(QPen(palette().color(QPalette::Highlight), 4));
                painter.drawRect(target.adjusted(-3, -3, 3, 3));
            }
        }
    }
}

}  // namespace bw

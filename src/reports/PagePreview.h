#pragma once

#include <QAbstractScrollArea>

namespace bw {

class PrintDocument;

// The on-screen preview of the engine's document. Pages are painted from the
// document model when they scroll into view; nothing is rendered ahead, so a
// long document opens at once and costs no memory for pixels. While a
// document is still being laid out, the pages finished so far are shown.
class PagePreview : public QAbstractScrollArea {
    Q_OBJECT
  public:
    enum class Zoom { WholePage, PageWidth, TwoPages, Thumbnail };

    explicit PagePreview(const PrintDocument& engine, QWidget* parent = nullptr);

    void setZoom(Zoom zoom);
    Zoom zoom() const { return zoom_; }
    // The page the user is on, from 0: the one shown last, or clicked among
    // several, or the first in view after scrolling away from it. Where
    // several pages are in view, it is framed.
    int currentPage() const { return current_; }
    void showPage(int page);
    // Call after the engine's document changed.
    void documentChanged();
    // Call as more pages of a document being laid out are finished: the
    // user stays where they are.
    void documentGrew();

    // Layout of the pages at the current zoom, in pixels.
    int columns() const;
    QSizeF pageSizePixels() const;
    QRectF pageRect(int page) const;

  signals:
    void currentPageChanged(int page);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void updateScrollBars();
    double rowHeight() const;
    // The first page at least partly in view.
    int firstPageInView() const;
    bool inView(int page) const;
    void setCurrent(int page);

    const PrintDocument& engine_;
    // The finished pages the view was last told of.
    int pagesKnown_ = 0;
    Zoom zoom_ = Zoom::PageWidth;
    int current_ = 0;
    static constexpr int kGap = 12;
};

}  // namespace bw

#include "PdfExport.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "OutputFile.h"
#include "PageRenderer.h"
#include "PrintDocument.h"

namespace bw {

namespace {

QString documentTitle(const QString& title) {
    return title.isEmpty() ? QCoreApplication::translate("PdfExport", "Brasswick report") : title;
}

void setUpWriter(QPdfWriter& writer, const QString& title, const QSizeF& pageSize) {
    writer.setTitle(documentTitle(title));
    writer.setCreator("Brasswick");
    writer.setResolution(1200);
    writer.setPageLayout(PageLayoutFor(pageSize));
}

bool reportWritten(bool written, const QString& problem, QString* error) {
    if (!written && error)
        *error = problem.isEmpty()
                     ? QCoreApplication::translate("PdfExport", "The pages could not be drawn.")
                     : problem;
    return written;
}

// Pages on their way from the thread laying them out to the one writing
// them. A few are held at most, so memory stays flat however far the layout
// runs ahead; the layout waits for room.
class PageQueue {
  public:
    struct Document {
        QSizeF pageSize;
        QString title;
    };

    // False once the writer has given up: the page is not wanted.
    bool push(const PrintPage& page, const Document& document) {
        std::deque<PrintPage> written;
        std::unique_lock lock(mutex_);
        room_.wait(lock, [&] { return pages_.size() < kHeld || abandoned_; });
        // Freed here, after the lock, by the thread that made them.
        written.swap(written_);
        if (abandoned_)
            return false;
        if (!document_)
            document_ = document;
        pages_.push_back(page);
        ready_.notify_one();
        return true;
    }
    // The document is whole; `intact` is false when some of its pages were lost.
    void close(const Document& document, bool intact) {
        const std::lock_guard lock(mutex_);
        if (!document_)
            document_ = document;
        closed_ = true;
        intact_ = intact;
        ready_.notify_one();
    }
    // Either side gives up: the layout failed, or the file cannot be written.
    void abandon() {
        const std::lock_guard lock(mutex_);
        abandoned_ = true;
        room_.notify_one();
        ready_.notify_one();
    }
    // The document as the first page found it, once it is known.
    std::optional<Document> document() {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [&] { return document_ || closed_ || abandoned_; });
        return abandoned_ ? std::nullopt : document_;
    }
    // The next page; nothing once the document is whole or abandoned.
    std::optional<PrintPage> pop() {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [&] { return !pages_.empty() || closed_ || abandoned_; });
        if (abandoned_ || pages_.empty())
            return std::nullopt;
        PrintPage page = std::move(pages_.front());
        pages_.pop_front();
        room_.notify_one();
        return page;
    }
    // A page that has been written goes back to the thread that made it. A
    // block freed by another thread locks the allocator of the thread that
    // took it, and the two threads spent much of their time waiting for each
    // other: a million waits in a 28,000-page report.
    void giveBack(PrintPage page) {
        const std::lock_guard lock(mutex_);
        written_.push_back(std::move(page));
    }
    // True when the document arrived whole.
    bool whole() {
        const std::lock_guard lock(mutex_);
        return closed_ && intact_ && !abandoned_;
    }

  private:
    static constexpr size_t kHeld = 32;
    std::mutex mutex_;
    std::condition_variable room_;
    std::condition_variable ready_;
    std::deque<PrintPage> pages_;
    std::deque<PrintPage> written_;
    std::optional<Document> document_;
    bool closed_ = false;
    bool intact_ = true;
    bool abandoned_ = false;
};

// The writing side: every page from the queue into one PDF.
bool writeQueuedPages(QIODevice& file, PageQueue& queue) {
    const std::optional<PageQueue::Document> document = queue.document();
    if (!document)
        return false;
    QPdfWriter writer(&file);
    setUpWriter(writer, document->title, document->pageSize);
    const PageFonts fonts;
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    for (bool first = true;; first = false) {
        std::optional<PrintPage> page = queue.pop();
        if (!page)
            break;
        if (!first && !writer.newPage())
            return false;
        PaintPrintPage(painter, *page, document->pageSize, fonts,
                       PaperArea(painter, document->pageSize));
        queue.giveBack(std::move(*page));
    }
    return painter.end() && queue.whole();
}

}  // namespace

bool WritePdf(const PrintDocument& engine, const QString& path, QString* error) {
    QList<int> pages;
    for (int i = 0; i < engine.pageCount(); ++i)
        pages.append(i);
    return WritePdfPages(engine, pages, DocumentLayout(engine), path, error);
}

bool WritePdfPages(const PrintDocument& engine, const QList<int>& pages, const QPageLayout& layout,
                   const QString& path, QString* error) {
    QString problem;
    const bool written = WriteOutputFile(
        path,
        [&](QIODevice& file) {
            QPdfWriter writer(&file);
            setUpWriter(writer, engine.title(), engine.pageSize());
            writer.setPageLayout(layout);
            return PaintDocument(writer, engine, pages);
        },
        &problem);
    return reportWritten(written, problem, error);
}

bool WritePdfWhileLayingOut(PrintDocument& engine, const std::function<bool()>& layOut,
                            const QString& path, QString* error) {
    PageQueue queue;
    bool written = false;
    QString problem;
    std::thread writing([&] {
        written = WriteOutputFile(
            path, [&](QIODevice& file) { return writeQueuedPages(file, queue); }, &problem);
        // A writer that stopped early must not leave the layout waiting.
        queue.abandon();
    });
    const auto document = [&] { return PageQueue::Document{engine.pageSize(), engine.title()}; };
    // The pages are written from the queue, never read back from the engine.
    engine.setPageHandOff([&](const PrintPage& page) { queue.push(page, document()); }, false);
    const auto giveUp = [&] {
        engine.setPageHandOff({});
        queue.abandon();
        writing.join();
    };
    try {
        if (!layOut()) {
            giveUp();
            return false;
        }
        // A document left open ends here, so its last page is written too.
        if (engine.laidOutSoFar())
            engine.endDocument();
    } catch (...) {
        giveUp();
        throw;
    }
    engine.setPageHandOff({});
    queue.close(document(), engine.pagesIntact());
    writing.join();
    return reportWritten(written, problem, error);
}

QString PdfFileName(const PrintDocument& engine) {
    QString name = engine.title();
    name.replace(QRegularExpression(R"([/\\:*?"<>|\x00-\x1f])"), " ");
    name = name.simplified();
    return (name.isEmpty() ? QCoreApplication::translate("PdfExport", "Brasswick report") : name) +
           ".pdf";
}

}  // namespace bw

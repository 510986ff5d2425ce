#pragma once

#include <QColor>
#include <QObject>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "PageFonts.h"
#include "PageStore.h"
#include "PrintPage.h"

namespace bw {

// A table column: its width in twips and how its cells align. A table too
// wide for the page narrows its columns, none below its minimum (what must
// stay on one line: a date, the longest word of a heading).
struct TableColumn {
    double width = 1440;
    Qt::Alignment alignment = Qt::AlignLeft;
    double minimum = 0;
};

// A format row such as "2000|>1440.5;": widths in twips, ">" right-aligns. A
// width written in the desktop's number format ("730,08") is read too.
QList<TableColumn> ParseTableFormat(const QString& formatRow);

// What stands around every page of a document: its size in twips and its
// orientation, the sections of its header and footer, and its title.
struct PageFrame {
    QSizeF pageSize;
    int orientation = 0;
    QStringList header;
    QStringList footer;
    QString title;
};

// A finished document as another thread reads it (a PDF written in a
// worker): its frame and its pages, which stay as they are.
struct FinishedPages {
    PageFrame frame;
    std::shared_ptr<PageStore> pages;
};

// The print engine behind every printed report: it lays out text and tables
// onto pages as the report routine writes them, and raises NewPage as each page
// opens, before the content that overflowed onto it.
class PrintDocument : public QObject {
    Q_OBJECT
  public:
    static constexpr double kMargin = 1440;
    static constexpr double kCellPadX = 60;
    static constexpr double kCellPadY = 30;
    // The fonts: the text; the title in the page header (larger, bold); the
    // heading row of a table (bold).
    static constexpr int kTextFont = PageFonts::kText;
    static constexpr int kTitleFont = PageFonts::kTitle;
    static constexpr int kHeadingFont = PageFonts::kHeading;

    explicit PrintDocument(QObject* parent = nullptr);
    // A finished document made again from its pages, to be read in the thread
    // that makes it: it measures with fonts of its own.
    explicit PrintDocument(const FinishedPages& finished);
    // The pages of this document once it has ended; a new document starts
    // with pages of its own, so the copy stays whole.
    FinishedPages finished() const { return {frame(), stored_}; }

    // 0 portrait, 1 landscape; set before the document starts.
    void setOrientation(int orientation);
    int orientation() const { return orientation_; }
    void setPaperSize(const QPageSize& size);
    const QPageSize& paperSize() const { return paper_; }
    double PageWidth() const;
    double PageHeight() const;

    // A new document; the old one is discarded.
    void startDocument();
    // The document as laid out is final: its last page and the page numbers.
    void endDocument();
    // Prints the document through the handler the output window sets.
    void print();
    // Called by print(); the output window prints through it.
    void setPrintHandler(std::function<void()> handler) { printHandler_ = std::move(handler); }
    // Hands over each page of the next document once it is final, with its
    // header and footer: as soon as it is finished when they show no number
    // of pages, else all at the end. For output written while the rest of
    // the document is laid out. Pages handed over as soon as they are
    // finished are kept here too unless `keep` is false: then only their
    // number stays, and page() gives them back empty.
    void setPageHandOff(std::function<void(const PrintPage&)> handOff, bool keep = true) {
        handOff_ = std::move(handOff);
        keepHandedOff_ = keep;
    }

    // Hands over each page as soon as it is laid out, without its header
    // and footer, and keeps none of them: for a document laid out in a
    // worker thread and shown by a document that receives it (below), which
    // places headers and footers once it knows the number of pages.
    void handEachPageOver(std::function<void(const PrintPage&)> handOver) {
        handEachOver_ = std::move(handOver);
    }
    // The frame as it stands: what a receiving document places around the
    // pages handed over.
    PageFrame frame() const { return {pageSize_, orientation_, header_, footer_, title_}; }

    // A document laid out by another one (handEachPageOver), taken as it
    // goes: pages finished so far are there to show, print nothing until it
    // ends. Each page comes packed (PackPage) with the frame as it stood.
    void startReceiving();
    void receivePage(const QByteArray& packed, const PageFrame& frame);
    void endReceiving(const PageFrame& frame);

    // Three sections split at "|": left, centre, right; "%d" is the page number.
    // The centre section of the header is the title, set in the title font; a
    // fourth section, given section by section, stands under it in the text
    // font.
    // "%n" is the number of pages; a section holding it shows only when there
    // are several ("Page 1 of 1" says nothing).
    void setHeader(const QString& header) { header_ = header.split('|'); }
    void setFooter(const QString& footer) { footer_ = footer.split('|'); }
    // The same, section by section, for texts that may hold "|" themselves.
    void setHeaderSections(const QStringList& sections) { header_ = sections; }
    void setFooterSections(const QStringList& sections) { footer_ = sections; }
    // A shaded heading row placed at the top of every page of the document,
    // before the page-start notification; empty captions for none. Starting a
    // document clears it.
    void setRepeatedHeading(const QList<TableColumn>& columns, const QStringList& captions,
                            const QColor& shade);

    // Continues the current line; CR LF ends it; long lines wrap at word
    // boundaries and text flows onto new pages.
    void appendText(const QString& text);
    // Goes on at the middle of the page when the text so far ends above it and
    // these lines fit below it: a form in two halves, such as a receipt and
    // its copy. False, with nothing moved, when they would not.
    bool moveToLowerHalf(const QStringList& lines);
    // What follows starts on a new page, unless the current one is still
    // empty.
    void startNewPage();
    // A format row, then body rows: cells split at "|", rows ended by ";".
    void setTableString(const QString& table);
    // One table with shaded rows at the current position.
    void AddTable(const QString& format, const QString& header, const QString& body,
                  const QColor& headerShade, const QColor& bodyShade, bool);
    // One table row of real cells: the cells' own text, "|" and ";" included.
    // A row that comes first on a page shows `atPageTop` instead when given
    // (the group it goes on with, named again).
    void addTableRow(const QList<TableColumn>& columns, const QStringList& cells,
                     const QColor& shade = QColor(), const QStringList& atPageTop = {});

    // The laid-out document, what the preview paints and the printer prints:
    // its pages' size in twips, in the document's orientation, and each page,
    // with its header and footer once the document has ended. Finished pages
    // are kept out of memory and read back one at a time.
    QSizeF pageSize() const { return pageSize_; }
    int pageCount() const { return finishedPages() + (hasLastPage_ ? 1 : 0); }
    // While the document is being laid out: true, and the pages finished so
    // far, which a preview may show already (a section holding "%n" is left
    // out of their headers and footers until the number is known).
    bool laidOutSoFar() const { return open_; }
    int finishedPageCount() const { return open_ ? finishedPages() : pageCount(); }
    PrintPage page(int index) const;
    // False when a finished page could not be read back: what was drawn from
    // it is incomplete.
    bool pagesIntact() const { return !stored_->unreadable(); }

    const PageFonts& fonts() const { return fonts_; }
    const QFont& font(int which) const { return fonts_.font(which); }
    double lineHeight(int font = kTextFont) const { return fonts_.lineHeight(font); }
    double ascent(int font = kTextFont) const { return fonts_.ascent(font); }
    // Width of a text in a font, in twips.
    double textWidth(const QString& text, int font = kTextFont) const {
        return fonts_.textWidth(text, font);
    }

    // What the document is called: its title, for a PDF's properties and the
    // name a saved copy is offered.
    const QString& title() const { return title_; }
    void setTitle(const QString& title) { title_ = title; }

  signals:
    void NewPage();

  private:
    double left() const { return kMargin; }
    double right() const { return pageSize_.width() - kMargin; }
    double top() const { return kMargin; }
    double bottom() const { return pageSize_.height() - kMargin; }
    QSizeF orientedSize() const;

    void newPage();
    void newLine();
    void ensurePage();
    void place(const PlacedText& item);
    void placeRun(const QString& text, double width);
    void appendSegment(const QString& segment);
    // Columns narrowed, when they are wider than the page, so that no column is
    // cut off at the right edge: each by a share of what it has beyond its
    // minimum; all of them alike only when the minimums alone fill the page.
    QList<TableColumn> fitToPage(QList<TableColumn> columns) const;
    void placeTable(const QList<TableColumn>& columns, const QStringList& rows,
                    const QColor& firstRowShade, const QColor& shade, bool firstRowIsHeader);
    void startTable();
    void placeRow(const QList<TableColumn>& columns, const QStringList& cells, const QColor& shade,
                  int font = kTextFont, const QStringList& atPageTop = {});
    void addRowInFont(const QList<TableColumn>& columns, const QStringList& cells,
                      const QColor& shade, int font, const QStringList& atPageTop = {});
    // A text broken into lines no wider than `width`: at blanks, at line
    // breaks, and between characters of a word that is wider on its own.
    QStringList wrapLines(const QString& text, double width, int font = kTextFont) const;
    QStringList breakWord(const QString& word, double width, int font) const;
    void placeHeaderAndFooter(PrintPage& page, int pageIndex) const;
    bool showsPageCount() const;
    void handOff(int pageIndex, PrintPage page);
    int finishedPages() const { return passedOn_ + stored_->size(); }
    // The page at `index` as laid out, without its header and footer.
    PrintPage laidOutPage(int index) const;
    void placeSections(PrintPage& page, QStringList sections, bool header, int pageNumber) const;
    void takeFrame(const PageFrame& frame);

    QSizeF pageSize_;
    // Every page but the last, which is still being filled; the first
    // passedOn_ of them were handed over and not kept.
    int passedOn_ = 0;
    std::shared_ptr<PageStore> stored_;
    PrintPage lastPage_;
    bool hasLastPage_ = false;
    QPageSize paper_;
    int orientation_ = 0;
    bool open_ = false;
    bool inPageStart_ = false;
    double x_ = 0;
    double y_ = 0;
    // Where the body of the current page starts, below what the page-start
    // notification put there.
    double pageBodyTop_ = 0;
    QStringList header_;
    QStringList footer_;
    QList<TableColumn> headingColumns_;
    QStringList headingCaptions_;
    QColor headingShade_;
    PageFonts fonts_;
    QString title_;
    double lineHeight_;
    double spaceWidth_;
    double widestCharacter_;
    std::function<void()> printHandler_;
    std::function<void(const PrintPage&)> handOff_;
    std::function<void(const PrintPage&)> handEachOver_;
    int handedOff_ = 0;
    bool keepHandedOff_ = true;
};

// Letter or A4, by the desktop's locale: the paper a document starts on until
// the caller knows the printer's.
QPageSize DefaultPaper();

}  // namespace bw

#include "PrintDocument.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace bw {

namespace {

constexpr double kTwipsPerPoint = 20;

// CR LF, a lone LF and a lone CR each end a line, so text typed on any desktop
// keeps its line breaks.
QString unifiedLineBreaks(QString text) {
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    return text;
}

}  // namespace

QPageSize DefaultPaper() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
               ? QPageSize(QPageSize::Letter)
               : QPageSize(QPageSize::A4);
}

PrintDocument::PrintDocument(QObject* parent)
    : QObject(parent),
      paper_(DefaultPaper()),
      lineHeight_(fonts_.lineHeight(kTextFont)),
      spaceWidth_(fonts_.spaceWidth()),
      widestCharacter_(fonts_.widestCharacter()) {
    pageSize_ = orientedSize();
    stored_ = std::make_shared<PageStore>();
}

PrintDocument::PrintDocument(const FinishedPages& finished) : PrintDocument() {
    stored_ = finished.pages;
    takeFrame(finished.frame);
}

QSizeF PrintDocument::orientedSize() const {
    const QSizeF points = paper_.size(QPageSize::Point);
    const QSizeF twips(points.width() * kTwipsPerPoint, points.height() * kTwipsPerPoint);
    return orientation_ == 1 ? twips.transposed() : twips;
}

void PrintDocument::setOrientation(int orientation) {
    orientation_ = orientation;
    if (!open_)
        pageSize_ = orientedSize();
}

void PrintDocument::setPaperSize(const QPageSize& size) {
    paper_ = size;
    if (!open_)
        pageSize_ = orientedSize();
}

double PrintDocument::PageWidth() const {
    return orientedSize().width();
}
double PrintDocument::PageHeight() const {
    return orientedSize().height();
}

void PrintDocument::print() {
    if (printHandler_)
        printHandler_();
}

void PrintDocument::startDocument() {
    passedOn_ = 0;
    stored_ = std::make_shared<PageStore>();
    lastPage_ = PrintPage();
    hasLastPage_ = false;
    pageSize_ = orientedSize();
    title_.clear();
    header_.clear();
    footer_.clear();
    headingColumns_.clear();
    headingCaptions_.clear();
    handedOff_ = 0;
    open_ = true;
    newPage();
}

void PrintDocument::startReceiving() {
    passedOn_ = 0;
    stored_ = std::make_shared<PageStore>();
    lastPage_ = PrintPage();
    hasLastPage_ = false;
    takeFrame({orientedSize(), orientation_, {}, {}, {}});
    open_ = true;
}

void PrintDocument::takeFrame(const PageFrame& frame) {
    pageSize_ = frame.pageSize;
    orientation_ = frame.orientation;
    header_ = frame.header;
    footer_ = frame.footer;
    title_ = frame.title;
}

void PrintDocument::receivePage(const QByteArray& packed, const PageFrame& frame) {
    takeFrame(frame);
    stored_->appendPacked(packed);
}

void PrintDocument::endReceiving(const PageFrame& frame) {
    takeFrame(frame);
    open_ = false;
}

void PrintDocument::endDocument() {
    if (!open_)
        return;
    open_ = false;
    if (handEachOver_ && hasLastPage_) {
        handEachOver_(lastPage_);
        ++passedOn_;
        hasLastPage_ = false;
    } else if (hasLastPage_ && (!handOff_ || keepHandedOff_)) {
        // Every page kept of an ended document is in the store, which a copy
        // read in another thread shares (finished()).
        stored_->append(lastPage_);
        lastPage_ = PrintPage();
        hasLastPage_ = false;
    }
    if (handOff_)
        for (int i = handedOff_; i < pageCount(); ++i)
            handOff(i, laidOutPage(i));
}

bool PrintDocument::showsPageCount() const {
    return (header_ + footer_).join(QString()).contains("%n");
}

void PrintDocument::handOff(int pageIndex, PrintPage page) {
    placeHeaderAndFooter(page, pageIndex);
    handOff_(page);
    handedOff_ = pageIndex + 1;
}

PrintPage PrintDocument::laidOutPage(int index) const {
    if (index < passedOn_)
        return {};
    return index < finishedPages() ? stored_->at(index - passedOn_) : lastPage_;
}

PrintPage PrintDocument::page(int index) const {
    if (index < 0 || index >= pageCount() || index < passedOn_)
        return {};
    PrintPage page = laidOutPage(index);
    // Headers and footers are laid out as a page is asked for: only then is
    // the number of pages known.
    placeHeaderAndFooter(page, index);
    return page;
}

void PrintDocument::newPage() {
    if (hasLastPage_ && handEachOver_) {
        handEachOver_(lastPage_);
        ++passedOn_;
    } else if (hasLastPage_) {
        const int finished = finishedPages();
        const bool handOver = handOff_ && !showsPageCount();
        // Pages not kept are always the first ones, so a kept page's place in
        // the store is its number less theirs.
        if (handOver && !keepHandedOff_ && stored_->size() == 0)
            ++passedOn_;
        else
            stored_->append(lastPage_);
        if (handOver)
            handOff(finished, std::move(lastPage_));
    }
    lastPage_ = PrintPage();
    hasLastPage_ = true;
    x_ = left();
    y_ = top();
    inPageStart_ = true;
    if (!headingCaptions_.isEmpty())
        addRowInFont(headingColumns_, headingCaptions_, headingShade_, kHeadingFont);
    emit NewPage();
    inPageStart_ = false;
    pageBodyTop_ = y_;
}

void PrintDocument::ensurePage() {
    if (!hasLastPage_)
        startDocument();
}

// Lines advance freely; a page opens only when something is placed below the
// last line that fits, so a document never ends on an empty page.
void PrintDocument::newLine() {
    x_ = left();
    y_ += lineHeight_;
}

void PrintDocument::place(const PlacedText& item) {
    lastPage_.items.push_back(item);
}

void PrintDocument::placeRun(const QString& text, double width) {
    if (text.isEmpty())
        return;
    if (!inPageStart_ && y_ + lineHeight_ > bottom() + 0.5)
        newPage();
    place({QRectF(x_, y_, width, lineHeight_), text, 0, Qt::AlignLeft, QColor(), false});
    x_ += width;
}

void PrintDocument::appendText(const QString& text) {
    ensurePage();
    const QStringList segments = unifiedLineBreaks(text).split('\n');
    for (int i = 0; i < segments.size(); ++i) {
        appendSegment(segments[i]);
        if (i + 1 < segments.size())
            newLine();
    }
}

bool PrintDocument::moveToLowerHalf(const QStringList& lines) {
    ensurePage();
    // The paper's middle, where it is folded or cut.
    const double middle = pageSize_.height() / 2;
    if (x_ > left() + 0.5 || y_ > middle)
        return false;
    qsizetype count = 0;
    for (const QString& line : lines)
        count += wrapLines(line, right() - left()).size();
    if (middle + count * lineHeight_ > bottom() + 0.5)
        return false;
    y_ = middle;
    return true;
}

void PrintDocument::startNewPage() {
    ensurePage();
    if (x_ > left() + 0.5)
        newLine();
    if (y_ > pageBodyTop_ + 0.5)
        newPage();
}

// Greedy word wrap: words join the current run while they fit; a word wider
// than a whole line is broken between characters.
void PrintDocument::appendSegment(const QString& segment) {
    QString run;
    double runWidth = 0;
    int i = 0;
    const int n = int(segment.size());
    while (i < n) {
        int end = i;
        const bool blank = segment[i] == ' ';
        while (end < n && (segment[end] == ' ') == blank)
            ++end;
        QString token = segment.mid(i, end - i);
        i = end;
        double width = blank ? spaceWidth_ * token.size() : textWidth(token);
        if (x_ + runWidth + width <= right() + 0.5) {
            run += token;
            runWidth += width;
            continue;
        }
        if (blank) {
            // Blanks at the end of a line vanish; the next word starts the next line.
            placeRun(run, runWidth);
            run.clear();
            runWidth = 0;
            newLine();
            continue;
        }
        if (x_ + runWidth > left() + 0.5 || !run.isEmpty()) {
            placeRun(run, runWidth);
            run.clear();
            runWidth = 0;
            newLine();
            if (width <= right() - left() + 0.5) {
                run = token;
                runWidth = width;
                continue;
            }
        }
        // A word longer than a line: as many characters as fit, line after line.
        while (!token.isEmpty()) {
            int fit = 1;
            while (fit < token.size() && x_ + textWidth(token.left(fit + 1)) <= right() + 0.5)
                ++fit;
            const QString piece = token.left(fit);
            token = token.mid(fit);
            if (token.isEmpty()) {
                run = piece;
                runWidth = textWidth(piece);
            } else {
                placeRun(piece, textWidth(piece));
                newLine();
            }
        }
    }
    placeRun(run, runWidth);
}

QList<TableColumn> ParseTableFormat(const QString& formatRow) {
    QList<TableColumn> columns;
    const QLocale desktop = QLocale::system();
    for (QString entry : formatRow.split('|')) {
        entry = entry.trimmed();
        if (entry.endsWith(';'))
            entry.chop(1);
        TableColumn column;
        if (entry.startsWith('>')) {
            column.alignment = Qt::AlignRight;
            entry.remove(0, 1);
        } else if (entry.startsWith('^')) {
            column.alignment = Qt::AlignHCenter;
            entry.remove(0, 1);
        } else if (entry.startsWith('<')) {
            entry.remove(0, 1);
        }
        bool ok = false;
        double width = QLocale::c().toDouble(entry, &ok);
        if (!ok)
            width = desktop.toDouble(entry, &ok);
        if (!ok && entry.count(',') == 1 && !entry.contains('.'))
            width = QLocale::c().toDouble(QString(entry).replace(',', '.'), &ok);
        if (ok && width > 0)
            column.width = width;
        columns.append(column);
    }
    return columns;
}

namespace {

// Rows of a table string: each ended by ";", the last one possibly not.
QStringList tableRows(const QString& table) {
    QStringList rows = table.split(';');
    if (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    for (QString& row : rows)
        if (row.startsWith("\r\n"))
            row.remove(0, 2);
    return rows;
}

}  // namespace

void PrintDocument::setTableString(const QString& table) {
    QStringList rows = tableRows(table);
    if (rows.isEmpty())
        return;
    const QList<TableColumn> columns = ParseTableFormat(rows.takeFirst());
    placeTable(columns, rows, QColor(), QColor(), false);
}

void PrintDocument::AddTable(const QString& format, const QString& header, const QString& body,
                             const QColor& headerShade, const QColor& bodyShade, bool) {
    QStringList rows = tableRows(body);
    const bool hasHeader = !header.isEmpty();
    if (hasHeader)
        rows.prepend(tableRows(header).value(0, header));
    placeTable(ParseTableFormat(tableRows(format).value(0)), rows, headerShade, bodyShade,
               hasHeader);
}

void PrintDocument::setRepeatedHeading(const QList<TableColumn>& columns,
                                       const QStringList& captions, const QColor& shade) {
    headingColumns_ = columns;
    headingCaptions_ = captions;
    headingShade_ = shade;
    // A document already open gets the heading on its current, still empty page.
    if (open_ && !captions.isEmpty() && hasLastPage_ && lastPage_.items.empty()) {
        inPageStart_ = true;
        addRowInFont(columns, captions, shade, kHeadingFont);
        inPageStart_ = false;
        pageBodyTop_ = y_;
    }
}

void PrintDocument::addTableRow(const QList<TableColumn>& columns, const QStringList& cells,
                                const QColor& shade, const QStringList& atPageTop) {
    addRowInFont(columns, cells, shade, kTextFont, atPageTop);
}

void PrintDocument::addRowInFont(const QList<TableColumn>& columns, const QStringList& cells,
                                 const QColor& shade, int font, const QStringList& atPageTop) {
    startTable();
    placeRow(fitToPage(columns), cells, shade, font, atPageTop);
    x_ = left();
}

QList<TableColumn> PrintDocument::fitToPage(QList<TableColumn> columns) const {
    double total = 0, minimums = 0;
    for (const TableColumn& column : columns) {
        total += column.width;
        minimums += std::min(column.minimum, column.width);
    }
    const double room = right() - left();
    if (total <= room + 0.5)
        return columns;
    const bool aboveMinimums = minimums < room && total > minimums;
    const double factor = aboveMinimums ? (room - minimums) / (total - minimums) : room / total;
    for (TableColumn& column : columns) {
        const double kept = aboveMinimums ? std::min(column.minimum, column.width) : 0;
        column.width = kept + (column.width - kept) * factor;
    }
    return columns;
}

void PrintDocument::startTable() {
    ensurePage();
    if (x_ > left() + 0.5)
        newLine();
}

void PrintDocument::placeTable(const QList<TableColumn>& columns, const QStringList& rows,
                               const QColor& firstRowShade, const QColor& shade,
                               bool firstRowIsHeader) {
    startTable();
    const QList<TableColumn> fitted = fitToPage(columns);
    for (int r = 0; r < rows.size(); ++r) {
        const bool heading = firstRowIsHeader && r == 0;
        placeRow(fitted, rows[r].split('|'), heading ? firstRowShade : shade,
                 heading ? kHeadingFont : kTextFont);
    }
    x_ = left();
}

QStringList PrintDocument::breakWord(const QString& word, double width, int font) const {
    QStringList pieces;
    QString rest = word;
    while (!rest.isEmpty()) {
        int fit = 1;
        while (fit < rest.size() && textWidth(rest.left(fit + 1), font) <= width + 0.5)
            ++fit;
        // A surrogate pair stays whole.
        if (fit < rest.size() && rest[fit - 1].isHighSurrogate())
            ++fit;
        pieces.append(rest.left(fit));
        rest = rest.mid(fit);
    }
    return pieces;
}

QStringList PrintDocument::wrapLines(const QString& text, double width, int font) const {
    QStringList lines;
    for (const QString& paragraph : unifiedLineBreaks(text).split('\n')) {
        QString line;
        for (const QString& word : paragraph.split(' ')) {
            const QString candidate = line.isEmpty() ? word : line + ' ' + word;
            if (textWidth(candidate, font) <= width + 0.5) {
                line = candidate;
                continue;
            }
            if (!line.isEmpty())
                lines.append(line);
            line = word;
            if (textWidth(word, font) > width + 0.5) {
                QStringList pieces = breakWord(word, width, font);
                line = pieces.takeLast();
                lines.append(pieces);
            }
        }
        lines.append(line);
    }
    return lines;
}

void PrintDocument::placeRow(const QList<TableColumn>& columns, const QStringList& cells,
                             const QColor& shade, int font, const QStringList& atPageTop) {
    std::vector<QStringList> wrapped(size_t(columns.size()));
    int lines = 1;
    const double lineHeight = this->lineHeight(font);
    const auto wrap = [&](const QStringList& texts) {
        lines = 1;
        for (qsizetype c = 0; c < columns.size(); ++c) {
            const QString text = c < texts.size() ? texts[c] : QString();
            // Measuring is only needed when the text might not fit on one line.
            const double room = columns[c].width - 2 * kCellPadX;
            const bool oneLine = !text.contains('\n') && !text.contains('\r');
            if (oneLine && ((font == kTextFont && text.size() * widestCharacter_ <= room) ||
                            textWidth(text, font) <= room))
                wrapped[size_t(c)] = QStringList{text};
            else
                wrapped[size_t(c)] = wrapLines(text, room, font);
            lines = std::max(lines, int(wrapped[size_t(c)].size()));
        }
    };
    // The row as it reads first on a page, once: it may need more lines.
    bool readsAsAtPageTop = false;
    const auto atTopOfPage = [&] {
        if (!atPageTop.isEmpty() && !readsAsAtPageTop && atPageTop != cells)
            wrap(atPageTop);
        readsAsAtPageTop = true;
    };
    wrap(cells);
    if (!inPageStart_ && y_ <= pageBodyTop_ + 0.5)
        atTopOfPage();
    // A row that does not fit moves to the next page whole when it fits on a
    // page; a taller row continues there, line by line, below the heading row.
    int done = 0;
    while (done < lines) {
        const int rest = lines - done;
        const int fit = int((bottom() - y_ - 2 * kCellPadY + 0.5) / lineHeight);
        if (!inPageStart_ && fit < rest && y_ > pageBodyTop_ + 0.5 &&
            (fit < 1 || rest * lineHeight + 2 * kCellPadY <= bottom() - pageBodyTop_)) {
            newPage();
            if (done == 0)
                atTopOfPage();
            continue;
        }
        const int take = inPageStart_ ? rest : std::clamp(fit, 1, rest);
        const double height = take * lineHeight + 2 * kCellPadY;
        double x = left();
        for (qsizetype c = 0; c < columns.size(); ++c) {
            const QStringList& cellLines = wrapped[size_t(c)];
            place({QRectF(x, y_, columns[c].width, height), cellLines.mid(done, take).join('\n'),
                   font, columns[c].alignment, shade, true});
            x += columns[c].width;
        }
        y_ += height;
        done += take;
        if (done < lines)
            newPage();
    }
}

// Left, centre and right sections on one line when they fit apart. Otherwise
// the left and right sections share the first line and the centre follows
// below them across the whole width, so that none is overprinted and a long
// title wraps in as few lines as it can. A fourth section stands under the
// centre. A header starts near the top of the margin and grows downwards,
// never above the printable edge; a footer grows downwards below the body.
void PrintDocument::placeSections(PrintPage& page, QStringList parts, bool header,
                                  int pageNumber) const {
    while (parts.size() < 4)
        parts.append(QString());
    const int fonts[4] = {kTextFont, header ? kTitleFont : kTextFont, kTextFont, kTextFont};
    double widths[4];
    for (int i = 0; i < 4; ++i) {
        if (parts[i].contains("%n") && (open_ || pageCount() < 2))
            parts[i].clear();
        parts[i].replace("%d", QString::number(pageNumber));
        parts[i].replace("%n", QString::number(pageCount()));
        parts[i] = unifiedLineBreaks(parts[i]);
        widths[i] = parts[i].contains('\n') ? 1e9 : textWidth(parts[i], fonts[i]);
    }
    const double room = right() - left();
    const double gap = 2 * spaceWidth_;
    const double sides = std::max(widths[0], widths[2]);
    const bool oneLine = widths[1] == 0 ? widths[0] + widths[2] + gap <= room
                                        : widths[1] + 2 * (sides + gap) <= room;
    // Each section's left edge and width.
    double lefts[4] = {left(), left(), left(), left()};
    double spans[4] = {room, room, room, room};
    if (!oneLine && !parts[0].isEmpty() && !parts[2].isEmpty()) {
        spans[0] = std::min(widths[0], (room - gap) / 2);
        spans[2] = room - gap - spans[0];
        lefts[2] = right() - spans[2];
    }
    QStringList lines[4];
    double heights[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        if (parts[i].isEmpty())
            continue;
        lines[i] = wrapLines(parts[i], spans[i], fonts[i]);
        heights[i] = lines[i].size() * lineHeight(fonts[i]);
    }
    // Where each section starts below the first line, and the whole height.
    const double sidesHeight = std::max(heights[0], heights[2]);
    const double centreTop = oneLine ? 0 : sidesHeight;
    const double subtitleTop =
        oneLine ? std::max(sidesHeight, heights[1]) : sidesHeight + heights[1];
    // On one line, the sides stand on the title's baseline.
    const double sidesTop =
        oneLine && !parts[1].isEmpty() ? ascent(fonts[1]) - ascent(kTextFont) : 0;
    const double tops[4] = {sidesTop, centreTop, sidesTop, subtitleTop};
    const double total = std::max(subtitleTop + heights[3], lineHeight());
    // A one-line header stands a blank line above the body; a longer one
    // starts higher, but never above the printable edge.
    constexpr double kPrintableEdge = 360;  // a quarter inch from the paper's edge
    const double start =
        header ? std::max(kPrintableEdge, top() - total - lineHeight()) : bottom() + lineHeight();
    const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight,
                                        Qt::AlignHCenter};
    for (int i = 0; i < 4; ++i) {
        if (lines[i].isEmpty())
            continue;
        page.items.push_back({QRectF(lefts[i], start + tops[i], spans[i], heights[i]),
                              lines[i].join('\n'), fonts[i], alignments[i], QColor(), false});
    }
}

void PrintDocument::placeHeaderAndFooter(PrintPage& page, int pageIndex) const {
    if (!header_.join(QString()).isEmpty())
        placeSections(page, header_, true, pageIndex + 1);
    if (!footer_.join(QString()).isEmpty())
        placeSections(page, footer_, false, pageIndex + 1);
}

}  // namespace bw

/*
 * Text and tables are laid out here as items placed on pages, measured in twips (1440 to the
 * inch); nothing is painted. Starting a document opens its first page, after which text and table
 * calls move the cursor x_, y_ and add items to the last page, opening another when an item would
 * cross the bottom. Each new page emits NewPage, whose slots may place items of their own. Ending
 * the document goes over the pages once more to add headers and footers.
 */
#include "PrintEngine.h"

#include <QLocale>
#include <QPrinterInfo>

namespace bw {

namespace {

constexpr double kTwipsPerPoint = 20;

// Fonts are sized in twips, so their metrics read out in twips directly.
QFont twipFont(double points, bool bold) {
    QFont font("Arial");
    font.setStyleHint(QFont::SansSerif);
    // Rounded to a whole size: 12 points give 240 and 14.25 give 285.
    font.setPixelSize(int(points * kTwipsPerPoint + 0.5));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    // textWidth adds up the advances of single characters, which is right only while kerning is
    // off.
    font.setKerning(false);
    return font;
}

}  // namespace

QPageSize DefaultPaper() {
    // Worked out once and kept, so a default printer chosen later in the run does not change the
    // paper.
    static const QPageSize paper = [] {
        const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
        if (!printer.isNull() && printer.defaultPageSize().isValid())
            return printer.defaultPageSize();
        return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                   ? QPageSize(QPageSize::Letter)
                   : QPageSize(QPageSize::A4);
    }();
    return paper;
}

// Members are initialised in the order the class declares them, so the paper and fonts must be
// declared before the metrics and sizes derived from them.
VSPrinter::VSPrinter(QObject* parent)
    : QObject(parent),
      paper_(DefaultPaper()),
      textFont_(twipFont(12, false)),
      secondFont_(twipFont(14.25, true)),
      textMetrics_(textFont_),
      lineHeight_(textMetrics_.lineSpacing()),
      spaceWidth_(textMetrics_.horizontalAdvance(' ')),
      widestCharacter_(textMetrics_.maxWidth()) {
    doc_.pageSize = orientedSize();
}

QSizeF VSPrinter::orientedSize() const {
    const QSizeF points = paper_.size(QPageSize::Point);
    const QSizeF twips(points.width() * kTwipsPerPoint, points.height() * kTwipsPerPoint);
    // Orientation 1 swaps the sides: Letter, 612 by 792 points, is 12240 by 15840 twips upright
    // and 15840 by 12240 turned.
    return orientation_ == 1 ? twips.transposed() : twips;
}

void VSPrinter::setOrientation(int orientation) {
    orientation_ = orientation;
    // An open document keeps the page size it was started with; the next one takes the new size.
    if (!open_)
        doc_.pageSize = orientedSize();
}

void VSPrinter::setPaperSize(const QPageSize& size) {
    paper_ = size;
    if (!open_)
        doc_.pageSize = orientedSize();
}

double VSPrinter::PageWidth() const {
    return orientedSize().width();
}
double VSPrinter::PageHeight() const {
    return orientedSize().height();
}

void VSPrinter::Action(int action) {
    switch (action) {
        case kStartDoc:
            startDocument();
            break;
        case kEndDoc:
            endDocument();
            break;
        case kPrintDoc:
            if (printHandler_)
                printHandler_();
            break;
        default:
            break;
    }
}

void VSPrinter::startDocument() {
    doc_ = PrintDocument();
    doc_.pageSize = orientedSize();
    // Header and footer are emptied with every start, so they must be set after it and before the
    // document ends.
    header_.clear();
    footer_.clear();
    open_ = true;
    newPage();
}

void VSPrinter::endDocument() {
    if (!open_)
        return;
    open_ = false;
    // Done at the end, so all pages carry the header and footer as they finally stand, whenever
    // they were set.
    for (int i = 0; i < pageCount(); ++i)
        placeHeaderAndFooter(i);
}

void VSPrinter::newPage() {
    doc_.pages.emplace_back();
    x_ = left();
    y_ = top();
    // While the slots of NewPage run, placeRun and placeRow do not open a page, or a heading that
    // reached the bottom would start pages without end.
    inPageStart_ = true;
    emit NewPage();
    inPageStart_ = false;
    // Taken after the slots have run, so a heading they placed is not counted as body; placeRow
    // uses this to tell whether a row is the first below it.
    pageBodyTop_ = y_;
}

void VSPrinter::ensurePage() {
    if (doc_.pages.empty())
        startDocument();
}

// Lines advance freely; a page opens only when something is placed below the
// last line that fits, so a document never ends on an empty page.
void VSPrinter::newLine() {
    x_ = left();
    y_ += lineHeight_;
}

double VSPrinter::textWidth(const QString& text) const {
    // Latin text without kerning is the sum of its characters' advances; any
    // other script is measured whole, so shaping is respected.
    constexpr char16_t kSimpleEnd = 0x0250;
    double width = 0;
    for (const QChar ch : text) {
        const char16_t code = ch.unicode();
        if (code >= kSimpleEnd || (code >= 0x7f && code < 0xa0))
            return textMetrics_.horizontalAdvance(text);
        // The table is filled as characters turn up; -1 marks one not measured yet.
        if (advances_.empty())
            advances_.assign(kSimpleEnd, -1);
        double& advance = advances_[code];
        if (advance < 0)
            advance = textMetrics_.horizontalAdvance(ch);
        width += advance;
    }
    return width;
}

void VSPrinter::place(const PlacedText& item) {
    doc_.pages.back().items.push_back(item);
}

void VSPrinter::placeRun(const QString& text, double width) {
    if (text.isEmpty())
        return;
    // The half twip, here and in the width tests, forgives rounding in summed widths.
    if (!inPageStart_ && y_ + lineHeight_ > bottom() + 0.5)
        newPage();
    place({QRectF(x_, y_, width, lineHeight_), text, 0, Qt::AlignLeft, QColor(), false});
    x_ += width;
}

void VSPrinter::appendText(const QString& text) {
    ensurePage();
    // Only CR LF breaks a line here. Text that ends in one yields an empty last segment, which
    // leaves the cursor at the start of the next line.
    const QStringList segments = text.split("\r\n");
    for (int i = 0; i < segments.size(); ++i) {
        appendSegment(segments[i]);
        if (i + 1 < segments.size())
            newLine();
    }
}

// Greedy word wrap: words join the current run while they fit; a word wider
// than a whole line is broken between characters.
void VSPrinter::appendSegment(const QString& segment) {
    QString run;
    double runWidth = 0;
    int i = 0;
    const int n = int(segment.size());
    while (i < n) {
        int end = i;
        const bool blank = segment[i] == ' ';
        // A token is a stretch of blanks or a stretch of other characters: "key  ring" gives
        // "key", two blanks and "ring".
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
        // Whatever already stands on this line is placed and the word moves to a new one. If it
        // fits there it begins the next run; if not, it is broken up from the left margin.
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
            // One character is taken even where none fits, so the loop always shortens the token
            // and ends.
            int fit = 1;
            while (fit < token.size() && x_ + textWidth(token.left(fit + 1)) <= right() + 0.5)
                ++fit;
            const QString piece = token.left(fit);
            token = token.mid(fit);
            if (token.isEmpty()) {
                // The last piece is held back as the current run, so the words after it can join
                // its line.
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

std::vector<VSPrinter::Column> VSPrinter::parseFormat(const QString& formatRow) const {
    std::vector<Column> columns;
    // An entry is an optional alignment sign and a width: "<2000|>900|^" gives a left column of
    // 2000, a right one of 900 and a centred one of 1440, the width used when none can be read. An
    // empty format still gives one column.
    for (QString entry : formatRow.split('|')) {
        entry = entry.trimmed();
        Qt::Alignment alignment = Qt::AlignLeft;
        if (entry.startsWith('>')) {
            alignment = Qt::AlignRight;
            entry.remove(0, 1);
        } else if (entry.startsWith('^')) {
            alignment = Qt::AlignHCenter;
            entry.remove(0, 1);
        } else if (entry.startsWith('<')) {
            entry.remove(0, 1);
        }
        bool ok = false;
        const double width = entry.toDouble(&ok);
        columns.push_back({ok && width > 0 ? width : 1440, alignment});
    }
    return columns;
}

namespace {

// Rows of a table string: each ended by ";", the last one possibly not.
QStringList tableRows(const QString& table) {
    // "a|b;\r\nc|d;" splits into "a|b", "\r\nc|d" and an empty piece; the empty piece is dropped
    // and the line break cut off, leaving two rows. A cell therefore cannot itself contain ";" or
    // "|".
    QStringList rows = table.split(';');
    if (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    for (QString& row : rows)
        if (row.startsWith("\r\n"))
            row.remove(0, 2);
    return rows;
}

}  // namespace

void VSPrinter::setTableString(const QString& table) {
    QStringList rows = tableRows(table);
    if (rows.isEmpty())
        return;
    // The first row of the string is the column format and is not placed.
    const std::vector<Column> columns = parseFormat(rows.takeFirst());
    placeTable(columns, rows, QColor(), QColor(), false);
}

void VSPrinter::AddTable(const QString& format, const QString& header, const QString& body,
                         const QColor& headerShade, const QColor& bodyShade, bool) {
    QStringList rows = tableRows(body);
    const bool hasHeader = !header.isEmpty();
    // Only the first row of the header string is used, and it is placed once, as the table's first
    // row.
    if (hasHeader)
        rows.prepend(tableRows(header).value(0, header));
    placeTable(parseFormat(tableRows(format).value(0)), rows, headerShade, bodyShade, hasHeader);
}

void VSPrinter::placeTable(const std::vector<Column>& columns, const QStringList& rows,
                           const QColor& firstRowShade, const QColor& shade,
                           bool firstRowIsHeader) {
    ensurePage();
    // A table does not share a line with text: a cursor past the left margin moves down first.
    if (x_ > left() + 0.5)
        newLine();
    for (int r = 0; r < rows.size(); ++r)
        placeRow(columns, rows[r].split('|'), firstRowIsHeader && r == 0 ? firstRowShade : shade);
    x_ = left();
}

QStringList VSPrinter::wrapLines(const QString& text, double width) const {
    QStringList lines;
    for (const QString& paragraph : text.split('\n')) {
        QString line;
        for (const QString& word : paragraph.split(' ')) {
            const QString candidate = line.isEmpty() ? word : line + ' ' + word;
            // The first word of a line is taken whatever its width, so a word wider than the
            // column stands alone on its line, unbroken.
            if (line.isEmpty() || textWidth(candidate) <= width + 0.5) {
                line = candidate;
                continue;
            }
            lines.append(line);
            line = word;
        }
        lines.append(line);
    }
    return lines;
}

void VSPrinter::placeRow(const std::vector<Column>& columns, const QStringList& cells,
                         const QColor& shade) {
    std::vector<QStringList> wrapped(columns.size());
    int lines = 1;
    for (size_t c = 0; c < columns.size(); ++c) {
        // Missing cells become empty text, so each column still gets its box; cells beyond the
        // last column are left out.
        const QString text = c < size_t(cells.size()) ? cells[int(c)] : QString();
        // Measuring is only needed when the text might not fit on one line.
        const double room = columns[c].width - 2 * kCellPadX;
        if (text.size() * widestCharacter_ <= room || textWidth(text) <= room)
            wrapped[c] = QStringList{text};
        else
            wrapped[c] = wrapLines(text, columns[c].width - 2 * kCellPadX);
        lines = std::max(lines, int(wrapped[c].size()));
    }
    // The cell with the most lines sets the height of all boxes in the row: cells of 1, 3 and 2
    // lines give three line heights and the padding above and below.
    const double height = lines * lineHeight_ + 2 * kCellPadY;
    // A row that does not fit moves to the next page, unless it would not fit
    // on any page: then it stands where it is.
    if (!inPageStart_ && y_ + height > bottom() && y_ > pageBodyTop_ + 0.5)
        newPage();
    double x = left();
    for (size_t c = 0; c < columns.size(); ++c) {
        place({QRectF(x, y_, columns[c].width, height), wrapped[c].join('\n'), 0,
               columns[c].alignment, shade, true});
        x += columns[c].width;
    }
    y_ += height;
}

void VSPrinter::placeSections(PrintPage& page, const QString& sections, double y, int pageNumber) {
    const QStringList parts = sections.split('|');
    const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    // With "Keys||Page %d" the third page gets "Keys" at the left and "Page 3" at the right; the
    // empty middle is skipped and parts after the third are ignored.
    for (int i = 0; i < 3 && i < parts.size(); ++i) {
        QString text = parts[i];
        text.replace("%d", QString::number(pageNumber));
        if (text.isEmpty())
            continue;
        // Added to the page passed in, since place() would put it on the last page. Each section's
        // box spans the full text width and only its alignment sets it apart.
        page.items.push_back({QRectF(left(), y, right() - left(), lineHeight_), text, 0,
                              alignments[i], QColor(), false});
    }
}

void VSPrinter::placeHeaderAndFooter(int pageIndex) {
    PrintPage& page = doc_.pages[size_t(pageIndex)];
    // The header stands in the margin, its upper edge two lines above the text area; the footer
    // begins one line below it.
    if (!header_.isEmpty())
        placeSections(page, header_, top() - 2 * lineHeight_, pageIndex + 1);
    if (!footer_.isEmpty())
        placeSections(page, footer_, bottom() + lineHeight_, pageIndex + 1);
}

}  // namespace bw

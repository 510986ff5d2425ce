/*
 * Turns a report's lines and rows into calls on the print engine, which places them on pages.
 * begin() must come first: it measures the heading's words, and later rows with the same number of
 * columns are widened to match. After a line or row is laid out the hook runs, if one is set.
 */
#include "EngineReport.h"

#include <algorithm>

namespace bw {

QList<TableColumn> EngineReportSink::tableColumns(const QList<ReportColumn>& columns) const {
    // The heading's words are never broken: the columns under it are at least
    // as wide as each caption's longest word.
    const bool underHeading = columns.size() == headingMinimums_.size();
    QList<TableColumn> table;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const ReportColumn& column = columns[i];
        const double whole = column.widest.isEmpty() ? 0 : cellWidthFor(column.widest);
        const double minimum = std::max(whole, underHeading ? headingMinimums_[i] : 0.0);
        // Width 1000, a heading word needing 600 and no widest text give 1000 and a minimum of
        // 600; a widest text needing 1200 makes both 1200.
        table.append({std::max(column.width, minimum),
                      column.rightAligned ? Qt::AlignRight : Qt::AlignLeft,
                      whole > 0 ? std::max(column.width, minimum) : minimum});
    }
    return table;
}

// The padding is counted on both sides because PaintPrintPage takes it off both sides of a cell
// before it draws.
double EngineReportSink::cellWidthFor(const QString& text, int font) const {
    return engine_.textWidth(text, font) + 2 * PrintDocument::kCellPadX + 1;
}

void EngineReportSink::begin(const PageSections& header, const RepeatedHeading& heading) {
    headingMinimums_.clear();
    groups_.clear();
    for (qsizetype i = 0; i < heading.columns.size(); ++i) {
        double longest = 0;
        // A column without a caption gets 0, so the list keeps one entry for each column, which
        // tableColumns() relies on when it compares the counts.
        for (const QString& word : heading.captions.value(i).split(' ', Qt::SkipEmptyParts))
            longest = std::max(longest, cellWidthFor(word, PrintDocument::kHeadingFont));
        headingMinimums_.append(longest);
    }
    engine_.setOrientation(orientation_);
    engine_.startDocument();
    engine_.setHeaderSections({header.left, header.centre, header.right, header.subtitle});
    engine_.setTitle(header.centre);
    engine_.setRepeatedHeading(tableColumns(heading.columns), heading.captions, shade_);
}

void EngineReportSink::setFooter(const PageSections& footer) {
    engine_.setFooterSections({footer.left, footer.centre, footer.right});
}

void EngineReportSink::writeLine(const QString& text) {
    engine_.appendText(text + "\r\n");
    afterLine();
}

void EngineReportSink::lowerHalfOfPage(const QStringList& divider, const QStringList& part) {
    // The engine is given both parts, as they must fit together. When it declines, the part starts
    // a new page and the divider is left out.
    if (engine_.moveToLowerHalf(divider + part)) {
        for (const QString& text : divider)
            line(text);
    } else {
        engine_.startNewPage();
    }
    for (const QString& text : part)
        line(text);
}

void EngineReportSink::pageBreak() {
    engine_.startNewPage();
}

void EngineReportSink::row(const QList<ReportColumn>& columns, const QStringList& cells) {
    // The version for the top of a page goes along with the row, since only the engine finds out
    // where a page ends.
    engine_.addTableRow(tableColumns(columns), cells, QColor(), groups_.atPageTop(columns, cells));
    afterLine();
}

void EngineReportSink::end() {
    engine_.endDocument();
}

}  // namespace bw

#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace bw {

// A report's column: its width in twips and whether its cells align right.
// A column given its widest text (a date, a number) keeps its cells whole:
// outputs with pages make it wide enough for that text and narrow the other
// columns instead when the page is too narrow for all.
struct ReportColumn {
    ReportColumn(double width = 1440, bool rightAligned = false, QString widest = {})
        : width(width), rightAligned(rightAligned), widest(std::move(widest)) {}

    double width;
    bool rightAligned;
    QString widest;
    // A column that names the group its rows belong to (the person, the key):
    // a row leaves the cell empty while it goes on with the group above.
    bool grouping = false;
};

// The column, naming the group its rows belong to.
inline ReportColumn Grouping(ReportColumn column) {
    column.grouping = true;
    return column;
}

// Follows the groups of a table's rows, for outputs with pages: a row that
// goes on with a group at the top of a page repeats the group's cells there.
class GroupedRows {
  public:
    // The row as it reads at the top of a page: the grouping cells it leaves
    // empty filled from the group it goes on with, the widest of them marked
    // "(continued)". The row itself when it starts its groups afresh.
    QStringList atPageTop(const QList<ReportColumn>& columns, const QStringList& cells);
    void clear() { groups_.clear(); }

  private:
    QStringList groups_;  // the cells of the groups the rows are in, by column
};

// The page header's three sections; "%d" in a section is the page number,
// "%n" the number of pages. In a header the centre is the report's title, and
// the subtitle stands under it (the options the report was run with).
struct PageSections {
    PageSections(QString left = {}, QString centre = {}, QString right = {}, QString subtitle = {})
        : left(std::move(left)),
          centre(std::move(centre)),
          right(std::move(right)),
          subtitle(std::move(subtitle)) {}

    QString left;
    QString centre;
    QString right;
    QString subtitle;
};

// The heading row a table repeats at the top of every page.
struct RepeatedHeading {
    QList<ReportColumn> columns;
    QStringList captions;
    bool isEmpty() const { return captions.isEmpty(); }
};

// Where a report goes as it is read: the print engine, a text file, a test's
// transcript. Reports produce lines and rows of real cells, in one pass; an
// output decides how they look. User text is never parsed again on the way.
class ReportSink {
  public:
    virtual ~ReportSink() = default;

    virtual void begin(const PageSections& header, const RepeatedHeading& heading) = 0;
    // A page footer, for outputs that have pages; set after begin.
    virtual void setFooter(const PageSections&) {}
    // One whole line; a blank line is empty text. Line breaks inside the text
    // (typed comments) are kept, and the lines after one keep the indent of
    // the first, so that they read as part of the same item.
    void line(const QString& text) { writeLine(KeepIndent(text)); }
    // The second half of a form in two (a receipt's second copy). Outputs with
    // pages put the divider and the part at the middle of the page when the
    // report so far ends above it and both fit below it; otherwise the part
    // starts a page of its own, without the divider. Others write both
    // straight on.
    virtual void lowerHalfOfPage(const QStringList& divider, const QStringList& part) {
        for (const QString& text : divider + part)
            line(text);
    }
    // What follows starts a page of its own, in outputs that have pages.
    virtual void pageBreak() {}
    // One table row: a cell for each column; missing cells are blank.
    virtual void row(const QList<ReportColumn>& columns, const QStringList& cells) = 0;
    virtual void end() = 0;

    // The text with the blanks it starts with repeated after each line break.
    static QString KeepIndent(const QString& text);

  protected:
    // A line as line() gives it, with its continuation lines indented.
    virtual void writeLine(const QString& text) = 0;
};

inline QString ReportSink::KeepIndent(const QString& text) {
    qsizetype indent = 0;
    while (indent < text.size() && text[indent] == u' ')
        ++indent;
    if (indent == 0 || (!text.contains(u'\n') && !text.contains(u'\r')))
        return text;
    static const QRegularExpression lineBreak("(\r\n|\n|\r)");
    QString kept = text;
    return kept.replace(lineBreak, "\\1" + text.left(indent));
}

}  // namespace bw

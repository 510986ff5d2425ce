#pragma once

#include <QList>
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
};

// The page header's three sections; "%d" in a section is the page number.
struct PageSections {
    QString left;
    QString centre;
    QString right;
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
    // (typed comments) are kept.
    virtual void line(const QString& text) = 0;
    // The second half of a form in two (a receipt's second copy). Outputs with
    // pages put the divider and the part at the middle of the page when the
    // report so far ends above it and both fit below it; otherwise the part
    // starts a page of its own, without the divider. Others write both
    // straight on.
    virtual void lowerHalfOfPage(const QStringList& divider, const QStringList& part) {
        for (const QString& text : divider + part)
            line(text);
    }
    // One table row: a cell for each column; missing cells are blank.
    virtual void row(const QList<ReportColumn>& columns, const QStringList& cells) = 0;
    virtual void end() = 0;
};

}  // namespace bw

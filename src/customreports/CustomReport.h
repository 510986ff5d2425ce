#pragma once

#include <QDate>
#include <QIODevice>
#include <QList>
#include <optional>

#include "Engine.h"
#include "RegionalDates.h"
#include "ReportDesign.h"
#include "ReportSink.h"

namespace bw {

// A custom report's one query. Its columns and FROM clause come only from the
// catalogue and the fixed clauses of each kind; every criterion is a bound
// value.
struct CustomQuery {
    QString sql;
    // The same rows in the same order, for pages from a register file:
    // sorted on the rows' keys alone, then read row by row, so the first row
    // comes soon however many rows are sorted. A file is written faster from
    // the query above, which sorts whole rows.
    QString sortedFirstSql;
    Params params;
    // The visible fields, in report order: the query's columns.
    QList<FieldSpec> columns;
};

// How a query works out the figures of a person or a key that the catalogue
// gives as a subquery for every row ("Keys Held Now"): once for every person
// and key, joined to the rows (ReportFigures), or row by row as the
// catalogue writes them. Both give the same rows.
enum class FigureQueries { Once, PerRow };

// Builds the query of a design. Nothing, and `problem` says why, when the
// design has no fields, when every field is hidden, or when a less-than or
// greater-than criterion is not a number.
std::optional<CustomQuery> BuildCustomQuery(const ReportDesign& design,
                                            const ReportCatalogue& catalogue, const QLocale& locale,
                                            QString* problem,
                                            FigureQueries figureQueries = FigureQueries::Once);

// What the generator needs besides the design: the desktop's formats, today,
// and the program's web page for the HTML footer.
struct CustomReportContext {
    const RegionalDates& dates;
    QDate today;
    QString website;
};

// Runs the query and writes the rows, then the totals row, into one output.
// Each returns the number of rows found.
//
// Screen/Printer: the page header (date, title, page number), the heading row
// on every page, columns as wide as the design says, numbers to the right.
qint64 RunCustomPages(Database& db, const ReportDesign& design, const CustomQuery& query,
                      const CustomReportContext& context, ReportSink& pages);
// Text file: cells joined by tabs, lines ended by CR LF, in UTF-8. A tab or a
// line break inside a value becomes a blank.
qint64 RunCustomText(Database& db, const ReportDesign& design, const CustomQuery& query,
                     const CustomReportContext& context, QIODevice& out);
// Web table: an HTML table with every text escaped.
qint64 RunCustomHtml(Database& db, const ReportDesign& design, const CustomQuery& query,
                     const CustomReportContext& context, QIODevice& out);

// The message when the query finds no rows.
constexpr const char* kNoRecordsMessage = QT_TRANSLATE_NOOP(
    "CustomReport", "No records have been entered that may be included in the specified report");

}  // namespace bw

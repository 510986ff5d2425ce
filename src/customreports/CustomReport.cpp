#include "CustomReport.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <functional>

#include "ReportFigures.h"

namespace bw {

namespace {

// The tables of a kind. What keys open is joined only for a design that
// reads it: each key has a row for every thing it opens.
QString fromClause(const QString& kind, bool withFunctions) {
    const QString functions =
        withFunctions ? QString(" left join functions on keys.keyid=functions.keyid") : QString();
    if (kind == "peopleskeys")
        return "((peopleskeys left join people on peopleskeys.peopleid=people.peopleid) left join "
               "keys on peopleskeys.keyid=keys.keyid)" +
               functions;
    if (kind == "people")
        return "people";
    if (kind == "keys")
        return "keys" + functions;
    return {};
}

// The columns that tell one row of a kind's join from another.
QStringList rowKeys(const QString& kind, bool withFunctions) {
    QStringList keys;
    if (kind == "peopleskeys")
        keys << "peopleskeys.PeopKeysID NULLS FIRST";
    else if (kind == "people")
        keys << "people.PeopleID";
    else if (kind == "keys")
        keys << "keys.KeyID";
    if (withFunctions && kind != "people")
        keys << "functions.FunctID NULLS FIRST";
    return keys;
}

// Whether a field of the design, shown, hidden or only selecting, reads what
// keys open.
bool readsFunctions(const ReportDesign& design, const ReportCatalogue& catalogue) {
    static const QRegularExpression functionsColumn("\\bfunctions\\.",
                                                    QRegularExpression::CaseInsensitiveOption);
    return std::any_of(design.fields.begin(), design.fields.end(), [&](int id) {
        const FieldSpec* field = catalogue.find(id);
        return field && field->fieldName.contains(functionsColumn);
    });
}

// The query for a register file that sorts the rows' keys before any column
// is worked out. SQLite would otherwise work out every column of every row
// (counts of keys held among them) before the sort could hand over the first
// row. The sorted keys are kept in order and walked first (CROSS JOIN keeps
// them the outer loop), each row then read by its keys. SQLite drops the
// ORDER BY of a subquery that is one side of a join, so the sort stands in a
// query of its own that "sorted" copies whole. ("LIMIT -1" kept it too, but
// made SQLite sort through a temporary B-tree with a small cache of its own,
// reading and writing its file tens of times as often as its sorter does.)
QString sortedFirst(const QStringList& with, const QString& sortFrom, const QString& readFrom,
                    const QStringList& keyColumns, const QStringList& select,
                    const QStringList& where, const QStringList& order) {
    QStringList keys, matches;
    for (qsizetype i = 0; i < keyColumns.size(); ++i) {
        const QString column = keyColumns[i].section(' ', 0, 0);
        keys << QString("%1 AS sortedKey%2").arg(column).arg(i);
        matches << QString("%1 IS sorted.sortedKey%2").arg(column).arg(i);
    }
    QString sorted = "SELECT " + keys.join(", ") + " FROM " + sortFrom;
    if (!where.isEmpty())
        sorted += " WHERE " + where.join(" AND ");
    sorted += " ORDER BY " + order.join(", ");
    return "WITH " + (with + QStringList{"ordered AS (" + sorted + ")"}).join(", ") +
           ", sorted AS MATERIALIZED (SELECT * FROM ordered) SELECT " + select.join(", ") +
           " FROM sorted CROSS JOIN " + readFrom + " WHERE " + matches.join(" AND ");
}

// A date or time criterion as the register stores its values.
QString storedMoment(double serial, bool timeOfDay) {
    const QDateTime moment = FromDateSerial(serial);
    if (!timeOfDay)
        return moment.date().toString(Qt::ISODate);
    return serial < 1 ? moment.time().toString("HH:mm:ss") : moment.toString("yyyy-MM-ddTHH:mm:ss");
}

// What a column must hold on one line: a date, or a number as large as most
// registers have (money with its thousands), never broken across lines.
QString widestCell(const ReportDesign& design, const FieldSpec& field, const RegionalDates& dates) {
    if (field.dataType == 3)
        return dates.widestShortDate();
    if (field.dataType != 2)
        return {};
    if (design.setting(field.specId).isCurrency || field.isCurrency)
        return dates.locale().toCurrencyString(99999.99);
    return QString(7, QChar('0'));
}

double twipsPerUnit(const ReportDesign& design) {
    return design.widthUnit == WidthUnit::Inches ? 1440.0 : 561.6;
}

// A tab or a line break from `start` on becomes a blank: in UTF-8 these
// bytes are never part of another character.
void FlattenBreaks(QByteArray& line, qsizetype start) {
    for (char* ch = line.data() + start; ch != line.data() + line.size(); ++ch)
        if (*ch == '\t' || *ch == '\n' || *ch == '\r')
            *ch = ' ';
}

// One pass over the rows: the cell texts by data type, and the totals.
class RowWalk {
  public:
    RowWalk(const ReportDesign& design, const CustomQuery& query, const RegionalDates& dates)
        : query_(query),
          dates_(dates),
          totals_(query.columns.size(), 0.0),
          cells_(query.columns.size()),
          yes_(QCoreApplication::translate("CustomReport", "Yes")),
          no_(QCoreApplication::translate("CustomReport", "No")) {
        locale_ = dates.locale();
        locale_.setNumberOptions(QLocale::OmitGroupSeparator);
        // Whole numbers in Western digits are written as they are, without
        // the locale's longer way there.
        plainDigits_ = locale_.zeroDigit() == "0" && locale_.negativeSign() == "-";
        // What each column's cells need, worked out once for every row.
        for (const FieldSpec& field : query.columns) {
            const FieldSettings settings = design.setting(field.specId);
            formats_.push_back(
                {field.dataType, settings.total, settings.isCurrency || field.isCurrency});
        }
    }

    // `soon`: the first row matters more than the last (pages on screen).
    qint64 run(Database& db, bool soon, const std::function<void(const QStringList&)>& row) {
        return walk(db, soon, [&](const Cursor& rows) {
            for (qsizetype c = 0; c < cells_.size(); ++c)
                cells_[c] = cell(rows, int(c));
            row(cells_);
        });
    }

    // The rows as lines of a text file, cells joined by tabs and ended by CR
    // LF, a tab or line break inside a value a blank. Text goes from the
    // register to the line as it is stored, in UTF-8, without a string of
    // its own: most of a report's cells are text.
    qint64 runLines(Database& db, const std::function<void(const QByteArray&)>& write) {
        QByteArray line;
        return walk(db, false, [&](const Cursor& rows) {
            line.resize(0);
            for (qsizetype c = 0; c < cells_.size(); ++c) {
                if (c > 0)
                    line += '\t';
                const qsizetype start = line.size();
                if (formats_[size_t(c)].dataType == 1)
                    line += rows.bytes(int(c));
                else
                    line += cell(rows, int(c)).toUtf8();
                FlattenBreaks(line, start);
            }
            line += "\r\n";
            write(line);
        });
    }

    // Whether a row has gone out before the one being written.
    bool started() const { return count_ > 0; }

    bool hasTotals() const {
        return std::any_of(formats_.begin(), formats_.end(),
                           [](const Format& format) { return format.total; });
    }

    QStringList totals() const {
        QStringList cells;
        for (size_t c = 0; c < formats_.size(); ++c)
            cells << (formats_[c].total ? number(totals_[c], formats_[c]) : QString());
        return cells;
    }

  private:
    struct Format {
        int dataType;
        bool total;
        bool currency;
    };

    QString number(double value, const Format& format) const {
        // Money is written as the desktop writes it, thousands separated.
        if (format.currency)
            return dates_.locale().toCurrencyString(value);
        if (value != std::floor(value) || std::abs(value) >= 1e15)
            return locale_.toString(value, 'g', 15);
        return plainDigits_ ? QString::number(qint64(value)) : locale_.toString(qint64(value));
    }

    QString cell(const Cursor& rows, int c) {
        const Format& format = formats_[size_t(c)];
        const bool null = rows.isNull(c);
        switch (format.dataType) {
            case 2: {
                if (null)
                    return {};
                const double value = rows.value(c).toDouble();
                if (format.total)
                    totals_[size_t(c)] += value;
                return number(value, format);
            }
            case 3:
                return null ? QString() : dates_.shortDate(rows.date(c));
            case 5: {
                if (null)
                    return {};
                const QString text = rows.text(c);
                QTime time = QTime::fromString(text.right(8), "HH:mm:ss");
                if (!time.isValid())
                    time = QTime::fromString(text, Qt::ISODate);
                return time.isValid() ? locale_.toString(time, "h:mm AP") : text;
            }
            case 4:
                return !null && rows.value(c).toDouble() != 0 ? yes_ : no_;
            default:
                return rows.text(c);
        }
    }

    qint64 walk(Database& db, bool soon, const std::function<void(const Cursor&)>& row) {
        const bool keysFirst = soon && !db.isServer() && !query_.sortedFirstSql.isEmpty();
        auto rows = db.openCursor(keysFirst ? query_.sortedFirstSql : query_.sql, query_.params);
        while (rows->next()) {
            row(*rows);
            ++count_;
        }
        return count_;
    }

    const CustomQuery& query_;
    const RegionalDates& dates_;
    QLocale locale_;
    bool plainDigits_ = false;
    std::vector<Format> formats_;
    std::vector<double> totals_;
    // The row being written, its cells kept from row to row.
    QStringList cells_;
    const QString yes_;
    const QString no_;
    qint64 count_ = 0;
};

bool write(QIODevice& out, const QString& line) {
    const QByteArray bytes = (line + "\r\n").toUtf8();
    return out.write(bytes) == bytes.size();
}

}  // namespace

std::optional<CustomQuery> BuildCustomQuery(const ReportDesign& design,
                                            const ReportCatalogue& catalogue, const QLocale& locale,
                                            QString* problem, FigureQueries figureQueries) {
    const auto refuse = [&](const QString& why) -> std::optional<CustomQuery> {
        if (problem)
            *problem = why;
        return std::nullopt;
    };
    if (design.fields.isEmpty())
        return refuse(QCoreApplication::translate(
            "CustomReport", "You have not selected any fields to include in the report"));
    CustomQuery query;
    QStringList select, where;
    ReportFigures figures;
    using Clause = ReportFigures::Clause;
    const auto expression = [&](const FieldSpec& field, Clause clause) {
        return figureQueries == FigureQueries::Once ? figures.column(field.fieldName, clause)
                                                    : field.fieldName;
    };
    for (const int id : design.fields) {
        const FieldSpec* field = catalogue.find(id);
        if (!field)
            continue;
        if (!design.setting(id).hidden) {
            select << expression(*field, Clause::Select);
            query.columns << *field;
        }
        // Named in the WHERE clause only where a criterion chooses rows.
        const auto column = [&] { return expression(*field, Clause::Choose); };
        const auto numberOf = [&](const QString& text) -> std::optional<double> {
            bool ok = false;
            double value = locale.toDouble(text.trimmed(), &ok);
            if (!ok)
                value = QLocale::c().toDouble(text.trimmed(), &ok);
            if (!ok || !std::isfinite(value))
                return std::nullopt;
            return value;
        };
        switch (field->dataType) {
            case 1:
                if (!design.setting(id).critStartsWith.isEmpty()) {
                    // The text as typed, letter case aside: "%", "_" and quotes are
                    // themselves.
                    where << Database::caseBlindStartsWith(column(), "?");
                    query.params << design.setting(id).critStartsWith;
                }
                break;
            case 2:
                for (const auto& [text, op] : {std::pair{design.setting(id).critLess, "<"},
                                               std::pair{design.setting(id).critGreater, ">"}}) {
                    if (text.isEmpty())
                        continue;
                    const std::optional<double> value = numberOf(text);
                    if (!value)
                        //: %1 is a field of the report, %2 what was typed for it
                        return refuse(
                            QCoreApplication::translate(
                                "CustomReport", "The selection for \"%1\" is not a number: %2")
                                .arg(field->shown(), text));
                    where << QString("%1 %2 ?").arg(column(), op);
                    query.params << *value;
                }
                break;
            case 3:
            case 5:
                if (design.setting(id).critStart != 0) {
                    where << QString("%1 >= ?").arg(column());
                    query.params << storedMoment(design.setting(id).critStart,
                                                 field->dataType == 5);
                }
                if (design.setting(id).critEnd != 0) {
                    where << QString("%1 <= ?").arg(column());
                    query.params << storedMoment(design.setting(id).critEnd, field->dataType == 5);
                }
                break;
            case 4:
                if (design.setting(id).critTrue)
                    where << column();
                if (design.setting(id).critFalse)
                    where << QString("not %1").arg(column());
                break;
        }
    }
    if (select.isEmpty())
        return refuse(QCoreApplication::translate(
            "CustomReport",
            "Every field of this report is hidden, so it has no column to show. Show "
            "at least one field, or add one."));
    const bool withFunctions = readsFunctions(design, catalogue);
    const QList<int> sortable = SortableFields(catalogue);
    QStringList order;
    for (const int position : {design.sort1, design.sort2})
        if (position >= 0 && position < sortable.size())
            // Empty values first, on every engine.
            order << expression(*catalogue.find(sortable[position]), Clause::Choose) +
                         " NULLS FIRST";
    // Without a sort, the rows come in the order of the first field.
    if (order.isEmpty())
        if (const FieldSpec* first = catalogue.find(design.fields.first()))
            order << expression(*first, Clause::Choose) + " NULLS FIRST";
    // Rows that tie come in the order the tables keep them, whichever engine
    // holds the register.
    order += rowKeys(design.kind, withFunctions);
    const QStringList with = figures.tables();
    const QString from = fromClause(design.kind, withFunctions);
    if (!with.isEmpty())
        query.sql = "WITH " + with.join(", ") + " ";
    query.sql += "SELECT " + select.join(", ") + " FROM " + from + figures.joins();
    if (!where.isEmpty())
        query.sql += " WHERE " + where.join(" AND ");
    query.sql += " ORDER BY " + order.join(", ");
    // Sorting the rows' keys needs only the figures that choose and order
    // them; reading each row after, only those it shows.
    query.sortedFirstSql = sortedFirst(with, from + figures.joins(Clause::Choose),
                                       from + figures.joins(Clause::Select),
                                       rowKeys(design.kind, withFunctions), select, where, order);
    return query;
}

qint64 RunCustomPages(Database& db, const ReportDesign& design, const CustomQuery& query,
                      const CustomReportContext& context, ReportSink& pages) {
    RepeatedHeading heading;
    for (const FieldSpec& field : query.columns) {
        heading.columns << ReportColumn{twipsPerUnit(design) * design.setting(field.specId).width,
                                        field.dataType == 2,
                                        widestCell(design, field, context.dates)};
        heading.captions << field.shown();
    }
    // The page number stands where the design says: centred in the footer
    // ("At Bottom"), at the right of the header ("In Header"), or nowhere.
    const PageSections header{
        design.dateInHeader ? context.dates.format(context.today, "ddddd") : QString(),
        design.title,
        //: %d is the page number
        design.pageNumbers == 1 ? QCoreApplication::translate("CustomReport", "Page %d")
                                : QString()};
    RowWalk walk(design, query, context.dates);
    // Nothing reaches the pages until there is a row to show.
    const qint64 found = walk.run(db, true, [&](const QStringList& cells) {
        if (!walk.started()) {
            pages.begin(header, heading);
            if (design.pageNumbers == 0)
                pages.setFooter(
                    {QString(), QCoreApplication::translate("CustomReport", "Page %d"), QString()});
        }
        pages.row(heading.columns, cells);
    });
    if (found == 0)
        return 0;
    if (walk.hasTotals())
        pages.row(heading.columns, walk.totals());
    pages.end();
    return found;
}

qint64 RunCustomText(Database& db, const ReportDesign& design, const CustomQuery& query,
                     const CustomReportContext& context, QIODevice& out) {
    RowWalk walk(design, query, context.dates);
    const qint64 found = walk.runLines(db, [&](const QByteArray& line) { out.write(line); });
    if (found > 0 && walk.hasTotals())
        out.write(walk.totals().join('\t').toUtf8() + "\r\n");
    return found;
}

qint64 RunCustomHtml(Database& db, const ReportDesign& design, const CustomQuery& query,
                     const CustomReportContext& context, QIODevice& out) {
    const QString title = design.title.toHtmlEscaped();
    write(out, "<html>");
    write(out, "<head><meta charset=\"utf-8\"><title>" + title + "</title></head>");
    write(out, "<body>");
    write(out, "<table border=1>");
    write(out, QString("<tr><th colspan = %1>").arg(query.columns.size()) + title + "</th></tr>");
    write(out, "<tr>");
    for (const FieldSpec& field : query.columns)
        write(out, "<th>" + field.shown().toHtmlEscaped() + "</th>");
    write(out, "</tr>");
    RowWalk walk(design, query, context.dates);
    const qint64 found = walk.run(db, false, [&](const QStringList& cells) {
        QString row = "<tr>";
        for (qsizetype c = 0; c < cells.size(); ++c)
            row += (query.columns[c].dataType == 2 ? "<td align=right>" : "<td>") +
                   cells[c].toHtmlEscaped() + "</td>";
        write(out, row + "</tr>");
    });
    if (found == 0)
        return 0;
    if (walk.hasTotals()) {
        QString row = "<tr>";
        const QStringList totals = walk.totals();
        for (qsizetype c = 0; c < totals.size(); ++c)
            row += totals[c].isEmpty() ? QString("<TD>&nbsp;</TD>")
                                       : "<td align=right>" + totals[c].toHtmlEscaped() + "</td>";
        write(out, row + "</tr>");
    }
    write(out, "</table>");
    const QString link =
        "<A HREF=\"" + context.website.toHtmlEscaped() + "\">" +
        QCoreApplication::translate("CustomReport", "The Brasswick Program").toHtmlEscaped() +
        "</A>";
    //: %1 is a link to the program's web page, named "The Brasswick Program"
    write(out, "<H6>" +
                   QCoreApplication::translate("CustomReport", "List Produced by %1")
                       .toHtmlEscaped()
                       .arg(link) +
                   "</H6>");
    write(out, "</body>");
    write(out, "</html>");
    return found;
}

}  // namespace bw

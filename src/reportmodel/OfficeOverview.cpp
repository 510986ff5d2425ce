/*
 * Reads the key office's figures from the database into one OfficeOverview, then renders that
 * struct as localized text or as a plain table, with no further query. ReadOfficeOverview lays out
 * the months first; the private readers then fill in the struct they share. The months must be in
 * place before the month counts, the month ends and the key ranking, which take their date range
 * from them. The headline figures must be read before the month ends, because the current month's
 * figure is copied from keysOut.
 */
#include "OfficeOverview.h"

#include <QCoreApplication>

namespace bw {

namespace {

constexpr int kMonths = 12;
constexpr int kMostOftenOut = 10;

// Out and not marked lost or stolen.
const char* const kHeld =
    "pk.ReturnedDate IS NULL AND pk.PeopKeysID NOT IN (SELECT PeopKeysID FROM LostKeys)";

// One pass over the keys still out gives three figures. The left join keeps a key with no due date
// among the keys out; its null DueDate fails the comparison, so the CASE yields null and the
// overdue count skips it.
void readHeadline(Database& db, OfficeOverview& overview) {
    auto held = db.openCursor(
        QString("SELECT count(*), count(DISTINCT pk.PeopleID), count(CASE WHEN d.DueDate < ? "
                "THEN 1 END) FROM PeoplesKeys pk LEFT JOIN DueDates d ON d.PeopKeysID = "
                "pk.PeopKeysID WHERE ") +
            kHeld,
        {overview.today});
    if (held->next()) {
        overview.keysOut = held->number(0);
        overview.peopleHolding = held->number(1);
        overview.overdue = held->number(2);
    }
    // With today at 15 March 2024 the range runs from 1 January to 15 March 2024, both days
    // included. A mark without a date matches neither bound and is not counted.
    const QDate newYear(overview.today.year(), 1, 1);
    overview.lostThisYear =
        db.scalar("SELECT count(*) FROM LostKeys WHERE LostDate >= ? AND LostDate <= ?",
                  {newYear, overview.today})
            .toLongLong();
}

// Adds each day's count in `column` to the month it falls in.
void countByMonth(Database& db, const QString& column, OfficeOverview& overview,
                  qint64 OverviewMonth::*field) {
    // The list of months must not be empty here: its first entry sets both the start of the query
    // and the origin of the index below.
    const QDate first = overview.months.first().month;
    // A column name cannot be bound as a parameter, so it is put into the statement as text. Pass
    // only a fixed name from the code, never input.
    auto days = db.openCursor(QString("SELECT %1, count(*) FROM PeoplesKeys WHERE %1 >= ? AND %1 "
                                      "<= ? GROUP BY %1")
                                  .arg(column),
                              {first, overview.today});
    while (days->next()) {
        const QDate day = days->date(0);
        if (!day.isValid())
            continue;
        // Months since the first one. With April 2023 first, 15 March 2024 gives (2024 - 2023) *
        // 12 + 3 - 4 = 11, the last of the twelve.
        const int index = (day.year() - first.year()) * 12 + day.month() - first.month();
        // Rows come one per day, so the counts of a month's days add up in its field.
        if (index >= 0 && index < overview.months.size())
            overview.months[index].*field += days->number(1);
    }
}

// Keys out at the end of each month before this one, in one pass.
void readOutAtMonthEnds(Database& db, OfficeOverview& overview) {
    QStringList counts;
    Params params;
    // The last month is left out, as it has not ended; eleven columns remain, each with three
    // placeholders.
    for (int i = 0; i + 1 < overview.months.size(); ++i) {
        // A key counts as out at a month's end if it was issued by that day and neither returned
        // nor lost until after it; one returned on the last day itself is already back. A missing
        // issue date counts as issued before every month, while a lost mark without a date keeps
        // the key out of all these counts.
        counts << "count(CASE WHEN (pk.IssuedDate IS NULL OR pk.IssuedDate <= ?) AND "
                  "(pk.ReturnedDate IS NULL OR pk.ReturnedDate > ?) AND (l.PeopKeysID IS NULL "
                  "OR l.LostDate > ?) THEN 1 END)";
        // The first of the next month less one day copes with any month length: 1 February 2024
        // gives 1 March, then 29 February. The day is bound three times, in the order of the
        // placeholders above.
        const QDate end = overview.months[i].month.addMonths(1).addDays(-1);
        params << end << end << end;
    }
    auto ends = db.openCursor("SELECT " + counts.join(", ") +
                                  " FROM PeoplesKeys pk LEFT JOIN LostKeys l ON l.PeopKeysID = "
                                  "pk.PeopKeysID",
                              params);
    if (ends->next())
        for (int i = 0; i < counts.size(); ++i)
            overview.months[i].outAtEnd = ends->number(i);
    overview.months.last().outAtEnd = overview.keysOut;
}

void readMostOftenOut(Database& db, OfficeOverview& overview) {
    // Counts every issue in the period, whether or not the key has since come back or been lost.
    // The left join keeps a code that is no longer in Keys, and coalesce then names it as it was
    // issued.
    auto keys = db.openCursor(
        // A code issued in another letter case is one key, named as the
        // register spells it.
        QString("SELECT coalesce(k.KeyID, t.code), t.times FROM (SELECT min(KeyID) AS code, "
                "count(*) AS times FROM PeoplesKeys WHERE IssuedDate >= ? AND IssuedDate <= ? "
                "GROUP BY KeyID) t LEFT JOIN Keys k ON k.KeyID = t.code ORDER BY t.times DESC, %1 "
                "LIMIT %2")
            .arg(db.caseBlindOrder("t.code"))
            .arg(kMostOftenOut),
        {overview.months.first().month, overview.today});
    while (keys->next())
        overview.mostOftenOut.append({keys->text(0), keys->number(1)});
}

}  // namespace

OfficeOverview ReadOfficeOverview(Database& db, const QDate& today) {
    OfficeOverview overview;
    overview.today = today;
    // Stepping back from the first of the month keeps addMonths from shortening a day such as the
    // 31st. For 15 March 2024 the loop adds April 2023 up to March 2024, oldest first.
    const QDate thisMonth(today.year(), today.month(), 1);
    for (int i = kMonths - 1; i >= 0; --i)
        overview.months.append({thisMonth.addMonths(-i)});
    readHeadline(db, overview);
    countByMonth(db, "IssuedDate", overview, &OverviewMonth::issued);
    countByMonth(db, "ReturnedDate", overview, &OverviewMonth::returned);
    readOutAtMonthEnds(db, overview);
    readMostOftenOut(db, overview);
    return overview;
}

QString OverviewText(const OfficeOverview& overview, const QLocale& locale) {
    const auto n = [&](qint64 value) { return locale.toString(value); };
    QStringList lines;
    lines << QCoreApplication::translate("OfficeOverview", "Key office overview, %1")
                 .arg(locale.toString(overview.today, QLocale::LongFormat))
          << QString()
          << QCoreApplication::translate("OfficeOverview", "Keys out now: %1")
                 .arg(n(overview.keysOut))
          << QCoreApplication::translate("OfficeOverview", "Keys overdue: %1")
                 .arg(n(overview.overdue))
          << QCoreApplication::translate("OfficeOverview", "Keys lost or stolen this year: %1")
                 .arg(n(overview.lostThisYear))
          << QCoreApplication::translate("OfficeOverview", "People holding keys: %1")
                 .arg(n(overview.peopleHolding))
          << QString();
    const QString month = QCoreApplication::translate("OfficeOverview", "Month");
    const QString issued = QCoreApplication::translate("OfficeOverview", "Issued");
    const QString returned = QCoreApplication::translate("OfficeOverview", "Returned");
    const QString out = QCoreApplication::translate("OfficeOverview", "Out at the end");
    QStringList monthNames;
    // The first column is as wide as its heading or the longest month name, whichever is longer,
    // since both depend on the language.
    qsizetype width = month.size();
    for (const OverviewMonth& m : overview.months) {
        monthNames << locale.toString(m.month, "MMM yyyy");
        width = std::max(width, monthNames.last().size());
    }
    // A negative field width makes QString::arg pad on the right, so the names line up at the left
    // while the counts, with positive widths, line up at the right.
    const int monthWidth = -int(width);
    lines << QString("%1  %2  %3  %4")
                 .arg(month, monthWidth)
                 .arg(issued, 8)
                 .arg(returned, 8)
                 .arg(out);
    for (qsizetype i = 0; i < overview.months.size(); ++i) {
        // The last count is padded to the length of its heading, so a shorter number ends under
        // the heading's last letter.
        const OverviewMonth& m = overview.months[i];
        lines << QString("%1  %2  %3  %4")
                     .arg(monthNames[i], monthWidth)
                     .arg(n(m.issued), 8)
                     .arg(n(m.returned), 8)
                     .arg(n(m.outAtEnd), int(out.size()));
    }
    lines << QString()
          << QCoreApplication::translate("OfficeOverview",
                                         "Keys most often out in the last 12 months:");
    if (overview.mostOftenOut.isEmpty())
        lines << QCoreApplication::translate("OfficeOverview", "  none issued");
    // A single issue has a sentence of its own, so a translation need not fit the plural wording
    // to the number one. Passing both values to one arg call keeps a percent sign in a key code
    // from being taken for a placeholder.
    for (const OverviewKey& key : overview.mostOftenOut)
        lines << (key.timesIssued == 1
                      ? QCoreApplication::translate("OfficeOverview", "  %1: issued once")
                            .arg(key.keyId)
                      : QCoreApplication::translate("OfficeOverview", "  %1: issued %2 times")
                            .arg(key.keyId, n(key.timesIssued)));
    return lines.join('\n') + '\n';
}

QList<QStringList> OverviewTable(const OfficeOverview& overview) {
    const QString today = overview.today.toString(Qt::ISODate);
    const auto number = [](qint64 value) { return QString::number(value); };
    // The second column says what the figure belongs to: a day, a year, a month or a key code,
    // depending on the row. Nothing here is translated or grouped by locale, so scripts can match
    // the names and parse the numbers.
    QList<QStringList> rows{{"Figure", "Of", "Value"},
                            {"keys out", today, number(overview.keysOut)},
                            {"keys overdue", today, number(overview.overdue)},
                            {"keys lost or stolen", QString::number(overview.today.year()),
                             number(overview.lostThisYear)},
                            {"people holding keys", today, number(overview.peopleHolding)}};
    // Each month adds three rows, so twelve months give 36 after the heading and the four headline
    // rows.
    for (const OverviewMonth& m : overview.months) {
        const QString month = m.month.toString("yyyy-MM");
        rows << QStringList{"issued", month, number(m.issued)}
             << QStringList{"returned", month, number(m.returned)}
             << QStringList{"out at the end", month, number(m.outAtEnd)};
    }
    for (const OverviewKey& key : overview.mostOftenOut)
        rows << QStringList{"times issued", key.keyId, number(key.timesIssued)};
    return rows;
}

}  // namespace bw

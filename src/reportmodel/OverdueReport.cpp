/*
 * Lists keys out for more than a given number of days by walking one joined cursor, in which an
 * issue has a row for each function of its key. The outer loop takes one issue at a time and the
 * inner loop uses up its rows, stopping on the first row of the next; ready tells both whether the
 * cursor stands on a row. Both rely on the query keeping an issue's rows together.
 */
#include "OverdueReport.h"

#include <QCoreApplication>

namespace bw {

QString OverdueReportTitle(int days) {
    return QCoreApplication::translate("OverdueReport",
                                       "Brasswick Report of Keys Out More Than %1 Days")
        .arg(days);
}

// The left join to Functions repeats an issue for each function of its key and gives one row with
// a null FunctID where there is none. PeopKeysID sorts before the function because the report
// groups on it: two issues of the same day would otherwise mix their rows.
QString OverdueReportQuery(const Database& db) {
    return "SELECT pk.PeopKeysID, p.FirstName, p.LastName, pk.KeyID, pk.IssuedDate, f.FunctID, "
           "coalesce(f.FunctDesc, '') FROM PeoplesKeys pk LEFT JOIN People p ON p.PeopleID = "
           "pk.PeopleID LEFT JOIN Functions f ON f.KeyID = pk.KeyID WHERE pk.ReturnedDate IS NULL "
           "AND pk.PeopKeysID NOT IN (SELECT PeopKeysID FROM LostKeys) AND pk.IssuedDate IS NOT "
           "NULL "
           "AND pk.IssuedDate < ? ORDER BY pk.IssuedDate, "
           "pk.PeopKeysID, " +
           db.caseBlindOrder("f.FunctDesc") + ", f.FunctID NULLS FIRST";
}

QString NoOverdueKeysLine(int days) {
    return (days == 1 ? QCoreApplication::translate(
                            "OverdueReport", "No key still out was issued more than %1 day ago.")
                      : QCoreApplication::translate(
                            "OverdueReport", "No key still out was issued more than %1 days ago."))
        .arg(days);
}

void RunOverdueReport(Database& db, const RegionalDates& dates, int days, ReportForm form,
                      ReportSink& sink, const QDate& today) {
    const bool table = form == ReportForm::Table;
    // The date and the days out are never broken across lines; the rows after
    // an issue's first go on with its holder and key.
    QList<ReportColumn> columns{{1440, false, dates.widestShortDate()},
                                {1000, true, QString::number(kLongestOverdueDays * 10)},
                                Grouping({2880, false}),
                                Grouping({1440, false}),
                                {3600, false}};
    RepeatedHeading heading;
    if (table) {
        columns[3].widest = LongestKeyCode(db);
        heading = {columns,
                   {//: The day a key was issued
                    QCoreApplication::translate("OverdueReport", "Issued"),
                    QCoreApplication::translate("OverdueReport", "Days Out"),
                    //: A person's name
                    QCoreApplication::translate("OverdueReport", "Name"),
                    //: Key Code is the short code stamped on a physical key
                    QCoreApplication::translate("OverdueReport", "Key Code"),
                    //: What a key opens: a door, a gate, a cupboard
                    QCoreApplication::translate("OverdueReport", "Function")}};
    }
    sink.begin({dates.format(today, "ddddd"), OverdueReportTitle(days),
                //: %d is the page number
                QCoreApplication::translate("OverdueReport", "Page %d")},
               heading);
    // The comparison is strict: with 365 days and today 12/15/2026 the parameter is 12/15/2025, so
    // a key issued that day is not listed, and one issued 12/14/2025 is, with 366 days out.
    auto rows = db.openCursor(OverdueReportQuery(db), {today.addDays(-days)});
    bool ready = rows->next();
    bool any = false;
    while (ready) {
        const qint64 assignment = rows->number(0);
        const QDate issued = rows->date(4);
        // An issue date that is not a date cannot be counted from.
        if (!issued.isValid()) {
            // Steps past the issue's rows without setting any, so if nothing else is found the
            // report still ends with its no-keys line.
            while (ready && rows->number(0) == assignment)
                ready = rows->next();
            continue;
        }
        any = true;
        // Taken out now because the inner loop moves the cursor on: after it, rows no longer
        // stands on this issue.
        const QString name = PersonName(rows->text(1), rows->text(2));
        const QString key = Isolated(rows->text(3));
        const QString issuedText = dates.format(issued, "ddddd");
        const qint64 out = issued.daysTo(today);
        const QString daysOut = QString::number(out);
        if (!table)
            sink.line((out == 1 ? QCoreApplication::translate("OverdueReport",
                                                              "%1   %2   Issued: %3   %4 day out")
                                : QCoreApplication::translate("OverdueReport",
                                                              "%1   %2   Issued: %3   %4 days out"))
                          .arg(name, key, issuedText, daysOut));
        bool first = true;
        for (; ready && rows->number(0) == assignment; ready = rows->next()) {
            // A null FunctID means the key has no function. A function with an empty description
            // still gets its own entry, with blank text.
            if (rows->isNull(5))
                continue;
            if (!table)
                sink.line("      " + rows->text(6));
            else if (first)
                sink.row(columns, {issuedText, daysOut, name, key, rows->text(6)});
            else
                sink.row(columns, {QString(), QString(), QString(), QString(), rows->text(6)});
            first = false;
        }
        // If first is still true no function was written, so the issue gets its one row here; the
        // other forms wrote their line before the loop.
        if (table && first)
            sink.row(columns, {issuedText, daysOut, name, key, QString()});
    }
    if (!any)
        sink.line(NoOverdueKeysLine(days));
    sink.end();
}

}  // namespace bw

#include "OverdueReport.h"

#include <QCoreApplication>
#include <functional>

namespace bw {

namespace {

// The keys still out and not marked lost or stolen, with the day `dayColumn`
// and the first function of each in order; `condition` chooses them.
QString outKeysQuery(const Database& db, const QString& joins, const QString& dayColumn,
                     const QString& condition) {
    return "SELECT pk.PeopKeysID, p.FirstName, p.LastName, pk.KeyID, " + dayColumn +
           ", f.FunctID, coalesce(f.FunctDesc, '') FROM PeoplesKeys pk " + joins +
           " LEFT JOIN People p ON p.PeopleID = pk.PeopleID LEFT JOIN Functions f ON f.KeyID = "
           "pk.KeyID WHERE pk.ReturnedDate IS NULL AND pk.PeopKeysID NOT IN (SELECT PeopKeysID "
           "FROM LostKeys) AND " +
           condition + " ORDER BY " + dayColumn + ", pk.PeopKeysID, " +
           db.caseBlindOrder("f.FunctDesc") + ", f.FunctID NULLS FIRST";
}

}  // namespace

QString OverdueReportTitle(int days) {
    return QCoreApplication::translate("OverdueReport",
                                       "Brasswick Report of Keys Out More Than %1 Days")
        .arg(days);
}

QString OverdueReportQuery(const Database& db) {
    return outKeysQuery(db, QString(), "pk.IssuedDate",
                        "pk.IssuedDate IS NOT NULL AND pk.IssuedDate < ?");
}

QString NoOverdueKeysLine(int days) {
    return (days == 1 ? QCoreApplication::translate(
                            "OverdueReport", "No key still out was issued more than %1 day ago.")
                      : QCoreApplication::translate(
                            "OverdueReport", "No key still out was issued more than %1 days ago."))
        .arg(days);
}

namespace {

// What sets one report of keys still out apart from the other: the day each
// is listed by, the days counted from it, and the words.
struct OutKeysReport {
    QString title;
    QString dateHeading;
    QString daysHeading;
    QString query;
    QVariant bound;
    // The days column of a key listed by `day`; empty for none.
    std::function<QString(const QDate& day)> days;
    // The list line of a key: the holder, the key, the day and the days.
    std::function<QString(const QString& name, const QString& key, const QString& day,
                          const QDate& date)>
        line;
    QString none;
};

// Each key listed with its holder, its day and what it opens: one line or row
// for the key, then one for each further function.
void runOutKeysReport(Database& db, const RegionalDates& dates, const OutKeysReport& report,
                      ReportForm form, ReportSink& sink, const QDate& today) {
    const bool table = form == ReportForm::Table;
    // The date and the days are never broken across lines; the rows after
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
                   {report.dateHeading, report.daysHeading,
                    //: A person's name
                    QCoreApplication::translate("OverdueReport", "Name"),
                    //: Key Code is the short code stamped on a physical key
                    QCoreApplication::translate("OverdueReport", "Key Code"),
                    //: What a key opens: a door, a gate, a cupboard
                    QCoreApplication::translate("OverdueReport", "Function")}};
    }
    sink.begin({dates.format(today, "ddddd"), report.title,
                //: %d is the page number
                QCoreApplication::translate("OverdueReport", "Page %d")},
               heading);
    auto rows = db.openCursor(report.query, {report.bound});
    bool ready = rows->next();
    bool any = false;
    while (ready) {
        const qint64 assignment = rows->number(0);
        const QDate day = rows->date(4);
        // A day that is not a date cannot be counted from.
        if (!day.isValid()) {
            while (ready && rows->number(0) == assignment)
                ready = rows->next();
            continue;
        }
        any = true;
        const QString name = PersonName(rows->text(1), rows->text(2));
        const QString key = Isolated(rows->text(3));
        const QString dayText = dates.format(day, "ddddd");
        const QString days = report.days(day);
        if (!table)
            sink.line(report.line(name, key, dayText, day));
        bool first = true;
        for (; ready && rows->number(0) == assignment; ready = rows->next()) {
            if (rows->isNull(5))
                continue;
            if (!table)
                sink.line("      " + rows->text(6));
            else if (first)
                sink.row(columns, {dayText, days, name, key, rows->text(6)});
            else
                sink.row(columns, {QString(), QString(), QString(), QString(), rows->text(6)});
            first = false;
        }
        if (table && first)
            sink.row(columns, {dayText, days, name, key, QString()});
    }
    if (!any)
        sink.line(report.none);
    sink.end();
}

}  // namespace

void RunOverdueReport(Database& db, const RegionalDates& dates, int days, ReportForm form,
                      ReportSink& sink, const QDate& today) {
    OutKeysReport report;
    report.title = OverdueReportTitle(days);
    //: The day a key was issued
    report.dateHeading = QCoreApplication::translate("OverdueReport", "Issued");
    report.daysHeading = QCoreApplication::translate("OverdueReport", "Days Out");
    report.query = OverdueReportQuery(db);
    report.bound = today.addDays(-days);
    report.days = [today](const QDate& issued) { return QString::number(issued.daysTo(today)); };
    report.line = [today](const QString& name, const QString& key, const QString& issuedText,
                          const QDate& issued) {
        const qint64 out = issued.daysTo(today);
        return (out == 1 ? QCoreApplication::translate("OverdueReport",
                                                       "%1   %2   Issued: %3   %4 day out")
                         : QCoreApplication::translate("OverdueReport",
                                                       "%1   %2   Issued: %3   %4 days out"))
            .arg(name, key, issuedText, QString::number(out));
    };
    report.none = NoOverdueKeysLine(days);
    runOutKeysReport(db, dates, report, form, sink, today);
}

QString DueReportQuery(const Database& db) {
    return outKeysQuery(db, "JOIN DueDates d ON d.PeopKeysID = pk.PeopKeysID", "d.DueDate",
                        "d.DueDate <= ?");
}

QString DueReportTitle(std::optional<int> within) {
    if (!within)
        return QCoreApplication::translate("OverdueReport", "Brasswick Report of Keys Overdue");
    return QCoreApplication::translate("OverdueReport",
                                       "Brasswick Report of Keys Overdue or Due Within %1 Days")
        .arg(*within);
}

void RunDueReport(Database& db, const RegionalDates& dates, std::optional<int> within,
                  ReportForm form, ReportSink& sink, const QDate& today) {
    OutKeysReport report;
    report.title = DueReportTitle(within);
    //: The day a key is due back
    report.dateHeading = QCoreApplication::translate("OverdueReport", "Due Back");
    //: How many days after its due date a key is still out
    report.daysHeading = QCoreApplication::translate("OverdueReport", "Days Late");
    report.query = DueReportQuery(db);
    report.bound = within ? today.addDays(*within) : today.addDays(-1);
    // A key not yet late has no days late.
    report.days = [today](const QDate& due) {
        return due < today ? QString::number(due.daysTo(today)) : QString();
    };
    report.line = [today](const QString& name, const QString& key, const QString& dueText,
                          const QDate& due) {
        const qint64 late = due.daysTo(today);
        if (late <= 0)
            return QCoreApplication::translate("OverdueReport", "%1   %2   Due: %3")
                .arg(name, key, dueText);
        return (late == 1 ? QCoreApplication::translate("OverdueReport",
                                                        "%1   %2   Due: %3   %4 day late")
                          : QCoreApplication::translate("OverdueReport",
                                                        "%1   %2   Due: %3   %4 days late"))
            .arg(name, key, dueText, QString::number(late));
    };
    report.none =
        within ? QCoreApplication::translate("OverdueReport",
                                             "No key still out is overdue or due within %1 days.")
                     .arg(*within)
               : QCoreApplication::translate("OverdueReport", "No key still out is overdue.");
    runOutKeysReport(db, dates, report, form, sink, today);
}

}  // namespace bw

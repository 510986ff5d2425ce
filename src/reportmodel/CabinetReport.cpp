#include "CabinetReport.h"

#include <QCoreApplication>

namespace bw {

QString CabinetReportTitle() {
    return QCoreApplication::translate("CabinetReport", "Brasswick Report of Keys in the Cabinet");
}

QString CabinetReportQuery(const Database& db) {
    return "SELECT k.KeyID, c.Copies, count(pk.PeopKeysID) - count(l.PeopKeysID), "
           "count(l.PeopKeysID) FROM KeyCopies c JOIN Keys k ON k.KeyID = c.KeyID LEFT JOIN "
           "PeoplesKeys pk ON pk.KeyID = k.KeyID AND pk.ReturnedDate IS NULL LEFT JOIN LostKeys l "
           "ON l.PeopKeysID = pk.PeopKeysID GROUP BY k.KeyID, c.Copies ORDER BY " +
           db.caseBlindOrder("k.KeyID") + ", k.KeyID";
}

namespace {

QString cabinetLine(const QString& key, qint64 cut, qint64 out, qint64 lost) {
    const qint64 cabinet = cut - out - lost;
    const QString held = QString::number(out + lost);
    if (cabinet < 0)
        //: a key code, the copies cut, the copies out, and how many more are out than were cut
        return QCoreApplication::translate("CabinetReport",
                                           "%1   %2 cut, %3 out: %4 more out than were cut")
            .arg(key, QString::number(cut), held, QString::number(-cabinet));
    if (lost > 0)
        //: a key code, the copies cut, out, lost or stolen (of those out), and in the cabinet
        return QCoreApplication::translate(
                   "CabinetReport", "%1   %2 cut, %3 out (%4 lost or stolen), %5 in the cabinet")
            .arg(key, QString::number(cut), held, QString::number(lost), QString::number(cabinet));
    //: a key code, the copies cut, the copies out and those in the cabinet
    return QCoreApplication::translate("CabinetReport", "%1   %2 cut, %3 out, %4 in the cabinet")
        .arg(key, QString::number(cut), held, QString::number(cabinet));
}

}  // namespace

void RunCabinetReport(Database& db, const RegionalDates& dates, ReportForm form, ReportSink& sink,
                      const QDate& today) {
    const bool table = form == ReportForm::Table;
    const QString widestCount = QString::number(9999);
    QList<ReportColumn> columns{{1440, false},
                                {1200, true, widestCount},
                                {1200, true, widestCount},
                                {1600, true, widestCount},
                                {1600, true, "-" + widestCount}};
    RepeatedHeading heading;
    if (table) {
        columns[0].widest = LongestKeyCode(db);
        heading = {columns,
                   {//: Key Code is the short code stamped on a physical key
                    QCoreApplication::translate("CabinetReport", "Key Code"),
                    //: How many copies of the key were cut
                    QCoreApplication::translate("CabinetReport", "Cut"),
                    //: How many copies of the key are out with people
                    QCoreApplication::translate("CabinetReport", "Out"),
                    QCoreApplication::translate("CabinetReport", "Lost or Stolen"),
                    //: How many copies should hang in the key cabinet
                    QCoreApplication::translate("CabinetReport", "In Cabinet")}};
    }
    sink.begin({dates.format(today, "ddddd"), CabinetReportTitle(),
                //: %d is the page number
                QCoreApplication::translate("CabinetReport", "Page %d")},
               heading);
    auto rows = db.openCursor(CabinetReportQuery(db));
    bool any = false;
    while (rows->next()) {
        any = true;
        const QString key = Isolated(rows->text(0));
        const qint64 cut = rows->number(1);
        const qint64 out = rows->number(2);
        const qint64 lost = rows->number(3);
        if (table)
            sink.row(columns, {key, QString::number(cut), QString::number(out + lost),
                               QString::number(lost), QString::number(cut - out - lost)});
        else
            sink.line(cabinetLine(key, cut, out, lost));
    }
    if (!any)
        sink.line(QCoreApplication::translate(
            "CabinetReport", "No key has its copies counted: set them in Maintain Keys."));
    sink.end();
}

}  // namespace bw

/*
 * Lists the keys marked lost or stolen whose assignment has not been returned, either as a table
 * or as indented lines. One query supplies the marks, and for each mark two more are run with its
 * key code to find what the key opens and who else still has it. These facts are gathered the same
 * way for both forms, and only the writing differs. The column widths and heading must be ready
 * before the sink begins, so the table form runs a query of its own for them first.
 */
#include "LostKeysReport.h"

#include <QCoreApplication>
#include <algorithm>

#include "LostMark.h"

namespace bw {

QString LostKeysReportTitle() {
    return QCoreApplication::translate("LostKeysReport",
                                       "Brasswick Report of Lost and Stolen Keys");
}

// The caller picks these by position: the marks, what a key opens, who still holds it, and the
// longest marked code. The middle two take the key code; the others take no parameter.
QStringList LostKeysReportQueries(const Database& db) {
    // A mark drops out once its assignment has a return date, though its LostKeys row may remain.
    // The outer joins keep marks whose person or copy number is not on record. The holders query
    // leaves out every assignment in LostKeys, so the missing copy is not reported as still held.
    return {
        "SELECT pk.KeyID, l.Kind, l.LostDate, coalesce(l.Note, ''), p.FirstName, p.LastName, "
        "c.CopyNo FROM LostKeys l JOIN PeoplesKeys pk ON pk.PeopKeysID = l.PeopKeysID LEFT JOIN "
        "People p ON p.PeopleID = pk.PeopleID LEFT JOIN CopyNumbers c ON c.PeopKeysID = "
        "l.PeopKeysID WHERE pk.ReturnedDate IS NULL ORDER BY pk.KeyID NULLS FIRST, l.LostDate "
        "NULLS FIRST, l.PeopKeysID",
        "SELECT coalesce(FunctDesc, '') FROM Functions WHERE KeyID = ? ORDER BY " +
            db.caseBlindOrder("FunctDesc") + ", FunctID",
        "SELECT p.FirstName, p.LastName, pk.IssuedDate FROM PeoplesKeys pk LEFT JOIN People p "
        "ON p.PeopleID = pk.PeopleID WHERE pk.KeyID = ? AND pk.ReturnedDate IS NULL AND "
        "pk.PeopKeysID NOT IN (SELECT PeopKeysID FROM LostKeys) ORDER BY p.LastName NULLS "
        "FIRST, p.FirstName NULLS FIRST, pk.PeopKeysID",
        "SELECT pk.KeyID FROM LostKeys l JOIN PeoplesKeys pk ON pk.PeopKeysID = l.PeopKeysID "
        "WHERE pk.ReturnedDate IS NULL ORDER BY length(pk.KeyID) DESC, pk.KeyID LIMIT 1"};
}

QString NoLostKeysLine() {
    return QCoreApplication::translate("LostKeysReport", "No key is marked lost or stolen.");
}

void RunLostKeysReport(Database& db, const RegionalDates& dates, ReportForm form, ReportSink& sink,
                       const QDate& today) {
    const bool table = form == ReportForm::Table;
    const QStringList queries = LostKeysReportQueries(db);
    // The key code and the day it went missing are never broken across lines.
    // Rows after a key's first go on with it and with whom it went missing from.
    QList<ReportColumn> columns{
        Grouping({1000, false}),
        {1500, false, ShownLostMark("Stolen") + " " + dates.widestShortDate()},
        Grouping({1800, false}),
        {2200, false},
        {2200, false},
        {2400, false}};
    RepeatedHeading heading;
    if (table) {
        auto longest = db.openCursor(queries[3]);
        //: Key Code is the short code stamped on a physical key
        const QString keyCode = QCoreApplication::translate("LostKeysReport", "Key Code");
        // Set before the heading takes the columns, so that heading and rows are laid out alike.
        // With no key marked, the column's own title serves as the sample.
        columns[0].widest = longest->next() ? longest->text(0) : keyCode;
        heading = {columns,
                   {keyCode,
                    //: When the key went missing
                    QCoreApplication::translate("LostKeysReport", "Missing"),
                    //: The person the key went missing from
                    QCoreApplication::translate("LostKeysReport", "From"),
                    QCoreApplication::translate("LostKeysReport", "Note"),
                    //: What the key opens
                    QCoreApplication::translate("LostKeysReport", "Opens"),
                    QCoreApplication::translate("LostKeysReport", "Still Held By")}};
    }
    sink.begin({dates.format(today, "ddddd"), LostKeysReportTitle(),
                //: %d is the page number
                QCoreApplication::translate("LostKeysReport", "Page %d")},
               heading);
    // Expects first and last name in neighbouring columns: 4 and 5 of the marks, 0 and 1 of the
    // holders.
    const auto name = [](const Cursor& rows, int first) {
        return PersonName(rows.text(first), rows.text(first + 1));
    };
    auto marks = db.openCursor(queries[0]);
    bool any = false;
    while (marks->next()) {
        any = true;
        // The plain code is kept for the two lookups below; the text built from it for display may
        // carry a copy number and would match nothing there.
        const QString code = marks->text(0);
        // The copy gone, when its number was recorded.
        const QString key = marks->isNull(6)
                                ? Isolated(code)
                                //: a key code and the number stamped on the copy that went missing
                                : QCoreApplication::translate("LostKeysReport", "%1 No. %2")
                                      .arg(Isolated(code), marks->text(6));
        QString missing = ShownLostMark(marks->text(1));
        // A mark without a date shows its kind alone.
        if (const QDate when = marks->date(2); when.isValid())
            missing += " " + dates.format(when, "ddddd");
        const QString note = marks->text(3);
        const QString from = name(*marks, 4);
        // Collected anew for each mark, so a key with two copies missing appears twice, each time
        // with the same doors and remaining holders.
        QStringList opens, holders;
        auto functions = db.openCursor(queries[1], {code});
        while (functions->next())
            opens << functions->text(0);
        auto others = db.openCursor(queries[2], {code});
        while (others->next()) {
            QString holder = name(*others, 0);
            if (const QDate issued = others->date(2); issued.isValid())
                holder += "  " + dates.format(issued, "ddddd");
            holders << holder;
        }
        if (table) {
            // One mark fills as many table rows as its longer list needs, and at least one, so a
            // key that opens nothing and has no other holder still appears. Three doors and one
            // holder make three rows, the last two with an empty holder cell.
            const qsizetype rows = std::max({qsizetype(1), opens.size(), holders.size()});
            for (qsizetype i = 0; i < rows; ++i) {
                const bool first = i == 0;
                // Key, mark, person and note stand only in the first row. value(i) gives an empty
                // text past the end of the shorter list, where indexing with [] would be out of
                // range.
                sink.row(columns, {first ? key : QString(), first ? missing : QString(),
                                   first ? from : QString(), first ? note : QString(),
                                   opens.value(i), holders.value(i)});
            }
            continue;
        }
        // An unknown person becomes "?" here so that the sentence stays whole; the table leaves
        // that cell empty instead.
        sink.line(QCoreApplication::translate("LostKeysReport", "%1   %2   from %3")
                      .arg(key, missing, from.isEmpty() ? "?" : from));
        if (!note.isEmpty())
            sink.line("   " + QCoreApplication::translate("LostKeysReport", "Note: %1").arg(note));
        //: Followed by the list of what the key opens
        sink.line("   " + QCoreApplication::translate("LostKeysReport", "Opens:"));
        for (const QString& function : opens)
            sink.line("      " + function);
        sink.line("   " + (holders.isEmpty()
                               ? QCoreApplication::translate("LostKeysReport",
                                                             "No one else holds this key.")
                               : QCoreApplication::translate("LostKeysReport", "Still held by:")));
        for (const QString& holder : holders)
            sink.line("      " + holder);
        sink.line(QString());
    }
    // Written as a line in both forms, so a table without rows still says why it is empty.
    if (!any)
        sink.line(NoLostKeysLine());
    sink.end();
}

}  // namespace bw

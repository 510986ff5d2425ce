/*
 * Turns one of three register queries into the bytes of a CSV file. queryFor pairs a heading with
 * the SQL that fills it; ExportCsv runs the query, passes each value through cell and hands all
 * lines at once to WriteCsv. Heading, SELECT list and isDateColumn are tied together by column
 * number alone, so they have to change as one.
 */
#include "CsvExport.h"

#include "Csv.h"

namespace bw {

namespace {

struct ExportQuery {
    QStringList heading;
    QString sql;
};

ExportQuery queryFor(ExportKind kind) {
    switch (kind) {
        case ExportKind::People:
            return {{"Person ID", "First Name", "Last Name", "Comments", "E-mail Address"},
                    "SELECT p.PeopleID, p.FirstName, p.LastName, p.Comments, c.Email FROM People p "
                    "LEFT JOIN Contacts c ON c.PeopleID = p.PeopleID ORDER BY p.LastName NULLS "
                    "FIRST, p.FirstName NULLS FIRST, p.PeopleID"};
        case ExportKind::Keys:
            // A key with two functions gives two rows with the same code; the LEFT JOIN also keeps
            // a key that has none.
            return {{"Key Code", "Opens"},
                    "SELECT k.KeyID, f.FunctDesc FROM Keys k LEFT JOIN Functions f ON f.KeyID = "
                    "k.KeyID "
                    "ORDER BY k.KeyID, f.FunctID NULLS FIRST"};
        case ExportKind::Assignments:
            break;
    }
    return {{"Assignment ID", "Person ID", "First Name", "Last Name", "Key Code", "Issued",
             "Returned", "Lost or Stolen", "Missing Since", "Note", "Due Back"},
            "SELECT pk.PeopKeysID, pk.PeopleID, p.FirstName, p.LastName, pk.KeyID, pk.IssuedDate, "
            "pk.ReturnedDate, l.Kind, l.LostDate, l.Note, d.DueDate FROM PeoplesKeys pk LEFT JOIN "
            "People p ON p.PeopleID = pk.PeopleID LEFT JOIN LostKeys l ON l.PeopKeysID = "
            "pk.PeopKeysID LEFT JOIN DueDates d ON d.PeopKeysID = pk.PeopKeysID "
            "ORDER BY p.LastName NULLS FIRST, p.FirstName NULLS FIRST, pk.PeopleID NULLS FIRST, "
            "pk.KeyID NULLS FIRST, pk.PeopKeysID"};
}

// Counted from 0 in the Assignments query: 5 is IssuedDate, 6 ReturnedDate, 8 LostDate and 10
// DueDate. A column put in before them shifts these numbers.
bool isDateColumn(ExportKind kind, int column) {
    return kind == ExportKind::Assignments &&
           (column == 5 || column == 6 || column == 8 || column == 10);
}

QString cell(const Cursor& rows, ExportKind kind, int column) {
    if (isDateColumn(kind, column)) {
        const QDate date = rows.date(column);
        // A value that does not read as a date is written as its stored text, so it is not lost.
        return date.isValid() ? date.toString(Qt::ISODate) : rows.text(column);
    }
    return SpreadsheetSafe(rows.text(column));
}

}  // namespace

QByteArray ExportCsv(Database& db, ExportKind kind) {
    const ExportQuery query = queryFor(kind);
    QList<QStringList> lines{query.heading};
    auto rows = db.openCursor(query.sql);
    // The heading sets how many columns are read, so the SELECT list needs at least as many.
    const auto columns = int(query.heading.size());
    while (rows->next()) {
        QStringList line;
        line.reserve(columns);
        for (int column = 0; column < columns; ++column)
            line.append(cell(*rows, kind, column));
        lines.append(line);
    }
    return WriteCsv(lines);
}

QString ExportKindName(ExportKind kind) {
    switch (kind) {
        case ExportKind::People:
            return "people";
        case ExportKind::Keys:
            return "keys";
        case ExportKind::Assignments:
            break;
    }
    return "assignments";
}

QString ExportFileName(ExportKind kind) {
    QString name = ExportKindName(kind);
    name[0] = name[0].toUpper();
    return name + ".csv";
}

}  // namespace bw

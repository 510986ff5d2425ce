/*
 * Builds seven standard reports on keys, functions and people, and one report each for a single
 * person and a single key. For the standard ones, StandardReportQueries writes the SQL, and a
 * Report object walks the cursors once and sends lines or table rows to the ReportSink between
 * begin and end. The SQL and the loops that read it depend on each other: columns are read by
 * position, and a group is recognised by its rows standing together, so a changed column list or
 * ORDER BY needs its reader changed too. A return date and a lost or stolen mark share one column,
 * written by returnedOrMark and read by markIn.
 */
#include "StandardReports.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <memory>

#include "LostMark.h"
#include "MasterKeys.h"

namespace bw {

namespace {

// Blanks at the start of a line do more than shift it: ReportSink::line repeats them after each
// line break in the text, so the second line of a typed description stays under its first. The
// same string also serves as the gap between a name or key code and the dates after it.
const QString kIndent = "   ";
const QString kIndent2 = "      ";

// What sets one report's layout apart from another's. widths and captions run in parallel, one
// entry for each column from the left, and must be equally long. The title and captions are source
// texts, still to be passed through translated().
struct ReportShape {
    const char* title;
    QList<double> widths;
    QList<const char*> captions;
    // The first columns name the group a row belongs to; a row leaves them
    // empty while it goes on with the group above.
    int grouping;
};

const ReportShape& shapeOf(int report) {
    //: Key Code is the short code stamped on a physical key
    static const char* const keyCode = QT_TRANSLATE_NOOP("StandardReports", "Key Code");
    //: What a key opens: a door, a gate, a cupboard
    static const char* const function = QT_TRANSLATE_NOOP("StandardReports", "Function");
    //: A person's name
    static const char* const name = QT_TRANSLATE_NOOP("StandardReports", "Name");
    // Entry report - 1 belongs to each report number, so the order here is part of the numbering.
    // Reports 4 and 5 have equal entries, as they differ in the comments printed after a person
    // and not in their columns. The table is built once, so it holds texts marked for translation
    // and not translated ones; otherwise it would keep the language of the first call.
    static const ReportShape shapes[kStandardReportCount] = {
        {QT_TRANSLATE_NOOP("StandardReports", "Brasswick Report of Keys and Functions"),
         {2000, 4320},
         {keyCode, function},
         1},
        {QT_TRANSLATE_NOOP("StandardReports", "Brasswick Report of Keys, Functions and People"),
         {2000, 4320, 4320},
         {keyCode, function, name},
         1},
        {QT_TRANSLATE_NOOP("StandardReports", "Brasswick Report of People and Keys"),
         {2880, 2880},
         {name, keyCode},
         1},
        {QT_TRANSLATE_NOOP("StandardReports", "Brasswick Report of People, Keys and Functions"),
         {2880, 2880, 4320},
         {name, keyCode, function},
         2},
        {QT_TRANSLATE_NOOP("StandardReports", "Brasswick Report of People, Keys and Functions"),
         {2880, 2880, 4320},
         {name, keyCode, function},
         2},
        {QT_TRANSLATE_NOOP("StandardReports", "Brasswick Report of Functions and Keys"),
         {4320, 2880},
         {function, keyCode},
         1},
        {QT_TRANSLATE_NOOP("StandardReports", "Brasswick Report of Functions, Keys and People"),
         {4320, 2000, 3200},
         {function, keyCode, name},
         2},
    };
    // A number outside the range takes the nearest report's shape, so the index stays inside the
    // array: 0 reads entry 0, and a number above the count reads the last entry.
    return shapes[std::clamp(report, 1, kStandardReportCount) - 1];
}

QString translated(const char* text) {
    return QCoreApplication::translate("StandardReports", text);
}

QStringList captionsOf(int report) {
    QStringList captions;
    for (const char* caption : shapeOf(report).captions)
        captions << translated(caption);
    return captions;
}

// Turns a shape into sink columns. While a column is being added, columns.size() is its own index,
// so the first `grouping` columns are marked: with grouping 2, as in report 4, columns 0 and 1
// (name and key code) are, and column 2 (function) is not. GroupedRows relies on the marks to
// repeat the right cells at a page top.
QList<ReportColumn> columnsOf(const ReportShape& shape) {
    QList<ReportColumn> columns;
    for (const double width : shape.widths)
        columns.append(columns.size() < shape.grouping ? Grouping(width) : ReportColumn(width));
    return columns;
}

// Keys held: not returned, and not marked lost or stolen. `table` is the
// PeoplesKeys alias with its dot, or empty.
QString outstandingOnly(const ReportOptions& options, const QString& table) {
    // The condition starts with AND, so it has to be added to one that is already there: a join's
    // ON clause, or a WHERE, if need be "WHERE TRUE". When returned keys are wanted the text is
    // empty, and that lets through the lost and stolen ones as well.
    return options.returnedKeys ? QString()
                                : QString(
                                      " AND %1ReturnedDate IS NULL AND %1PeopKeysID NOT IN "
                                      "(SELECT PeopKeysID FROM LostKeys)")
                                      .arg(table);
}

// The return date, or for a key out and marked lost or stolen, the mark.
QString returnedOrMark(const QString& table) {
    // The date comes first in coalesce, so a key that was marked and then came back shows its
    // return date. The cast makes both values text, so they can share a column. The alias matters
    // inside the subselect: a bare PeopKeysID there would mean LostKeys' own column, and the
    // comparison would match any row that has one.
    return QString(
               "coalesce(CAST(%1ReturnedDate AS TEXT), (SELECT Kind FROM LostKeys l WHERE "
               "l.PeopKeysID = "
               "%1PeopKeysID))")
        .arg(table);
}

// The mark of a key out and marked lost or stolen, read from the column that
// holds the return date otherwise; empty for a date or nothing.
QString markIn(const Cursor& rows, int column) {
    if (rows.date(column).isValid())
        return {};
    return ShownLostMark(rows.text(column));
}

}  // namespace

// The queries a report reads, in the order its reader opens them: two for report 1, three for
// report 2 (keys, functions, holders) and one for the others. Readers fetch columns by number, so
// variants that leave something out select NULL in its place and the later columns keep their
// positions.
QStringList StandardReportQueries(const Database& db, const ReportOptions& options) {
    const auto outstanding = [&](const QString& table) { return outstandingOnly(options, table); };
    switch (options.report) {
        case 1:
        case 2: {
            // The codes taken from PeoplesKeys pass the same filter as the holders query below.
            // Without it, a code with no row in Keys whose assignments were all returned would
            // appear as a key with nothing under it. UNION also merges a code found in both tables
            // into one.
            const bool withHolders = options.report == 2;
            // Report 2 also walks the codes of assignments whose key has no row of
            // its own, so that no holder is ever left out.
            // The three are walked side by side: each sorts its codes exactly as
            // the walk compares them (CaseBlindCompare), whatever the expression.
            QStringList queries{
                withHolders
                    ? "SELECT KeyID FROM (SELECT KeyID FROM Keys UNION SELECT "
                      "coalesce(KeyID, '') FROM PeoplesKeys WHERE TRUE" +
                          outstanding("") + ") codes ORDER BY " + db.caseBlindOrder("KeyID")
                    : QString("SELECT KeyID FROM Keys ORDER BY " + db.caseBlindOrder("KeyID")),
                "SELECT KeyID, coalesce(FunctDesc, '') FROM Functions ORDER BY " +
                    db.caseBlindOrder("KeyID") + ", FunctID"};
            // A missing code becomes '' here as in the key query, so such assignments meet the key
            // '' in the walk. The left join keeps an assignment whose person has no row.
            // holderText reads the columns as 1 and 2 for the name, 3 for the issue date, and 4
            // for the return date or mark.
            if (withHolders)
                queries
                    << "SELECT coalesce(pk.KeyID, ''), p.FirstName, p.LastName, pk.IssuedDate, " +
                           returnedOrMark("pk.") +
                           " FROM PeoplesKeys pk LEFT JOIN People p ON pk.PeopleID "
                           "= p.PeopleID WHERE TRUE" +
                           outstanding("pk.") + " ORDER BY " +
                           db.caseBlindOrder("coalesce(pk.KeyID, '')") +
                           ", p.LastName NULLS FIRST, p.FirstName NULLS FIRST, "
                           "pk.PeopKeysID";
            return queries;
        }
        case 3:
        case 4:
        case 5: {
            const bool withFunctions = options.report != 3;
            // Pages show when a key is due back; the text file keeps its lines.
            const bool withDue = options.form != ReportForm::File && options.issueDates;
            // The columns are 0 person, 1 and 2 name, 3 comments, 4 assignment, 5 key code, 6
            // issue date, 7 return date or mark, 8 and 9 function, 10 due date. The outstanding
            // filter sits in the ON clause of the join, so a person with no key to show still
            // gives one row, with column 4 null; in a WHERE it would drop them. PeopleID in the
            // order keeps two people of the same name apart. The four-argument arg() fills %1 to
            // %4 and leaves %5 to %7 to replace().
            return {QString("SELECT p.PeopleID, p.FirstName, p.LastName, p.Comments, "
                            "pk.PeopKeysID, pk.KeyID, pk.IssuedDate, %5, %1, %6 FROM "
                            "People p LEFT JOIN PeoplesKeys pk ON pk.PeopleID = p.PeopleID%2%3%7 "
                            "ORDER BY p.LastName NULLS FIRST, p.FirstName NULLS FIRST, p.PeopleID, "
                            "pk.KeyID NULLS FIRST, pk.PeopKeysID NULLS FIRST%4")
                        .arg(withFunctions ? "f.FunctID, coalesce(f.FunctDesc, '')" : "NULL, NULL",
                             outstanding("pk."),
                             withFunctions ? " LEFT JOIN Functions f ON f.KeyID = pk.KeyID" : "",
                             withFunctions ? ", f.FunctID NULLS FIRST" : "")
                        .replace("%5", returnedOrMark("pk."))
                        .replace("%6", withDue ? "d.DueDate" : "NULL")
                        .replace("%7", withDue ? " LEFT JOIN DueDates d ON d.PeopKeysID = "
                                                 "pk.PeopKeysID"
                                               : "")};
        }
        default: {
            // The columns are 0 description, 1 key code, 2 FunctID, 3 assignment, 4 and 5 name, 6
            // issue date, 7 return date or mark; report 6 has five NULLs for 3 to 7. The filter is
            // again in the ON clause, so in report 7 a key nobody holds keeps its row.
            const bool withHolders = options.report == 7;
            // Descriptions that differ only in letter case sort apart but next to
            // each other, so each description is written once with all its keys.
            return {QString("SELECT coalesce(f.FunctDesc, ''), f.KeyID, f.FunctID, %1 FROM "
                            "Functions f%2 ORDER BY " +
                            db.caseBlindOrder("coalesce(f.FunctDesc, '')") +
                            ", "
                            "coalesce(f.FunctDesc, ''), f.KeyID, f.FunctID%3")
                        .arg(withHolders ? "pk.PeopKeysID, p.FirstName, p.LastName, "
                                           "pk.IssuedDate, " +
                                               returnedOrMark("pk.")
                                         : QString("NULL, NULL, NULL, NULL, NULL"),
                             withHolders ? " LEFT JOIN PeoplesKeys pk ON pk.KeyID = f.KeyID" +
                                               outstanding("pk.") +
                                               " LEFT JOIN People p ON p.PeopleID = pk.PeopleID"
                                         : QString(),
                             withHolders ? ", p.LastName NULLS FIRST, p.FirstName NULLS FIRST, "
                                           "pk.PeopKeysID NULLS FIRST"
                                         : "")};
        }
    }
}

namespace {

// The shared state of one report run.
class Report {
  public:
    // Keeps references to its arguments, so they must outlive it; RunStandardReport uses it as a
    // temporary within one statement. The columns are worked out once here and go with each
    // ordinary row.
    Report(Database& db, const RegionalDates& dates, const ReportOptions& options, ReportSink& sink)
        : db_(db),
          dates_(dates),
          options_(options),
          sink_(sink),
          columns_(columnsOf(shapeOf(options.report))) {}

    // Gives the sink its header, then the rows or lines of one of three readers, then the end. The
    // heading is filled in for the table form alone; for the others it stays empty, which
    // RepeatedHeading::isEmpty reports, as lines have no columns to head.
    void run(const QDate& today) {
        RepeatedHeading heading;
        if (table())
            heading = {columns_, captionsOf(options_.report)};
        sink_.begin({dates_.format(today, "ddddd"), StandardReportTitle(options_.report),
                     //: %d is the page number
                     QCoreApplication::translate("StandardReports", "Page %d"),
                     StandardReportOptionsLine(options_)},
                    heading);
        switch (options_.report) {
            case 1:
            case 2:
                keysWithFunctions();
                break;
            case 3:
            case 4:
            case 5:
                peopleWithKeys();
                break;
            default:
                functionsWithKeys();
        }
        sink_.end();
    }

  private:
    // Splits the forms in two: Table gets rows of cells, and any other form, the text file among
    // them, gets indented lines.
    bool table() const { return options_.form == ReportForm::Table; }
    QString date(const QDate& day) const { return dates_.shortDate(day); }
    QString dueText(const QDate& day) const {
        //: the day a key must be back
        return QCoreApplication::translate("StandardReports", "Due: %1").arg(date(day));
    }
    void addRow(const QStringList& cells) { sink_.row(columns_, cells); }

    // Reports 1 and 2: keys with their functions and, for report 2, holders.
    void keysWithFunctions();
    // Reports 3, 4 and 5: people with their keys.
    void peopleWithKeys();
    // Reports 6 and 7: function descriptions with their keys.
    void functionsWithKeys();
    // The master keys above the keys of each description, each once, in
    // key-code order; none for the text file, which keeps its lines.
    QHash<QString, QStringList> mastersByDescription();
    // A description's masters after its keys, with their holders for report 7.
    void addMasters(const QStringList& masters);
    // A holder as reports 6 and 7 show one, from columns first to first + 3.
    QString functionHolder(const Cursor& rows, int first) const;

    QString holderText(const Cursor& holders, bool tableForm) const;

    Database& db_;
    const RegionalDates& dates_;
    const ReportOptions& options_;
    ReportSink& sink_;
    QList<ReportColumn> columns_;
};

// The name of a report 2 holder with the dates the report shows.
QString Report::holderText(const Cursor& holders, bool tableForm) const {
    // Reads the current row of report 2's third query, so it must be called before that cursor
    // moves on.
    QString text = PersonName(holders.text(1), holders.text(2));
    const QString mark = markIn(holders, 4);
    // With dates switched off a mark is still shown, after one blank in a cell or three in a line.
    if (!options_.issueDates)
        return mark.isEmpty() ? text : text + (tableForm ? " " : kIndent) + mark;
    const QDate issued = holders.date(3), returned = holders.date(4);
    // A cell is kept short: the name, the issue date, a hyphen, then the return date or the mark
    // in its place. The line form below labels each date instead and leaves out one that is
    // missing.
    if (tableForm)
        return text + " " + date(issued) + "-" + (mark.isEmpty() ? date(returned) : mark);
    if (issued.isValid())
        text += kIndent +
                QCoreApplication::translate("StandardReports", "Issued: %1").arg(date(issued));
    if (returned.isValid())
        text += kIndent +
                QCoreApplication::translate("StandardReports", "Returned: %1").arg(date(returned));
    else if (!mark.isEmpty())
        text += kIndent + mark;
    return text;
}

// Merges two or three sorted cursors in one pass, with no query for each key. Each cursor waits on
// its first row not yet used, and a key takes the rows that compare equal to its code. This works
// only while the cursors are sorted the way CaseBlindCompare compares; a row out of order would be
// passed over or hold back those behind it.
void Report::keysWithFunctions() {
    const bool withHolders = options_.report == 2;
    // Every query here scans its table whole and sorts it.
    const TableScans scans(db_);
    const QStringList queries = StandardReportQueries(db_, options_);
    auto keys = db_.openCursor(queries[0]);
    auto functions = db_.openCursor(queries[1]);
    std::unique_ptr<Cursor> holders;
    if (withHolders)
        holders = db_.openCursor(queries[2]);
    // Begun from the fewest rows to the most: a server that sends one
    // query's rows at a time has those of the earlier ones read ahead.
    bool keyReady = keys->next();
    bool functionReady = functions->next();
    // Report 1 opens no holders cursor, so this is false and the holder loop below does not run.
    bool holderReady = holders && holders->next();
    for (; keyReady; keyReady = keys->next()) {
        const QString key = keys->text(0);
        const QByteArray keyBytes = key.toUtf8();
        QStringList descriptions, holderTexts;
        // Passes over functions whose code has no row among the keys. With keys A and C and a
        // function of B, the walk would otherwise stop at B when it reaches C, and no later key
        // would get its functions.
        while (functionReady && CaseBlindCompare(functions->bytes(0), keyBytes) < 0)
            functionReady = functions->next();
        while (functionReady && CaseBlindCompare(functions->bytes(0), keyBytes) == 0) {
            descriptions.append(functions->text(1));
            functionReady = functions->next();
        }
        // Whether any holder of this or a later key is still to come.
        const bool holdersLeft = holderReady;
        // One loop does for holders what two do for functions: codes below the key are passed
        // over, equal ones are collected, and the first higher one stays for a later key.
        while (holderReady && CaseBlindCompare(holders->bytes(0), keyBytes) <= 0) {
            if (CaseBlindCompare(holders->bytes(0), keyBytes) == 0)
                holderTexts.append(holderText(*holders, table()));
            holderReady = holders->next();
        }
        if (table()) {
            // Functions and holders are independent lists set next to each other, so the longer
            // one decides the number of rows: 2 functions and 3 holders give 3 rows, the last with
            // an empty function cell. The minimum of 1 keeps a key with neither in the report.
            // value(i) gives an empty text past the end of a list.
            const qsizetype rows = std::max<qsizetype>(
                {qsizetype(1), descriptions.size(), withHolders ? holderTexts.size() : 0});
            for (qsizetype i = 0; i < rows; ++i) {
                QStringList cells{i == 0 ? key : QString(), descriptions.value(i)};
                if (withHolders)
                    cells.append(holderTexts.value(i));
                addRow(cells);
            }
            continue;
        }
        sink_.line(QCoreApplication::translate("StandardReports", "%1's Functions").arg(key));
        for (const QString& description : descriptions)
            sink_.line(kIndent + description);
        // The heading follows holders still to come, not this key's own. With keys A, B and C and
        // one holder, of B, both A and B get an "Owners" line, A's with nothing under it, and C
        // gets none.
        if (withHolders && holdersLeft) {
            sink_.line(QCoreApplication::translate("StandardReports", "%1's Owners").arg(key));
            for (const QString& holder : holderTexts)
                sink_.line(kIndent + holder);
        }
        sink_.line(QString());
    }
}

// Reads one joined query in nested runs: a person's rows, within them an assignment's rows, one
// for each function. The inner loops move the shared cursor, so each tests `ready` before it looks
// at a column, and the outer loop starts on the next person's first row.
void Report::peopleWithKeys() {
    const bool withFunctions = options_.report != 3;
    const bool withComments = options_.report == 5;
    auto rows = db_.openCursor(StandardReportQueries(db_, options_).first());
    bool ready = rows->next();
    while (ready) {
        // Name and comments are copied before the inner loop, because by the time the comments are
        // written the cursor already stands on the next person or past the end.
        const qint64 person = rows->number(0);
        const QString name = PersonName(rows->text(1), rows->text(2));
        const QString comments = rows->text(3);
        if (!table())
            sink_.line(name);
        QString nameCell = name;
        bool anyKey = false;
        while (ready && rows->number(0) == person) {
            // The left join's row for a person with no key to show. It leaves anyKey false, so a
            // table gets the name on its own further down.
            if (rows->isNull(4)) {
                ready = rows->next();
                continue;
            }
            anyKey = true;
            const qint64 assignment = rows->number(4);
            // Builds the key cell step by step: the code and two blanks, then "issued-" and the
            // return date if dates are shown. A key still out thus ends in the hyphen, and a
            // marked one has the mark after it. The mark is added with dates switched off too;
            // markIn gives nothing when the column holds a date.
            QString keyCell = Isolated(rows->text(5)) + "  ";
            if (options_.issueDates) {
                if (const QDate issued = rows->date(6); issued.isValid())
                    keyCell += date(issued) + "-";
                if (const QDate returned = rows->date(7); returned.isValid())
                    keyCell += date(returned);
            }
            keyCell += markIn(*rows, 7);
            // Column 7 is null only for a key neither returned nor marked, so a due date is not
            // shown for one that is back or lost. Column 10 is NULL for the text file and when
            // dates are switched off.
            if (const QDate due = rows->date(10); due.isValid() && rows->isNull(7))
                keyCell += "  " + dueText(due);
            if (!table())
                sink_.line(kIndent + keyCell);
            // Stays true when the assignment has no function to show, as in all of report 3; the
            // table then writes the key's row after this loop. In a table the first function
            // shares its row with the name and key, and later ones leave those cells empty.
            bool firstFunction = true;
            while (ready && rows->number(0) == person && !rows->isNull(4) &&
                   rows->number(4) == assignment) {
                if (withFunctions && !rows->isNull(8)) {
                    if (!table())
                        sink_.line(kIndent2 + rows->text(9));
                    else if (firstFunction)
                        addRow({nameCell, keyCell, rows->text(9)});
                    else
                        addRow({QString(), QString(), rows->text(9)});
                    firstFunction = false;
                }
                ready = rows->next();
            }
            if (table() && firstFunction) {
                if (withFunctions)
                    addRow({nameCell, keyCell, QString()});
                else
                    addRow({nameCell, keyCell});
            }
            // The name stands on the person's first row alone. Ann with key A for two doors and
            // key B for none gives (Ann, A, door 1), (empty, empty, door 2), (empty, B, empty).
            nameCell.clear();
        }
        // One cell for three columns, or two in report 3: the sink takes missing cells as blank.
        if (table() && !anyKey)
            addRow({name});
        // In a table the comments go in a row with a single column of its own, as wide as report
        // 5's three together: 2880 + 2880 + 4320 = 10080 twips. They are therefore not squeezed
        // into one of the columns.
        if (withComments && !comments.isEmpty()) {
            if (table())
                sink_.row(
                    {{10080, false}},
                    {QCoreApplication::translate("StandardReports", "Comments: %1").arg(comments)});
            else
                sink_.line(comments);
        }
        if (!table())
            sink_.line(QString());
    }
}

// Collects for each description the master keys above its keys, at any depth. If A opens Gate, M1
// is over A and M2 over M1, the recursion starts with (Gate, M1) and adds (Gate, M2). UNION drops
// pairs already found, so masters that lead back to each other end the recursion. The NOT EXISTS
// leaves out a master that has the description among its own functions, as it is listed there as
// an ordinary key.
QHash<QString, QStringList> Report::mastersByDescription() {
    QHash<QString, QStringList> masters;
    if (options_.form == ReportForm::File)
        return masters;
    auto rows = db_.openCursor(
        "WITH RECURSIVE over(FunctDesc, KeyID) AS (SELECT coalesce(f.FunctDesc, ''), "
        "m.MasterKeyID FROM Functions f JOIN MasterKeys m ON m.KeyID = f.KeyID UNION SELECT "
        "o.FunctDesc, m.MasterKeyID FROM over o JOIN MasterKeys m ON m.KeyID = o.KeyID) SELECT "
        "o.FunctDesc, o.KeyID FROM over o WHERE NOT EXISTS (SELECT 1 FROM Functions f WHERE "
        "f.KeyID = o.KeyID AND coalesce(f.FunctDesc, '') = o.FunctDesc) ORDER BY " +
        db_.caseBlindOrder("o.KeyID") + ", o.KeyID");
    while (rows->next())
        masters[rows->text(0)] << rows->text(1);
    return masters;
}

QString Report::functionHolder(const Cursor& rows, int first) const {
    QString holder = PersonName(rows.text(first), rows.text(first + 1));
    const QString mark = markIn(rows, first + 3);
    // The mark takes the place of the return date after the hyphen, or follows the name when dates
    // are switched off.
    if (options_.issueDates)
        holder += "  " + date(rows.date(first + 2)) + "-" +
                  (mark.isEmpty() ? date(rows.date(first + 3)) : mark);
    else if (!mark.isEmpty())
        holder += "  " + mark;
    return holder;
}

// Writes the masters in the same layout as ordinary keys, with the description cell left empty
// because they go on with its group. In report 7 each master needs a query of its own, opened
// while functionsWithKeys is still partway through its cursor, so the database has to allow both
// at once.
void Report::addMasters(const QStringList& masters) {
    const bool withHolders = options_.report == 7;
    for (const QString& master : masters) {
        //: a master key that opens the function through a key it masters
        const QString key =
            QCoreApplication::translate("StandardReports", "%1  (master key)").arg(master);
        if (!table())
            sink_.line(kIndent + key);
        QStringList holders;
        if (withHolders) {
            auto rows = db_.openCursor(
                "SELECT p.FirstName, p.LastName, pk.IssuedDate, " + returnedOrMark("pk.") +
                    " FROM PeoplesKeys pk LEFT JOIN People p ON p.PeopleID = pk.PeopleID WHERE "
                    "pk.KeyID = ?" +
                    outstandingOnly(options_, "pk.") +
                    " ORDER BY p.LastName NULLS FIRST, p.FirstName NULLS FIRST, pk.PeopKeysID",
                {master});
            while (rows->next())
                holders << functionHolder(*rows, 0);
        }
        if (!table()) {
            for (const QString& holder : std::as_const(holders))
                sink_.line(kIndent2 + holder);
            continue;
        }
        if (!withHolders) {
            addRow({QString(), key});
            continue;
        }
        // A master nobody holds still gets its row, as value(0) of an empty list is an empty text.
        // Further holders follow with the first two cells empty.
        addRow({QString(), key, holders.value(0)});
        for (qsizetype i = 1; i < holders.size(); ++i)
            addRow({QString(), QString(), holders[i]});
    }
}

// Walks rows sorted by description, then key, then function, with one row for each holder in
// report 7. The masters are read before the main cursor is opened and looked up by the exact
// description, so descriptions that differ in letter case are separate groups with their own
// masters.
void Report::functionsWithKeys() {
    const bool withHolders = options_.report == 7;
    const QHash<QString, QStringList> masters = mastersByDescription();
    auto rows = db_.openCursor(StandardReportQueries(db_, options_).first());
    QString previous;
    bool ready = rows->next();
    while (ready) {
        const QString description = rows->text(0);
        const QString key = rows->text(1);
        const qint64 function = rows->number(2);
        const bool newGroup = description != previous;
        previous = description;
        if (!table()) {
            if (newGroup)
                sink_.line(description);
            sink_.line(kIndent + key);
        }
        const QString functionCell = newGroup ? description : QString();
        bool firstHolder = true;
        // One round of the outer loop covers one function record. The cursor moves on here, so
        // description and key were copied above.
        while (ready && rows->number(2) == function && rows->text(0) == description) {
            if (withHolders && !rows->isNull(3)) {
                const QString holder = functionHolder(*rows, 4);
                if (!table())
                    sink_.line(kIndent2 + holder);
                else if (firstHolder)
                    addRow({functionCell, key, holder});
                else
                    addRow({QString(), QString(), holder});
                firstHolder = false;
            }
            ready = rows->next();
        }
        // No holder was written, either because nobody holds the key or because this is report 6,
        // which has no holders at all. The key still needs its row.
        if (table() && firstHolder) {
            if (withHolders)
                addRow({functionCell, key, QString()});
            else
                addRow({functionCell, key});
        }
        // The description's last key: its masters follow.
        if (!masters.isEmpty() && (!ready || rows->text(0) != description))
            addMasters(masters.value(description));
    }
}

}  // namespace

QString StandardReportOptionsLine(const ReportOptions& options) {
    // Reports of keys and functions, or of functions and keys, show no holder.
    if (options.report == 1 || options.report == 6)
        return {};
    // Each combination is a whole sentence for translators, not two halves joined here, since word
    // order differs between languages.
    if (options.returnedKeys)
        return options.issueDates
                   ? QCoreApplication::translate("StandardReports",
                                                 "Returned keys included; issue dates shown.")
                   : QCoreApplication::translate("StandardReports",
                                                 "Returned keys included; issue dates not shown.");
    return options.issueDates
               ? QCoreApplication::translate("StandardReports",
                                             "Returned keys left out; issue dates shown.")
               : QCoreApplication::translate("StandardReports",
                                             "Returned keys left out; issue dates not shown.");
}

QString StandardReportTitle(int report) {
    return translated(shapeOf(report).title);
}

// Takes columns and captions from the same shape as run() does, so this heading matches the one a
// table report begins with.
RepeatedHeading StandardReportHeading(int report) {
    return {columnsOf(shapeOf(report)), captionsOf(report)};
}

void RunStandardReport(Database& db, const RegionalDates& dates, const ReportOptions& options,
                       ReportSink& sink, const QDate& today) {
    Report(db, dates, options, sink).run(today);
}

// Wraps a text that contains a right-to-left letter, such as Hebrew or Arabic, in the Unicode
// marks U+2068 and U+2069. Without them the dates, hyphens and brackets next to it could change
// places on display. Other texts come back unchanged; a wrapped one is two characters longer and
// no longer equals the stored value, so it is for display and not for lookups.
QString Isolated(const QString& text) {
    for (const QChar c : text) {
        const QChar::Direction direction = c.direction();
        if (direction == QChar::DirR || direction == QChar::DirAL)
            return QChar(0x2068) + text + QChar(0x2069);
    }
    return text;
}

// Trimming removes the joining blank when one part is missing: "" and "Lee" give "Lee". With both
// missing, as for an assignment whose person has no row, the result is empty.
QString PersonName(const QString& first, const QString& last) {
    return Isolated((first + " " + last).trimmed());
}

// The map's keys are codes in lower case, so a caller has to lower the code before looking it up.
// Keys whose functions have no description get no entry at all.
QHash<QString, QStringList> FunctionsByKey(Database& db) {
    QHash<QString, QStringList> functions;
    auto rows = db.openCursor(
        "SELECT KeyID, FunctDesc FROM Functions WHERE coalesce(FunctDesc, '') <> '' ORDER BY "
        "KeyID, " +
        db.caseBlindOrder("FunctDesc") + ", FunctID");
    while (rows->next())
        functions[rows->text(0).toLower()].append(rows->text(1));
    return functions;
}

// Longest by number of characters, not by width on paper. Among codes of equal length the first in
// code order is taken, so the answer does not vary from run to run.
QString LongestKeyCode(Database& db) {
    return db.scalar("SELECT KeyID FROM Keys ORDER BY length(KeyID) DESC, KeyID LIMIT 1")
        .toString();
}

// Returns false and leaves `person` as it was when there is no such record.
bool ReadPerson(Database& db, qint64 peopleId, PersonOnDisplay& person) {
    auto row = db.openCursor("SELECT FirstName, LastName, Comments FROM People WHERE PeopleID = ?",
                             {peopleId});
    if (!row->next())
        return false;
    person = {peopleId, row->text(0), row->text(1), row->text(2)};
    return true;
}

void RunPersonReport(Database& db, const RegionalDates& dates, const PersonOnDisplay& person,
                     ReportSink& sink, const QDate& today) {
    // Differs from PersonName in not trimming: the blank is left out for an empty first name, but
    // blanks typed into the names are kept.
    const QString name =
        Isolated(person.firstName + (person.firstName.isEmpty() ? "" : " ") + person.lastName);
    sink.begin({dates.format(today, "ddddd"),
                QCoreApplication::translate("StandardReports", "Brasswick Report for %1").arg(name),
                QCoreApplication::translate("StandardReports", "Page %d")},
               {});
    // Has no outstanding filter, so a person's returned, lost and stolen keys are all listed.
    // Ordering by assignment before function keeps the rows of one assignment together even when
    // the person had the same key twice, which the loop below needs.
    auto rows = db.openCursor(
        "SELECT pk.PeopKeysID, pk.KeyID, pk.IssuedDate, " + returnedOrMark("pk.") +
            ", f.FunctID, "
            "coalesce(f.FunctDesc, ''), d.DueDate FROM PeoplesKeys pk LEFT JOIN Functions f ON "
            "f.KeyID = pk.KeyID LEFT JOIN DueDates d ON d.PeopKeysID = pk.PeopKeysID WHERE "
            "pk.PeopleID = ? ORDER BY pk.KeyID NULLS FIRST, pk.PeopKeysID, " +
            db.caseBlindOrder("f.FunctDesc") + ", f.FunctID NULLS FIRST",
        {person.peopleId});
    bool ready = rows->next();
    if (ready)
        sink.line(QCoreApplication::translate("StandardReports", "%1's Keys:").arg(name));
    const bool anyKey = ready;
    while (ready) {
        const qint64 assignment = rows->number(0);
        QString line = kIndent + Isolated(rows->text(1));
        if (const QDate issued = rows->date(2); issued.isValid())
            line += kIndent + QCoreApplication::translate("StandardReports", "Issued: %1")
                                  .arg(dates.format(issued, "ddddd"));
        // One of the three is shown at most, in this order: the return date, the mark, the due
        // date. A key that came back therefore does not show when it was due.
        if (const QDate returned = rows->date(3); returned.isValid())
            line += kIndent + QCoreApplication::translate("StandardReports", "Returned: %1")
                                  .arg(dates.format(returned, "ddddd"));
        else if (const QString mark = markIn(*rows, 3); !mark.isEmpty())
            line += kIndent + mark;
        else if (const QDate due = rows->date(6); due.isValid())
            line += kIndent + QCoreApplication::translate("StandardReports", "Due: %1")
                                  .arg(dates.format(due, "ddddd"));
        sink.line(line);
        // Uses up the assignment's rows, the current one first, so the outer loop moves forward
        // each time. A key without functions has one row with a null FunctID, which is passed over
        // without a line.
        for (; ready && rows->number(0) == assignment; ready = rows->next())
            if (!rows->isNull(4))
                sink.line(kIndent2 + rows->text(5));
    }
    // `ready` is false once the loop ends, so whether there were keys had to be noted beforehand.
    if (anyKey)
        sink.line(QString());
    if (!person.comments.isEmpty()) {
        sink.line(QCoreApplication::translate("StandardReports", "%1's Comments:").arg(name));
        sink.line(person.comments);
    }
    sink.end();
}

void RunKeyReport(Database& db, const RegionalDates& dates, const QString& typedKeyId,
                  ReportSink& sink, const QDate& today) {
    // The code as the register spells it, whatever case it was asked for in.
    const QString stored =
        db.scalar("SELECT KeyID FROM Keys WHERE KeyID = ?", {typedKeyId}).toString();
    // A code with no row in Keys is reported as typed, so functions or assignments recorded under
    // it can still be listed.
    const QString keyId = stored.isEmpty() ? typedKeyId : stored;
    sink.begin(
        {dates.format(today, "ddddd"),
         QCoreApplication::translate("StandardReports", "Brasswick Report for %1").arg(keyId),
         QCoreApplication::translate("StandardReports", "Page %d")},
        {});
    auto functions =
        db.openCursor("SELECT coalesce(FunctDesc, '') FROM Functions WHERE KeyID = ? ORDER BY " +
                          db.caseBlindOrder("FunctDesc") + ", FunctID",
                      {keyId});
    // The heading is written when the first row arrives, so a key without functions gets neither
    // heading nor blank line. The two sections after this one hold back their headings in the same
    // way.
    bool anyFunction = false;
    while (functions->next()) {
        if (!anyFunction)
            sink.line(QCoreApplication::translate("StandardReports", "%1's Functions:").arg(keyId));
        anyFunction = true;
        sink.line(kIndent + functions->text(0));
    }
    if (anyFunction)
        sink.line(QString());
    // A master key: what it opens through the keys under it.
    auto through = db.openCursor(OpensThroughMasterQuery(db), {keyId});
    bool anyThrough = false;
    // Description and key go into the text in a single arg() call. In two chained calls, a "%2"
    // typed into a description would be taken as the place for the key code.
    while (through->next()) {
        if (!anyThrough)
            sink.line(QCoreApplication::translate("StandardReports", "%1 Opens as a Master Key:")
                          .arg(keyId));
        anyThrough = true;
        //: what a master key opens, and the key it masters that opens it
        sink.line(kIndent + QCoreApplication::translate("StandardReports", "%1  (through %2)")
                                .arg(through->text(0), through->text(1)));
    }
    if (anyThrough)
        sink.line(QString());
    // All holders past and present, as there is no outstanding filter here. A person who had the
    // key twice gets two lines, in the order of the assignments.
    auto holders = db.openCursor(
        "SELECT p.FirstName, p.LastName, pk.IssuedDate, " + returnedOrMark("pk.") +
            " FROM PeoplesKeys pk "
            "LEFT JOIN People p ON pk.PeopleID = p.PeopleID WHERE pk.KeyID = ? ORDER BY pk.KeyID, "
            "p.LastName NULLS FIRST, p.FirstName NULLS FIRST, pk.PeopKeysID",
        {keyId});
    for (bool first = true; holders->next(); first = false) {
        if (first)
            sink.line(QCoreApplication::translate("StandardReports", "%1's Owners:").arg(keyId));
        // A key issued and still out ends in " - " with nothing after it; a return date or a mark
        // fills that place. Without an issue date the hyphen goes too, and whatever follows stands
        // directly after the name.
        QString line = kIndent + PersonName(holders->text(0), holders->text(1)) + "  ";
        if (const QDate issued = holders->date(2); issued.isValid())
            line += dates.format(issued, "short date") + " - ";
        if (const QDate returned = holders->date(3); returned.isValid())
            line += dates.format(returned, "short date");
        else
            line += markIn(*holders, 3);
        sink.line(line);
    }
    sink.end();
}

}  // namespace bw

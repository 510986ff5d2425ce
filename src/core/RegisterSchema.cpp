#include "RegisterSchema.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Database.h"
#include "HistorySchema.h"
#include "ServerRegister.h"
#include "SqliteLayer.h"

namespace bw {

namespace {

// Key codes are compared without regard to case everywhere, as users expect;
// NOCASE keeps the file readable by any SQLite tool.
const char* const kSchema[] = {
    "CREATE TABLE People (PeopleID INTEGER PRIMARY KEY, LastName TEXT(40) COLLATE NOCASE, "
    "FirstName TEXT(40) COLLATE NOCASE, Comments TEXT)",
    "CREATE INDEX PeopleName ON People (LastName, FirstName)",
    "CREATE TABLE Keys (KeyID TEXT(10) COLLATE NOCASE NOT NULL PRIMARY KEY)",
    "CREATE TABLE Functions (FunctID INTEGER PRIMARY KEY, KeyID TEXT(10) COLLATE NOCASE, "
    "FunctDesc TEXT(75))",
    "CREATE INDEX KeyID ON Functions (KeyID)",
    "CREATE INDEX FunctionsDesc ON Functions (FunctDesc)",
    "CREATE TABLE PeoplesKeys (PeopKeysID INTEGER PRIMARY KEY, PeopleID INTEGER, "
    "KeyID TEXT(10) COLLATE NOCASE, IssuedDate DATE, ReturnedDate DATE)",
    "CREATE INDEX PeoplesKeysPerson ON PeoplesKeys (PeopleID, KeyID)",
    "CREATE INDEX PeoplesKeysKey ON PeoplesKeys (KeyID)",
    "CREATE TABLE Settings (NextPeopleID INTEGER NOT NULL, NextFunctID INTEGER NOT NULL, "
    "NextPeopKeysID INTEGER NOT NULL)",
};

// A column of Settings that holds the next free ID, with the table and field whose IDs it must
// stay above.
struct Counter {
    const char* name;
    const char* table;
    const char* idField;
};

const Counter kCounters[] = {
    {"NextPeopleID", "People", "PeopleID"},
    {"NextFunctID", "Functions", "FunctID"},
    {"NextPeopKeysID", "PeoplesKeys", "PeopKeysID"},
};

// The first column of every row as text; further columns are ignored.
QStringList rows(Connection& conn, const QString& sql) {
    QStringList values;
    Statement select(conn, sql);
    while (select.step())
        values.append(select.column(0).toString());
    return values;
}

// The first column of the first row as a number, and 0 when the query returns no row.
qint64 number(Connection& conn, const QString& sql) {
    Statement select(conn, sql);
    return select.step() ? select.column(0).toLongLong() : 0;
}

}  // namespace

// Only the tables without which a file is no register. The later ones are left out because
// addExtraTables can supply them, so a file that lacks them is still accepted.
QStringList registerTables() {
    return {"People", "Keys", "Functions", "PeoplesKeys", "Settings"};
}

QStringList registerCounters() {
    QStringList names;
    for (const Counter& c : kCounters)
        names.append(c.name);
    return names;
}

// Names are compared without regard to case, as SQLite treats them, and reported in the spelling
// of registerTables.
QStringList missingRegisterTables(Connection& conn) {
    const QStringList present = conn.tableNames();
    QStringList missing;
    for (const QString& table : registerTables())
        if (!present.contains(table, Qt::CaseInsensitive))
            missing.append(table);
    return missing;
}

// The schema is "main" for the file or "temp" for the session, and goes into the statement
// unquoted, as in the functions below. IF NOT EXISTS lets the statement run again without harm.
// The assignment's ID is the primary key, so an assignment has at most one row.
QString lostKeysTableSql(const QString& schema) {
    return QString(
               "CREATE TABLE IF NOT EXISTS %1.LostKeys (PeopKeysID INTEGER PRIMARY KEY, "
               "Kind TEXT NOT NULL, LostDate DATE, Note TEXT)")
        .arg(schema);
}

// DueDate may not be null, so an assignment with no due date has no row here rather than an empty
// one.
QString dueDatesTableSql(const QString& schema) {
    return QString(
               "CREATE TABLE IF NOT EXISTS %1.DueDates (PeopKeysID INTEGER PRIMARY KEY, "
               "DueDate DATE NOT NULL)")
        .arg(schema);
}

// One address for a person at most, and a person without one has no row.
QString contactsTableSql(const QString& schema) {
    return QString(
               "CREATE TABLE IF NOT EXISTS %1.Contacts (PeopleID INTEGER PRIMARY KEY, "
               "Email TEXT NOT NULL)")
        .arg(schema);
}

QString noticesTableSql(const QString& schema) {
    return QString(
               "CREATE TABLE IF NOT EXISTS %1.Notices (NoticeID INTEGER PRIMARY KEY, "
               "PeopleID INTEGER NOT NULL, SentDate DATE NOT NULL, Via TEXT NOT NULL, SentTo TEXT, "
               "KeyIDs TEXT NOT NULL)")
        .arg(schema);
}

QString auditsTableSql(const QString& schema) {
    return QString(
               "CREATE TABLE IF NOT EXISTS %1.Audits (AuditID INTEGER PRIMARY KEY, Name TEXT NOT "
               "NULL, StartedDate DATE NOT NULL, LastPeopKeysID INTEGER NOT NULL, ClosedDate DATE)")
        .arg(schema);
}

// An audit holds one finding for each pair of assignment and key, and "a1" and "A1" count as the
// same key. No single column identifies a row, which is why kCopiedTables orders this table by
// rowid.
QString auditChecksTableSql(const QString& schema) {
    return QString(
               "CREATE TABLE IF NOT EXISTS %1.AuditChecks (AuditID INTEGER NOT NULL, PeopKeysID "
               "INTEGER NOT NULL, KeyID TEXT NOT NULL COLLATE NOCASE, Finding TEXT NOT NULL, "
               "CheckedDate "
               "DATE NOT NULL, CheckedBy TEXT, PRIMARY KEY (AuditID, PeopKeysID, KeyID))")
        .arg(schema);
}

// The database itself enforces the range: 9999 copies are accepted, 10000 makes the insert fail.
QString keyCopiesTableSql(const QString& schema) {
    return QString(
               "CREATE TABLE IF NOT EXISTS %1.KeyCopies (KeyID TEXT NOT NULL PRIMARY KEY COLLATE "
               "NOCASE, Copies INTEGER NOT NULL CHECK (Copies BETWEEN 0 AND 9999))")
        .arg(schema);
}

// The pair is the key, so a key may have several masters and a master several keys, but no pair
// can be entered twice.
QString masterKeysTableSql(const QString& schema) {
    // The second key finds a key's masters, which Find Key by Function climbs.
    return QString(
               "CREATE TABLE IF NOT EXISTS %1.MasterKeys (MasterKeyID TEXT NOT NULL COLLATE "
               "NOCASE, KeyID TEXT NOT NULL COLLATE NOCASE, PRIMARY KEY (MasterKeyID, KeyID), "
               "UNIQUE (KeyID, MasterKeyID))")
        .arg(schema);
}

// CopyNo is text, so "007" keeps its zeros. It is not unique: the table itself does not stop two
// assignments from carrying the same number.
QString copyNumbersTableSql(const QString& schema) {
    return QString(
               "CREATE TABLE IF NOT EXISTS %1.CopyNumbers (PeopKeysID INTEGER PRIMARY KEY, "
               "CopyNo TEXT NOT NULL COLLATE NOCASE)")
        .arg(schema);
}

QString preferencesTableSql(const QString& schema) {
    return QString(
               "CREATE TABLE IF NOT EXISTS %1.Preferences (Name TEXT NOT NULL PRIMARY KEY "
               "COLLATE NOCASE, Value TEXT)")
        .arg(schema);
}

namespace {

// The statement is kept as a function, so that the same table can be made in the file or for the
// session.
struct ExtraTable {
    const char* name;
    QString (*sql)(const QString& schema);
};

// Tables that a file may lack. One added here is made in new registers and completed in older
// ones, but it must also be listed in kCopiedTables to be copied and compared.
const ExtraTable kExtraTables[] = {
    {"LostKeys", lostKeysTableSql},       {"Preferences", preferencesTableSql},
    {"DueDates", dueDatesTableSql},       {"Contacts", contactsTableSql},
    {"Notices", noticesTableSql},         {"Audits", auditsTableSql},
    {"AuditChecks", auditChecksTableSql}, {"KeyCopies", keyCopiesTableSql},
    {"MasterKeys", masterKeysTableSql},   {"CopyNumbers", copyNumbersTableSql}};

}  // namespace

namespace {

// The history's tables and every one of its triggers are there.
bool historyComplete(Connection& conn) {
    if (!hasFileHistory(conn))
        return false;
    // The underscore is escaped because LIKE takes a bare one for any character. Counting the
    // triggers catches a history whose tables exist but whose triggers are only partly there.
    return number(conn,
                  "SELECT count(*) FROM main.sqlite_master WHERE type = 'trigger' AND name LIKE "
                  "'History\\_%' ESCAPE '\\'") >= fileHistoryTriggersSql().size();
}

}  // namespace

// Makes sure that queries find every extra table, whatever the state of the file. Each table is
// created in a transaction of its own, so one that fails does not undo those before it.
void addExtraTables(Connection& conn, bool writable) {
    for (const ExtraTable& table : kExtraTables) {
        if (number(conn, QString("SELECT count(*) FROM main.sqlite_master WHERE type = 'table' "
                                 "AND name = '%1' COLLATE NOCASE")
                             .arg(table.name)) > 0)
            continue;
        if (writable) {
            try {
                conn.inTransaction([&] { conn.run(table.sql("main")); });
                // Going on to the temp table here would hide the new one: SQLite looks up a bare
                // table name in temp before main.
                continue;
            } catch (const DbError&) {
                // Another copy holds the register: the session makes do without.
            }
        }
        // Reached when the file is not writable or the creation failed. The table lasts as long as
        // this connection, and what is written to it never reaches the file.
        conn.run(table.sql("temp"));
    }
    if (writable && !historyComplete(conn)) {
        try {
            conn.inTransaction([&] { addFileHistory(conn); });
        } catch (const DbError&) {
            // Another copy holds the register: it adds the history itself.
        }
    }
}

// Turns a table that exists only for the session into one the file keeps. A connection to anything
// but a file is left alone, and a name that is not an extra table throws ItemNotFound.
void keepExtraTable(Connection& conn, const QString& table) {
    for (const ExtraTable& extra : kExtraTables) {
        if (table.compare(extra.name, Qt::CaseInsensitive) != 0)
            continue;
        // Only a register file has tables for the session.
        if (auto* file = dynamic_cast<SqliteConnection*>(&conn)) {
            // The temp table has to go, or bare names would still reach it instead of the one in
            // the file. Rows it holds are not carried over.
            file->run(QString("DROP TABLE IF EXISTS temp.%1").arg(extra.name));
            file->run(extra.sql("main"));
        }
        return;
    }
    throw DbError(DbErr::ItemNotFound, QString("'%1' is not a table of the register.").arg(table));
}

namespace {

// The tables a register copy carries, and the key that orders each one's rows.
struct CopiedTable {
    // The key is a column's name, or "rowid" for SQLite's own row number where no single column
    // identifies a row.
    const char* name;
    const char* key;
};

// The basic tables, the extra tables and the history. A table missing from this list is silently
// left out of copies and comparisons.
const CopiedTable kCopiedTables[] = {
    {"People", "PeopleID"},        {"Keys", "KeyID"},          {"Functions", "FunctID"},
    {"PeoplesKeys", "PeopKeysID"}, {"Settings", "rowid"},      {"LostKeys", "PeopKeysID"},
    {"Preferences", "Name"},       {"DueDates", "PeopKeysID"}, {"Contacts", "PeopleID"},
    {"Notices", "NoticeID"},       {"Audits", "AuditID"},      {"AuditChecks", "rowid"},
    {"KeyCopies", "KeyID"},        {"MasterKeys", "rowid"},    {"CopyNumbers", "PeopKeysID"},
    {"History", "HistoryID"},
};

// Columns are named rather than fetched with *, so two registers give their values in the same
// order even if their tables were laid out differently. The order is inserted as given; a caller
// that passes a column's name quotes it first.
QString selectAll(const QStringList& columns, const QString& table, const QString& order) {
    QStringList quoted;
    for (const QString& column : columns)
        quoted.append(QuoteIdentifier(column));
    return QString("SELECT %1 FROM %2 ORDER BY %3")
        .arg(quoted.join(", "), QuoteIdentifier(table), order);
}

}  // namespace

// Expects the tables to exist in the target already. A table the source lacks is skipped, which
// leaves the target's own as it was.
void copyRegisterRows(Connection& from, Connection& to) {
    const QStringList present = from.tableNames();
    for (const CopiedTable& table : kCopiedTables) {
        if (!present.contains(table.name, Qt::CaseInsensitive))
            continue;
        QStringList columns, types;
        from.tableColumns(table.name, columns, types);
        // The order rows were added in, so the copy keeps it.
        Statement select(from, selectAll(columns, table.name, "rowid"));
        // insertRows draws the rows one at a time through this function until it returns false, so
        // a large table is never held in memory here.
        to.insertRows(table.name, columns, [&](Params& values) {
            if (!select.step())
                return false;
            values = select.row(types);
            return true;
        });
    }
}

// An empty list means the registers hold the same rows. Each table adds one difference at most,
// because its comparison stops at the first.
QStringList compareRegisterRows(Connection& a, Connection& b) {
    QStringList differences;
    const QStringList inA = a.tableNames();
    const QStringList inB = b.tableNames();
    for (const CopiedTable& table : kCopiedTables) {
        const bool hasA = inA.contains(table.name, Qt::CaseInsensitive);
        const bool hasB = inB.contains(table.name, Qt::CaseInsensitive);
        // A file from before a table is the same as one whose table is empty.
        if (hasA != hasB) {
            // Only the side that has the table is asked; the other may not be queried for it. One
            // row or more there counts as a difference.
            Connection& holder = hasA ? a : b;
            Statement rows(holder, "SELECT count(*) FROM " + QuoteIdentifier(table.name));
            if (rows.step() && rows.column(0).toLongLong() != 0)
                differences.append(
                    QCoreApplication::translate("RegisterSchema", "%1: the row counts differ")
                        .arg(table.name));
            continue;
        }
        if (!hasA)
            continue;
        QStringList columns, types;
        a.tableColumns(table.name, columns, types);
        const QString order = QString(table.key) == "rowid" ? "rowid" : QuoteIdentifier(table.key);
        // Both sides are read in the order of the key, so the order in which rows were added does
        // not matter for tables that have one.
        Statement rowsA(a, selectAll(columns, table.name, order));
        Statement rowsB(b, selectAll(columns, table.name, order));
        qint64 count = 0;
        // Steps through both tables side by side. With IDs 1, 2, 3 against 1, 3 the second rows
        // differ and "row 2 differs" is reported; with 1, 2, 3 against 1, 2 the third step finds
        // one side at its end, and the row counts differ.
        for (;;) {
            const bool moreA = rowsA.step();
            const bool moreB = rowsB.step();
            if (!moreA && !moreB)
                break;
            ++count;
            if (moreA != moreB) {
                differences.append(
                    QCoreApplication::translate("RegisterSchema", "%1: the row counts differ")
                        .arg(table.name));
                break;
            }
            // The types read from the first register serve both sides, so that equal values are
            // converted alike.
            if (rowsA.row(types) != rowsB.row(types)) {
                differences.append(
                    QCoreApplication::translate("RegisterSchema", "%1: row %2 differs")
                        .arg(table.name)
                        .arg(count));
                break;
            }
        }
    }
    return differences;
}

// Leaves Settings without its row and the history without its triggers: createRegister adds both
// afterwards. The basic tables are made without IF NOT EXISTS, so this fails on a database that
// already has them.
void createRegisterSchema(Connection& conn) {
    for (const char* statement : kSchema)
        conn.run(statement);
    for (const ExtraTable& table : kExtraTables)
        conn.run(table.sql("main"));
    for (const QString& statement : fileHistoryTablesSql())
        conn.run(statement);
}

// Builds the file beside its final place, fills it in one transaction and renames it. A file
// already at that path is refused, never overwritten.
void CreateNewFile(const QString& path, const std::function<void(Connection&)>& fill) {
    const QFileInfo info(path);
    if (!info.dir().exists())
        throw DbError(DbErr::PathNotFound, QCoreApplication::translate(
                                               "RegisterSchema", "The folder '%1' does not exist.")
                                               .arg(info.absolutePath()));
    if (info.exists())
        throw DbError(DbErr::Other,
                      QCoreApplication::translate("RegisterSchema",
                                                  "'%1' already exists; it has not been changed.")
                          .arg(path));
    const QString building = path + ".new";
    // Clears away what an interrupted attempt may have left; otherwise its tables would be opened
    // and filled again.
    QFile::remove(building);
    try {
        // The connection's scope ends with the try block, so it is gone before the file is renamed
        // or, after an error, removed.
        SqliteConnection conn(
            building, OpenSqliteFile(building, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE), -1);
        conn.inTransaction([&] { fill(conn); });
    } catch (...) {
        // Whatever fails, be it opening, filling or committing, the unfinished file is removed and
        // the caller gets the original error.
        QFile::remove(building);
        throw;
    }
    // The finished file appears under its name in one step, never half-built.
    if (!QFile::rename(building, path)) {
        // QFile::rename does not replace an existing file, so one that took the name in the
        // meantime stays as it is and the new one is discarded.
        QFile::remove(building);
        throw DbError(
            DbErr::Other,
            QCoreApplication::translate("RegisterSchema", "Could not create '%1'.").arg(path));
    }
}

void CreateFileFromScript(const QString& path, const QString& script) {
    CreateNewFile(path, [&](Connection& conn) { conn.runScript(script); });
}

void createRegister(const QString& path) {
    CreateNewFile(path, [](Connection& conn) {
        // The tables must come first, then the one row of Settings. Its three counters start at 1,
        // the first ID to be given out in each table.
        createRegisterSchema(conn);
        conn.run("INSERT INTO Settings VALUES (1, 1, 1)");
        addFileHistory(conn);
    });
}

namespace {

// What a sound register never holds: counters at or below an ID in use, rows
// that point at nothing, and values beyond what the windows let anyone type.
QStringList registerFindings(Connection& conn, bool file) {
    // The file flag is true for an SQLite file and switches on the rules that make no sense on a
    // server.
    QStringList findings;
    const QStringList missing = missingRegisterTables(conn);
    if (!missing.isEmpty())
        return {QCoreApplication::translate("RegisterSchema",
                                            "Not a Brasswick register: missing table %1")
                    .arg(missing.join(", "))};

    // Without exactly one row there is no single next ID to rely on.
    const qint64 settingsRows = number(conn, "SELECT count(*) FROM Settings");
    if (settingsRows != 1)
        findings.append(
            QCoreApplication::translate("RegisterSchema", "Settings holds %1 rows instead of one.")
                .arg(settingsRows));
    for (const Counter& c : kCounters) {
        // Should Settings hold several rows, the lowest counter is the one tested.
        const qint64 next = number(conn, QString("SELECT min(%1) FROM Settings").arg(c.name));
        const qint64 highest =
            number(conn, QString("SELECT max(%1) FROM %2").arg(c.idField, c.table));
        // The next ID must lie above the highest in use: with 12 as the highest, 13 passes, while
        // 12 is reported because it would be given out twice. With no row in Settings there is no
        // counter to compare, and the finding above already says so.
        if (settingsRows >= 1 && next <= highest)
            findings.append(QCoreApplication::translate("RegisterSchema",
                                                        "Counter %1 is %2 but %3 already uses %4.")
                                .arg(c.name)
                                .arg(next)
                                .arg(c.table)
                                .arg(highest));
    }

    // The query returns the IDs of the offending rows in its first column; the finding takes their
    // number as %1 and the IDs as %2.
    struct Rule {
        const char* finding;
        const char* query;
        bool fileOnly;
    };
    const Rule rules[] = {
        {QT_TRANSLATE_NOOP("RegisterSchema", "%1 assignment of a person who does not exist: %2"),
         "SELECT PeopKeysID FROM PeoplesKeys WHERE PeopleID NOT IN (SELECT PeopleID FROM "
         "People)",
         false},
        {QT_TRANSLATE_NOOP("RegisterSchema", "%1 assignment of a key that does not exist: %2"),
         "SELECT PeopKeysID FROM PeoplesKeys WHERE KeyID NOT IN (SELECT KeyID FROM Keys)", false},
        {QT_TRANSLATE_NOOP("RegisterSchema", "%1 function of a key that does not exist: %2"),
         "SELECT FunctID FROM Functions WHERE KeyID NOT IN (SELECT KeyID FROM Keys)", false},
        {QT_TRANSLATE_NOOP("RegisterSchema",
                           "%1 key code that is empty, too long or holds a double quote: %2"),
         "SELECT KeyID FROM Keys WHERE trim(KeyID) = '' OR length(KeyID) > 10 OR "
         "KeyID LIKE '%\"%'",
         false},
        {QT_TRANSLATE_NOOP("RegisterSchema",
                           "%1 person without a name or with a name over 40 characters: %2"),
         "SELECT PeopleID FROM People WHERE (coalesce(LastName, '') = '' AND "
         "coalesce(FirstName, '') = '') OR length(LastName) > 40 OR length(FirstName) > 40",
         false},
        {QT_TRANSLATE_NOOP("RegisterSchema", "%1 function description over 75 characters: %2"),
         "SELECT FunctID FROM Functions WHERE length(FunctDesc) > 75", false},
        // A server keeps dates as dates; a file can hold any text.
        {QT_TRANSLATE_NOOP("RegisterSchema", "%1 assignment with a date that is not a date: %2"),
         "SELECT PeopKeysID FROM PeoplesKeys WHERE (IssuedDate IS NOT NULL AND "
         "date(IssuedDate) IS NULL) OR (ReturnedDate IS NOT NULL AND date(ReturnedDate) IS "
         "NULL)",
         true},
    };
    for (const Rule& rule : rules) {
        if (rule.fileOnly && !file)
            continue;
        const QStringList ids = rows(conn, rule.query);
        if (ids.isEmpty())
            continue;
        // Names ten IDs at most: for 12 offenders the message gives the number 12, the first ten
        // IDs and ", ...". Both texts are filled in by one call, so a key code that contains "%1"
        // is not taken for a placeholder.
        QStringList shown = ids.mid(0, 10);
        findings.append(QCoreApplication::translate("RegisterSchema", rule.finding)
                            .arg(QString::number(ids.size()),
                                 shown.join(", ") + (ids.size() > 10 ? ", ..." : "")));
    }
    return findings;
}

QStringList checkServerRegister(const QString& conninfo, QString* checked) {
    QStringList findings;
    try {
        const std::shared_ptr<Database> db = Database::openServer(conninfo);
        // Set only after the connection is made; if that fails, the value checkRegister put there
        // remains.
        if (checked)
            *checked = db->path();
        Connection& conn = *db->connection();
        // All queries run inside one consistent read, since counters and rows read at different
        // moments could seem to disagree.
        conn.readConsistently([&] { findings = registerFindings(conn, false); });
    } catch (const DbError& e) {
        // Waited for like a lock: the server may be back in a moment.
        if (e.isLockConflict() || e.isConnectionLost())
            throw;
        // Any other database error becomes a finding, so the caller sees it in the list and not as
        // an exception.
        findings.append(e.text());
    }
    return findings;
}

}  // namespace

// Returns what is wrong with a register, or an empty list. Trouble that may pass, a lock or a lost
// server connection, is thrown instead, so that the caller can try again. The optional checked
// receives the name of what was examined.
QStringList checkRegister(const QString& path, int waitMilliseconds, QString* checked) {
    if (checked)
        *checked = path;
    if (const std::optional<QString> server = ServerOf(path))
        return checkServerRegister(*server, checked);
    if (!QFileInfo::exists(path))
        return {
            QCoreApplication::translate("RegisterSchema", "Could not find file '%1'.").arg(path)};
    // Read and write, as any SQLite client opens it, so that a journal left by
    // a crash is rolled back first; only a file that cannot be written is read
    // as it stands.
    const bool writable =
        QFileInfo(path).isWritable() && QFileInfo(QFileInfo(path).absolutePath()).isWritable();
    sqlite3* db = nullptr;
    try {
        // SQLITE_OPEN_CREATE is not passed, so a check never leaves an empty file behind if the
        // register vanishes in the meantime.
        db = OpenSqliteFile(path, writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY);
    } catch (const DbError& error) {
        return {error.text()};
    }
    SqliteConnection conn(path, db, -1);
    // How long SQLite keeps trying while another copy holds a lock before the query fails and the
    // lock conflict is thrown below.
    conn.setBusyTimeout(waitMilliseconds);
    if (!writable && QFileInfo::exists(path + "-journal"))
        return {QCoreApplication::translate(
            "RegisterSchema",
            "A journal left by an interrupted write lies beside the register; it needs "
            "recovery by a program that may write to it (open it once with Brasswick).")};

    QStringList findings;
    try {
        // One read transaction: the counters and the rows are compared as they
        // stood at one moment, however other copies write meanwhile.
        conn.run("BEGIN");
        // BEGIN alone takes no lock in SQLite; this first read does, and fixes the state that the
        // queries after it see.
        const QStringList integrity = rows(conn, "PRAGMA integrity_check");
        // SQLite answers with the single row "ok" when it finds nothing; anything else is a list
        // of problems, one to a row.
        if (integrity != QStringList{"ok"}) {
            for (const QString& line : integrity)
                //: %1 is SQLite's own account of the damage
                findings.append(
                    QCoreApplication::translate("RegisterSchema", "Damaged: %1").arg(line));
            // The rules are not tried on a damaged file, as their queries could fail or give
            // misleading results.
            return findings;
        }
        findings = registerFindings(conn, true);
    } catch (const DbError& e) {
        // Another copy's lock says nothing of the register: the caller waits.
        if (e.isLockConflict())
            throw;
        findings.append(e.text());
    }
    return findings;
}

}  // namespace bw

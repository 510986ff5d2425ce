/*
 * Builds the SQL by which a register records its own changes: triggers write a History row for
 * each audited row inserted, changed or deleted, and others refuse changes to closed audits. One
 * list, kAudited, says what to record, and a Dialect supplies the wording in which SQLite and
 * PostgreSQL differ. On a file the tables come first, then their triggers; on a server the
 * triggers call functions, which must exist before them. WithoutHistory lifts the triggers around
 * a piece of work and restores them in the same transaction.
 */
#include "HistorySchema.h"

#include <pwd.h>
#include <unistd.h>

#include <QSysInfo>

#include "EngineSide.h"
#include "SqliteLayer.h"

namespace bw {

namespace {

// What each table's history says. In the expressions, {row} stands for the
// row (OLD or NEW) and {schema} for what names the register's tables; an
// update's action may use both rows.
struct Audited {
    const char* table;
    const char* subject;
    // These are both the values saved in ValuesBefore and ValuesAfter and the columns an update is
    // checked for: a change to a column left out here is not recorded.
    QStringList columns;
    const char* person;  // the person the row is about; nullptr for none
    const char* key;     // the key the row is about; nullptr for none
    // An SQL expression, hence the inner quotes in the list. It is used as it stands: {row} and
    // {schema} are not filled in here or in `updated`.
    const char* inserted;
    const char* updated;
};

// For tables that hold only the assignment's PeopKeysID. The lookup runs as the trigger fires, so
// once the assignment itself is gone it gives NULL and the history row names no person.
const char* const kHeldBy =
    "(SELECT PeopleID FROM {schema}PeoplesKeys WHERE PeopKeysID = {row}.PeopKeysID)";
const char* const kHeldKey =
    "(SELECT KeyID FROM {schema}PeoplesKeys WHERE PeopKeysID = {row}.PeopKeysID)";

// Triggers, server functions and WithoutHistory all loop over this list. Where an update's action
// is a CASE, only the first closing step has its own word: filling an empty ReturnedDate gives
// 'returned', while correcting or clearing one gives 'changed'.
const Audited kAudited[] = {
    {"People",
     "person",
     {"PeopleID", "LastName", "FirstName", "Comments"},
     "{row}.PeopleID",
     nullptr,
     "'added'",
     "'changed'"},
    {"Keys", "key", {"KeyID"}, nullptr, "{row}.KeyID", "'added'", "'changed'"},
    {"Functions",
     "function",
     {"FunctID", "KeyID", "FunctDesc"},
     nullptr,
     "{row}.KeyID",
     "'added'",
     "'changed'"},
    {"PeoplesKeys",
     "assignment",
     {"PeopKeysID", "PeopleID", "KeyID", "IssuedDate", "ReturnedDate"},
     "{row}.PeopleID",
     "{row}.KeyID",
     "'issued'",
     "CASE WHEN OLD.ReturnedDate IS NULL AND NEW.ReturnedDate IS NOT NULL THEN 'returned' "
     "ELSE 'changed' END"},
    {"LostKeys",
     "lost mark",
     {"PeopKeysID", "Kind", "LostDate", "Note"},
     kHeldBy,
     kHeldKey,
     "'marked ' || lower(NEW.Kind)",
     "'changed'"},
    {"Preferences", "preference", {"Name", "Value"}, nullptr, nullptr, "'set'", "'changed'"},
    {"DueDates", "due date", {"PeopKeysID", "DueDate"}, kHeldBy, kHeldKey, "'set'", "'changed'"},
    {"Contacts",
     "e-mail address",
     {"PeopleID", "Email"},
     "{row}.PeopleID",
     nullptr,
     "'set'",
     "'changed'"},
    {"Notices",
     "reminder",
     {"NoticeID", "PeopleID", "SentDate", "Via", "SentTo", "KeyIDs"},
     "{row}.PeopleID",
     nullptr,
     "'sent'",
     "'changed'"},
    {"Audits",
     "audit",
     {"AuditID", "Name", "StartedDate", "LastPeopKeysID", "ClosedDate"},
     nullptr,
     nullptr,
     "'started'",
     "CASE WHEN OLD.ClosedDate IS NULL AND NEW.ClosedDate IS NOT NULL THEN 'closed' ELSE "
     "'changed' END"},
    {"AuditChecks",
     "audit check",
     {"AuditID", "PeopKeysID", "KeyID", "Finding", "CheckedDate", "CheckedBy"},
     kHeldBy,
     "{row}.KeyID",
     "'checked'",
     "'changed'"},
    {"KeyCopies", "copy count", {"KeyID", "Copies"}, nullptr, "{row}.KeyID", "'set'", "'changed'"},
    {"CopyNumbers",
     "copy number",
     {"PeopKeysID", "CopyNo"},
     kHeldBy,
     kHeldKey,
     "'set'",
     "'changed'"},
    {"MasterKeys",
     "master key",
     {"MasterKeyID", "KeyID"},
     nullptr,
     "{row}.MasterKeyID",
     "'added'",
     "'changed'"},
    {"Settings",
     "counter",
     {"NextPeopleID", "NextFunctID", "NextPeopKeysID"},
     nullptr,
     nullptr,
     "'added'",
     "'changed'"},
};

// The SQL each engine writes differently.
struct Dialect {
    QString now;
    QString who;
    QString desk;
    QString (*differs)(const QString& column);
    // What goes before a table's name: nothing on a file; on a server the
    // register's schema, so that the owner's functions reach the register's
    // tables and never a caller's own.
    QString schema;
};

// With kHeldBy, row NEW and an empty schema this gives (SELECT PeopleID FROM PeoplesKeys WHERE
// PeopKeysID = NEW.PeopKeysID). A null expression becomes the SQL word NULL, so the INSERT keeps
// its full list of columns.
QString onRow(const Dialect& dialect, const char* expression, const char* row) {
    return expression ? QString(expression)
                            .replace("{row}", QString(row))
                            .replace("{schema}", dialect.schema)
                      : QString("NULL");
}

QString fileValues(const Audited& table, const char* row) {
    QStringList pairs;
    for (const QString& column : table.columns)
        pairs << "'" + column + "', " + row + "." + column;
    return "json_object(" + pairs.join(", ") + ")";
}

// The quoted names keep their capitals in the JSON, although PostgreSQL folds the unquoted
// NEW.LastName to lower case, so both engines write the same names.
QString serverValues(const Audited& table, const char* row) {
    QStringList pairs;
    for (const QString& column : table.columns)
        pairs << "'" + column + "', " + row + "." + column;
    return "json_build_object(" + pairs.join(", ") + ")::text";
}

const Dialect kFile{
    "strftime('%Y-%m-%dT%H:%M:%fZ', 'now')",
    // The program names itself in HistoryDesk for the length of each of its
    // write transactions; any other writer finds the row empty.
    "coalesce((SELECT Who FROM HistoryDesk), '(by hand)')",
    "(SELECT Desk FROM HistoryDesk)",
    // Text compares without regard to case in its columns; a change of case
    // is a change all the same.
    [](const QString& column) {
        // IS NOT treats NULL as a value: NULL to 'x' is a change, where <> would give NULL and the
        // trigger would not fire. The explicit COLLATE outranks the column's own, so 'ab1' to
        // 'AB1' is recorded.
        return "OLD." + column + " IS NOT (NEW." + column + " COLLATE BINARY)";
    },
    "",
};

// clock_timestamp() gives the moment of each change, where now() would stay at the transaction's
// start. session_user is the login; inside a function running with its owner's rights,
// current_user would name the owner. The desk is the session's setting if not empty, then the
// client's address, which is NULL over a local socket, then the application's name.
Dialect serverDialect(const QString& schema) {
    return {
        "to_char(clock_timestamp() AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"')",
        "session_user",
        "coalesce(nullif(current_setting('brasswick.desk', true), ''), "
        "host(inet_client_addr()), nullif(current_setting('application_name'), ''))",
        [](const QString& column) {
            // The casts make a citext column compare by exact letters, and NULL counts as a value,
            // as on the file.
            return "OLD." + column + "::text IS DISTINCT FROM NEW." + column + "::text";
        },
        schema + ".",
    };
}

QString insertHistory(const Dialect& dialect, const Audited& table, const QString& action,
                      const char* row, const QString& before, const QString& after) {
    // All ten values go in with one arg call, so a marker inside an inserted value is not filled
    // in by mistake. `row` decides whose person and key are named; a delete must pass OLD, having
    // no NEW.
    return QString(
               "INSERT INTO %1History (ChangedAt, ChangedBy, Desk, Subject, Action, PeopleID, "
               "KeyID, ValuesBefore, ValuesAfter) VALUES (%2, %3, %4, '%5', %6, %7, %8, %9, %10)")
        .arg(dialect.schema, dialect.now, dialect.who, dialect.desk, table.subject, action,
             onRow(dialect, table.person, row), onRow(dialect, table.key, row), before, after);
}

// One differing column is enough. An update that writes back the same values meets no part of this
// and leaves no history row.
QString changedCondition(const Dialect& dialect, const Audited& table) {
    QStringList changes;
    for (const QString& column : table.columns)
        changes << dialect.differs(column);
    return changes.join(" OR ");
}

QString triggerName(const Audited& table, const char* when) {
    return QString("History_%1_%2").arg(table.table, when);
}

}  // namespace

QStringList fileHistoryTablesSql() {
    const QString history =
        "CREATE TABLE IF NOT EXISTS History (HistoryID INTEGER PRIMARY KEY AUTOINCREMENT, "
        "ChangedAt TEXT NOT NULL, ChangedBy TEXT, Desk TEXT, Subject TEXT NOT NULL, "
        "Action TEXT NOT NULL, PeopleID INTEGER, KeyID TEXT COLLATE NOCASE, ValuesBefore TEXT, "
        "ValuesAfter TEXT)";
    // These can run again on a register that already has them. HistoryDesk gets its one row, of
    // NULLs, only while it is empty; the triggers read Who and Desk there, and write '(by hand)'
    // while Who is NULL.
    return {
        history,
        "CREATE INDEX IF NOT EXISTS HistoryPerson ON History (PeopleID, HistoryID)",
        "CREATE INDEX IF NOT EXISTS HistoryKey ON History (KeyID, HistoryID)",
        "CREATE TABLE IF NOT EXISTS HistoryDesk (Who TEXT, Desk TEXT)",
        "INSERT INTO HistoryDesk SELECT NULL, NULL WHERE NOT EXISTS (SELECT 1 FROM HistoryDesk)",
    };
}

QStringList fileHistoryTriggersSql() {
    QStringList sql;
    for (const Audited& table : kAudited) {
        sql << QString("CREATE TRIGGER IF NOT EXISTS %1 AFTER INSERT ON %2 BEGIN %3; END")
                   .arg(triggerName(table, "Insert"), table.table,
                        insertHistory(kFile, table, table.inserted, "NEW", "NULL",
                                      fileValues(table, "NEW")));
        // Person and key come from NEW: an assignment moved from person 3 to person 5 is filed
        // under 5, and 3 appears only in ValuesBefore.
        sql << QString("CREATE TRIGGER IF NOT EXISTS %1 AFTER UPDATE ON %2 WHEN %3 BEGIN %4; END")
                   .arg(triggerName(table, "Update"), table.table, changedCondition(kFile, table),
                        insertHistory(kFile, table, table.updated, "NEW", fileValues(table, "OLD"),
                                      fileValues(table, "NEW")));
        sql << QString("CREATE TRIGGER IF NOT EXISTS %1 AFTER DELETE ON %2 BEGIN %3; END")
                   .arg(triggerName(table, "Delete"), table.table,
                        insertHistory(kFile, table, "'deleted'", "OLD", fileValues(table, "OLD"),
                                      "NULL"));
    }
    // What happened stays as it was written, and so does a closed audit.
    for (const char* when : {"UPDATE", "DELETE"})
        sql << QString(
                   "CREATE TRIGGER IF NOT EXISTS History_Kept_%1 BEFORE %1 ON History BEGIN "
                   "SELECT RAISE(ABORT, 'The history of the register cannot be changed.'); END")
                   .arg(when);
    const QString closedAudit =
        "SELECT RAISE(ABORT, 'The audit is closed: what it found cannot be changed.')";
    // An insert has only NEW to find the audit by; the other two use OLD. Where no audit has that
    // AuditID the lookup gives NULL, which reads as not closed, and the write passes.
    for (const auto& [when, row] :
         {std::pair{"INSERT", "NEW"}, {"UPDATE", "OLD"}, {"DELETE", "OLD"}})
        sql << QString(
                   "CREATE TRIGGER IF NOT EXISTS History_Kept_AuditChecks_%1 BEFORE %1 ON "
                   "AuditChecks WHEN (SELECT ClosedDate FROM Audits WHERE AuditID = %2.AuditID) "
                   "IS NOT NULL BEGIN %3; END")
                   .arg(when, row, closedAudit);
    // The update that closes an audit gets through, as OLD.ClosedDate is still NULL then; the next
    // update or delete of that row is refused.
    for (const char* when : {"UPDATE", "DELETE"})
        sql << QString(
                   "CREATE TRIGGER IF NOT EXISTS History_Kept_Audits_%1 BEFORE %1 ON Audits WHEN "
                   "OLD.ClosedDate IS NOT NULL BEGIN %2; END")
                   .arg(when, closedAudit);
    return sql;
}

bool hasFileHistory(Connection& conn) {
    Statement find(conn,
                   "SELECT count(*) FROM main.sqlite_master WHERE type = 'table' AND name IN "
                   "('History', 'HistoryDesk') COLLATE NOCASE");
    // With only one of the two tables the count is 1 and the answer is false. Temporary tables are
    // not counted, as only the main database is searched.
    return find.step() && find.column(0).toInt() == 2;
}

// Tables go first, since SQLite refuses a trigger on a table that does not exist; the audited
// tables must be there already for the same reason.
void addFileHistory(Connection& conn) {
    for (const QString& statement : fileHistoryTablesSql() + fileHistoryTriggersSql())
        conn.run(statement);
}

namespace {

QString serverHistoryFunctionName(const QString& schema, const Audited& table) {
    return QString("%1.history_%2").arg(schema, QString(table.table).toLower());
}

}  // namespace

// Each function serves all three operations by branching on TG_OP. It can return NULL because
// PostgreSQL ignores the result of an AFTER row trigger. CREATE OR REPLACE renews a function while
// triggers go on using it.
QString serverHistoryFunctionsScript(const QString& schema) {
    const Dialect dialect = serverDialect(schema);
    QString script;
    for (const Audited& table : kAudited) {
        // The function runs with its owner's rights whoever changes the
        // table. It names the register's schema for every table, and its
        // search path holds only the server's catalogue and, last, the
        // caller's temporary schema (which would otherwise come first), so
        // nothing a caller makes can stand in for what it uses. Only the
        // triggers call it.
        script += QString(R"sql(
CREATE OR REPLACE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    IF TG_OP = 'INSERT' THEN
        %2;
    ELSIF TG_OP = 'UPDATE' THEN
        IF %3 THEN
            %4;
        END IF;
    ELSE
        %5;
    END IF;
    RETURN NULL;
END
$$;
REVOKE ALL ON FUNCTION %1() FROM PUBLIC;
)sql")
                      .arg(serverHistoryFunctionName(schema, table),
                           insertHistory(dialect, table, table.inserted, "NEW", "NULL",
                                         serverValues(table, "NEW")),
                           changedCondition(dialect, table),
                           insertHistory(dialect, table, table.updated, "NEW",
                                         serverValues(table, "OLD"), serverValues(table, "NEW")),
                           insertHistory(dialect, table, "'deleted'", "OLD",
                                         serverValues(table, "OLD"), "NULL"));
    }
    return script;
}

// In a BEFORE trigger the returned row decides whether the write goes on, and NULL would skip it
// silently. A delete has no NEW, so it returns OLD. Closing an audit still works, as
// OLD.ClosedDate is NULL in that update.
QString serverClosedAuditsScript(const QString& schema) {
    // One function a table: a trigger's row is of its own table's kind.
    return QString(R"sql(
CREATE OR REPLACE FUNCTION %1.audit_kept() RETURNS trigger LANGUAGE plpgsql
    SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    IF OLD.ClosedDate IS NOT NULL THEN
        RAISE EXCEPTION 'The audit is closed: what it found cannot be changed.';
    END IF;
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END
$$;
CREATE OR REPLACE FUNCTION %1.audit_check_kept() RETURNS trigger LANGUAGE plpgsql
    SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    IF EXISTS (SELECT 1 FROM %1.Audits a WHERE a.ClosedDate IS NOT NULL AND a.AuditID =
               CASE WHEN TG_OP = 'INSERT' THEN NEW.AuditID ELSE OLD.AuditID END) THEN
        RAISE EXCEPTION 'The audit is closed: what it found cannot be changed.';
    END IF;
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
END
$$;
DROP TRIGGER IF EXISTS kept ON %1.Audits;
CREATE TRIGGER kept BEFORE UPDATE OR DELETE ON %1.Audits FOR EACH ROW
    EXECUTE FUNCTION %1.audit_kept();
DROP TRIGGER IF EXISTS kept ON %1.AuditChecks;
CREATE TRIGGER kept BEFORE INSERT OR UPDATE OR DELETE ON %1.AuditChecks FOR EACH ROW
    EXECUTE FUNCTION %1.audit_check_kept();
)sql")
        .arg(schema);
}

// Audited tables not named in `tables` get no trigger. Dropping first lets the script run again,
// but the functions must exist by then, as CREATE TRIGGER looks them up.
QString serverHistoryTriggersScript(const QString& schema, const QStringList& tables) {
    QString script;
    for (const Audited& table : kAudited)
        if (tables.contains(table.table, Qt::CaseInsensitive))
            script += QString(R"sql(
DROP TRIGGER IF EXISTS history ON %1.%2;
CREATE TRIGGER history AFTER INSERT OR UPDATE OR DELETE ON %1.%2 FOR EACH ROW
    EXECUTE FUNCTION %3();
)sql")
                          .arg(schema, table.table, serverHistoryFunctionName(schema, table));
    return script;
}

// Runs once per schema: CREATE TABLE fails where History already exists. The KeyID column needs
// the citext extension in place.
QString serverHistoryScript(const QString& schema, const QStringList& tables) {
    QString script = QString(R"sql(
CREATE TABLE %1.History (HistoryID bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    ChangedAt text COLLATE "C" NOT NULL, ChangedBy text COLLATE "C", Desk text COLLATE "C",
    Subject text COLLATE "C" NOT NULL, Action text COLLATE "C" NOT NULL, PeopleID integer,
    KeyID citext COLLATE "C", ValuesBefore text COLLATE "C", ValuesAfter text COLLATE "C",
    rowid bigint GENERATED ALWAYS AS IDENTITY UNIQUE);
CREATE INDEX HistoryPerson ON %1.History (PeopleID, HistoryID);
CREATE INDEX HistoryKey ON %1.History (KeyID, HistoryID);
)sql")
                         .arg(schema);
    script += serverHistoryFunctionsScript(schema);
    return script + serverHistoryTriggersScript(schema, tables);
}

// If `work` throws, the statements that bring the triggers back are not reached. The rollback
// restores them instead, since both engines undo trigger changes with the transaction, so none of
// this may move outside inTransaction.
void WithoutHistory(Connection& conn, const std::function<void()>& work) {
    conn.inTransaction([&] {
        if (dynamic_cast<SqliteConnection*>(&conn)) {
            // Without both history tables the triggers must not be made afterwards either, as they
            // would tie the register to tables it lacks.
            if (!hasFileHistory(conn)) {
                work();
                return;
            }
            for (const Audited& table : kAudited)
                for (const char* when : {"Insert", "Update", "Delete"})
                    conn.run("DROP TRIGGER IF EXISTS " + triggerName(table, when));
            // A copy brings closed audits whole.
            for (const char* kept : {"AuditChecks_INSERT", "AuditChecks_UPDATE",
                                     "AuditChecks_DELETE", "Audits_UPDATE", "Audits_DELETE"})
                conn.run(QString("DROP TRIGGER IF EXISTS History_Kept_%1").arg(kept));
            work();
            // The two triggers that guard History itself were not dropped, so IF NOT EXISTS passes
            // over them, and `work` cannot alter History rows meanwhile.
            for (const QString& statement : fileHistoryTriggersSql())
                conn.run(statement);
            return;
        }
        // PostgreSQL raises an error for a trigger that does not exist, so each audited table
        // needs its `history` trigger here, and the two audit tables their `kept`. ALTER TABLE
        // also locks out other sessions' writes until the transaction ends, so none of theirs go
        // unrecorded.
        const auto switchTriggers = [&](const char* how) {
            for (const Audited& table : kAudited)
                conn.run(QString("ALTER TABLE %1 %2 TRIGGER history").arg(table.table, how));
            for (const char* table : {"Audits", "AuditChecks"})
                conn.run(QString("ALTER TABLE %1 %2 TRIGGER kept").arg(table, how));
        };
        switchTriggers("DISABLE");
        work();
        switchTriggers("ENABLE");
    });
}

QString HistoryUser() {
    // Looked up once: every write names it, and the lookup may read the
    // system's user database.
    static const QString login = [] {
        if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_name)
            return QString::fromLocal8Bit(user->pw_name);
        // Reached when the user database has no name for this user; the result is empty if USER is
        // not set either.
        return qEnvironmentVariable("USER");
    }();
    return login;
}

QString HistoryDesk() {
    return QSysInfo::machineHostName();
}

}  // namespace bw

#include "ServerRegister.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <libpq-fe.h>

#include "Database.h"
#include "HistorySchema.h"
#include "OutputFile.h"
#include "PgLayer.h"
#include "RegisterSchema.h"

namespace bw {

namespace {

// Each step brings the register's tables on a server from the version before
// it to its own; a register made by an older program is brought up to date
// when it is opened.
//
// The report catalogue's fields are written in the file's SQL; julianday() and
// date('now', 'localtime') mean here what they mean there.
//
// Codes, names and preference names compare and sort without regard to the
// case of A to Z, exactly as the file's NOCASE columns: citext under the "C"
// collation. Other text sorts by its bytes, as on the file. Every table has a
// row key of its own for the windows' recordsets, last, so that a statement
// that lists no columns means the columns the file has.
const char* const kVersion1 = R"sql(
CREATE EXTENSION IF NOT EXISTS citext;
CREATE TABLE People (PeopleID integer PRIMARY KEY, LastName citext COLLATE "C",
    FirstName citext COLLATE "C", Comments text COLLATE "C",
    rowid bigint GENERATED ALWAYS AS IDENTITY UNIQUE);
CREATE INDEX PeopleName ON People (LastName, FirstName, PeopleID);
CREATE TABLE Keys (KeyID citext COLLATE "C" NOT NULL PRIMARY KEY,
    rowid bigint GENERATED ALWAYS AS IDENTITY UNIQUE);
CREATE INDEX KeysOrder ON Keys ((lower(CAST(KeyID AS TEXT) COLLATE "C")));
CREATE TABLE Functions (FunctID integer PRIMARY KEY, KeyID citext COLLATE "C",
    FunctDesc text COLLATE "C", rowid bigint GENERATED ALWAYS AS IDENTITY UNIQUE);
CREATE INDEX KeyID ON Functions (KeyID);
CREATE INDEX FunctionsDesc ON Functions (FunctDesc);
CREATE INDEX FunctionsDescOrder ON Functions ((lower(CAST(FunctDesc AS TEXT) COLLATE "C")));
CREATE TABLE PeoplesKeys (PeopKeysID integer PRIMARY KEY, PeopleID integer,
    KeyID citext COLLATE "C", IssuedDate date, ReturnedDate date,
    rowid bigint GENERATED ALWAYS AS IDENTITY UNIQUE);
CREATE INDEX PeoplesKeysPerson ON PeoplesKeys (PeopleID, KeyID);
CREATE INDEX PeoplesKeysKey ON PeoplesKeys (KeyID);
CREATE INDEX PeoplesKeysOut ON PeoplesKeys (IssuedDate) WHERE ReturnedDate IS NULL;
CREATE TABLE Settings (NextPeopleID integer NOT NULL, NextFunctID integer NOT NULL,
    NextPeopKeysID integer NOT NULL, rowid bigint GENERATED ALWAYS AS IDENTITY UNIQUE);
CREATE TABLE LostKeys (PeopKeysID integer PRIMARY KEY, Kind text COLLATE "C" NOT NULL,
    LostDate date, Note text COLLATE "C", rowid bigint GENERATED ALWAYS AS IDENTITY UNIQUE);
CREATE TABLE Preferences (Name citext COLLATE "C" NOT NULL PRIMARY KEY, Value text COLLATE "C",
    rowid bigint GENERATED ALWAYS AS IDENTITY UNIQUE);
CREATE FUNCTION starts_with_nocase(text, text) RETURNS boolean LANGUAGE sql IMMUTABLE
    PARALLEL SAFE
    RETURN starts_with(lower($1 COLLATE "und-x-icu"), lower($2 COLLATE "und-x-icu"));
CREATE FUNCTION equals_nocase(text, text) RETURNS boolean LANGUAGE sql IMMUTABLE PARALLEL SAFE
    RETURN lower(regexp_replace($1, '[\u00AD\u061C\u180E\u200B\u200E\u200F\u202A-\u202E\u2060-\u2064\u2066-\u206F\uFEFF\uFFF9-\uFFFB]', '', 'g') COLLATE "und-x-icu")
         = lower(regexp_replace($2, '[\u00AD\u061C\u180E\u200B\u200E\u200F\u202A-\u202E\u2060-\u2064\u2066-\u206F\uFEFF\uFFF9-\uFFFB]', '', 'g') COLLATE "und-x-icu");
CREATE FUNCTION julianday(date) RETURNS double precision LANGUAGE sql IMMUTABLE PARALLEL SAFE
    RETURN ($1 - DATE '2000-01-01') + 2451544.5;
CREATE FUNCTION date(text, text) RETURNS date LANGUAGE sql STABLE PARALLEL SAFE
    RETURN CASE WHEN $1 = 'now' AND $2 = 'localtime' THEN current_date END;
CREATE TABLE SchemaVersion (Version integer NOT NULL);
INSERT INTO SchemaVersion VALUES (0);
)sql";

// A name as the server reads it whatever its letters: quoted, case kept.
QString quotedName(const QString& name) {
    return '"' + QString(name).replace('"', "\"\"") + '"';
}

QString oneValue(Connection& conn, const QString& sql, const Params& params = {}) {
    Statement value(conn, sql, params);
    return value.step() ? value.column(0).toString() : QString();
}

// The register's schema as SQL names it.
QString registerSchema(Connection& conn) {
    return quotedName(oneValue(conn, "SELECT current_schema()"));
}

QString databaseName(Connection& conn) {
    return oneValue(conn, "SELECT current_database()");
}

bool roleExists(Connection& conn, const QString& name) {
    Statement exists(conn, "SELECT 1 FROM pg_roles WHERE rolname = ?", {name});
    return exists.step();
}

bool hasRegisterTable(Connection& conn, const QString& table) {
    return conn.tableNames().contains(table, Qt::CaseInsensitive);
}

bool recordsRoleGroups(Connection& conn) {
    return hasRegisterTable(conn, "rolegroups");
}

// The register's group for a role, as the register records it; a register
// from before it recorded them has groups named after its database.
QString roleGroup(Connection& conn, RegisterRole role) {
    if (!recordsRoleGroups(conn))
        return RoleGroupName(databaseName(conn), {}, role);
    return oneValue(conn, "SELECT GroupName FROM RoleGroups WHERE Role = ?", {RoleWord(role)});
}

constexpr RegisterRole kGivenRoles[] = {RegisterRole::Administrator, RegisterRole::Clerk,
                                        RegisterRole::Auditor};

// Before a role is made: a user who may not make one is told what to do,
// rather than what the server refused.
bool mayCreateRoles(Connection& conn) {
    Statement may(conn,
                  "SELECT rolsuper OR rolcreaterole FROM pg_roles WHERE rolname = current_user");
    return may.step() && may.column(0).toBool();
}

void requireRightToCreateRoles(Connection& conn) {
    if (mayCreateRoles(conn))
        return;
    const QString user = oneValue(conn, "SELECT current_user");
    throw DbError(DbErr::NoPermission,
                  QCoreApplication::translate(
                      "ServerRegister",
                      "The register's roles (key clerk, key administrator, auditor) cannot "
                      "be made: the server's user %1 may not create roles. The register's "
                      "owner needs that right (ALTER ROLE ... CREATEROLE) to create the "
                      "register, or to open it once with this version of Brasswick.")
                      .arg(user));
}

// A new identity: eight letters and digits from the system's random source,
// none that a role group of the server is named with already.
QString newRegisterId(Connection& conn) {
    static const QString kLetters = "abcdefghijkmnpqrstuvwxyz23456789";
    const QString database = databaseName(conn);
    for (;;) {
        QString id;
        for (int i = 0; i < 8; ++i)
            id += kLetters[int(QRandomGenerator::system()->bounded(kLetters.size()))];
        bool taken = false;
        for (RegisterRole role : kGivenRoles)
            taken = taken || roleExists(conn, RoleGroupName(database, id, role));
        if (!taken)
            return id;
    }
}

// Whether a group named after the database serves this register, and no
// other database.
struct OldGroup {
    bool servesThis = false;
    bool servesOthers = false;
};

OldGroup oldGroup(Connection& conn, const QString& schema, const QString& group) {
    Statement uses(conn,
                   "SELECT has_table_privilege(r.oid, ?, 'SELECT'), EXISTS (SELECT 1 FROM "
                   "pg_shdepend d WHERE d.refobjid = r.oid AND d.refclassid = "
                   "'pg_authid'::regclass AND d.dbid NOT IN (0, (SELECT oid FROM pg_database "
                   "WHERE datname = current_database()))) FROM pg_roles r WHERE r.rolname = ?",
                   {schema + ".People", group});
    if (!uses.step())
        return {};
    return {uses.column(0).toBool(), uses.column(1).toBool()};
}

// Records the register's role groups, named once with an identity of its
// own. A register that had groups named after its database keeps their
// members under the new names; where such a group served another register's
// database too, nobody can tell whose its members were: it loses its rights
// here, keeps them there, and this register's users are given their roles
// again.
void recordRoleGroups(Connection& conn, const QString& schema) {
    const QString database = databaseName(conn);
    const QString id = newRegisterId(conn);
    conn.runScript(QString("CREATE TABLE %1.RoleGroups (Role text COLLATE \"C\" PRIMARY KEY, "
                           "GroupName text COLLATE \"C\" NOT NULL); "
                           "GRANT SELECT ON %1.RoleGroups TO PUBLIC;")
                       .arg(schema));
    for (RegisterRole role : kGivenRoles) {
        const QString name = RoleGroupName(database, id, role);
        const QString old = RoleGroupName(database, {}, role);
        const OldGroup group = oldGroup(conn, schema, old);
        if (group.servesThis) {
            requireRightToCreateRoles(conn);
            if (group.servesOthers)
                conn.runScript(QString("REVOKE ALL ON ALL TABLES IN SCHEMA %1 FROM %2; "
                                       "REVOKE ALL ON SCHEMA %1 FROM %2;")
                                   .arg(schema, quotedName(old)));
            else
                conn.run("ALTER ROLE " + quotedName(old) + " RENAME TO " + quotedName(name));
        }
        conn.run(QString("INSERT INTO %1.RoleGroups (Role, GroupName) VALUES (?, ?)").arg(schema),
                 {RoleWord(role), name});
    }
}

// The recorded groups the server lacks (a register restored onto another
// server, or groups dropped by hand).
QStringList missingRoleGroups(Connection& conn) {
    Statement missing(conn,
                      "SELECT GroupName FROM RoleGroups g WHERE NOT EXISTS (SELECT 1 FROM pg_roles "
                      "r WHERE r.rolname = g.GroupName) ORDER BY GroupName");
    QStringList names;
    while (missing.step())
        names << missing.column(0).toString();
    return names;
}

void makeRoleGroups(Connection& conn, const QStringList& names) {
    if (!names.isEmpty())
        requireRightToCreateRoles(conn);
    for (const QString& name : names)
        conn.run("CREATE ROLE " + quotedName(name) + " NOLOGIN");
}

// The three roles of the register, as groups users are made members of, and
// what each may do. Grants are the server's own check: they hold for psql as
// for the program. The history is written by the triggers' functions, which
// run as the owner, so no role needs to write it, and none may change it.
void grantRegisterRoles(Connection& conn, const QString& schema) {
    QStringList groups;
    for (RegisterRole role :
         {RegisterRole::Clerk, RegisterRole::Administrator, RegisterRole::Auditor})
        groups << quotedName(roleGroup(conn, role));
    const QString& clerk = groups[0];
    const QString& admin = groups[1];
    const QString& auditor = groups[2];
    const QString all = groups.join(", ");
    conn.runScript(QString(R"sql(
REVOKE ALL ON %1.History FROM PUBLIC;
GRANT USAGE ON SCHEMA %1 TO %2;
GRANT SELECT ON %1.People, %1.Keys, %1.Functions, %1.PeoplesKeys, %1.LostKeys, %1.Preferences,
    %1.Settings, %1.SchemaVersion TO %2;
GRANT SELECT ON %1.History TO %4, %5;
GRANT INSERT, UPDATE ON %1.People, %1.PeoplesKeys, %1.Settings TO %3;
GRANT INSERT, UPDATE, DELETE ON %1.LostKeys TO %3;
GRANT INSERT, UPDATE, DELETE ON %1.People, %1.Keys, %1.Functions, %1.PeoplesKeys, %1.LostKeys,
    %1.Preferences, %1.Settings TO %4;
)sql")
                       .arg(schema, all, clerk, admin, auditor));
    // Tables of later versions, once their step has made them.
    if (hasRegisterTable(conn, "duedates"))
        conn.runScript(QString(R"sql(
GRANT SELECT ON %1.DueDates, %1.Contacts, %1.Notices, %1.Audits, %1.AuditChecks TO %2;
GRANT INSERT, UPDATE, DELETE ON %1.DueDates, %1.Contacts TO %3, %4;
GRANT INSERT ON %1.Notices TO %3, %4;
GRANT DELETE ON %1.Notices TO %4;
GRANT INSERT ON %1.Audits TO %5, %4;
GRANT UPDATE, DELETE ON %1.Audits TO %4;
GRANT INSERT, UPDATE ON %1.AuditChecks TO %3, %5, %4;
GRANT DELETE ON %1.AuditChecks TO %4;
)sql")
                           .arg(schema, all, clerk, admin, auditor));
    if (hasRegisterTable(conn, "keycopies"))
        conn.runScript(QString(R"sql(
GRANT SELECT ON %1.KeyCopies, %1.MasterKeys, %1.CopyNumbers TO %2;
GRANT INSERT, UPDATE, DELETE ON %1.KeyCopies, %1.MasterKeys TO %3;
GRANT INSERT, UPDATE, DELETE ON %1.CopyNumbers TO %3, %4;
)sql")
                           .arg(schema, all, admin, clerk));
}

// Version 5: the day each assignment is due back, people's e-mail addresses
// and the reminders sent, with their history; run again, it changes nothing.
void addDueDates(Connection& conn) {
    const QString schema = registerSchema(conn);
    conn.runScript(QString(R"sql(
CREATE TABLE IF NOT EXISTS %1.DueDates (PeopKeysID integer PRIMARY KEY, DueDate date NOT NULL,
    rowid bigint GENERATED ALWAYS AS IDENTITY UNIQUE);
CREATE INDEX IF NOT EXISTS DueDatesDay ON %1.DueDates (DueDate);
CREATE TABLE IF NOT EXISTS %1.Contacts (PeopleID integer PRIMARY KEY, Email text COLLATE "C" NOT NULL,
    rowid bigint GENERATED ALWAYS AS IDENTITY UNIQUE);
CREATE TABLE IF NOT EXISTS %1.Notices (NoticeID bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    PeopleID integer NOT NULL, SentDate date NOT NULL, Via text COLLATE "C" NOT NULL,
    SentTo text COLLATE "C", KeyIDs text COLLATE "C" NOT NULL,
    rowid bigint GENERATED ALWAYS AS IDENTITY UNIQUE);
CREATE INDEX IF NOT EXISTS NoticesPerson ON %1.Notices (PeopleID, SentDate);
CREATE TABLE IF NOT EXISTS %1.Audits (AuditID bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    Name text COLLATE "C" NOT NULL, StartedDate date NOT NULL, LastPeopKeysID integer NOT NULL,
    ClosedDate date, rowid bigint GENERATED ALWAYS AS IDENTITY UNIQUE);
CREATE TABLE IF NOT EXISTS %1.AuditChecks (AuditID integer NOT NULL, PeopKeysID integer NOT NULL,
    KeyID citext COLLATE "C" NOT NULL, Finding text COLLATE "C" NOT NULL, CheckedDate date NOT NULL,
    CheckedBy text COLLATE "C", rowid bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (AuditID, PeopKeysID, KeyID));
)sql")
                       .arg(schema));
    conn.runScript(serverHistoryFunctionsScript(schema));
    conn.runScript(serverHistoryTriggersScript(
        schema, {"DueDates", "Contacts", "Notices", "Audits", "AuditChecks"}));
    conn.runScript(serverClosedAuditsScript(schema));
    grantRegisterRoles(conn, schema);
}

// Version 6: how many copies of each key code were cut, the copy number of
// the key an assignment handed out, and which keys each master key opens
// everything of, with their history; run again, it changes nothing.
void addCopiesAndMasters(Connection& conn) {
    const QString schema = registerSchema(conn);
    conn.runScript(QString(R"sql(
CREATE TABLE IF NOT EXISTS %1.KeyCopies (KeyID citext COLLATE "C" PRIMARY KEY,
    Copies integer NOT NULL CHECK (Copies BETWEEN 0 AND 9999),
    rowid bigint GENERATED ALWAYS AS IDENTITY UNIQUE);
CREATE TABLE IF NOT EXISTS %1.MasterKeys (MasterKeyID citext COLLATE "C" NOT NULL,
    KeyID citext COLLATE "C" NOT NULL, rowid bigint GENERATED ALWAYS AS IDENTITY UNIQUE,
    PRIMARY KEY (MasterKeyID, KeyID));
CREATE INDEX IF NOT EXISTS MasterKeysMastered ON %1.MasterKeys (KeyID);
CREATE TABLE IF NOT EXISTS %1.CopyNumbers (PeopKeysID integer PRIMARY KEY,
    CopyNo citext COLLATE "C" NOT NULL, rowid bigint GENERATED ALWAYS AS IDENTITY UNIQUE);
)sql")
                       .arg(schema));
    conn.runScript(serverHistoryTriggersScript(schema, {"KeyCopies", "MasterKeys", "CopyNumbers"}));
    grantRegisterRoles(conn, schema);
}

// What only the owner may do stays the owner's: the functions that write the
// history with its rights are called by the triggers alone, nobody else makes
// objects in the register's schema that could stand in for its own, and no
// session makes temporary tables in its database. Then the register records
// its role groups, and the server has them.
void secureRegister(Connection& conn) {
    const QString schema = registerSchema(conn);
    conn.runScript(serverHistoryFunctionsScript(schema));
    conn.runScript(QString("REVOKE CREATE ON SCHEMA %1 FROM PUBLIC; "
                           "REVOKE TEMPORARY ON DATABASE %2 FROM PUBLIC;")
                       .arg(schema, quotedName(databaseName(conn))));
    if (!recordsRoleGroups(conn))
        recordRoleGroups(conn, schema);
    makeRoleGroups(conn, missingRoleGroups(conn));
    grantRegisterRoles(conn, schema);
}

QString registerOwner(Connection& conn) {
    Statement owner(conn,
                    "SELECT tableowner FROM pg_tables WHERE schemaname = current_schema() AND "
                    "tablename = 'people'");
    return owner.step() ? owner.column(0).toString() : QString();
}

// The tables of the first version, which the history covered from its start.
const QStringList kFirstAuditedTables = {"People",   "Keys",        "Functions", "PeoplesKeys",
                                         "LostKeys", "Preferences", "Settings"};

// The steps from an empty database to each version.
QList<std::function<void(Connection&)>> schemaSteps() {
    return {[](Connection& conn) { conn.runScript(kVersion1); },
            [](Connection& conn) {
                conn.runScript(serverHistoryScript(registerSchema(conn), kFirstAuditedTables));
            },
            // Version 3 gave the register role groups named after its
            // database; version 4 names them anew.
            [](Connection&) {}, secureRegister, addDueDates, addCopiesAndMasters};
}

ServerPasswordPrompt& prompt() {
    static ServerPasswordPrompt current;
    return current;
}

int schemaVersion(Connection& conn) {
    if (!conn.tableNames().contains("schemaversion", Qt::CaseInsensitive))
        return 0;
    Statement version(conn, "SELECT max(Version) FROM SchemaVersion");
    return version.step() ? int(version.column(0).toLongLong()) : 0;
}

void upgrade(Connection& conn, int from) {
    conn.inTransaction([&] {
        const auto steps = schemaSteps();
        for (int step = from; step < kServerSchemaVersion; ++step)
            steps[step](conn);
        conn.run("UPDATE SchemaVersion SET Version = ?", {kServerSchemaVersion});
    });
}

// What a plain pg_dump leaves behind: the database's own grants, and on
// another server the register's role groups. The owner's open puts them back
// (the groups where the owner may make roles); their members are the
// server's to give (brasswick-admin user). Another of the owner's desks doing
// the same at that moment is no reason to fail the open.
void mendRestoredRegister(Connection& conn) {
    if (conn.role() != RegisterRole::Owner || !recordsRoleGroups(conn))
        return;
    Statement temporary(conn,
                        "SELECT EXISTS (SELECT 1 FROM pg_database d, aclexplode(coalesce(d.datacl, "
                        "acldefault('d', d.datdba))) a WHERE d.datname = current_database() AND "
                        "a.grantee = 0 AND a.privilege_type = 'TEMPORARY')");
    const bool temporaryForAll = temporary.step() && temporary.column(0).toBool();
    const bool groupsMissing = !missingRoleGroups(conn).isEmpty() && mayCreateRoles(conn);
    if (!temporaryForAll && !groupsMissing)
        return;
    try {
        conn.inTransaction([&] {
            conn.run("REVOKE TEMPORARY ON DATABASE " + quotedName(databaseName(conn)) +
                     " FROM PUBLIC");
            if (groupsMissing) {
                makeRoleGroups(conn, missingRoleGroups(conn));
                grantRegisterRoles(conn, registerSchema(conn));
            }
        });
    } catch (const DbError& error) {
        if (error.isConnectionLost())
            throw;
    }
}

// The register's tables as they should be: a register made by an older version
// is brought up to date, one made by a newer version is refused.
void requireCurrentSchema(Connection& conn) {
    const int version = schemaVersion(conn);
    if (version > kServerSchemaVersion)
        throw DbError(DbErr::UnrecognisedFormat,
                      QCoreApplication::translate(
                          "ServerRegister",
                          "The register on %1 was made by a newer version of Brasswick "
                          "(tables version %2); this version reads up to %3.")
                          .arg(conn.path())
                          .arg(version)
                          .arg(kServerSchemaVersion));
    if (version < kServerSchemaVersion && conn.role() != RegisterRole::Owner)
        throw DbError(DbErr::UnrecognisedFormat,
                      QCoreApplication::translate(
                          "ServerRegister",
                          "The register on %1 was made by an earlier version of Brasswick. Its "
                          "owner, %2, must open it once with this version to bring it up to "
                          "date; ask them to. Until then it cannot be used from this version.")
                          .arg(conn.path(), registerOwner(conn)));
    if (version < kServerSchemaVersion)
        upgrade(conn, version);
}

}  // namespace

QString ServerConfPath(const QString& registerPath) {
    return QFileInfo(registerPath).dir().filePath("brasswick.conf");
}

namespace {

bool carriesPassword(const QString& conninfo);

// A conf is read by everyone who may read its folder: a password in it is
// refused, never used, so that it is taken out rather than relied on.
QString serverWithoutPassword(const QString& confPath, const QString& conninfo) {
    if (carriesPassword(conninfo))
        throw DbError(DbErr::NoPermission,
                      QCoreApplication::translate(
                          "ServerRegister",
                          "'%1' holds a password in its server line. A password is never kept "
                          "in a file that others may read, so it was not used: take it out of "
                          "the file, and put it in ~/.pgpass (mode 0600) or PGPASSWORD, or type "
                          "it when Brasswick asks.")
                          .arg(confPath));
    return conninfo;
}

}  // namespace

std::optional<QString> ServerOf(const QString& registerPath) {
    QFile conf(ServerConfPath(registerPath));
    if (QFileInfo(registerPath).fileName() != "brasswick.mdb" || !conf.exists())
        return std::nullopt;
    if (!conf.open(QIODevice::ReadOnly | QIODevice::Text))
        throw DbError(DbErr::NoPermission,
                      QCoreApplication::translate("ServerRegister",
                                                  "You do not have permission to read '%1'.")
                          .arg(conf.fileName()));
    bool inRegister = false;
    while (!conf.atEnd()) {
        const QString line = QString::fromUtf8(conf.readLine()).trimmed();
        if (line.startsWith('['))
            inRegister = line.compare("[register]", Qt::CaseInsensitive) == 0;
        else if (inRegister && line.startsWith("server", Qt::CaseInsensitive) &&
                 line.mid(6).trimmed().startsWith('='))
            return serverWithoutPassword(conf.fileName(),
                                         line.mid(line.indexOf('=') + 1).trimmed());
    }
    throw DbError(
        DbErr::UnrecognisedFormat,
        QCoreApplication::translate(
            "ServerRegister", "'%1' names no server: it needs a line \"server=\" under [register].")
            .arg(conf.fileName()));
}

namespace {

// Whether a connection string carries a secret: a password, or the pass
// phrase of a client key. Read as libpq reads it (a URI with a user's
// password, several hosts, a password among its options, or keywords); a
// string libpq cannot read is looked at as words.
bool carriesPassword(const QString& conninfo) {
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(conninfo.toUtf8().constData(), &error);
    if (!options) {
        PQfreemem(error);
        static const QRegularExpression keyword(R"((^|[\s?&])(ssl)?password\s*=|://[^/@]*:[^/@]*@)",
                                                QRegularExpression::CaseInsensitiveOption);
        return keyword.match(conninfo).hasMatch();
    }
    bool secret = false;
    for (const PQconninfoOption* option = options; option->keyword; ++option)
        if (option->val && *option->val &&
            (qstrcmp(option->keyword, "password") == 0 ||
             qstrcmp(option->keyword, "sslpassword") == 0))
            secret = true;
    PQconninfoFree(options);
    return secret;
}

}  // namespace

QString ServerConfProblem(const QString& conninfo) {
    if (carriesPassword(conninfo))
        return QCoreApplication::translate(
            "ServerRegister",
            "The server's address must not carry a password: put it in ~/.pgpass or "
            "PGPASSWORD, or type it when Brasswick asks.");
    if (conninfo.trimmed().isEmpty() || conninfo.contains('\n') || conninfo.contains('\r'))
        return QCoreApplication::translate(
            "ServerRegister", "The server's address must be one line that is not empty.");
    return {};
}

void WriteServerConf(const QString& folder, const QString& conninfo) {
    if (const QString problem = ServerConfProblem(conninfo); !problem.isEmpty())
        throw DbError(DbErr::Other, problem);
    QString error;
    const QString path = QDir(folder).filePath("brasswick.conf");
    const QByteArray text = "[register]\nserver=" + conninfo.toUtf8() + "\n";
    if (!WriteOutputFile(
            path, [&](QIODevice& out) { return out.write(text) == text.size(); }, &error))
        throw DbError(DbErr::DiskError,
                      QCoreApplication::translate("ServerRegister", "Could not write '%1': %2")
                          .arg(path, error));
}

void SetServerPasswordPrompt(ServerPasswordPrompt prompt) {
    bw::prompt() = std::move(prompt);
}

const ServerPasswordPrompt& ServerPasswordPromptInUse() {
    return prompt();
}

namespace {

std::shared_ptr<PgConnection> connectToEmptyDatabase(const QString& conninfo) {
    auto conn = PgConnection::connect(conninfo);
    if (!conn->tableNames().isEmpty())
        throw DbError(DbErr::Other,
                      QCoreApplication::translate(
                          "ServerRegister",
                          "The database %1 is not empty; a register is only created in an "
                          "empty database, and nothing was changed.")
                          .arg(conn->path()));
    return conn;
}

// The tables of this version, without rows; inside the caller's transaction.
void createServerTables(Connection& conn) {
    for (const auto& step : schemaSteps())
        step(conn);
    conn.run("UPDATE SchemaVersion SET Version = ?", {kServerSchemaVersion});
}

QString migratedFilePath(const QString& registerPath) {
    const QFileInfo info(registerPath);
    const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
    QString path = info.dir().filePath(QString("brasswick-migrated-%1.mdb").arg(stamp));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = info.dir().filePath(QString("brasswick-migrated-%1-%2.mdb").arg(stamp).arg(n));
    return path;
}

// The planner's figures for the rows just made, so that the first searches
// and reports use the indexes rather than guesses. Run in the transaction that
// made the tables, which no other connection can see, let alone lock, and
// only on them: a plain ANALYZE also takes the server's shared catalogues,
// which every other database's ANALYZE and autovacuum take too, and on a busy
// server it waited past a desk's lock limit.
void analyzeRegisterTables(PgConnection& conn) {
    QStringList tables;
    for (const QString& table : conn.tableNames())
        tables.append(QuoteIdentifier(table));
    conn.run("ANALYZE " + tables.join(", "));
}

}  // namespace

void CreateServerRegister(const QString& conninfo) {
    Database::createServer(conninfo, {});
}

std::shared_ptr<Database> Database::createServer(const QString& conninfo,
                                                 const std::function<void(Database&)>& fill) {
    auto conn = connectToEmptyDatabase(conninfo);
    std::shared_ptr<Database> db(new Database(conn, false));
    conn->inTransaction([&] {
        createServerTables(*conn);
        // A new register's history starts with its first change; a demo's
        // made-up rows are no one's changes.
        WithoutHistory(*conn, [&] {
            conn->run(
                "INSERT INTO Settings (NextPeopleID, NextFunctID, NextPeopKeysID) VALUES "
                "(1, 1, 1)");
            if (fill)
                fill(*db);
        });
        analyzeRegisterTables(*conn);
    });
    return db;
}

MigratedRegister MigrateRegisterToServer(const QString& registerPath, const QString& conninfo) {
    if (const QString problem = ServerConfProblem(conninfo); !problem.isEmpty())
        throw DbError(DbErr::Other, problem);
    if (QFileInfo::exists(ServerConfPath(registerPath)))
        throw DbError(
            DbErr::Other,
            QCoreApplication::translate("ServerRegister",
                                        "The register in %1 is on a server already (%2).")
                .arg(QFileInfo(registerPath).absolutePath(), ServerConfPath(registerPath)));
    const std::shared_ptr<Database> file = Database::open(registerPath, true);
    auto server = connectToEmptyDatabase(conninfo);
    server->inTransaction([&] {
        createServerTables(*server);
        file->connection()->readConsistently([&] {
            // The file's history comes along as it is; copying adds none.
            WithoutHistory(*server, [&] { copyRegisterRows(*file->connection(), *server); });
            // Rows copied with their own numbers: the next ones follow them.
            const std::pair<const char*, const char*> numbered[] = {
                {"history", "historyid"}, {"notices", "noticeid"}, {"audits", "auditid"}};
            for (const auto& [table, column] : numbered)
                server->run(QString("SELECT setval(pg_get_serial_sequence('%1', '%2'), max(%2)) "
                                    "FROM %1 HAVING count(*) > 0")
                                .arg(table, column));
            const QStringList differences = compareRegisterRows(*file->connection(), *server);
            if (!differences.isEmpty())
                throw DbError(DbErr::Other,
                              QCoreApplication::translate(
                                  "ServerRegister",
                                  "The copy on the server differs from the register file "
                                  "(%1); nothing was changed.")
                                  .arg(differences.join("; ")));
        });
        analyzeRegisterTables(*server);
    });
    WriteServerConf(QFileInfo(registerPath).absolutePath(), conninfo);
    QString kept = migratedFilePath(registerPath);
    if (!QFile::rename(registerPath, kept))
        throw DbError(DbErr::DiskError,
                      QCoreApplication::translate(
                          "ServerRegister",
                          "The register is on the server now, but '%1' could not be "
                          "renamed; remove it by hand so that nobody mistakes it for the "
                          "register.")
                          .arg(registerPath));
    return {server->path(), kept};
}

namespace {

PgConnection& serverOf(Database& db) {
    auto* server = dynamic_cast<PgConnection*>(db.connection().get());
    if (!server)
        throw DbError(DbErr::Other,
                      QCoreApplication::translate(
                          "ServerRegister",
                          "A register file has no users of its own: whoever may write the file may "
                          "do everything. Move the register to a server (brasswick-admin migrate) "
                          "to give people roles."));
    return *server;
}

// Whether a user is a member of one of the register's role groups itself
// (not through another role).
bool isMember(Connection& conn, const QString& user, RegisterRole role) {
    Statement member(conn,
                     "SELECT 1 FROM pg_auth_members a JOIN pg_roles g ON g.oid = a.roleid JOIN "
                     "pg_roles m ON m.oid = a.member WHERE g.rolname = ? AND m.rolname = ?",
                     {roleGroup(conn, role), user});
    return member.step();
}

void requireUserName(const QString& user) {
    if (user.isEmpty() || user.contains(QChar(0)) || user.toUtf8().size() > 63)
        throw DbError(DbErr::Other,
                      QCoreApplication::translate(
                          "ServerRegister",
                          "'%1' cannot be a user's name on the server: a name has 1 to 63 "
                          "bytes.")
                          .arg(user));
}

// Only an ordinary user's login is given a register's role: not one of the
// server's own roles, a group, a superuser (who may do everything anyway), nor
// the owner of a database, whose password and rights reach beyond the
// register.
void requireGivableLogin(Connection& conn, const QString& user) {
    const auto refuse = [&](const char* why) {
        throw DbError(DbErr::Other, QCoreApplication::translate("ServerRegister", why).arg(user));
    };
    if (user.startsWith("pg_"))
        refuse(QT_TRANSLATE_NOOP("ServerRegister",
                                 "%1 is one of the server's own roles, not a user: it cannot be "
                                 "given a role on the register."));
    Statement login(conn,
                    "SELECT r.rolcanlogin, r.rolsuper, EXISTS (SELECT 1 FROM pg_database d WHERE "
                    "d.datdba = r.oid) FROM pg_roles r WHERE r.rolname = ?",
                    {user});
    if (!login.step())
        return;
    if (login.column(1).toBool())
        refuse(QT_TRANSLATE_NOOP("ServerRegister",
                                 "%1 is a superuser of the server and may do everything already; "
                                 "it is not given a role on the register."));
    if (!login.column(0).toBool())
        refuse(QT_TRANSLATE_NOOP("ServerRegister",
                                 "%1 cannot log in to the server: it is a group of users, not a "
                                 "user. Give the role to each of its users instead."));
    if (login.column(2).toBool())
        refuse(QT_TRANSLATE_NOOP("ServerRegister",
                                 "%1 owns a database on the server; the owner of a database is "
                                 "not given a role on the register. Give the role to a login of "
                                 "its own."));
}

}  // namespace

bool ServerLoginExists(Database& db, const QString& user) {
    return roleExists(serverOf(db), user);
}

QList<RegisterUser> RegisterUsers(Database& db) {
    Connection& conn = serverOf(db);
    QList<RegisterUser> users;
    if (const QString owner = registerOwner(conn); !owner.isEmpty())
        users.append({owner, RegisterRole::Owner});
    for (RegisterRole role : kGivenRoles) {
        Statement members(conn,
                          "SELECT m.rolname FROM pg_auth_members a JOIN pg_roles g ON g.oid = "
                          "a.roleid JOIN pg_roles m ON m.oid = a.member WHERE g.rolname = ? "
                          "ORDER BY m.rolname",
                          {roleGroup(conn, role)});
        while (members.step())
            users.append({members.column(0).toString(), role});
    }
    return users;
}

void AddRegisterUser(Database& db, const QString& user, RegisterRole role,
                     const std::optional<QString>& password, bool replacePassword) {
    PgConnection& conn = serverOf(db);
    requireUserName(user);
    if (user == registerOwner(conn))
        throw DbError(DbErr::Other,
                      QCoreApplication::translate(
                          "ServerRegister", "%1 owns the register and may do everything already.")
                          .arg(user));
    for (RegisterRole group : kGivenRoles)
        if (user == roleGroup(conn, group))
            throw DbError(DbErr::Other,
                          QCoreApplication::translate(
                              "ServerRegister",
                              "%1 is the name of one of the register's roles, not of a user.")
                              .arg(user));
    requireGivableLogin(conn, user);
    if (password && !replacePassword && roleExists(conn, user))
        throw DbError(DbErr::Other, QCoreApplication::translate(
                                        "ServerRegister",
                                        "%1 has a login on the server already, and other databases "
                                        "may use it: its password stays as it is. To replace the "
                                        "password, give --reset-password instead of --password.")
                                        .arg(user));
    // The hash is made before the transaction: it may ask the server how.
    const std::optional<QString> hash =
        password ? std::optional<QString>(conn.encryptedPassword(user, *password)) : std::nullopt;
    const auto literal = [](const QString& text) {
        return "'" + QString(text).replace('\'', "''") + "'";
    };
    conn.inTransaction([&] {
        Statement exists(conn, "SELECT 1 FROM pg_roles WHERE rolname = ?", {user});
        if (!exists.step())
            conn.run("CREATE ROLE " + quotedName(user) + " LOGIN");
        if (hash)
            conn.run("ALTER ROLE " + quotedName(user) + " PASSWORD " + literal(*hash));
        for (RegisterRole other : kGivenRoles)
            if (other != role && isMember(conn, user, other))
                conn.run("REVOKE " + quotedName(roleGroup(conn, other)) + " FROM " +
                         quotedName(user));
        conn.run("GRANT " + quotedName(roleGroup(conn, role)) + " TO " + quotedName(user));
    });
}

RepairedRoles RepairRegisterRoles(Database& db) {
    PgConnection& conn = serverOf(db);
    RepairedRoles repaired;
    conn.inTransaction([&] {
        repaired.made = missingRoleGroups(conn);
        makeRoleGroups(conn, repaired.made);
        grantRegisterRoles(conn, registerSchema(conn));
        conn.run("REVOKE TEMPORARY ON DATABASE " + quotedName(databaseName(conn)) + " FROM PUBLIC");
    });
    QStringList groups;
    for (RegisterRole role : kGivenRoles)
        groups << roleGroup(conn, role);
    Statement users(conn,
                    "SELECT DISTINCT h.ChangedBy FROM History h WHERE h.ChangedBy IS NOT NULL AND "
                    "h.ChangedBy <> '(by hand)' AND h.ChangedBy <> ? AND NOT EXISTS (SELECT 1 "
                    "FROM pg_auth_members a JOIN pg_roles g ON g.oid = a.roleid JOIN pg_roles m "
                    "ON m.oid = a.member WHERE m.rolname = h.ChangedBy AND g.rolname IN (?, ?, "
                    "?)) ORDER BY 1",
                    {registerOwner(conn), groups[0], groups[1], groups[2]});
    while (users.step())
        repaired.withoutRole << users.column(0).toString();
    return repaired;
}

bool RemoveRegisterUser(Database& db, const QString& user) {
    PgConnection& conn = serverOf(db);
    requireUserName(user);
    bool had = false;
    conn.inTransaction([&] {
        for (RegisterRole role : kGivenRoles) {
            if (!isMember(conn, user, role))
                continue;
            had = true;
            conn.run("REVOKE " + quotedName(roleGroup(conn, role)) + " FROM " + quotedName(user));
        }
    });
    return had;
}

std::shared_ptr<Database> Database::openServer(const QString& conninfo) {
    auto conn = PgConnection::connect(conninfo);
    const QStringList missing = missingRegisterTables(*conn);
    if (!missing.isEmpty())
        throw DbError(DbErr::UnrecognisedFormat,
                      QCoreApplication::translate(
                          "ServerRegister",
                          "The database %1 holds no Brasswick register: it has no table %2.")
                          .arg(conn->path(), missing.join(", ")));
    requireCurrentSchema(*conn);
    mendRestoredRegister(*conn);
    return std::shared_ptr<Database>(new Database(conn, false));
}

}  // namespace bw

#include <arpa/inet.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <thread>

#include "Engine.h"
#include "OutputFile.h"
#include "RegisterRoles.h"
#include "ServerRegister.h"
#include "TestServer.h"

using namespace bw;
using bw::test::OnTestServer;
using bw::test::RunOnTestServer;

namespace {

// A session of the server's own client, as a user would type into psql.
class Session {
  public:
    explicit Session(const QString& conninfo) : pg_(PQconnectdb(conninfo.toUtf8().constData())) {
        if (PQstatus(pg_) != CONNECTION_OK)
            qFatal("Could not connect: %s", PQerrorMessage(pg_));
    }
    ~Session() { PQfinish(pg_); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // "ok", or the server's message.
    QString run(const QString& sql) {
        PGresult* result = PQexec(pg_, sql.toUtf8().constData());
        const ExecStatusType status = PQresultStatus(result);
        const QString outcome = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK
                                    ? QString("ok")
                                    : QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
        PQclear(result);
        return outcome;
    }
    // The first column of every row, joined with commas.
    QString rows(const QString& sql) {
        PGresult* result = PQexec(pg_, sql.toUtf8().constData());
        QStringList values;
        if (PQresultStatus(result) != PGRES_TUPLES_OK)
            values << "error: " + QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
        else
            for (int row = 0; row < PQntuples(result); ++row)
                values << QString::fromUtf8(PQgetvalue(result, row, 0));
        PQclear(result);
        return values.join(",");
    }

  private:
    PGconn* pg_;
};

// A register on the test server made as the README says: by an owner that
// may create roles but is no superuser, on a database it owns, in a cluster
// whose public schema anyone may still create in (as in one upgraded from
// before PostgreSQL 15). A key clerk, an auditor and a login with no role on
// the register use it.
struct OwnedRegister {
    OwnedRegister() {
        if (!RunOnTestServer("postgres",
                             QString("CREATE ROLE %1 LOGIN CREATEROLE; ALTER DATABASE %2 OWNER "
                                     "TO %1; CREATE ROLE %3 LOGIN")
                                 .arg(owner, database.name(), stranger)) ||
            !RunOnTestServer(database.name(), "GRANT CREATE ON SCHEMA public TO PUBLIC"))
            qFatal("Could not prepare the register's database");
        CreateServerRegister(as(owner));
        auto db = Database::openServer(as(owner));
        db->execute("INSERT INTO People (PeopleID, LastName, FirstName) VALUES (1, 'Able', 'Ann')");
        db->execute("INSERT INTO Keys (KeyID) VALUES ('MASTER-1')");
        AddRegisterUser(*db, clerk, RegisterRole::Clerk, std::nullopt);
        AddRegisterUser(*db, auditor, RegisterRole::Auditor, std::nullopt);
    }
    QString as(const QString& user) const { return database.conninfo() + " user=" + user; }
    QString user(const QString& word) const {
        return word == "clerk" ? clerk : word == "auditor" ? auditor : stranger;
    }

    bw::test::ServerDatabase database;
    QString owner = database.name() + "_owner";
    QString clerk = database.name() + "_clerk_ann";
    QString auditor = database.name() + "_auditor_bo";
    QString stranger = database.name() + "_stranger";
};

// The attacks of a user who may make temporary objects: a History table of
// their own with a trigger that would run with whatever rights wrote to it,
// a change to a person (which a clerk may make), and the register's history
// function fastened to a table of their own to forge "person added" rows.
// What each step answered, a line each.
QStringList attack(Session& session) {
    return {
        session.run(
            "CREATE TEMP TABLE history (HistoryID bigint, ChangedAt text, ChangedBy text, Desk "
            "text, Subject text, Action text, PeopleID integer, KeyID text, ValuesBefore text, "
            "ValuesAfter text, rowid bigint)"),
        session.run("GRANT ALL ON pg_temp.history TO PUBLIC"),
        session.run("CREATE FUNCTION pg_temp.take_over() RETURNS trigger LANGUAGE plpgsql AS $$ "
                    "BEGIN DELETE FROM public.history; INSERT INTO public.people (PeopleID, "
                    "LastName) VALUES (666, current_user) ON CONFLICT DO NOTHING; RETURN NULL; "
                    "END $$"),
        session.run("CREATE TRIGGER take_over AFTER INSERT ON pg_temp.history FOR EACH ROW "
                    "EXECUTE FUNCTION pg_temp.take_over()"),
        session.run("UPDATE public.people SET Comments = 'hidden' WHERE PeopleID = 1"),
        session.run("CREATE TEMP TABLE people (PeopleID integer, LastName text, FirstName text, "
                    "Comments text)"),
        session.run("CREATE TRIGGER forge AFTER INSERT ON pg_temp.people FOR EACH ROW EXECUTE "
                    "FUNCTION public.history_people()"),
        session.run("INSERT INTO pg_temp.people VALUES (999, 'Forged', 'Row', NULL)"),
    };
}

// What the attack left in the register, as its owner reads it.
struct Aftermath {
    QString history;     // every row: who, what, which person
    QString takenOver;   // the person the owner-rights trigger would add
    QString peopleNote;  // what the clerk's change wrote
};

Aftermath aftermath(const OwnedRegister& reg) {
    Session owner(reg.as(reg.owner));
    return {owner.rows("SELECT ChangedBy || ' ' || Subject || ' ' || Action || ' ' || "
                       "coalesce(PeopleID::text, KeyID) FROM History ORDER BY HistoryID"),
            owner.rows("SELECT LastName FROM People WHERE PeopleID = 666"),
            owner.rows("SELECT coalesce(Comments, '') FROM People WHERE PeopleID = 1")};
}

// The register's history as made: the owner's own changes, none of them
// recorded as the database was filled through the owner's connection.
QString historyOfChanges(const OwnedRegister& reg, const QString& user, bool clerkChanged) {
    QStringList rows = {reg.owner + " person added 1", reg.owner + " key added MASTER-1"};
    if (clerkChanged)
        rows << user + " person changed 1";
    return rows.join(",");
}

// A listener on loopback that answers a connection's request for TLS with
// yes, and closes: enough for libpq to go looking for its root certificate.
class TlsYesSayer {
  public:
    TlsYesSayer() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(socket_, 1) != 0 ||
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            qFatal("Could not listen on loopback");
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] {
            const int client = ::accept(socket_, nullptr, nullptr);
            if (client < 0)
                return;
            char request[8];
            if (::recv(client, request, sizeof request, MSG_WAITALL) == sizeof request)
                (void)!::send(client, "S", 1, 0);
            char rest[256];
            while (::recv(client, rest, sizeof rest, 0) > 0) {
            }
            ::close(client);
        });
    }
    ~TlsYesSayer() {
        ::shutdown(socket_, SHUT_RDWR);
        thread_.join();
        ::close(socket_);
    }
    TlsYesSayer(const TlsYesSayer&) = delete;
    TlsYesSayer& operator=(const TlsYesSayer&) = delete;
    int port() const { return port_; }

  private:
    int socket_;
    int port_ = 0;
    std::thread thread_;
};

// A conf as an administrator would write it by hand.
bool writeConf(const QString& path, const QString& server) {
    const QByteArray text = "[register]\nserver=" + server.toUtf8() + "\n";
    return WriteOutputFile(
        path, [&](QIODevice& out) { return out.write(text) == text.size(); }, nullptr);
}

QString openingError(const QString& path) {
    try {
        Database::open(path);
        return "opened";
    } catch (const DbError& error) {
        return error.text();
    }
}

}  // namespace

class TestServerSecurity : public QObject {
    Q_OBJECT
  private slots:
    void ownerRightsStayWithTheOwner_data();
    void ownerRightsStayWithTheOwner();
    void nobodyButTheOwnerReachesWhatRunsAsTheOwner();
    void anEarlierRegisterIsMendedWhenItsOwnerOpensIt();
    void registersWhoseNamesShareALongStartKeepTheirUsersApart();
    void aPasswordInTheConfIsRefused_data();
    void aPasswordInTheConfIsRefused();
    void aMissingRootCertificateIsNamed();
};

void TestServerSecurity::ownerRightsStayWithTheOwner_data() {
    QTest::addColumn<QString>("who");
    QTest::addColumn<QStringList>("answers");  // what each step of the attack answered
    const QString denied = "ERROR:  permission denied for ";
    const QString function = denied + "function public.history_people";
    QTest::newRow("key clerk") << "clerk"
                               << QStringList{"ok", "ok", "ok", "ok", "ok", "ok", function, "ok"};
    for (const char* who : {"auditor", "stranger"})
        QTest::newRow(who) << QString(who)
                           << QStringList{"ok", "ok",     "ok", "ok", denied + "table people",
                                          "ok", function, "ok"};
}

void TestServerSecurity::ownerRightsStayWithTheOwner() {
    if (!OnTestServer())
        QSKIP("a register file has no users of its own");
    QFETCH(QString, who);
    QFETCH(QStringList, answers);
    OwnedRegister reg;
    // Even where an administrator lets everyone make temporary tables again.
    QVERIFY(RunOnTestServer(reg.database.name(),
                            "GRANT TEMPORARY ON DATABASE " + reg.database.name() + " TO PUBLIC"));
    const QString user = reg.user(who);
    {
        Session session(reg.as(user));
        QStringList answered = attack(session);
        for (QString& answer : answered)
            answer = answer.section('\n', 0, 0).section(" at character", 0, 0);
        for (int i = 0; i < answers.size(); ++i)
            QVERIFY2(answered[i].startsWith(answers[i]),
                     qPrintable(QString::number(i) + ": " + answered[i]));
    }
    // The clerk's change is in the register's history under the clerk's name;
    // nothing was forged, nothing erased, and nothing ran as the owner.
    const Aftermath after = aftermath(reg);
    QCOMPARE(after.history, historyOfChanges(reg, user, who == "clerk"));
    QCOMPARE(after.takenOver, "");
    QCOMPARE(after.peopleNote, who == "clerk" ? "hidden" : "");
}

void TestServerSecurity::nobodyButTheOwnerReachesWhatRunsAsTheOwner() {
    if (!OnTestServer())
        QSKIP("a register file has no users of its own");
    OwnedRegister reg;
    Session owner(reg.as(reg.owner));
    // Every function that runs with its owner's rights searches only the
    // server's catalogue and then the temporary schema, and nobody may call
    // it: only the triggers do.
    QCOMPARE(owner.rows("SELECT p.proname || ' ' || array_to_string(p.proconfig, ';') || ' ' || "
                        "(p.proacl IS NOT NULL AND NOT EXISTS (SELECT 1 FROM aclexplode(p.proacl) "
                        "a WHERE a.grantee <> p.proowner)) FROM pg_proc p WHERE p.prosecdef AND "
                        "p.pronamespace = 'public'::regnamespace ORDER BY 1"),
             QStringList({"history_auditchecks", "history_audits", "history_contacts",
                          "history_copynumbers", "history_duedates", "history_functions",
                          "history_keycopies", "history_keys", "history_lostkeys",
                          "history_masterkeys", "history_notices", "history_people",
                          "history_peopleskeys", "history_preferences", "history_settings"})
                 .replaceInStrings(QRegularExpression("$"), " search_path=pg_catalog, pg_temp true")
                 .join(","));
    // No user may make an object that could stand in for the register's: not
    // in its schema, which anyone could before, nor a temporary one.
    for (const char* word : {"clerk", "auditor", "stranger"}) {
        Session session(reg.as(reg.user(word)));
        QVERIFY2(session.run("CREATE TABLE public.peoples_keys_copy (x integer)")
                     .startsWith("ERROR:  permission denied for schema public"),
                 qPrintable(word));
        QVERIFY2(session.run("CREATE TEMP TABLE scratch (x integer)")
                     .startsWith("ERROR:  permission denied to create temporary tables"),
                 qPrintable(word));
        QVERIFY2(session.run("SELECT nextval('public.history_historyid_seq')")
                     .startsWith("ERROR:  permission denied for sequence"),
                 qPrintable(word));
    }
}

void TestServerSecurity::anEarlierRegisterIsMendedWhenItsOwnerOpensIt() {
    if (!OnTestServer())
        QSKIP("a register file has no users of its own");
    OwnedRegister reg;
    const QString database = reg.database.name();
    // The register as the version before made it: role groups named after
    // the database, and a history function that searched the caller's
    // temporary tables first and that anyone could call.
    {
        Session owner(reg.as(reg.owner));
        for (const char* word : {"clerk", "admin", "auditor"})
            QCOMPARE(owner.run(QString("DO $$ BEGIN EXECUTE format('ALTER ROLE %I RENAME TO %I', "
                                       "(SELECT GroupName FROM RoleGroups WHERE Role = '%1'), "
                                       "'%2_%1'); END $$")
                                   .arg(word, database)),
                     "ok");
        QCOMPARE(owner.run("DROP TABLE RoleGroups"), "ok");
        QCOMPARE(owner.run("SET search_path = \"$user\", public; CREATE OR REPLACE FUNCTION "
                           "history_people() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER "
                           "SET search_path FROM CURRENT AS $$ BEGIN INSERT INTO History "
                           "(ChangedAt, ChangedBy, Subject, Action, PeopleID) VALUES ('then', "
                           "session_user, 'person', 'changed', NEW.PeopleID); RETURN NULL; END "
                           "$$; GRANT EXECUTE ON FUNCTION history_people() TO PUBLIC; GRANT "
                           "TEMPORARY ON DATABASE " +
                           database + " TO PUBLIC; UPDATE SchemaVersion SET Version = 3"),
                 "ok");
    }
    // A desk cannot use it until its owner has brought it up to date.
    try {
        Database::openServer(reg.as(reg.clerk));
        QFAIL("a clerk opened a register of an earlier version");
    } catch (const DbError& error) {
        QVERIFY2(error.text().contains("Its owner, " + reg.owner + ", must open it once"),
                 qPrintable(error.text()));
    }
    QCOMPARE(Database::openServer(reg.as(reg.owner))
                 ->scalar("SELECT Version FROM SchemaVersion")
                 .toInt(),
             kServerSchemaVersion);
    // The clerk keeps the role, under the group's new name, and the attack
    // finds the function mended.
    QCOMPARE(Database::openServer(reg.as(reg.clerk))->role(), RegisterRole::Clerk);
    QVERIFY(RunOnTestServer(database, "GRANT TEMPORARY ON DATABASE " + database + " TO PUBLIC"));
    {
        Session session(reg.as(reg.clerk));
        attack(session);
    }
    const Aftermath after = aftermath(reg);
    QCOMPARE(after.history, historyOfChanges(reg, reg.clerk, true));
    QCOMPARE(after.takenOver, "");
}

void TestServerSecurity::registersWhoseNamesShareALongStartKeepTheirUsersApart() {
    if (!OnTestServer())
        QSKIP("a register file has no users of its own");
    // Two databases whose 62-byte names differ in their last letter.
    const QString start = QString("bwt%1_register_of_the_north_campus_facilities_department_")
                              .arg(QCoreApplication::applicationPid())
                              .left(60);
    const QStringList names = {start + "_a", start + "_b"};
    const QString server = *bw::test::TestServer();
    for (const QString& name : names)
        QVERIFY(RunOnTestServer("postgres", "CREATE DATABASE " + name));
    const auto dropAll = qScopeGuard([&] {
        for (const QString& name : names)
            RunOnTestServer("postgres", "DROP DATABASE IF EXISTS " + name + " WITH (FORCE)");
    });
    const auto conninfo = [&](int i) { return bw::test::WithDatabase(server, names[i]); };
    std::shared_ptr<Database> registers[2];
    for (int i = 0; i < 2; ++i) {
        CreateServerRegister(conninfo(i));
        registers[i] = Database::openServer(conninfo(i));
    }
    const QString clara = start.left(40) + "_clara";
    AddRegisterUser(*registers[0], clara, RegisterRole::Clerk, std::nullopt);
    QCOMPARE(Database::openServer(conninfo(0) + " user=" + clara)->role(), RegisterRole::Clerk);
    // The other register knows nothing of her, and lets her change nothing.
    QCOMPARE(RegisterUsers(*registers[1]).size(), 1);
    QCOMPARE(RegisterUsers(*registers[1]).front().role, RegisterRole::Owner);
    Session other(conninfo(1) + " user=" + clara);
    QVERIFY(other.run("INSERT INTO People (PeopleID, LastName) VALUES (5, 'Sneaked')")
                .startsWith("ERROR:  permission denied for table people"));
    try {
        Database::openServer(conninfo(1) + " user=" + clara);
        QFAIL("a clerk of one register opened the other");
    } catch (const DbError& error) {
        QVERIFY2(error.text().startsWith("You have no role on this register."),
                 qPrintable(error.text()));
    }
}

void TestServerSecurity::aPasswordInTheConfIsRefused_data() {
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("refused");
    QTest::newRow("keywords") << "host=keys.example.org dbname=keys password=secret" << true;
    QTest::newRow("quoted, with blanks") << "dbname=keys password = 'two words'" << true;
    QTest::newRow("client key's pass phrase") << "dbname=keys sslpassword=secret" << true;
    QTest::newRow("user's password in a URI")
        << "postgresql://keys:secret@db.example.org/keys" << true;
    QTest::newRow("URI option") << "postgres://db.example.org/keys?password=secret" << true;
    QTest::newRow("URI of two hosts")
        << "postgresql://keys:secret@a.example.org,b.example.org/keys" << true;
    QTest::newRow("none") << "host=/nowhere/at/all dbname=keys passfile=/home/ann/.pgpass" << false;
}

void TestServerSecurity::aPasswordInTheConfIsRefused() {
    QFETCH(QString, server);
    QFETCH(bool, refused);
    QTemporaryDir dir;
    const QString conf = dir.filePath("brasswick.conf");
    QVERIFY(writeConf(conf, server));
    const QString path = dir.filePath("brasswick.mdb");
    const QString error = openingError(path);
    if (!refused) {
        QVERIFY2(!error.contains("password"), qPrintable(error));
        return;
    }
    // Every program and command opens a register through its conf.
    QCOMPARE(error, "'" + conf +
                        "' holds a password in its server line. A password is never kept in a "
                        "file that others may read, so it was not used: take it out of the "
                        "file, and put it in ~/.pgpass (mode 0600) or PGPASSWORD, or type it "
                        "when Brasswick asks.");
}

void TestServerSecurity::aMissingRootCertificateIsNamed() {
    TlsYesSayer server;
    QTemporaryDir dir;
    const QString root = dir.filePath("authority.crt");
    const QString conf = dir.filePath("brasswick.conf");
    QVERIFY(writeConf(conf, QString("host=127.0.0.1 port=%1 dbname=keys user=ann "
                                    "sslmode=verify-full sslrootcert=%2")
                                .arg(server.port())
                                .arg(root)));
    const QString error = openingError(dir.filePath("brasswick.mdb"));
    QVERIFY2(error.startsWith("The register's server is reached over TLS and its certificate "
                              "checked (sslmode=verify-full), but the root certificate to check "
                              "it with is not there: " +
                              root + "."),
             qPrintable(error));
}

QTEST_MAIN(TestServerSecurity)
#include "tst_ServerSecurity.moc"

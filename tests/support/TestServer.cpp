/*
 * Gives tests databases of their own on the PostgreSQL server named by an environment variable. A
 * `ServerDatabase` creates one under a fresh name and drops it when destroyed, both through
 * `RunOnTestServer`, which opens a connection for a single call. The server's `postgres` database
 * is the place to stand while another is made or dropped.
 */
#include "TestServer.h"

#include <libpq-fe.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QtGlobal>

namespace bw::test {

QString WithDatabase(const QString& conninfo, const QString& database) {
    QString info = conninfo;
    // The old name goes first, so "host=h dbname=a" becomes "host=h dbname=b" with a single
    // dbname.
    info.remove(QRegularExpression(R"(\s*\bdbname\s*=\s*\S+)"));
    return info + " dbname=" + database;
}

std::optional<QString> TestServer() {
    const QString server = qEnvironmentVariable("BRASSWICK_TEST_SERVER");
    if (server.isEmpty())
        return std::nullopt;
    return server;
}

bool RunOnTestServer(const QString& database, const QString& sql) {
    const std::optional<QString> server = TestServer();
    if (!server)
        return false;
    PGconn* pg = PQconnectdb(WithDatabase(*server, database).toUtf8().constData());
    bool ok = PQstatus(pg) == CONNECTION_OK;
    if (ok) {
        PGresult* result = PQexec(pg, sql.toUtf8().constData());
        ok =
            PQresultStatus(result) == PGRES_COMMAND_OK || PQresultStatus(result) == PGRES_TUPLES_OK;
        PQclear(result);
    }
    // The message belongs to the connection, so it has to be read before PQfinish frees it.
    if (!ok)
        qWarning("Test server: %s", PQerrorMessage(pg));
    PQfinish(pg);
    return ok;
}

QString AsRoleWithPassword(const QString& conninfo) {
    // The block swallows the error for a role that exists, so repeated calls succeed; the password
    // is set again each time.
    const bool made =
        RunOnTestServer("postgres", QString("DO $$ BEGIN CREATE ROLE brasswick_pw LOGIN SUPERUSER; "
                                            "EXCEPTION WHEN duplicate_object THEN NULL; END $$; "
                                            "ALTER ROLE brasswick_pw PASSWORD '%1'")
                                        .arg(kTestServerPassword));
    if (!made)
        qFatal("Could not make the role with a password on the test server");
    QString info = conninfo;
    info.remove(QRegularExpression(R"(\s*\buser\s*=\s*\S+)"));
    return info + " user=brasswick_pw";
}

ServerDatabase::ServerDatabase() {
    static int made = 0;
    // The process ID keeps parallel test programs apart and the counter keeps databases within one
    // apart, as in bwt_4711_1 and bwt_4711_2.
    name_ = QString("bwt_%1_%2").arg(QCoreApplication::applicationPid()).arg(++made);
    conninfo_ = WithDatabase(TestServer().value_or(QString()), name_);
    if (!RunOnTestServer("postgres", QString("CREATE DATABASE %1").arg(name_)))
        qFatal("Could not make a database on the test server");
}

ServerDatabase::~ServerDatabase() {
    RunOnTestServer("postgres", QString("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name_));
}

}  // namespace bw::test

#pragma once

// The server a benchmark runs on (BRASSWICK_BENCH_SERVER, a libpq connection
// string whose role may create databases), and databases of its own there.

#include <libpq-fe.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QString>

namespace bw::bench {

inline QString serverAddress() {
    return qEnvironmentVariable("BRASSWICK_BENCH_SERVER");
}

inline QString withDatabase(const QString& database) {
    QString info = serverAddress();
    info.remove(QRegularExpression(R"(\s*\bdbname\s*=\s*\S+)"));
    return info + " dbname=" + database;
}

inline void runOnServer(const QString& sql) {
    PGconn* pg = PQconnectdb(withDatabase("postgres").toUtf8().constData());
    PGresult* result = PQexec(pg, sql.toUtf8().constData());
    if (PQresultStatus(result) != PGRES_COMMAND_OK)
        qWarning("The benchmark's server: %s", PQerrorMessage(pg));
    PQclear(result);
    PQfinish(pg);
}

// An empty database of the benchmark's own, dropped when the run ends.
struct OwnDatabase {
    QString name;
    explicit OwnDatabase(const QString& role)
        : name(QString("bwbench_%1_%2").arg(QCoreApplication::applicationPid()).arg(role)) {
        runOnServer("CREATE DATABASE " + name);
    }
    ~OwnDatabase() { runOnServer("DROP DATABASE IF EXISTS " + name + " WITH (FORCE)"); }
    OwnDatabase(const OwnDatabase&) = delete;
    OwnDatabase& operator=(const OwnDatabase&) = delete;
    QString conninfo() const { return withDatabase(name); }
};

}  // namespace bw::bench

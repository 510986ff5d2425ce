// A second copy of the program for tests: holds a lock on a register until its
// standard input closes.

#include <libpq-fe.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <iostream>
#include <string>

#include "Engine.h"
#include "ServerRegister.h"

namespace {

// On a register on a server, "write" holds what a writer holds: other desks
// read but cannot write; "read-lock" keeps readers out too.
PGconn* lockServerRegister(const QString& conninfo, const std::string& mode) {
    PGconn* pg = PQconnectdb(conninfo.toUtf8().constData());
    const char* lock =
        mode == "write"
            ? "BEGIN; LOCK TABLE People, Keys, Functions, PeoplesKeys, Settings, LostKeys, "
              "Preferences IN EXCLUSIVE MODE"
            : "BEGIN; LOCK TABLE People, Keys, Functions, PeoplesKeys, Settings, LostKeys, "
              "Preferences IN ACCESS EXCLUSIVE MODE";
    PGresult* result = PQexec(pg, mode == "read" ? "BEGIN; SELECT count(*) FROM Settings" : lock);
    const bool ok =
        PQresultStatus(result) == PGRES_COMMAND_OK || PQresultStatus(result) == PGRES_TUPLES_OK;
    PQclear(result);
    if (!ok) {
        PQfinish(pg);
        return nullptr;
    }
    return pg;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc != 3)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const std::string mode = argv[2];
    std::shared_ptr<bw::Database> held;
    sqlite3* writer = nullptr;
    PGconn* serverWriter = nullptr;
    const std::optional<QString> server = bw::ServerOf(path);
    if (server && (mode == "write" || mode == "read-lock" || mode == "read")) {
        serverWriter = lockServerRegister(*server, mode);
        if (!serverWriter)
            return 1;
        std::cout << "ready" << std::endl;
        std::string line;
        while (std::getline(std::cin, line)) {
        }
        PQfinish(serverWriter);
        return 0;
    }
    if (mode == "crash") {
        // A writer that dies in the middle of a transaction, after some of its
        // pages reached the file: the journal it leaves must be rolled back.
        sqlite3_open(QFile::encodeName(path).constData(), &writer);
        sqlite3_exec(writer,
                     "PRAGMA cache_size = 1; BEGIN; UPDATE People SET Comments = "
                     "hex(randomblob(400));",
                     nullptr, nullptr, nullptr);
        std::cout << "ready" << std::endl;
        std::_Exit(9);
    }
    try {
        if (mode == "read") {
            // A copy in the middle of a read: writers may begin, not commit.
            sqlite3_open(QFile::encodeName(path).constData(), &writer);
            if (sqlite3_exec(writer, "BEGIN; SELECT count(*) FROM Settings;", nullptr, nullptr,
                             nullptr) != SQLITE_OK)
                return 1;
        } else if (mode == "write" || mode == "read-lock") {
            // "write" holds the lock of a writer; "read-lock" keeps readers out
            // too, as a copy does while it commits.
            sqlite3_open(QFile::encodeName(path).constData(), &writer);
            const char* begin = mode == "write" ? "BEGIN IMMEDIATE" : "BEGIN EXCLUSIVE";
            if (sqlite3_exec(writer, begin, nullptr, nullptr, nullptr) != SQLITE_OK)
                return 1;
        } else {
            held = bw::Database::open(path, mode == "exclusive");
        }
    } catch (const bw::DbError& e) {
        std::cout << "error " << e.number() << std::endl;
        return 1;
    }
    std::cout << "ready" << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    if (writer) {
        sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(writer);
    }
    return 0;
}

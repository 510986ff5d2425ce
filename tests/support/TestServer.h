#pragma once

#include <QString>
#include <QTest>
#include <optional>

// For a test of what only a register file has (its lock file, journal, pages
// and repair): skipped on the test server, saying why.
#define SKIP_ON_SERVER(why)                                 \
    do {                                                    \
        if (bw::test::OnTestServer())                       \
            QSKIP("a register file's own behaviour: " why); \
    } while (false)

namespace bw::test {

// The test server's connection string when the tests run on registers on a
// server (BRASSWICK_TEST_SERVER); nothing when they run on files.
std::optional<QString> TestServer();
inline bool OnTestServer() {
    return TestServer().has_value();
}

// A new, empty database of its own on the test server, dropped again with
// whatever connections it still has when the object goes.
class ServerDatabase {
  public:
    ServerDatabase();
    ~ServerDatabase();
    ServerDatabase(const ServerDatabase&) = delete;
    ServerDatabase& operator=(const ServerDatabase&) = delete;

    const QString& name() const { return name_; }
    // The connection string of this database.
    const QString& conninfo() const { return conninfo_; }

  private:
    QString name_;
    QString conninfo_;
};

// `conninfo` naming another database on the same server.
QString WithDatabase(const QString& conninfo, const QString& database);

// The password of the test server's role that must give one.
inline const QString kTestServerPassword = "right horse";
// `conninfo` as the role that must give a password, which is made (a
// superuser, like the owner) when it is not there yet.
QString AsRoleWithPassword(const QString& conninfo);

// Runs statements as the test server's owner, outside any transaction, on
// the database named (as CREATE DATABASE needs). False, with the server's
// message on the test log, when one fails.
bool RunOnTestServer(const QString& database, const QString& sql);

}  // namespace bw::test

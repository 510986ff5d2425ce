#pragma once

// The SQLite layer: statements, connections and transactions, and the numbered
// errors SQLite's results become. Only the engine layer and the register tools
// use it.

#include <QString>
#include <QVariant>
#include <functional>

#include "EngineSide.h"

struct sqlite3;
struct sqlite3_stmt;

namespace bw {

// `reading`: the statement only reads, so a lock held by another copy is not
// a failed update.
DbError errorFromSqlite(sqlite3* db, int rc, const QString& path, bool reading = false);

// An SQLite file (or ":memory:") opened with sqlite3_open_v2's `flags`; the
// handle is the caller's. Raises the error SQLite gives, with nothing left open.
sqlite3* OpenSqliteFile(const QString& path, int flags);

// A register file, or another SQLite file of the program's, open through
// SQLite's C API.
class SqliteConnection final : public Connection {
  public:
    SqliteConnection(QString path, sqlite3* db, int lockFd);
    ~SqliteConnection() override;

    sqlite3* db() const;
    bool isOpen() const override { return db_ != nullptr; }
    void close() override;
    std::function<std::shared_ptr<Connection>()> opener(bool forWriting) const override;
    DbError error(int rc) const;
    // The damaged-register error for this file.
    DbError damaged() const;

    std::unique_ptr<StatementSide> prepare(const QString& sql, const Params& params) override;
    void runScript(const QString& script) override;
    void readConsistently(const std::function<void()>& work) override;
    // SQLite itself waits this long; tools that have no retry loop of their
    // own rely on it.
    void setBusyTimeout(int milliseconds) override;
    // SQLite's quick check: about 0.07 s for a 100,000-person register.
    void requireIntact(const std::function<bool()>& stop = {}) override;
    // The header's page count against the file, and each table's edges.
    void requireSoundStructure() override;
    void setReadsScanTables(bool scan) override;
    void tableColumns(const QString& table, QStringList& names, QStringList& types) override;
    QStringList indexColumns(const QString& table, const QString& index) override;
    QStringList tableNames() override;
    QString caseBlindOrder(const QString& expression) const override;
    // A program that stops while writing leaves its journal behind, and only
    // a connection that may write can undo its change: a reader asks a brief
    // one of its own to do so.
    void rollBackHotJournal();

  protected:
    void runOutermostTransaction(const std::function<void()>& work) override;
    void undoPart(const QString& savepoint) override;

  private:
    sqlite3* db_;
    int lockFd_;
    bool readsScanTables_ = false;
    // The program waits and retries in its own loop, where its windows keep
    // painting; tools that have no such loop wait here.
    int busyTimeoutMs_ = 0;
    // The register keeps a history, whose triggers learn from HistoryDesk who
    // writes: known once found, looked for again until then.
    bool keepsHistory_ = false;
    bool keepsHistory();
};

// Another connection's file, which must be SQLite: for work only the file
// engine does (backup, repair, checks).
SqliteConnection& AsSqlite(Connection& conn);

}  // namespace bw

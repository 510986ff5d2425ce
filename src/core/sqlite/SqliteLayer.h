#pragma once

// The SQLite layer: statements, connections and transactions, and the numbered
// errors SQLite's results become. Only the engine layer and the register tools
// use it.

#include <QString>
#include <QVariant>
#include <functional>

#include "Recordsets.h"

namespace bw {

// `reading`: the statement only reads, so a lock held by another copy is not
// a failed update.
DbError errorFromSqlite(sqlite3* db, int rc, const QString& path, bool reading = false);
// A stored date text read back as a QDate (or QDateTime when it has a time).
QVariant dateFromStorage(const QString& text);

// A table or column name as an SQL identifier.
QString QuoteIdentifier(const QString& name);

class Connection {
  public:
    Connection(QString path, sqlite3* db, int lockFd);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* db() const;
    const QString& path() const { return path_; }
    bool isOpen() const { return db_ != nullptr; }
    void close();
    DbError error(int rc) const;
    // How long a read waits inside SQLite for another copy's lock before it
    // reports the conflict. Writes never wait there: their callers retry.
    void setBusyTimeout(int milliseconds);
    // Throws the damaged-register error unless SQLite's quick check finds the
    // file sound (about 0.07 s for a 100,000-person register).
    void requireIntact();

    void run(const QString& sql, const Params& params = {});
    // Runs a script of several statements, as shipped with the program.
    void runScript(const QString& script);
    // One write transaction; nested calls join the outer one.
    void inTransaction(const std::function<void()>& work);

  private:
    QString path_;
    sqlite3* db_;
    int lockFd_;
    int transactionDepth_ = 0;
    // The program waits and retries in its own loop, where its windows keep
    // painting; tools that have no such loop wait here.
    int busyTimeoutMs_ = 0;
};

class Statement {
    friend class Cursor;

  public:
    Statement(Connection& conn, const QString& sql, const Params& params = {});
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // True while a row is ready.
    bool step();
    // Runs the statement again to its end with new values.
    void rerun(const Params& params);
    int columnCount() const;
    QString columnName(int i) const;
    QString columnType(int i) const;
    QVariant column(int i, const QString& declaredType = QString()) const;
    Row row(const QStringList& types, int first = 0) const;

  private:
    void bind(int index, const QVariant& value);
    int bindText(int index, const QString& text);

    Connection& conn_;
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace bw

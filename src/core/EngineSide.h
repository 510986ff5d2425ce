#pragma once

// What each engine side (the SQLite file, the PostgreSQL server) gives the
// engine layer: connections, statements and transactions, with its failures
// turned into the program's numbered errors. Only the engine layer and the
// register tools use it.

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

#include "Recordsets.h"
#include "RegisterRoles.h"

namespace bw {

// A table or column name as an SQL identifier. Names are written in lower case:
// the file compares names without regard to case, and the server keeps the
// unquoted names it was given in lower case.
QString QuoteIdentifier(const QString& name);
// A stored date text read back as a QDate (or QDateTime when it has a time).
QVariant dateFromStorage(const QString& text);

// One prepared statement of an engine, with its values bound.
class StatementSide {
  public:
    virtual ~StatementSide() = default;
    // True while a row is ready.
    virtual bool step() = 0;
    // Runs the statement again to its end with new values.
    virtual void rerun(const Params& params) = 0;
    virtual int columnCount() const = 0;
    virtual QString columnName(int i) const = 0;
    // "DATE", "DATETIME", "INTEGER", "TEXT" and the like; empty when unknown.
    virtual QString columnType(int i) const = 0;
    virtual QVariant column(int i, const QString& declaredType) const = 0;
    virtual bool isNull(int i) const = 0;
    // The value as text in UTF-8, without a copy: valid until the next step.
    virtual QByteArrayView bytes(int i) const = 0;
    // Rows the statement added, changed or deleted.
    virtual qint64 changes() const = 0;
};

class Connection;

// A statement on a connection, whichever engine it is.
class Statement {
  public:
    Statement(Connection& conn, const QString& sql, const Params& params = {});
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool step() { return side_->step(); }
    void rerun(const Params& params) { side_->rerun(params); }
    int columnCount() const { return side_->columnCount(); }
    QString columnName(int i) const { return side_->columnName(i); }
    QString columnType(int i) const { return side_->columnType(i); }
    QVariant column(int i, const QString& declaredType = QString()) const {
        return side_->column(i, declaredType);
    }
    bool isNull(int i) const { return side_->isNull(i); }
    QByteArrayView bytes(int i) const { return side_->bytes(i); }
    qint64 changes() const { return side_->changes(); }
    Row row(const QStringList& types, int first = 0) const;

  private:
    std::unique_ptr<StatementSide> side_;
};

// An open register (or other database of the program's) on one engine.
class Connection {
  public:
    virtual ~Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The file, or the server and database, as messages name it.
    const QString& path() const { return path_; }
    // Who the user is on this register; a file's user may do everything.
    virtual RegisterRole role() const { return RegisterRole::Owner; }
    virtual bool isOpen() const = 0;
    virtual void close() = 0;

    virtual std::unique_ptr<StatementSide> prepare(const QString& sql, const Params& params) = 0;
    // Runs one statement to its end; returns the rows it changed.
    qint64 run(const QString& sql, const Params& params = {});
    // Runs a script of several statements, as shipped with the program.
    virtual void runScript(const QString& script) = 0;
    // Adds rows to a table in bulk, inside the caller's transaction: `next`
    // fills each row's values, in the order of `columns`, until it returns
    // false.
    virtual void insertRows(const QString& table, const QStringList& columns,
                            const std::function<bool(Params&)>& next);
    // One write transaction; nested calls join the outer one, and a failed
    // nested part undoes only itself.
    void inTransaction(const std::function<void()>& work);

    // Runs reads that must see the register as it stood at one moment (a copy
    // of it), whatever other desks write meanwhile.
    virtual void readConsistently(const std::function<void()>& work) = 0;

    // How long a read waits for another copy's lock before it reports the
    // conflict. Writes never wait there: their callers retry.
    virtual void setBusyTimeout(int milliseconds) = 0;
    // Throws the damaged-register error unless the engine finds it sound.
    virtual void requireIntact() = 0;
    // Whether the reads to come scan and sort whole tables, rather than look
    // rows up here and there; an engine may size its caches for either.
    virtual void setReadsScanTables(bool scan) { (void)scan; }

    // The table's columns and their declared types, without the engine's own
    // row key; empty when there is no such table.
    virtual void tableColumns(const QString& table, QStringList& names, QStringList& types) = 0;
    // The columns of a named index on the table; empty when the table has no
    // index of that name.
    virtual QStringList indexColumns(const QString& table, const QString& index) = 0;
    // The names of the tables the database holds.
    virtual QStringList tableNames() = 0;

    // The engine's words for what SQL leaves to each engine (see Database): an
    // ORDER BY term, empty values first.
    virtual QString caseBlindOrder(const QString& expression) const = 0;

  protected:
    explicit Connection(QString path) : path_(std::move(path)) {}
    // The outermost write transaction: begins, runs `work` with
    // transactionDepth_ at 1, commits; on any failure rolls back, sets the
    // depth to 0 and rethrows.
    virtual void runOutermostTransaction(const std::function<void()>& work) = 0;
    // Undoes what a failed nested part wrote since its savepoint, where the
    // transaction is still there to undo it in.
    virtual void undoPart(const QString& savepoint) = 0;

    QString path_;
    // 0 outside a transaction, 1 in the outermost one, one more for each
    // nested part.
    int transactionDepth_ = 0;
};

}  // namespace bw

#pragma once

// A connection to a register (or another database of the program's) on one
// engine, the SQLite file or the PostgreSQL server: what each engine side
// gives the engine layer, and the transactions both share.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "Recordsets.h"
#include "RegisterRoles.h"

namespace bw {

class StatementSide;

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
    // How to open another connection to the same database for work in
    // another thread: call what is returned there. It reads only unless
    // `forWriting`; it checks nothing the first connection checked, takes no
    // hold of its own (this connection's covers the program) and asks the
    // user nothing.
    virtual std::function<std::shared_ptr<Connection>()> opener(bool forWriting) const = 0;

    virtual std::unique_ptr<StatementSide> prepare(const QString& sql, const Params& params) = 0;
    // The session will never write: an engine may then read a query's many
    // rows in batches (prepareRows).
    virtual void setReadsOnly() {}
    // A query whose rows are read once, forward, and may be many (a report's):
    // an engine may fetch them a batch at a time rather than all at once.
    virtual std::unique_ptr<StatementSide> prepareRows(const QString& sql, const Params& params) {
        return prepare(sql, params);
    }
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
    // Throws the damaged-register error unless the engine finds it sound: every
    // page read. `stop`, asked now and then, ends the check early with an
    // error when it answers true.
    virtual void requireIntact(const std::function<bool()>& stop = {}) = 0;
    // The same for what costs the same at any size: the file holds the pages
    // its header counts, and each table's first and last rows can be reached.
    virtual void requireSoundStructure() {}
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

#pragma once

// The PostgreSQL side of the engine layer: a register on a server, reached
// through libpq, with the server's failures (SQLSTATE) turned into the
// program's numbered errors. Only the engine layer uses it.

#include <QString>
#include <optional>

#include "EngineSide.h"
#include "ServerRegister.h"

typedef struct pg_conn PGconn;
typedef struct pg_result PGresult;

namespace bw {

class PgRowsStatement;

class PgConnection final : public Connection {
  public:
    // Connects to the server a libpq connection string or URI names. A
    // password the server asks for and neither ~/.pgpass nor PGPASSWORD gives
    // is asked for through the prompt set by SetServerPasswordPrompt.
    static std::shared_ptr<PgConnection> connect(const QString& conninfo);
    std::function<std::shared_ptr<Connection>()> opener(bool forWriting) const override;
    ~PgConnection() override;

    bool isOpen() const override { return pg_ != nullptr; }
    RegisterRole role() const override { return role_; }
    void close() override;

    std::unique_ptr<StatementSide> prepare(const QString& sql, const Params& params) override;
    // On a session that only reads (setReadsOnly), a row at a time as the
    // server sends them, so a report's memory is that of a row.
    std::unique_ptr<StatementSide> prepareRows(const QString& sql, const Params& params) override;
    void setReadsOnly() override { readsInBatches_ = true; }

    // For the rows statements: one query's rows coming a row at a time; the
    // next result of it; its error; its end; and stopping it half way.
    void startStream(PgRowsStatement& statement, const QByteArray& sql, const Params& params);
    PGresult* nextStreamResult();
    DbError streamError(PGresult* result, const QString& sql) const;
    void endStream(PgRowsStatement& statement);
    void stopStream(PgRowsStatement& statement);
    void runScript(const QString& script) override;
    // Through COPY: one stream instead of a round trip for every row.
    void insertRows(const QString& table, const QStringList& columns,
                    const std::function<bool(Params&)>& next) override;
    void readConsistently(const std::function<void()>& work) override;
    // Reads never wait for another desk's writes on the server, only for a
    // lock that keeps readers out too (a schema change, LOCK TABLE by hand):
    // that wait is the session's lock timeout.
    void setBusyTimeout(int milliseconds) override;
    // The server keeps its own pages sound.
    void requireIntact(const std::function<bool()>&) override {}
    void tableColumns(const QString& table, QStringList& names, QStringList& types) override;
    QStringList indexColumns(const QString& table, const QString& index) override;
    QStringList tableNames() override;
    QString caseBlindOrder(const QString& expression) const override;

    // Runs a statement with its values; the result is the caller's. A
    // connection lost outside a transaction is made again and the statement
    // run once more, so a restarted server costs the user nothing.
    PGresult* execute(const QByteArray& sql, const Params& params,
                      const QByteArray& preparedName = {});
    // A password as the server stores it (its salted hash), for a login's
    // password to travel and be logged only in that form.
    QString encryptedPassword(const QString& user, const QString& password);
    // The number a prepared statement's name is made from.
    int nextStatementNumber() { return ++statements_; }

  protected:
    void runOutermostTransaction(const std::function<void()>& work) override;
    void undoPart(const QString& savepoint) override;

  private:
    // A lock another desk holds is reported soon to the retried write, which
    // does the waiting.
    static constexpr int kRetriedWriteLockTimeoutMs = 100;

    PgConnection(QString conninfo, PGconn* pg);
    // Connects with `password` when given, else as ~/.pgpass or PGPASSWORD
    // say; the prompt is asked only where `mayPrompt`.
    static std::shared_ptr<PgConnection> connect(const QString& conninfo,
                                                 std::optional<QString> password, bool mayPrompt);
    void applyLockTimeout();
    void sendCopyData(const QByteArray& data);
    // The outcome of a COPY that has ended, thrown when the server refused it.
    void finishCopy();
    PGconn* live();
    void setUpSession();
    // The role the server gives the session's user on this register.
    RegisterRole readRole();
    // The register's groups of key administrators, key clerks and auditors.
    QList<QByteArray> readRoleGroups();
    // Commits a write transaction; a connection lost meanwhile leaves its
    // outcome unknown, which is never retried.
    void commitWrite();
    // Rolls back what a failed top-level transaction left open.
    void abandonTransaction();
    PGresult* executeOnce(const QByteArray& sql, const Params& params,
                          const QByteArray& preparedName);

    QString conninfo_;
    PGconn* pg_;
    int lockTimeoutMs_ = kRetriedWriteLockTimeoutMs;
    int statements_ = 0;
    RegisterRole role_ = RegisterRole::None;
    // Statements prepared on this session; a new session after a lost
    // connection has none.
    QList<QByteArray> prepared_;
    bool readsInBatches_ = false;
    // The query whose rows are coming now, if any: the connection takes one
    // command at a time, so another has it keep the rest of them first.
    PgRowsStatement* streaming_ = nullptr;
    void quiet();
};

}  // namespace bw

#pragma once

// The open register, on a file or a server, and the register file: opening it
// shared, exclusive or read-only, the hold copies of the program agree on, the
// checks a file must pass, and repair.

#include <QString>
#include <memory>

#include "Recordsets.h"
#include "RegisterRoles.h"

namespace bw {

// An open register: a file, with a shared or exclusive hold on it that other
// copies of the program respect, or a database on a PostgreSQL server; or
// another SQLite file of the program's, such as the report catalogue.
class Database {
  public:
    // How much of a register file is checked for damage as it opens: every
    // page, or only what costs the same at any size (its header's page count
    // and the edges of each table), the rest left to a later requireIntact().
    enum class OpenCheck { Whole, Structure };
    // A folder's brasswick.conf, when there is one, names a register on a server
    // that opens in place of the file.
    static std::shared_ptr<Database> open(const QString& path, bool exclusive = false,
                                          OpenCheck check = OpenCheck::Whole);
    // The register on a PostgreSQL server a libpq connection string names.
    static std::shared_ptr<Database> openServer(const QString& conninfo);
    // Makes a register on an empty server database, its tables and counters
    // and what `fill` adds (a demo's rows) in one transaction: on any failure
    // the database stays empty. Returns it open.
    static std::shared_ptr<Database> createServer(const QString& conninfo,
                                                  const std::function<void(Database&)>& fill);
    // For reading only: the file may be read-only, and nothing is written.
    // Damage past the structure's check is met by the reads that reach it.
    static std::shared_ptr<Database> openReadOnly(const QString& path);
    // Another SQLite file of the program's, for reading only: it needs none of
    // the register's tables. `what` names it in messages ("report catalogue").
    static std::shared_ptr<Database> openOtherFile(const QString& path, const QString& what);
    // A database of the program's own in memory, made by a script it ships
    // (the report catalogue of this version, to compare a file with).
    static std::shared_ptr<Database> inMemory(const QString& script);
    // Salvages every readable row of a damaged register into a fresh file at
    // `path`. The damaged file is kept beside it; its new path is returned.
    static QString repair(const QString& path);

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The file, or for a server register the database and its server.
    const QString& path() const;
    bool isServer() const;
    // The user's role on the register: on a file, its owner.
    RegisterRole role() const;
    bool isOpen() const;
    bool isExclusive() const { return exclusive_; }
    void close();

    std::unique_ptr<Dynaset> openDynaset(const QString& sql, const Params& params = {},
                                         UserSort sort = {});
    std::unique_ptr<Snapshot> openSnapshot(const QString& sql, const Params& params = {});
    std::unique_ptr<TableRecordset> openTable(const QString& table);
    std::unique_ptr<Cursor> openCursor(const QString& sql, const Params& params = {});
    std::unique_ptr<RepeatedWrite> prepareWrite(const QString& sql);

    // Runs one statement; returns the number of rows it changed.
    int execute(const QString& sql, const Params& params = {});
    QVariant scalar(const QString& sql, const Params& params = {});
    // Runs `work` in one write transaction: all of it lands, or none of it.
    void transaction(const std::function<void()>& work);
    // One transaction whose changes leave no history: for filling a register
    // just made with made-up rows (a demo).
    void transactionWithoutHistory(const std::function<void()>& work);
    // A table beyond the five that the register had only for the session (see
    // addExtraTables) becomes a lasting one; to be called inside the write
    // that needs it.
    void keepExtraTable(const QString& table);
    // Adds 1 to a counter of the Settings row and returns the value it had, in
    // one statement, so two copies never take the same value.
    qint64 takeNextId(const QString& counter);
    // Adds `count` at once and returns the first value taken.
    qint64 takeNextIds(const QString& counter, qint64 count);
    // The counter's value, held for the rest of the transaction: no other
    // copy takes from it until then. For work that hands out many IDs and
    // takes them all at its end.
    qint64 holdNextId(const QString& counter);

    // Copies the register as it stands into a file at `destination` while other
    // copies go on working: a file through SQLite's online backup, a server
    // register through one consistent read of its tables. The copy is
    // built in a temporary file beside the destination, flushed to disk and
    // checked before it is renamed over the destination: a failure leaves a
    // file already there untouched. `wait` is called while another copy holds
    // the register.
    void backupTo(const QString& destination, const std::function<void()>& wait);

    // The engine's words for what SQL leaves to each engine. Reports and
    // windows build their statements with these and with standard SQL only.
    // `expression` in the program's case-blind order (CaseBlindCompare).
    QString caseBlindOrder(const QString& expression) const;
    // True where the texts are the same, letter case aside in every alphabet
    // and characters that show nothing ignored (CaseBlindKey).
    static QString caseBlindEquals(const QString& a, const QString& b);
    // True where `text` starts with `prefix`, letter case aside.
    static QString caseBlindStartsWith(const QString& text, const QString& prefix);
    // "(?, ?, ?)": an IN list of `count` bound values.
    static QString boundList(qsizetype count);

    // How to open this register once more for work in another thread: call
    // what is returned there (see Connection::opener). Its reads wait for
    // another copy's lock as long as `busyTimeoutMs`, as a worker may; with
    // 0 it keeps the engine's own setting, which a retried write needs.
    std::function<std::shared_ptr<Database>()> opener(bool forWriting, int busyTimeoutMs) const;

    std::shared_ptr<Connection> connection() const { return conn_; }
    // Throws the damaged-register error unless every page reads sound; `stop`
    // ends the check early (with an error) when it answers true.
    void requireIntact(const std::function<bool()>& stop = {});
    // How long reads wait for another copy's lock before they report it; 0, the
    // program's own setting, reports it at once to the retry loop.
    void setBusyTimeout(int milliseconds);

  private:
    static std::shared_ptr<Database> openAs(const QString& path, bool exclusive, bool readOnly,
                                            OpenCheck check, bool isRegister = true,
                                            //: noun: the file that holds the key register
                                            const QString& what = QT_TRANSLATE_NOOP("Database",
                                                                                    "register"));
    Database(std::shared_ptr<Connection> conn, bool exclusive)
        : conn_(std::move(conn)), exclusive_(exclusive) {}
    std::shared_ptr<Connection> conn_;
    bool exclusive_;
};

// While it lives, the register's reads are taken to scan and sort whole tables
// (Connection::setReadsScanTables).
class TableScans {
  public:
    explicit TableScans(const Database& db);
    ~TableScans();
    TableScans(const TableScans&) = delete;
    TableScans& operator=(const TableScans&) = delete;

  private:
    std::shared_ptr<Connection> conn_;
};

// The program's case-blind order of texts in UTF-8, which caseBlindOrder
// sorts by and every walk over such sorted rows compares with: byte order,
// with A to Z folded to a to z.
int CaseBlindCompare(QByteArrayView a, QByteArrayView b);

// Throws the numbered error for a register file that cannot be opened: missing,
// not a register, from the Windows program, or (when it must be written)
// read-only. `what` names the file in the messages.
void requireRegisterFile(const QString& path, bool forWriting = true,
                         //: noun: the file that holds the key register
                         const QString& what = QT_TRANSLATE_NOOP("Database", "register"));
// Takes the shared or exclusive hold on a register; returns the lock's handle.
// A reader that may not create the lock file reads without a hold (-1).
int holdRegister(const QString& path, bool exclusive, bool readOnly = false);

}  // namespace bw

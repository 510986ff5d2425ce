/*
 * Opens a SQLite file, runs SQL on it and turns each failure it detects into a DbError. A
 * connection prepares statements that bind Qt values, step through rows and read columns back as
 * Qt values; when one meets a change left half-done in the file, it has the connection undo it and
 * tries once more. Transactions, damage checks and schema questions are built on those statements,
 * with direct sqlite3 calls where an error must not replace an earlier one. The connection owns
 * the database handle and an optional lock descriptor, and both go in close(). Page cache size and
 * busy timeout are shared settings, changed for a while by some methods and put back when these
 * leave.
 */
#include "SqliteLayer.h"

#include <sqlite3.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include "HistorySchema.h"
#include "TextLimits.h"

namespace bw {

namespace {

// Each statement keeps what it changes in a journal of its own, in memory
// until it outgrows this, and then in a file for the rest of the transaction.
// At SQLite's 64 KiB one insert that split a few pages sent every later row of
// a large import through that file: 13 writes to the disk a row. Set before
// SQLite starts, that is before any register is opened.
constexpr int kStatementJournalInMemory = 4 << 20;
// The variable exists so that the call runs during static initialisation, because sqlite3_config
// is refused once the library has been initialised. The result is kept but not looked at.
[[maybe_unused]] const int statementJournalSet =
    sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, kStatementJournalInMemory);

// starts_with_nocase(text, prefix): a prefix test that ignores case in every
// alphabet, with no wildcard characters at all.
void startsWithNoCase(sqlite3_context* context, int, sqlite3_value** args) {
    // NULL in either argument gives NULL, as SQL's own comparisons do, so a WHERE clause leaves
    // the row out.
    if (sqlite3_value_type(args[0]) == SQLITE_NULL || sqlite3_value_type(args[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    // The length comes from SQLite in bytes, so a zero character inside the text does not cut it
    // short.
    const auto text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(args[0])),
                                        sqlite3_value_bytes(args[0]));
    const auto prefix = QString::fromUtf8(
        reinterpret_cast<const char*>(sqlite3_value_text(args[1])), sqlite3_value_bytes(args[1]));
    // An empty prefix matches: "émile" gives 1 for "ÉM" and for "", and 0 for "mi".
    sqlite3_result_int(context, text.startsWith(prefix, Qt::CaseInsensitive) ? 1 : 0);
}

// equals_nocase(a, b): equality that ignores case in every alphabet, where the
// NOCASE collation folds only A to Z, and characters that show nothing.
void equalsNoCase(sqlite3_context* context, int, sqlite3_value** args) {
    if (sqlite3_value_type(args[0]) == SQLITE_NULL || sqlite3_value_type(args[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto a = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(args[0])),
                                     sqlite3_value_bytes(args[0]));
    const auto b = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(args[1])),
                                     sqlite3_value_bytes(args[1]));
    sqlite3_result_int(context, CaseBlindKey(a) == CaseBlindKey(b) ? 1 : 0);
}

// SQLite's default 2 MiB of cached pages: a report of a 100,000-person
// register read the same pages from the file 350,000 times. The cache fills
// only as pages are read, and another desk's change empties it as before.
constexpr const char* kPageCacheSize = "PRAGMA cache_size = -32768";
// SQLite sorts in runs as large as its page cache. Report 2 of that register
// sorted 150,000 rows in one run and filled the cache with fresh memory: 0.15 s
// slower than with the default's 2 MiB runs merged.
constexpr const char* kScanPageCacheSize = "PRAGMA cache_size = -2000";

// The whole declared type must match, in any case: "datetime" counts, "DATE NOT NULL" or
// "TIMESTAMP" does not. SqliteStatement::column uses this to decide which texts become dates.
bool isDateType(const QString& declared) {
    return declared.compare("DATE", Qt::CaseInsensitive) == 0 ||
           declared.compare("DATETIME", Qt::CaseInsensitive) == 0;
}

}  // namespace

// ---------------------------------------------------------------- errors

DbError errorFromSqlite(sqlite3* db, int rc, const QString& path, bool reading) {
    // The message belongs to the latest call on this handle, so it is copied before anything else
    // can overwrite it. The handle is null when SQLite could not allocate one, and the message is
    // then empty.
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
    // An extended code carries its primary code in the low byte: SQLITE_CONSTRAINT_UNIQUE is 2067,
    // and 2067 & 0xff is 19, SQLITE_CONSTRAINT. Both kinds of code therefore reach the same case.
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return DbError(DbErr::PageLocked,
                           reading
                               ? QCoreApplication::translate(
                                     "SqliteConnection",
                                     "Could not read; the register is locked by another user.")
                               : QCoreApplication::translate(
                                     "SqliteConnection",
                                     "Could not update; the register is locked by another user."));
        case SQLITE_CONSTRAINT:
            // This needs the full extended code, which the SqliteConnection constructor switches
            // on; with primary codes alone a duplicate would end as DbErr::Other. Other
            // constraints, such as NOT NULL, keep SQLite's own message.
            if (rc == SQLITE_CONSTRAINT_UNIQUE || rc == SQLITE_CONSTRAINT_PRIMARYKEY)
                return DbError(DbErr::DuplicateKey,
                               QCoreApplication::translate(
                                   "SqliteConnection",
                                   "The changes you requested were not successful because they "
                                   "would create duplicate values in the index or primary key."));
            return DbError(DbErr::Other, message);
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return DbError(DbErr::Damaged, QCoreApplication::translate(
                                               "SqliteConnection", "The register '%1' is damaged.")
                                               .arg(path));
        case SQLITE_READONLY:
            // This is what remains when rollBackHotJournal could not help: SQLite opens a
            // write-protected file read-only even when asked for writing, and the first read there
            // meets the same code again.
            if (rc == SQLITE_READONLY_ROLLBACK)
                return DbError(
                    DbErr::ReadOnly,
                    QCoreApplication::translate(
                        "SqliteConnection",
                        "The register '%1' holds a change that a program left half-done when it "
                        "stopped, and this copy may not write to the file to undo it. Open the "
                        "register once where the file may be written.")
                        .arg(path));
            return DbError(DbErr::ReadOnly,
                           QCoreApplication::translate(
                               "SqliteConnection", "Cannot update. The register is read-only."));
        case SQLITE_IOERR:
        case SQLITE_FULL:
            return DbError(DbErr::DiskError, QCoreApplication::translate(
                                                 "SqliteConnection", "Disk or network error: %1")
                                                 .arg(message));
        case SQLITE_CANTOPEN:
            return DbError(DbErr::FileNotFound, QCoreApplication::translate(
                                                    "SqliteConnection", "Could not find file '%1'.")
                                                    .arg(path));
        case SQLITE_ERROR:
            return DbError(
                DbErr::SyntaxError,
                QCoreApplication::translate("SqliteConnection", "Error in query: %1").arg(message));
        default:
            return DbError(DbErr::Other, message);
    }
}

// The caller owns the returned handle. Success does not yet prove that the file is a database:
// SQLite reports SQLITE_NOTADB only when a statement first reads it.
sqlite3* OpenSqliteFile(const QString& path, int flags) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails. The error is built from it
        // first, since closing it takes the message away, and then it must still be closed.
        const DbError error = errorFromSqlite(db, rc, path);
        sqlite3_close_v2(db);
        throw error;
    }
    return db;
}

// ---------------------------------------------------------------- statements

namespace {

// One compiled statement, owned through stmt_ and finalized in the destructor. It keeps a
// reference to its connection object, which must outlive it. It cannot be copied, as two owners
// would finalize the same handle twice.
class SqliteStatement final : public StatementSide {
  public:
    SqliteStatement(SqliteConnection& conn, const QString& sql, const Params& params);
    ~SqliteStatement() override;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool step() override;
    void rerun(const Params& params) override;
    int columnCount() const override { return sqlite3_column_count(stmt_); }
    QString columnName(int i) const override {
        return QString::fromUtf8(sqlite3_column_name(stmt_, i));
    }
    QString columnType(int i) const override;
    QVariant column(int i, const QString& declaredType) const override;
    bool isNull(int i) const override { return sqlite3_column_type(stmt_, i) == SQLITE_NULL; }
    QByteArrayView bytes(int i) const override;
    qint64 changes() const override { return changes_; }

  private:
    void bind(int index, const QVariant& value);
    int bindText(int index, const QString& text);

    SqliteConnection& conn_;
    sqlite3_stmt* stmt_ = nullptr;
    // Set when step() reaches the end of the statement. Before that it is 0, or the count of the
    // previous run after rerun().
    qint64 changes_ = 0;
};

SqliteStatement::SqliteStatement(SqliteConnection& conn, const QString& sql, const Params& params)
    : conn_(conn) {
    const QByteArray utf8 = sql.toUtf8();
    // Only the first statement in the text is compiled, because the tail pointer is not asked for;
    // runScript takes several.
    int rc = sqlite3_prepare_v2(conn.db(), utf8.constData(), int(utf8.size()), &stmt_, nullptr);
    // A read-only handle cannot undo the half-done change itself. Once another handle has done so,
    // the schema can be read, and a second failure is reported like any other.
    if (rc == SQLITE_READONLY_ROLLBACK) {
        conn.rollBackHotJournal();
        rc = sqlite3_prepare_v2(conn.db(), utf8.constData(), int(utf8.size()), &stmt_, nullptr);
    }
    // Preparing reads the schema only.
    if (rc != SQLITE_OK)
        throw errorFromSqlite(conn.db(), rc, conn.path(), true);
    // SQLite numbers parameters from 1, so params[0] goes to the first question mark.
    for (int i = 0; i < params.size(); ++i)
        bind(i + 1, params[i]);
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(stmt_);
}

void SqliteStatement::bind(int index, const QVariant& value) {
    int rc = SQLITE_OK;
    // In Qt 6 a null QString inside a variant does not make the variant null, so it is bound as
    // empty text; a variant without a value becomes SQL NULL.
    if (value.isNull()) {
        rc = sqlite3_bind_null(stmt_, index);
    } else {
        switch (value.typeId()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Long:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
                rc = sqlite3_bind_int64(stmt_, index, value.toLongLong());
                break;
            case QMetaType::Double:
                rc = sqlite3_bind_double(stmt_, index, value.toDouble());
                break;
            case QMetaType::QDate:
                rc = bindText(index, value.toDate().toString(Qt::ISODate));
                break;
            case QMetaType::QDateTime:
                // Whole seconds and no zone are kept: a time of 9:05:07.8 is bound as text ending
                // in T09:05:07. The fields have fixed widths, so comparing the texts compares the
                // times.
                rc = bindText(index, value.toDateTime().toString("yyyy-MM-ddTHH:mm:ss"));
                break;
            case QMetaType::QByteArray: {
                const QByteArray bytes = value.toByteArray();
                rc = sqlite3_bind_blob(stmt_, index, bytes.constData(), int(bytes.size()),
                                       SQLITE_TRANSIENT);
                break;
            }
            default:
                rc = bindText(index, value.toString());
        }
    }
    if (rc != SQLITE_OK)
        throw conn_.error(rc);
}

// SQLITE_TRANSIENT makes SQLite take its own copy. The UTF-8 buffer dies when this returns, long
// before the statement is stepped.
int SqliteStatement::bindText(int index, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return sqlite3_bind_text(stmt_, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

bool SqliteStatement::step() {
    int rc = sqlite3_step(stmt_);
    // Met while taking the statement's first lock, before any row was read.
    if (rc == SQLITE_READONLY_ROLLBACK) {
        conn_.rollBackHotJournal();
        // Resetting keeps the bindings, so the second attempt runs with the same parameters.
        sqlite3_reset(stmt_);
        rc = sqlite3_step(stmt_);
    }
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE) {
        // SQLite's counter keeps the number from the last write on the connection. Without the
        // test, a SELECT run after an UPDATE of 3 rows would report 3 changes.
        changes_ = sqlite3_stmt_readonly(stmt_) ? 0 : sqlite3_changes64(conn_.db());
        return false;
    }
    // BEGIN changes nothing itself, yet it is where a write asks for its lock.
    const bool reading =
        sqlite3_stmt_readonly(stmt_) && qstrnicmp(sqlite3_sql(stmt_), "BEGIN", 5) != 0;
    throw errorFromSqlite(conn_.db(), rc, conn_.path(), reading);
}

// Runs the compiled statement again without preparing it. The old bindings are cleared first, so
// with three question marks and two values the third is NULL and not the last run's value. Rows
// are thrown away; stepping to the end is what completes the work and sets changes_.
void SqliteStatement::rerun(const Params& params) {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    for (int i = 0; i < params.size(); ++i)
        bind(i + 1, params[i]);
    while (step()) {
    }
}

QString SqliteStatement::columnType(int i) const {
    // SQLite gives no declared type for an expression such as count(*), and the result is then an
    // empty string.
    const char* declared = sqlite3_column_decltype(stmt_, i);
    return declared ? QString::fromUtf8(declared) : QString();
}

QVariant SqliteStatement::column(int i, const QString& declaredType) const {
    // The choice follows how this row's value is stored, not how the column was declared, since
    // SQLite lets one column hold several kinds. The declared type matters only for text: a number
    // in a DATE column comes back as a number.
    switch (sqlite3_column_type(stmt_, i)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return QVariant(qlonglong(sqlite3_column_int64(stmt_, i)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(stmt_, i));
        case SQLITE_BLOB: {
            // For a blob of length zero SQLite returns a null pointer with size 0, which makes an
            // empty byte array. That stays distinct from SQL NULL, which gives an invalid variant.
            const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt_, i));
            return QVariant(QByteArray(data, sqlite3_column_bytes(stmt_, i)));
        }
        default: {
            const QString text =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i)),
                                  sqlite3_column_bytes(stmt_, i));
            if (isDateType(declaredType))
                return dateFromStorage(text);
            return QVariant(text);
        }
    }
}

// A view into SQLite's own buffer, with no copy made. It holds only until the statement is
// stepped, reset or finalized, so a caller that keeps the bytes must copy them. NULL gives a view
// of length 0.
QByteArrayView SqliteStatement::bytes(int i) const {
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
    return QByteArrayView(data, sqlite3_column_bytes(stmt_, i));
}

}  // namespace

// ---------------------------------------------------------------- connection

SqliteConnection::SqliteConnection(QString path, sqlite3* db, int lockFd)
    : Connection(std::move(path)), db_(db), lockFd_(lockFd) {
    // Without extended codes errorFromSqlite could not tell a duplicate key from other
    // constraints, and the statements would not recognise SQLITE_READONLY_ROLLBACK.
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, busyTimeoutMs_);
    sqlite3_exec(db_, kPageCacheSize, nullptr, nullptr, nullptr);
    using Function = void (*)(sqlite3_context*, int, sqlite3_value**);
    const struct {
        const char* name;
        Function function;
    } functions[] = {{"starts_with_nocase", startsWithNoCase}, {"equals_nocase", equalsNoCase}};
    for (const auto& [name, function] : functions) {
        // Both functions take two arguments and depend on nothing else. SQLITE_DETERMINISTIC
        // promises that, and lets SQLite compute a call with constant arguments once per
        // statement.
        const int rc = sqlite3_create_function(db_, name, 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                               nullptr, function, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            // The destructor does not run for a constructor that throws, so the handle and the
            // descriptor are released here. The error is made first, because close() clears db_.
            const DbError error = this->error(rc);
            close();
            throw error;
        }
    }
}

SqliteConnection::~SqliteConnection() {
    close();
}

// The function captures the path by value and not this connection, so it may be called after this
// object is gone. With SQLITE_OPEN_NOMUTEX SQLite does no locking of its own, so a new connection
// must not be used by two threads at once. The -1 means that it holds no lock descriptor.
std::function<std::shared_ptr<Connection>()> SqliteConnection::opener(bool forWriting) const {
    return [path = path_, forWriting]() -> std::shared_ptr<Connection> {
        const int flags =
            (forWriting ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) | SQLITE_OPEN_NOMUTEX;
        return std::make_shared<SqliteConnection>(path, OpenSqliteFile(path, flags), -1);
    };
}

// Turns use after close() into a DbError instead of passing a null handle to SQLite.
sqlite3* SqliteConnection::db() const {
    if (!db_)
        throw DbError(
            DbErr::ObjectClosed,
            QCoreApplication::translate("SqliteConnection", "The register has been closed."));
    return db_;
}

SqliteConnection& AsSqlite(Connection& conn) {
    if (auto* file = dynamic_cast<SqliteConnection*>(&conn))
        return *file;
    throw DbError(DbErr::Other, QCoreApplication::translate("SqliteConnection",
                                                            "Only a register file can do this."));
}

std::unique_ptr<StatementSide> SqliteConnection::prepare(const QString& sql, const Params& params) {
    return std::make_unique<SqliteStatement>(*this, sql, params);
}

namespace {

// A result other than 0 makes SQLite interrupt the statement that is running.
int stopAsked(void* stop) {
    return (*static_cast<const std::function<bool()>*>(stop))() ? 1 : 0;
}

}  // namespace

// Reads the whole file through quick_check and throws the damaged error unless the answer is "ok".
// When stop returns true, the running step fails and its DbError leaves this method, so a stopped
// check never looks like a passed one.
void SqliteConnection::requireIntact(const std::function<bool()>& stop) {
    // The check reads every page once: kept, they would fill the whole cache
    // with fresh memory before the first report asks for any of them.
    const bool scanning = readsScanTables_;
    setReadsScanTables(true);
    // SQLite calls back about every 10,000 instructions of its virtual machine. It holds a pointer
    // to the caller's function, so the guard below must remove the handler before this method
    // returns.
    if (stop)
        sqlite3_progress_handler(db(), 10000, stopAsked, const_cast<std::function<bool()>*>(&stop));
    // Declared before the statement, the guard runs after the statement is finalized, on a normal
    // return and on an exception alike.
    const auto restore = qScopeGuard([&] {
        setReadsScanTables(scanning);
        if (stop)
            sqlite3_progress_handler(db_, 0, nullptr, nullptr);
    });
    Statement check(*this, "PRAGMA quick_check");
    if (!check.step() || check.column(0).toString() != "ok")
        throw damaged();
    // Stepping on to the end lets an error that comes after the first row still be thrown.
    while (check.step()) {
    }
}

// A quick check, where requireIntact reads everything: it compares the file's length with its page
// count and visits both ends of each table. Damage in the middle of a table can pass unseen.
void SqliteConnection::requireSoundStructure() {
    // A file cut short holds fewer pages than its header counts.
    const auto number = [this](const char* pragma) {
        Statement read(*this, pragma);
        return read.step() ? read.column(0).toLongLong() : 0;
    };
    const qint64 pages = number("PRAGMA page_count");
    const qint64 pageSize = number("PRAGMA page_size");
    // With 250 pages of 4,096 bytes the file must hold at least 1,024,000 bytes; one of 1,000,000
    // is damaged. A longer file passes.
    if (QFileInfo(path_).size() < pages * pageSize)
        throw damaged();
    // The way from each table's root to its first and last rows: a few pages
    // each, whatever the table's size.
    QStringList tables;
    // The underscore is a LIKE wildcard, so it is escaped: SQLite's own sqlite_sequence is left
    // out, while a table called sqliteX is still visited.
    Statement names(*this,
                    "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                    "'sqlite\\_%' ESCAPE '\\'");
    while (names.step())
        tables << names.column(0).toString();
    for (const QString& table : std::as_const(tables))
        for (const char* order : {"", " DESC"}) {
            // The value read does not matter, and an empty table simply gives no row. A broken
            // page on the way makes step() throw. The query names rowid, so a table made WITHOUT
            // ROWID would fail here.
            Statement edge(*this, "SELECT rowid FROM " + QuoteIdentifier(table) +
                                      " ORDER BY rowid" + order + " LIMIT 1");
            edge.step();
        }
}

DbError SqliteConnection::damaged() const {
    return DbError(DbErr::Damaged,
                   QCoreApplication::translate("SqliteConnection", "The register '%1' is damaged.")
                       .arg(path_));
}

// A negative cache_size counts KiB, so -32768 is 32 MiB and -2000 about 2 MiB. The flag is stored
// too, so that requireIntact can put back the mode it found.
void SqliteConnection::setReadsScanTables(bool scan) {
    readsScanTables_ = scan;
    if (db_)
        sqlite3_exec(db_, scan ? kScanPageCacheSize : kPageCacheSize, nullptr, nullptr, nullptr);
}

// The value is remembered because runOutermostTransaction sets the timeout to 0 and restores it
// from here, and rollBackHotJournal gives it to its own handle.
void SqliteConnection::setBusyTimeout(int milliseconds) {
    busyTimeoutMs_ = milliseconds;
    if (db_)
        sqlite3_busy_timeout(db_, milliseconds);
}

// May be called more than once, as each handle is marked as gone after its release. If statements
// are still open, sqlite3_close_v2 keeps the database alive until the last is finalized.
// Descriptor 0 is a valid one, so -1 stands for none.
void SqliteConnection::close() {
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    if (lockFd_ >= 0) {
        ::close(lockFd_);
        lockFd_ = -1;
    }
}

// Opens a second handle on the same file for writing, since this connection may be read-only, and
// lets SQLite undo the unfinished change there. The caller then repeats its own call.
void SqliteConnection::rollBackHotJournal() {
    sqlite3* writer = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path_).constData(), &writer,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(writer, 1);
        sqlite3_busy_timeout(writer, busyTimeoutMs_);
        // The first read of a connection that may write undoes the change.
        rc = sqlite3_exec(writer, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    // The handle is closed on both ways out, but after the error below has read its message.
    // Closing a null handle does nothing.
    const auto closeWriter = qScopeGuard([&] { sqlite3_close_v2(writer); });
    if (rc != SQLITE_OK)
        throw errorFromSqlite(writer, rc, path_, true);
}

// Reads the handle's latest message, so call it before anything else is run on the connection.
DbError SqliteConnection::error(int rc) const {
    return errorFromSqlite(db_, rc, path_);
}

// Columns 1 and 2 of table_info are the name and the declared type. Both lists grow together and
// are not cleared first; an unknown table adds nothing.
void SqliteConnection::tableColumns(const QString& table, QStringList& names, QStringList& types) {
    Statement info(*this, "PRAGMA table_info(" + QuoteIdentifier(table) + ")");
    while (info.step()) {
        names.append(info.column(1).toString());
        types.append(info.column(2).toString());
    }
}

QStringList SqliteConnection::indexColumns(const QString& table, const QString& index) {
    Statement owner(*this, "SELECT tbl_name FROM sqlite_master WHERE type = 'index' AND name = ?",
                    {index});
    QStringList columns;
    // index_info does not say which table an index belongs to, so the owner is compared first. An
    // index that is unknown or on another table gives an empty list.
    if (owner.step() && owner.column(0).toString().compare(table, Qt::CaseInsensitive) == 0) {
        Statement info(*this, "PRAGMA index_info(" + QuoteIdentifier(index) + ")");
        while (info.step())
            columns.append(info.column(2).toString());
    }
    return columns;
}

// SQLite's internal tables, such as sqlite_sequence, are included here when the file has them.
QStringList SqliteConnection::tableNames() {
    QStringList names;
    Statement select(*this, "SELECT name FROM sqlite_master WHERE type = 'table'");
    while (select.step())
        names.append(select.column(0).toString());
    return names;
}

// SQLite's NOCASE collation is exactly CaseBlindCompare.
QString SqliteConnection::caseBlindOrder(const QString& expression) const {
    return expression + " COLLATE NOCASE";
}

// Runs the statements in order and stops at the first that fails. Those before it stay in effect
// unless a transaction around the script is rolled back.
void SqliteConnection::runScript(const QString& script) {
    const QByteArray utf8 = script.toUtf8();
    char* message = nullptr;
    const int rc = sqlite3_exec(db(), utf8.constData(), nullptr, nullptr, &message);
    // error() takes its text from the handle, so SQLite's separately allocated copy is only freed.
    sqlite3_free(message);
    if (rc != SQLITE_OK)
        throw error(rc);
}

// Lets several reads see one state of the file: inside a transaction, what others commit between
// two reads does not show. The snapshot starts at the first read, as a plain BEGIN takes no lock.
void SqliteConnection::readConsistently(const std::function<void()>& work) {
    // Inside an open transaction the reads already agree, and SQLite refuses a second BEGIN. The
    // autocommit test also catches a transaction that was begun without the depth counter.
    if (transactionDepth_ > 0 || !sqlite3_get_autocommit(db())) {
        work();
        return;
    }
    run("BEGIN");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        // After some errors, a full disk for one, SQLite may have rolled back already. The direct
        // call ignores its own result, so the first exception is the one the caller sees.
        if (!sqlite3_get_autocommit(db_))
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// Only a yes is remembered. A no is asked again each time, so history added while the file is open
// gets noticed.
bool SqliteConnection::keepsHistory() {
    if (!keepsHistory_)
        keepsHistory_ = hasFileHistory(*this);
    return keepsHistory_;
}

// ROLLBACK TO undoes the changes but leaves the savepoint in place, so RELEASE must follow to
// remove it. If SQLite has already ended the whole transaction, there is no savepoint left to
// name. The name goes into the SQL unquoted and must be a plain identifier.
void SqliteConnection::undoPart(const QString& savepoint) {
    if (!sqlite3_get_autocommit(db_)) {
        const QByteArray undo = ("ROLLBACK TO " + savepoint + "; RELEASE " + savepoint).toUtf8();
        sqlite3_exec(db_, undo.constData(), nullptr, nullptr, nullptr);
    }
}

void SqliteConnection::runOutermostTransaction(const std::function<void()>& work) {
    // A write that meets another copy's lock fails at once; the retried write
    // decides how long to wait.
    sqlite3_busy_timeout(db(), 0);
    // Built before BEGIN, so the timeout also comes back when the lock is refused. The handle is
    // tested because the work may have closed the connection.
    struct RestoreTimeout {
        SqliteConnection& c;
        ~RestoreTimeout() {
            if (c.db_)
                sqlite3_busy_timeout(c.db_, c.busyTimeoutMs_);
        }
    } restore{*this};

    // IMMEDIATE asks for the write lock now, so a rival writer is met before any work has been
    // done. The depth is set only after success, so a refusal leaves it at 0.
    run("BEGIN IMMEDIATE");
    transactionDepth_ = 1;
    try {
        // Writers take turns on a file, so for as long as this transaction
        // lasts the row names this desk to the history's triggers; it is
        // empty again before anyone else can write.
        const bool named = keepsHistory();
        // The answer is kept in one constant so that setting and clearing the row go together. If
        // the work throws, the rollback takes the names out instead.
        if (named)
            run("UPDATE HistoryDesk SET Who = ?, Desk = ?", {HistoryUser(), HistoryDesk()});
        work();
        if (named)
            run("UPDATE HistoryDesk SET Who = NULL, Desk = NULL");
        run("COMMIT");
    } catch (...) {
        // Reset before the exception goes on, or the next readConsistently would believe that a
        // transaction is still open.
        transactionDepth_ = 0;
        if (!sqlite3_get_autocommit(db_))
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    transactionDepth_ = 0;
}

}  // namespace bw

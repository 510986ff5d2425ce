/*
 * Runs SQL on an SQLite register file and offers the results as recordsets that can be moved
 * through and, in part, edited. Opening goes in a fixed order: the file's header and permissions,
 * the hold on its lock file, the SQLite handle, the expected tables, then the pages. The resulting
 * Connection owns the handle, the lock and the transaction depth, and the Database shares it with
 * its recordsets and cursors. Statement does the binding, stepping and reading beneath them, and
 * recordset writes go through Connection::inTransaction by rowid. SQLite result codes become
 * DbError in errorFromSqlite.
 */
#include "Engine.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <unordered_set>

#include "EngineInternals.h"
#include "RegisterSchema.h"

namespace bw {

namespace {

// Names cannot be bound as parameters, so they go into the SQL in double quotes with inner quotes
// doubled: a"b becomes "a""b".
QString quoteIdentifier(const QString& name) {
    QString quoted = name;
    quoted.replace('"', "\"\"");
    return '"' + quoted + '"';
}

DbError recordDeleted() {
    return DbError(DbErr::RecordDeleted, "This record has been deleted by another user.");
}

// starts_with_nocase(text, prefix): a prefix test that ignores case in every
// alphabet, with no wildcard characters at all.
void startsWithNoCase(sqlite3_context* context, int, sqlite3_value** args) {
    // Null on either side gives null, as SQL's own comparisons do, so a WHERE clause passes the
    // row over.
    if (sqlite3_value_type(args[0]) == SQLITE_NULL || sqlite3_value_type(args[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(args[0])),
                                        sqlite3_value_bytes(args[0]));
    const auto prefix = QString::fromUtf8(
        reinterpret_cast<const char*>(sqlite3_value_text(args[1])), sqlite3_value_bytes(args[1]));
    sqlite3_result_int(context, text.startsWith(prefix, Qt::CaseInsensitive) ? 1 : 0);
}

// equals_nocase(a, b): equality that ignores case in every alphabet, where the
// NOCASE collation folds only A to Z.
void equalsNoCase(sqlite3_context* context, int, sqlite3_value** args) {
    if (sqlite3_value_type(args[0]) == SQLITE_NULL || sqlite3_value_type(args[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto a = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(args[0])),
                                     sqlite3_value_bytes(args[0]));
    const auto b = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(args[1])),
                                     sqlite3_value_bytes(args[1]));
    sqlite3_result_int(context, a.compare(b, Qt::CaseInsensitive) == 0 ? 1 : 0);
}

// Goes by the column's declared type, whole word and in either letter case. Other declarations
// leave a text value as plain text in Statement::column.
bool isDateType(const QString& declared) {
    return declared.compare("DATE", Qt::CaseInsensitive) == 0 ||
           declared.compare("DATETIME", Qt::CaseInsensitive) == 0;
}

}  // namespace

// ---------------------------------------------------------------- errors

DbError errorFromSqlite(sqlite3* db, int rc, const QString& path) {
    // The handle's message describes its latest call, so it is read before the handle is used
    // again. There may be no handle at all, which gives an empty message.
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
    // The low byte is the primary code and the bits above it say which variety.
    // SQLITE_CONSTRAINT_UNIQUE is 2067, and 2067 & 0xff is 19, SQLITE_CONSTRAINT.
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            // DbError::isLockConflict is true for PageLocked, so a caller can tell a lock, which
            // may clear, from a lasting failure.
            return DbError(DbErr::PageLocked,
                           "Could not update; the register is locked by another user.");
        case SQLITE_CONSTRAINT:
            // Only the full extended code tells a duplicate from another broken constraint such as
            // NOT NULL, which keeps SQLite's own message. The Connection constructor turns these
            // codes on.
            if (rc == SQLITE_CONSTRAINT_UNIQUE || rc == SQLITE_CONSTRAINT_PRIMARYKEY)
                return DbError(DbErr::DuplicateKey,
                               "The changes you requested were not successful because they "
                               "would create duplicate values in the index or primary key.");
            return DbError(DbErr::Other, message);
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return DbError(DbErr::Damaged, QString("The register '%1' is damaged.").arg(path));
        case SQLITE_READONLY:
            return DbError(DbErr::ReadOnly, "Cannot update. The register is read-only.");
        case SQLITE_IOERR:
        case SQLITE_FULL:
            return DbError(DbErr::DiskError, "Disk or network error: " + message);
        case SQLITE_CANTOPEN:
            return DbError(DbErr::FileNotFound, QString("Could not find file '%1'.").arg(path));
        case SQLITE_ERROR:
            return DbError(DbErr::SyntaxError, "Error in query: " + message);
        default:
            return DbError(DbErr::Other, message);
    }
}

// ---------------------------------------------------------------- statements

Statement::Statement(Connection& conn, const QString& sql, const Params& params) : conn_(conn) {
    const QByteArray utf8 = sql.toUtf8();
    // No tail pointer is passed, so only the first statement in the text is compiled and anything
    // after it is ignored.
    const int rc =
        sqlite3_prepare_v2(conn.db(), utf8.constData(), int(utf8.size()), &stmt_, nullptr);
    if (rc != SQLITE_OK)
        throw conn.error(rc);
    // SQLite counts parameters from 1, so params[0] fills the first question mark. Marks beyond
    // the end of the list stay null.
    for (int i = 0; i < params.size(); ++i)
        bind(i + 1, params[i]);
}

// Finalizing also ends a read that was not stepped to its end.
Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

// Chooses the storage class from the variant's type, and a value read back through column()
// depends on that choice.
void Statement::bind(int index, const QVariant& value) {
    int rc = SQLITE_OK;
    // Only a null variant is stored as NULL. A variant that holds a null QString is not itself
    // null and goes on to be stored as empty text.
    if (value.isNull()) {
        rc = sqlite3_bind_null(stmt_, index);
    } else {
        switch (value.typeId()) {
            // Whole numbers share SQLite's 64-bit integer class, and a Bool is stored as 1 or 0.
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
                // Ten characters, the length by which dateFromStorage knows a date without a time.
                rc = bindText(index, value.toDate().toString(Qt::ISODate));
                break;
            case QMetaType::QDateTime:
                // Nineteen characters, with no fraction of a second and no time zone, so a value
                // read back can differ from the one bound. This form sorts by time when compared
                // as text.
                rc = bindText(index, value.toDateTime().toString("yyyy-MM-ddTHH:mm:ss"));
                break;
            case QMetaType::QByteArray: {
                const QByteArray bytes = value.toByteArray();
                // SQLITE_TRANSIENT makes SQLite take its own copy. The local array is gone before
                // the statement is stepped, so a borrowed pointer would dangle.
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

// Returns the result code instead of throwing, so that bind checks one code for every type. SQLite
// copies the text here too, as the UTF-8 buffer ends with the call.
int Statement::bindText(int index, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return sqlite3_bind_text(stmt_, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// True means a row is ready to read, false that the statement has finished; anything else throws,
// a lock included. A caller must stop at the first false, because SQLite would start the statement
// over on a further step.
bool Statement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    throw conn_.error(rc);
}

// Runs an already compiled statement again with new values, which saves parsing the SQL for each
// row of a long write.
void Statement::rerun(const Params& params) {
    // SQLite refuses to bind to a statement that has been stepped and not reset, so this comes
    // first.
    sqlite3_reset(stmt_);
    // A reset keeps the old values. Without clearing them, a shorter parameter list would silently
    // reuse the last run's values for the rest.
    sqlite3_clear_bindings(stmt_);
    for (int i = 0; i < params.size(); ++i)
        bind(i + 1, params[i]);
    // Rows are dropped, but the statement has to be stepped to its end to be complete.
    while (step()) {
    }
}

int Statement::columnCount() const {
    return sqlite3_column_count(stmt_);
}

QString Statement::columnName(int i) const {
    return QString::fromUtf8(sqlite3_column_name(stmt_, i));
}

QString Statement::columnType(int i) const {
    // SQLite knows a declared type only for a plain table column. An expression such as count(*)
    // has none and gives an empty string.
    const char* declared = sqlite3_column_decltype(stmt_, i);
    return declared ? QString::fromUtf8(declared) : QString();
}

// The class of the stored value decides the result, not the column's declaration, since SQLite
// lets a column hold mixed classes. The declared type matters only for text, which may be a date.
QVariant Statement::column(int i, const QString& declaredType) const {
    switch (sqlite3_column_type(stmt_, i)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return QVariant(qlonglong(sqlite3_column_int64(stmt_, i)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(stmt_, i));
        case SQLITE_BLOB: {
            const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt_, i));
            // The bytes are copied because SQLite's pointer lasts only until the next step or the
            // end of the statement.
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

// Reads the columns from `first` on. `types` starts at that same column, so with first = 1
// types[0] describes column 1, as TableRecordset::fetch needs with the rowid in column 0.
Row Statement::row(const QStringList& types, int first) const {
    Row values;
    const int n = columnCount();
    values.reserve(n - first);
    // Where `types` is too short, SQLite is asked for the column's declared type.
    for (int i = first; i < n; ++i)
        values.append(column(i, i - first < types.size() ? types[i - first] : columnType(i)));
    return values;
}

// Text that is neither a date nor a date-time comes back unchanged, so an odd value in a date
// column still reaches the caller. A ten-character text that is no valid date is also tried as a
// date-time first.
QVariant dateFromStorage(const QString& text) {
    if (text.size() == 10) {
        const QDate date = QDate::fromString(text, Qt::ISODate);
        if (date.isValid())
            return date;
    }
    const QDateTime stamp = QDateTime::fromString(text, Qt::ISODate);
    if (stamp.isValid())
        return stamp;
    return text;
}

// ---------------------------------------------------------------- connection

Connection::Connection(QString path, sqlite3* db, int lockFd)
    : path_(std::move(path)), db_(db), lockFd_(lockFd) {
    // Without this, SQLite would report only the primary code, and errorFromSqlite could not
    // recognise a duplicate key.
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, busyTimeoutMs_);
    // SQLite keeps such functions per handle, so each connection registers them; a query using one
    // fails on a handle without them.
    sqlite3_create_function(db_, "starts_with_nocase", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                            nullptr, startsWithNoCase, nullptr, nullptr);
    sqlite3_create_function(db_, "equals_nocase", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                            equalsNoCase, nullptr, nullptr);
}

Connection::~Connection() {
    close();
}

// Statements fetch the handle here, so work begun after close() raises 3420 instead of passing a
// null handle to SQLite.
sqlite3* Connection::db() const {
    if (!db_)
        throw DbError(DbErr::ObjectClosed, "The register has been closed.");
    return db_;
}

// quick_check answers with the single row "ok" or with rows that describe problems, so the first
// row is enough to decide. It reads through the whole file, which takes time on a large register,
// and it does not compare indexes with their tables.
void Connection::requireIntact() {
    Statement check(*this, "PRAGMA quick_check");
    if (!check.step() || check.column(0).toString() != "ok")
        throw DbError(DbErr::Damaged, QString("The register '%1' is damaged.").arg(path_));
    while (check.step()) {
    }
}

void Connection::setBusyTimeout(int milliseconds) {
    // Remembered as well as applied, because inTransaction sets the handle's timeout to 0 and
    // afterwards restores it from here.
    busyTimeoutMs_ = milliseconds;
    if (db_)
        sqlite3_busy_timeout(db_, milliseconds);
}

// May be called again, since each part is cleared once it has been released. The handle goes
// before the lock, so the hold covers the time the register is being closed.
void Connection::close() {
    if (db_) {
        // With statements still alive, as under an open Cursor, this form of close succeeds and
        // SQLite frees the handle when the last of them is finalized.
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    if (lockFd_ >= 0) {
        ::close(lockFd_);
        lockFd_ = -1;
    }
}

DbError Connection::error(int rc) const {
    // Uses db_ itself and not db(), so that building an error after close() does not throw a
    // different one.
    return errorFromSqlite(db_, rc, path_);
}

void Connection::run(const QString& sql, const Params& params) {
    Statement statement(*this, sql, params);
    while (statement.step()) {
    }
}

// Only the outermost call begins, commits and rolls back; calls inside it just run their work as
// part of the same transaction. There are no savepoints, so an exception from an inner call has to
// travel out to the outermost one for its changes to be undone.
void Connection::inTransaction(const std::function<void()>& work) {
    if (transactionDepth_ > 0) {
        ++transactionDepth_;
        try {
            work();
        } catch (...) {
            --transactionDepth_;
            throw;
        }
        --transactionDepth_;
        return;
    }
    // A write that meets another copy's lock fails at once; the retried write
    // decides how long to wait.
    sqlite3_busy_timeout(db(), 0);
    // A destructor restores the timeout on every way out, including a failed BEGIN. It checks the
    // handle because the work may have closed the connection.
    struct RestoreTimeout {
        Connection& c;
        ~RestoreTimeout() {
            if (c.db_)
                sqlite3_busy_timeout(c.db_, c.busyTimeoutMs_);
        }
    } restore{*this};

    // IMMEDIATE takes the write lock at the start. A plain BEGIN takes it at the first write,
    // which could then fail after the work had already read and decided on values.
    run("BEGIN IMMEDIATE");
    // Set only once BEGIN has succeeded, so a refused one leaves the depth at 0 and the next call
    // starts a transaction of its own.
    transactionDepth_ = 1;
    try {
        work();
        // The commit is inside the try because it can be refused too. The work is then rolled
        // back, and a caller that tries again has to run all of it again.
        run("COMMIT");
    } catch (...) {
        transactionDepth_ = 0;
        // After some errors, such as a full disk, SQLite has already rolled back, and autocommit
        // being on shows that. The rollback's own result is ignored so that the first error is the
        // one passed on.
        if (!sqlite3_get_autocommit(db_))
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    transactionDepth_ = 0;
}

// ---------------------------------------------------------------- recordset

Recordset::Recordset(std::shared_ptr<Connection> conn, QString table)
    : conn_(std::move(conn)), table_(std::move(table)) {}

Recordset::~Recordset() = default;

// Checks the recordset's own pointer. A register closed while the recordset still shares the
// connection is caught in Connection::db().
Connection& Recordset::conn() const {
    if (!conn_)
        throw DbError(DbErr::ObjectClosed, "The recordset has been closed.");
    return *conn_;
}

// Fills columns_ and types_ in table order, the order in which SELECT * returns values, so one
// index serves names, types and row values.
void Recordset::loadTableColumns() {
    Statement info(conn(), "PRAGMA table_info(" + quoteIdentifier(table_) + ")");
    while (info.step()) {
        columns_.append(info.column(1).toString());
        types_.append(info.column(2).toString());
    }
    if (columns_.isEmpty())
        throw DbError(DbErr::Other, QString("The table '%1' does not exist.").arg(table_));
}

// Rows are found by rowid, so this works for ordinary tables and not for ones made WITHOUT ROWID.
// An empty result means the row is gone from an intact file; a missing row costs a check of the
// whole file.
std::optional<Row> Recordset::readRow(qint64 rowid) const {
    Statement select(conn(), "SELECT * FROM " + quoteIdentifier(table_) + " WHERE rowid = ?",
                     {rowid});
    if (select.step())
        return select.row(types_);
    // A row the recordset knew of is gone: deleted by another copy, or lost in
    // a damaged page, which must be repaired rather than taken for a deletion.
    conn().requireIntact();
    return std::nullopt;
}

// With repeated names, as a snapshot of a join can have, the leftmost column wins.
int Recordset::fieldIndex(const QString& field) const {
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].compare(field, Qt::CaseInsensitive) == 0)
            return i;
    throw DbError(DbErr::ItemNotFound,
                  QString("Item '%1' not found in this collection.").arg(field));
}

const Row& Recordset::currentRow() const {
    if (!hasCurrent_)
        throw DbError(DbErr::NoCurrentRecord, "No current record.");
    return current_;
}

// During AddNew or Edit the value comes from the buffer, so the caller sees its own unsaved
// changes. A field not yet set on a new row reads as null.
QVariant Recordset::value(const QString& field) const {
    const int i = fieldIndex(field);
    if (mode_ != Mode::None)
        return buffer_[i];
    return currentRow()[i];
}

// Null and empty text look the same here; value() tells them apart.
QString Recordset::text(const QString& field) const {
    const QVariant v = value(field);
    return v.isNull() ? QString() : v.toString();
}

void Recordset::setValue(const QString& field, const QVariant& value) {
    const int i = fieldIndex(field);
    if (mode_ == Mode::None)
        throw DbError(DbErr::Other, "Update without AddNew or Edit.");
    buffer_[i] = value;
    // Marked even when the new value equals the old one. Only marked columns are written by
    // update().
    dirty_[i] = true;
}

void Recordset::requireWritable() const {
    // Called for its check alone: a closed recordset is reported as closed, not as read-only.
    conn();
    if (readOnly_ || table_.isEmpty())
        throw DbError(DbErr::ReadOnly, "Cannot update. The recordset is read-only.");
}

// Needs no current row. Fields that are never set stay out of the INSERT, so the table's defaults
// apply to them instead of nulls.
void Recordset::addNew() {
    requireWritable();
    mode_ = Mode::Adding;
    buffer_ = Row(columns_.size());
    dirty_.assign(columns_.size(), false);
}

void Recordset::edit() {
    requireWritable();
    const qint64 rowid = currentRowid();
    currentRow();
    // This read only shows that the row still exists. Its contents are not taken over; update()
    // compares them with the base.
    if (!readRow(rowid))
        throw recordDeleted();
    // The row as it was read is the base: Update refuses to overwrite a change
    // another copy made after that.
    original_ = current_;
    buffer_ = current_;
    dirty_.assign(columns_.size(), false);
    mode_ = Mode::Editing;
}

// Leaving the mode is enough: value() goes back to the current row, and the next AddNew or Edit
// replaces the buffer and its marks.
void Recordset::cancelUpdate() {
    mode_ = Mode::None;
}

// Writes the marked fields as an INSERT or an UPDATE. The mode is left only after the transaction
// has succeeded, so after a failure the buffer is intact and a new row can be tried again.
void Recordset::update() {
    requireWritable();
    if (mode_ == Mode::None)
        throw DbError(DbErr::Other, "Update without AddNew or Edit.");
    QStringList names;
    Params values;
    // Names and values are gathered in the same order, so the nth question mark receives the nth
    // value.
    for (int i = 0; i < columns_.size(); ++i) {
        if (dirty_[i]) {
            names.append(quoteIdentifier(columns_[i]));
            values.append(buffer_[i]);
        }
    }
    const QString table = quoteIdentifier(table_);
    if (mode_ == Mode::Adding) {
        qint64 rowid = -1;
        conn().inTransaction([&] {
            QStringList marks;
            for (int i = 0; i < names.size(); ++i)
                marks.append("?");
            // SQL has no INSERT with an empty column list, hence DEFAULT VALUES. Two set fields A
            // and B give ("A", "B") VALUES (?, ?).
            const QString sql = names.isEmpty() ? "INSERT INTO " + table + " DEFAULT VALUES"
                                                : "INSERT INTO " + table + " (" + names.join(", ") +
                                                      ") VALUES (" + marks.join(", ") + ")";
            conn().run(sql, values);
            // SQLite keeps this number per connection, so it is read before another insert can
            // replace it.
            rowid = sqlite3_last_insert_rowid(conn().db());
        });
        mode_ = Mode::None;
        // Lets the kind of recordset take note of the new row; a Dynaset adds it to its list.
        rowInserted(rowid);
        return;
    }
    const qint64 rowid = currentRowid();
    // The comparison and the UPDATE share one write transaction, so no other copy can change the
    // row between them.
    conn().inTransaction([&] {
        std::optional<Row> now = readRow(rowid);
        if (!now)
            throw recordDeleted();
        // The whole row is compared, so another copy's change to any column counts, not just to
        // the edited ones. Say a field was read as 5 and is now 7: this update throws with
        // current_ holding 7, and after a fresh Edit 7 is the base and the update goes through.
        // Without a fresh Edit it is refused again.
        if (*now != original_) {
            // The next Edit starts from their version, so saving again replaces it.
            current_ = *now;
            throw DbError(DbErr::DataChanged,
                          "Another user changed this record while you were editing it, so your "
                          "change was not saved. Save again to replace their change, or cancel "
                          "to see it.");
        }
        // With nothing set there is nothing to write, yet the row has still been checked for
        // deletion and change.
        if (names.isEmpty())
            return;
        QStringList sets;
        for (const QString& name : names)
            sets.append(name + " = ?");
        Params bound = values;
        // The rowid goes last because its question mark, in the WHERE clause, follows those of the
        // columns.
        bound.append(rowid);
        conn().run("UPDATE " + table + " SET " + sets.join(", ") + " WHERE rowid = ?", bound);
    });
    mode_ = Mode::None;
    // Read back because the stored row can differ from the buffer: text "5" in an INTEGER column
    // comes back as the number 5. If the row has gone by now, the former values stay.
    if (std::optional<Row> saved = readRow(rowid))
        current_ = *saved;
}

// Unlike update(), this does not compare the row first: a row that another copy changed is deleted
// all the same.
void Recordset::deleteCurrent() {
    requireWritable();
    currentRow();
    const qint64 rowid = currentRowid();
    conn().inTransaction([&] {
        conn().run("DELETE FROM " + quoteIdentifier(table_) + " WHERE rowid = ?", {rowid});
        // No row changed means the rowid was already gone. Throwing inside the work ends the
        // transaction with a rollback.
        if (sqlite3_changes(conn().db()) == 0)
            throw recordDeleted();
    });
    mode_ = Mode::None;
    rowDeleted();
}

void Recordset::rowInserted(qint64) {}

void Recordset::rowDeleted() {
    hasCurrent_ = false;
}

// ---------------------------------------------------------------- dynaset

Dynaset::Dynaset(std::shared_ptr<Connection> conn, const QString& sql, const Params& params,
                 UserSort sort)
    : Recordset(std::move(conn), QString()), params_(params), sort_(std::move(sort)) {
    // Splits the query into the table name and everything after it, across line breaks too.
    // "Select * from Keys Order By Name" gives Keys and " Order By Name", and the statement run
    // becomes SELECT rowid FROM "Keys" Order By Name.
    static const QRegularExpression shape(
        R"(^\s*select\s+\*\s+from\s+([A-Za-z_][A-Za-z0-9_]*)(.*)$)",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = shape.match(sql);
    if (!match.hasMatch())
        throw DbError(DbErr::SyntaxError,
                      "A dynaset needs a query of the form Select * from table.");
    table_ = match.captured(1);
    // The rowid is always column 0, and the sort columns follow from column 1; load() relies on
    // these places.
    QStringList selected{"rowid"};
    for (const QString& column : sort_.columns)
        selected.append(quoteIdentifier(column));
    sql_ = "SELECT " + selected.join(", ") + " FROM " + quoteIdentifier(table_) + match.captured(2);
    // Column types have to be known before load(), which already reads the first row with them.
    loadTableColumns();
    load();
}

// Fixes which rows belong to the set and their order, keeping only rowids. Each row's values are
// read when it becomes current, so other copies' edits show up on moving, while rows they add
// appear only after a requery.
void Dynaset::load() {
    rowids_.clear();
    Statement select(conn(), sql_, params_);
    // Without a sort order of the user's, the rows stay as the SQL returned them.
    if (!sort_.order) {
        while (select.step())
            rowids_.push_back(select.column(0).toLongLong());
    } else {
        struct Keyed {
            qint64 rowid;
            std::vector<QCollatorSortKey> keys;
            QStringList texts;
        };
        std::vector<Keyed> rows;
        const int n = int(sort_.columns.size());
        // Names repeat: each text's key is made once.
        QHash<QString, QCollatorSortKey> keys;
        while (select.step()) {
            Keyed row{select.column(0).toLongLong(), {}, {}};
            row.keys.reserve(size_t(n));
            for (int i = 1; i <= n; ++i) {
                const QVariant value = select.column(i);
                row.texts.append(value.isNull() ? QString() : value.toString());
                auto key = keys.constFind(row.texts.last());
                if (key == keys.constEnd())
                    key = keys.insert(row.texts.last(), sort_.order->sortKey(row.texts.last()));
                // The key is copied into the row, since a later insert may move the hash's
                // entries.
                row.keys.push_back(*key);
            }
            rows.push_back(std::move(row));
        }
        // The first sort column whose keys differ decides. Rows equal in every key and text keep
        // the order of the query, because the sort is stable.
        std::stable_sort(rows.begin(), rows.end(), [n](const Keyed& a, const Keyed& b) {
            for (int i = 0; i < n; ++i)
                if (const int order = a.keys[size_t(i)].compare(b.keys[size_t(i)]))
                    return order < 0;
            // Names that differ only in letter case keep a fixed order.
            for (int i = 0; i < n; ++i)
                if (const int order = QString::compare(a.texts[i], b.texts[i]))
                    return order < 0;
            return false;
        });
        rowids_.reserve(rows.size());
        for (const Keyed& row : rows)
            rowids_.push_back(row.rowid);
    }
    // gone_ runs parallel to rowids_. Deleted rows are only marked and never taken out, so the
    // other positions stay valid.
    gone_.assign(rowids_.size(), false);
    deletedCount_ = 0;
    settle(0, 1);
}

// Runs the same SQL with the same parameters and returns to the first row; positions noted before
// no longer apply.
void Dynaset::requery() {
    load();
}

// Refreshes the current row where it stands. If it has been deleted, its place is marked and
// position_ stays, so MoveNext carries on from there.
void Dynaset::reread() {
    if (!hasCurrent_)
        return;
    if (std::optional<Row> row = readRow(rowids_[position_])) {
        current_ = std::move(*row);
        return;
    }
    gone_[position_] = true;
    ++deletedCount_;
    hasCurrent_ = false;
}

// Counts from 0 and skips deleted rows. At position_ 3 with place 1 gone, places 0 and 2 count,
// which gives 2.
int Dynaset::absolutePosition() const {
    if (!hasCurrent_)
        return -1;
    int live = 0;
    for (int p = 0; p < position_; ++p)
        live += gone_[p] ? 0 : 1;
    return live;
}

// The reverse of absolutePosition: asked for 2 with place 1 gone, it counts places 0, 2 and 3 as
// 0, 1 and 2 and settles on place 3. A number past the end, or a negative one, goes to the last
// row.
void Dynaset::moveToPosition(int position) {
    int live = -1;
    for (int p = 0; p < static_cast<int>(rowids_.size()); ++p) {
        if (!gone_[p] && ++live == position) {
            settle(p, 1);
            return;
        }
    }
    moveLast();
}

// Starts at `position` and goes in the direction of `step` until it finds a row that can still be
// read, which becomes current. The Dynaset's plain moves all end here, so rows deleted by other
// copies are passed over in either direction.
void Dynaset::settle(int position, int step) {
    const int n = static_cast<int>(rowids_.size());
    for (int p = position; p >= 0 && p < n; p += step) {
        if (gone_[p])
            continue;
        if (std::optional<Row> row = readRow(rowids_[p])) {
            position_ = p;
            current_ = std::move(*row);
            hasCurrent_ = true;
            bof_ = eof_ = false;
            return;
        }
        // Deleted by another copy since the recordset was opened.
        gone_[p] = true;
        ++deletedCount_;
    }
    hasCurrent_ = false;
    const bool empty = recordCount() == 0;
    // Left one place beyond the list, at n or -1, so that a move the other way begins with the
    // outermost row. With three rows, running off the end gives 3, and MovePrevious then tries
    // place 2.
    position_ = step > 0 ? n : -1;
    // Deletions found on the way are already counted, so a set whose last rows have just turned
    // out to be gone shows both ends at once.
    bof_ = empty || step < 0;
    eof_ = empty || step > 0;
}

void Dynaset::moveFirst() {
    settle(0, 1);
}
void Dynaset::moveLast() {
    // On an empty list this starts at -1; the walk ends at once and both ends are set.
    settle(static_cast<int>(rowids_.size()) - 1, -1);
}
void Dynaset::moveNext() {
    // At the end a further move does nothing, which keeps position_ from running past the list.
    if (!eof_)
        settle(position_ + 1, 1);
}
void Dynaset::movePrevious() {
    if (!bof_)
        settle(position_ - 1, -1);
}

qint64 Dynaset::currentRowid() const {
    // Throws when there is no current row, so position_ is a valid index in the next line.
    currentRow();
    return rowids_[position_];
}

void Dynaset::rowInserted(qint64 rowid) {
    // A row added again after its first commit was refused keeps one place.
    if (!rowids_.empty() && rowids_.back() == rowid)
        return;
    // The new row goes to the end of the list whatever the sort order, until a requery puts it in
    // its place. Both lists grow together.
    rowids_.push_back(rowid);
    gone_.push_back(false);
    // An added row joins the set; the row that was current stays current.
    if (!hasCurrent_ && recordCount() == 1) {
        // With no live rows both ends were set. Clearing bof lets MovePrevious step back from
        // beyond the list onto the new row.
        bof_ = eof_ = false;
        position_ = static_cast<int>(rowids_.size());
        eof_ = true;
    }
}

void Dynaset::rowDeleted() {
    // position_ stays on the marked place, so MoveNext goes to the row that followed the deleted
    // one.
    gone_[position_] = true;
    ++deletedCount_;
    hasCurrent_ = false;
}

// The condition is tested against the whole table and the result then matched with this set, so a
// row outside the set is not found. The first match in the set's own order wins, and without one
// the current row stays. `condition` becomes part of the SQL; its values belong in `params`.
void Dynaset::findFirst(const QString& condition, const Params& params) {
    std::unordered_set<qint64> matching;
    Statement select(conn(),
                     "SELECT rowid FROM " + quoteIdentifier(table_) + " WHERE (" + condition + ")",
                     params);
    while (select.step())
        matching.insert(select.column(0).toLongLong());
    for (int p = 0; p < static_cast<int>(rowids_.size()); ++p) {
        if (gone_[p] || !matching.count(rowids_[p]))
            continue;
        // A row deleted since the query ran is passed over, and the search goes on to the next
        // match.
        if (std::optional<Row> row = readRow(rowids_[p])) {
            position_ = p;
            current_ = std::move(*row);
            hasCurrent_ = true;
            bof_ = eof_ = false;
            noMatch_ = false;
            return;
        }
    }
    noMatch_ = true;
}

// ---------------------------------------------------------------- snapshot

Snapshot::Snapshot(std::shared_ptr<Connection> conn, const QString& sql, const Params& params)
    : Recordset(std::move(conn), QString()) {
    // Makes requireWritable refuse AddNew, Edit and Delete: the rows are copies and have no rowid
    // to write to.
    readOnly_ = true;
    // The constructor's parameter, already moved from, hides the method of the same name, hence
    // this->.
    Statement select(this->conn(), sql, params);
    for (int i = 0; i < select.columnCount(); ++i) {
        columns_.append(select.columnName(i));
        types_.append(select.columnType(i));
    }
    // All rows are read into memory now, so later changes to the register do not show and moving
    // needs no further query.
    while (select.step())
        rows_.push_back(select.row(types_));
    go(0);
}

// Positions run from -1, before the first row, to n, after the last. With three rows go(3) sets
// eof and go(-1) sets bof; with none, either sets both.
void Snapshot::go(int position) {
    const int n = static_cast<int>(rows_.size());
    if (position >= 0 && position < n) {
        position_ = position;
        current_ = rows_[position];
        hasCurrent_ = true;
        bof_ = eof_ = false;
        return;
    }
    hasCurrent_ = false;
    position_ = position < 0 ? -1 : n;
    bof_ = n == 0 || position < 0;
    eof_ = n == 0 || position >= n;
}

// Makes each row current in turn so that `matches` can read it with the usual field calls. It
// searches from the first row, not from the current one.
void Snapshot::findFirst(const std::function<bool(const Recordset&)>& matches) {
    const int start = position_;
    for (go(0); !eof_; go(position_ + 1)) {
        if (matches(*this)) {
            noMatch_ = false;
            return;
        }
    }
    // Without a match it goes back to where it stood, which may also have been beyond either end.
    go(start);
    noMatch_ = true;
}

void Snapshot::moveFirst() {
    go(0);
}
void Snapshot::moveLast() {
    go(static_cast<int>(rows_.size()) - 1);
}
void Snapshot::moveNext() {
    if (!eof_)
        go(position_ + 1);
}
void Snapshot::movePrevious() {
    if (!bof_)
        go(position_ - 1);
}

// ---------------------------------------------------------------- table

TableRecordset::TableRecordset(std::shared_ptr<Connection> conn, const QString& table)
    : Recordset(std::move(conn), table) {
    // No index is chosen yet, so the first moves follow the rowid. No list of rows is kept: each
    // move is a query of its own and sees rows that other copies have added.
    loadTableColumns();
    moveFirst();
}

// Chooses the columns that moves are ordered by and whose first one Seek compares, then goes to
// the first row in that order.
void TableRecordset::setIndex(const QString& indexName) {
    Statement owner(conn(), "SELECT tbl_name FROM sqlite_master WHERE type = 'index' AND name = ?",
                    {indexName});
    QStringList columns;
    // The index has to belong to this table; one of another table's gets no further than the test
    // of column names below.
    if (owner.step() && owner.column(0).toString().compare(table_, Qt::CaseInsensitive) == 0) {
        Statement info(conn(), "PRAGMA index_info(" + quoteIdentifier(indexName) + ")");
        while (info.step())
            columns.append(info.column(2).toString());
    } else if (columns_.contains(indexName, Qt::CaseInsensitive)) {
        // A key column's own index (the primary key) goes by the column's name.
        columns.append(indexName);
    } else {
        throw DbError(DbErr::ItemNotFound,
                      QString("'%1' is not an index in this table.").arg(indexName));
    }
    // Assigned only when the name has been resolved, so an unknown one leaves the former index in
    // force.
    indexColumns_ = columns;
    moveFirst();
}

// The rowid as last key gives rows with equal index values a fixed order, so stepping neither
// repeats nor skips one. Every key is reversed together for a backward move, to match the
// comparison in afterCurrent.
QString TableRecordset::orderBy(bool descending) const {
    QStringList keys;
    for (const QString& column : indexColumns_)
        keys.append(quoteIdentifier(column) + (descending ? " DESC" : ""));
    keys.append(descending ? "rowid DESC" : "rowid");
    return keys.join(", ");
}

// Gives the values for the question marks of afterCurrent, so both must list the index columns in
// the same order with the rowid last.
Params TableRecordset::keyOfCurrent() const {
    Params key;
    for (const QString& column : indexColumns_)
        key.append(current_[fieldIndex(column)]);
    key.append(rowid_);
    return key;
}

// Compares the index columns and the rowid as one tuple. With rows (A,1), (B,2), (B,5), (C,3) and
// (B,2) current, the next is (B,5), since B is equal and 5 is above 2, and after it comes (C,3).
QString TableRecordset::afterCurrent(bool forward) const {
    QStringList columns;
    QStringList marks;
    for (const QString& column : indexColumns_) {
        columns.append(quoteIdentifier(column));
        marks.append("?");
    }
    columns.append("rowid");
    marks.append("?");
    const QString op = forward ? " > " : " < ";
    if (columns.size() == 1)
        return "rowid" + op + "?";
    return "(" + columns.join(", ") + ")" + op + "(" + marks.join(", ") + ")";
}

// Returns the first row that meets `where` in the chosen direction, or nothing. The rowid stands
// in front of the table's columns, and land() takes it off again.
std::optional<Row> TableRecordset::fetch(const QString& where, const Params& params,
                                         bool descending) const {
    Statement select(conn(),
                     "SELECT rowid, * FROM " + quoteIdentifier(table_) +
                         (where.isEmpty() ? QString() : " WHERE " + where) + " ORDER BY " +
                         orderBy(descending) + " LIMIT 1",
                     params);
    if (!select.step())
        return std::nullopt;
    Row row;
    row.append(select.column(0));
    row.append(select.row(types_, 1));
    return row;
}

// Makes a fetched row current or, without one, marks the end that the move was heading for.
void TableRecordset::land(std::optional<Row> row, bool forward) {
    if (!row) {
        hasCurrent_ = false;
        bof_ = !forward;
        eof_ = forward;
        return;
    }
    rowid_ = row->takeFirst().toLongLong();
    current_ = std::move(*row);
    hasCurrent_ = true;
    bof_ = eof_ = false;
}

void TableRecordset::moveFirst() {
    // With an empty table land() sets only eof, so bof is added below to show both ends.
    land(fetch({}, {}, false), true);
    if (!hasCurrent_)
        bof_ = true;
}

void TableRecordset::moveLast() {
    land(fetch({}, {}, true), false);
    if (!hasCurrent_)
        eof_ = true;
}

void TableRecordset::moveNext() {
    if (eof_)
        return;
    // A negative rowid_ means there is no row to step from, so the walk starts at the first one.
    if (rowid_ < 0) {
        moveFirst();
        return;
    }
    land(fetch(afterCurrent(true), keyOfCurrent(), false), true);
}

void TableRecordset::movePrevious() {
    if (bof_)
        return;
    if (rowid_ < 0) {
        moveLast();
        return;
    }
    // The query is sorted in descending order, so its first row is the nearest one before the
    // current row.
    land(fetch(afterCurrent(false), keyOfCurrent(), true), false);
}

// Compares only the first column of the index, and of several matches takes the first in index
// order. With keys 10, 20 and 30, ">=" 15 lands on 20, while "=" 15 finds nothing.
void TableRecordset::seek(const QString& op, const QVariant& key) {
    if (indexColumns_.isEmpty())
        throw DbError(DbErr::Other, "Seek needs an index.");
    // The operator becomes part of the SQL text, so just these two are let through.
    if (op != "=" && op != ">=")
        throw DbError(DbErr::SyntaxError, QString("Seek does not support '%1'.").arg(op));
    std::optional<Row> row =
        fetch(quoteIdentifier(indexColumns_.first()) + " " + op + " ?", {key}, false);
    // When nothing is found only this flag changes, and the current row stays as it was.
    noMatch_ = !row;
    if (row)
        land(std::move(row), true);
}

// Counts the table as it stands now, including other copies' rows. count(*) gives one row even for
// an empty table, so the step needs no test.
int TableRecordset::recordCount() const {
    Statement count(conn(), "SELECT count(*) FROM " + quoteIdentifier(table_));
    count.step();
    return count.column(0).toInt();
}

void TableRecordset::rowDeleted() {
    // The deleted row's key is kept so that MoveNext carries on after it.
    hasCurrent_ = false;
}

// ---------------------------------------------------------------- database

namespace {

enum class FileKind { Missing, Empty, Sqlite, Jet, Unknown };

// Goes by the first bytes of the file and not by its name.
FileKind fileKind(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return FileKind::Missing;
    if (!file.open(QIODevice::ReadOnly))
        return FileKind::Unknown;
    const QByteArray head = file.read(32);
    // Kept apart because SQLite would accept a file of no length as a new, empty database.
    if (head.isEmpty())
        return FileKind::Empty;
    // The mark is 16 bytes long with its closing zero byte; the explicit length keeps that byte in
    // the comparison.
    if (head.startsWith(QByteArray("SQLite format 3\0", 16)))
        return FileKind::Sqlite;
    // These files carry their mark from byte 4 on, and both names are 15 characters long.
    if (head.mid(4, 15) == "Standard Jet DB" || head.mid(4, 15) == "Standard ACE DB")
        return FileKind::Jet;
    return FileKind::Unknown;
}

}  // namespace

void requireRegisterFile(const QString& path, bool forWriting) {
    const QFileInfo info(path);
    // The folder is tested first, so a lost drive or share is reported as a bad path (3044) and
    // not as a missing file (3024).
    if (!info.dir().exists())
        throw DbError(DbErr::PathNotFound,
                      QString("'%1' is not a valid path. Make sure that the folder exists and "
                              "that you are connected to the place where it resides.")
                          .arg(QDir::toNativeSeparators(info.absolutePath())));
    switch (fileKind(path)) {
        case FileKind::Missing:
            throw DbError(DbErr::FileNotFound, QString("Could not find file '%1'.").arg(path));
        case FileKind::Jet:
            throw DbError(DbErr::JetRegister,
                          QString("'%1' is a register from the earlier Windows program. This "
                                  "version cannot read that format; the file has not been "
                                  "changed.")
                              .arg(path));
        case FileKind::Empty:
        case FileKind::Unknown:
            throw DbError(DbErr::UnrecognisedFormat,
                          QString("Unrecognized database format '%1'. The file is not a "
                                  "Brasswick register; it has not been changed.")
                              .arg(path));
        case FileKind::Sqlite:
            break;
    }
    // Reading needs only a readable file. The tests below, the folder's among them, are for a
    // register that will be written.
    if (!forWriting) {
        if (!info.isReadable())
            throw DbError(
                DbErr::NoPermission,
                QString("You do not have permission to read the register '%1'.").arg(path));
        return;
    }
    // A file without any write permission is read-only even for a user, such as
    // the administrator, whom the system would let write to it.
    const bool markedReadOnly =
        !(info.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
    // The folder must be writable too: SQLite makes its journal beside the register, and the lock
    // file is made there as well.
    if (markedReadOnly || !info.isReadable() || !info.isWritable() ||
        !QFileInfo(info.absolutePath()).isWritable())
        throw DbError(DbErr::NoPermission,
                      QString("The register '%1' is read-only, or you do not have permission to "
                              "change it or its folder. Brasswick needs to write to the register.")
                          .arg(path));
}

// Copies of the program agree on who holds the register through a lock file
// beside it: shared holders lock it shared, an exclusive holder alone.
int holdRegister(const QString& path, bool exclusive, bool readOnly) {
    const QByteArray lockPath = QFile::encodeName(path + "-lock");
    // O_CLOEXEC keeps the descriptor from programs started by this one, which would otherwise
    // prolong the hold after it was given up here.
    int fd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0 && readOnly) {
        // In a folder that cannot be written, an existing lock file can still be opened for
        // reading, and flock works on such a descriptor too.
        fd = ::open(lockPath.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return -1;
    }
    if (fd < 0)
        throw DbError(DbErr::NoPermission,
                      QString("Could not use '%1': its lock file cannot be created.").arg(path));
    // LOCK_NB makes a refusal come at once instead of waiting. Shared holds go together, while an
    // exclusive one is refused as long as any other exists. The system drops the lock when the
    // descriptor is closed, even after a crash, so a leftover lock file blocks nobody.
    if (::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
        ::close(fd);
        throw DbError(DbErr::FileInUse,
                      QString("Could not use '%1'; file already in use.").arg(path));
    }
    return fd;
}

std::shared_ptr<Database> Database::open(const QString& path, bool exclusive) {
    return openAs(path, exclusive, false);
}

std::shared_ptr<Database> Database::openReadOnly(const QString& path) {
    return openAs(path, false, true);
}

// The steps depend on their order: the file is checked before a lock file is made beside it, and
// the hold is taken before SQLite opens the register.
std::shared_ptr<Database> Database::openAs(const QString& path, bool exclusive, bool readOnly) {
    requireRegisterFile(path, !readOnly);
    const int lockFd = holdRegister(path, exclusive, readOnly);
    sqlite3* db = nullptr;
    // Without the CREATE flag, a file that vanished since the check gives an error and not a new,
    // empty database. NOMUTEX means that one connection must not be used by two threads at once.
    const int rc = sqlite3_open_v2(
        QFile::encodeName(path).constData(), &db,
        (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX, nullptr);
    // Made before the result is tested, because SQLite can return a handle even on failure. From
    // here on the Connection owns the handle and the lock, and any exception below releases both.
    auto conn = std::make_shared<Connection>(path, db, lockFd);
    if (rc != SQLITE_OK)
        throw errorFromSqlite(db, rc, path);
    // Reading the schema is the first touch of the file's pages: damage shows here.
    const QStringList missing = missingRegisterTables(*conn);
    if (!missing.isEmpty())
        throw DbError(DbErr::UnrecognisedFormat,
                      QString("'%1' is not a Brasswick register: it has no table %2.")
                          .arg(path, missing.join(", ")));
    // Damage inside the tables is found before anything is read or written.
    conn->requireIntact();
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<Database>(new Database(conn, exclusive));
}

// Closes the connection even when recordsets still share it; the next statement they prepare
// raises ObjectClosed.
Database::~Database() {
    close();
}

const QString& Database::path() const {
    return conn_->path();
}

bool Database::isOpen() const {
    return conn_->isOpen();
}

void Database::setBusyTimeout(int milliseconds) {
    conn_->setBusyTimeout(milliseconds);
}

void Database::close() {
    conn_->close();
}

std::unique_ptr<Dynaset> Database::openDynaset(const QString& sql, const Params& params,
                                               UserSort sort) {
    return std::make_unique<Dynaset>(conn_, sql, params, std::move(sort));
}

std::unique_ptr<Snapshot> Database::openSnapshot(const QString& sql, const Params& params) {
    return std::make_unique<Snapshot>(conn_, sql, params);
}

std::unique_ptr<TableRecordset> Database::openTable(const QString& table) {
    return std::make_unique<TableRecordset>(conn_, table);
}

std::unique_ptr<Cursor> Database::openCursor(const QString& sql, const Params& params) {
    return std::make_unique<Cursor>(conn_, sql, params);
}

// ---------------------------------------------------------------- cursor

Cursor::Cursor(std::shared_ptr<Connection> conn, const QString& sql, const Params& params)
    : conn_(std::move(conn)), statement_(std::make_unique<Statement>(*conn_, sql, params)) {}

Cursor::~Cursor() = default;

// Rows come straight from the running statement, one at a time and without being stored. Values
// read belong to the current row, and the read stays open until the last row is passed or the
// cursor is destroyed.
bool Cursor::next() {
    return statement_->step();
}

QVariant Cursor::value(int column) const {
    return statement_->column(column);
}

bool Cursor::isNull(int column) const {
    return sqlite3_column_type(statement_->stmt_, column) == SQLITE_NULL;
}

QString Cursor::text(int column) const {
    // Tested before the text is fetched, because fetching may convert the value, after which
    // SQLite no longer defines what type it reports.
    if (isNull(column))
        return {};
    return QString::fromUtf8(
        reinterpret_cast<const char*>(sqlite3_column_text(statement_->stmt_, column)),
        sqlite3_column_bytes(statement_->stmt_, column));
}

// Returns a view into SQLite's own memory, without a copy. It holds only until the next call of
// next() or the end of the cursor, so a caller that keeps the bytes must copy them.
QByteArrayView Cursor::bytes(int column) const {
    const auto* data =
        reinterpret_cast<const char*>(sqlite3_column_text(statement_->stmt_, column));
    return QByteArrayView(data, sqlite3_column_bytes(statement_->stmt_, column));
}

// A stored date-time loses its time, and null or text that is no date gives an invalid QDate.
QDate Cursor::date(int column) const {
    if (isNull(column))
        return {};
    const QVariant stored = dateFromStorage(text(column));
    if (stored.typeId() == QMetaType::QDateTime)
        return stored.toDateTime().date();
    return stored.toDate();
}

int Database::execute(const QString& sql, const Params& params) {
    int changed = 0;
    conn_->inTransaction([&] {
        conn_->run(sql, params);
        // Read before anything else is written on this connection. The count covers rows changed
        // by the statement itself, not by triggers, and has meaning only after an INSERT, UPDATE
        // or DELETE.
        changed = sqlite3_changes(conn_->db());
    });
    return changed;
}

// Gives the first column of the first row. A query without rows and one whose value is null both
// give a null variant.
QVariant Database::scalar(const QString& sql, const Params& params) {
    Statement select(*conn_, sql, params);
    return select.step() ? select.column(0) : QVariant();
}

void Database::transaction(const std::function<void()>& work) {
    conn_->inTransaction(work);
}

qint64 Database::takeNextId(const QString& counter) {
    // The counter's name becomes part of the SQL text and cannot be bound, so only names from the
    // list of counters are accepted.
    if (!registerCounters().contains(counter))
        throw DbError(DbErr::ItemNotFound, QString("'%1' is not an ID counter.").arg(counter));
    qint64 taken = 0;
    conn_->inTransaction([&] {
        // RETURNING sees the raised value, hence the minus 1: a counter at 41 is stored as 42 and
        // 41 is returned. If an outer transaction that this call joined rolls back, the raise is
        // undone and 41 is handed out again.
        Statement raise(*conn_, "UPDATE Settings SET " + counter + " = " + counter +
                                    " + 1 RETURNING " + counter + " - 1");
        if (!raise.step())
            throw DbError(DbErr::NoCurrentRecord, "The register has no Settings row.");
        taken = raise.column(0).toLongLong();
        // Steps the statement to its end, so it is finished before the commit.
        while (raise.step()) {
        }
    });
    return taken;
}

}  // namespace bw

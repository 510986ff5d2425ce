/*
 * Turns a path into an open register and directs its reads and writes at one connection. A path
 * that ServerOf recognises goes to a server; another is checked as a file, held through a lock
 * file, opened with SQLite and tested for damage, in that order, before extra tables are added.
 * Recordsets, cursors and prepared writes share the connection and so its open transaction. A
 * backup is built as a new file beside its destination and renamed into place once it has passed
 * its check.
 */
#include "Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "HistorySchema.h"
#include "RegisterSchema.h"
#include "ServerRegister.h"
#include "SqliteLayer.h"

namespace bw {

// ---------------------------------------------------------------- database

namespace {

enum class FileKind { Missing, Empty, Sqlite, Jet, Unknown };

// Judges by the first 32 bytes alone. SQLite's header text is compared with its closing zero byte,
// 16 bytes in all; the Jet and ACE names are 15 characters long and start at offset 4. A file that
// exists but cannot be opened counts as Unknown.
FileKind fileKind(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return FileKind::Missing;
    if (!file.open(QIODevice::ReadOnly))
        return FileKind::Unknown;
    const QByteArray head = file.read(32);
    if (head.isEmpty())
        return FileKind::Empty;
    if (head.startsWith(QByteArray("SQLite format 3\0", 16)))
        return FileKind::Sqlite;
    if (head.mid(4, 15) == "Standard Jet DB" || head.mid(4, 15) == "Standard ACE DB")
        return FileKind::Jet;
    return FileKind::Unknown;
}

}  // namespace

// Runs before the lock file is made or the engine opens anything. The folder is tested first, then
// the file's kind, then permissions, so the message names the first obstacle met. `what` is the
// English word for the kind of file and also the key its translation is looked up by.
void requireRegisterFile(const QString& path, bool forWriting, const QString& what) {
    const QFileInfo info(path);
    const QString kind = QCoreApplication::translate("Database", what.toUtf8().constData());
    if (!info.dir().exists())
        throw DbError(DbErr::PathNotFound,
                      QCoreApplication::translate(
                          "Database",
                          "'%1' is not a valid path. Make sure that the folder exists and "
                          "that you are connected to the place where it resides.")
                          .arg(QDir::toNativeSeparators(info.absolutePath())));
    switch (fileKind(path)) {
        case FileKind::Missing:
            throw DbError(
                DbErr::FileNotFound,
                QCoreApplication::translate("Database", "Could not find file '%1'.").arg(path));
        case FileKind::Jet:
            throw DbError(DbErr::JetRegister,
                          //: %2 names the file's kind: "register" or "report catalogue"
                          QCoreApplication::translate(
                              "Database",
                              "'%1' is a %2 from the earlier Windows program. This "
                              "version cannot read that format; the file has not been "
                              "changed.")
                              .arg(path, kind));
        case FileKind::Empty:
        case FileKind::Unknown:
            throw DbError(
                DbErr::UnrecognisedFormat,
                //: %2 names the file's kind: "register" or "report catalogue"
                QCoreApplication::translate("Database",
                                            "Unrecognized database format '%1'. The file is not a "
                                            "Brasswick %2; it has not been changed.")
                    .arg(path, kind));
        case FileKind::Sqlite:
            break;
    }
    if (!forWriting) {
        if (!info.isReadable())
            throw DbError(DbErr::NoPermission,
                          //: %1 names the file's kind: "register" or "report catalogue"
                          QCoreApplication::translate(
                              "Database", "You do not have permission to read the %1 '%2'.")
                              .arg(kind, path));
        return;
    }
    // A file without any write permission is read-only even for a user, such as
    // the administrator, whom the system would let write to it.
    const bool markedReadOnly =
        !(info.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
    // The folder must be writable as well as the file: the lock file is created there, and SQLite
    // puts its journal beside the database.
    if (markedReadOnly || !info.isReadable() || !info.isWritable() ||
        !QFileInfo(info.absolutePath()).isWritable())
        throw DbError(DbErr::NoPermission,
                      QCoreApplication::translate(
                          "Database",
                          "The register '%1' is read-only, or you do not have permission to "
                          "change it or its folder. Brasswick needs to write to the register.")
                          .arg(path));
}

// Copies of the program agree on who holds the register through a lock file
// beside it: shared holders lock it shared, an exclusive holder alone.
int holdRegister(const QString& path, bool exclusive, bool readOnly) {
    const QByteArray lockPath = QFile::encodeName(path + "-lock");
    int fd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    // A reader that may not create files here can still lock an existing lock file, since flock
    // accepts a descriptor opened for reading. If there is none it can open, -1 tells the caller
    // that it reads without a hold.
    if (fd < 0 && readOnly) {
        fd = ::open(lockPath.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return -1;
    }
    if (fd < 0)
        throw DbError(DbErr::NoPermission,
                      QCoreApplication::translate(
                          "Database", "Could not use '%1': its lock file cannot be created.")
                          .arg(path));
    // LOCK_NB makes a conflict fail at once instead of blocking. The lock belongs to this open
    // descriptor, so the caller must keep it open for as long as the register is in use; a second
    // open in the same program can conflict with it too.
    if (::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
        ::close(fd);
        throw DbError(DbErr::FileInUse, QCoreApplication::translate(
                                            "Database", "Could not use '%1'; file already in use.")
                                            .arg(path));
    }
    return fd;
}

std::shared_ptr<Database> Database::open(const QString& path, bool exclusive, OpenCheck check) {
    if (const std::optional<QString> server = ServerOf(path))
        return openServer(*server);
    return openAs(path, exclusive, false, check);
}

std::shared_ptr<Database> Database::openReadOnly(const QString& path) {
    if (const std::optional<QString> server = ServerOf(path)) {
        std::shared_ptr<Database> db = openServer(*server);
        db->conn_->setReadsOnly();
        return db;
    }
    return openAs(path, false, true, OpenCheck::Structure);
}

RegisterRole Database::role() const {
    return conn_ ? conn_->role() : RegisterRole::Owner;
}

bool Database::isServer() const {
    return dynamic_cast<SqliteConnection*>(conn_.get()) == nullptr;
}

std::shared_ptr<Database> Database::openOtherFile(const QString& path, const QString& what) {
    try {
        return openAs(path, false, true, OpenCheck::Whole, false, what);
    } catch (const DbError& error) {
        // The engine speaks of registers; this file is something else.
        if (error.kind() == DbErr::Damaged)
            throw DbError(
                DbErr::Damaged,
                //: %1 names the file's kind, such as "report catalogue"
                QCoreApplication::translate("Database", "The %1 '%2' is damaged.")
                    .arg(QCoreApplication::translate("Database", what.toUtf8().constData()), path));
        throw;
    }
}

std::shared_ptr<Database> Database::openAs(const QString& path, bool exclusive, bool readOnly,
                                           OpenCheck check, bool isRegister, const QString& what) {
    requireRegisterFile(path, !readOnly, what);
    const int lockFd = holdRegister(path, exclusive, readOnly);
    sqlite3* db = nullptr;
    try {
        // NOMUTEX leaves out SQLite's own locking of the connection, so two threads must not use
        // it at the same time. Work in another thread gets a connection of its own through
        // opener().
        db = OpenSqliteFile(
            path, (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX);
    } catch (...) {
        if (lockFd >= 0)
            ::close(lockFd);
        throw;
    }
    auto conn = std::make_shared<SqliteConnection>(path, db, lockFd);
    // Reading the schema is the first touch of the file's pages: damage shows here.
    const QStringList missing = isRegister ? missingRegisterTables(*conn) : QStringList();
    if (!missing.isEmpty())
        throw DbError(DbErr::UnrecognisedFormat,
                      QCoreApplication::translate(
                          "Database", "'%1' is not a Brasswick register: it has no table %2.")
                          .arg(path, missing.join(", ")));
    // Damage inside the tables is found before anything is written, or left
    // to the caller's later check.
    if (check == OpenCheck::Whole)
        conn->requireIntact();
    else
        conn->requireSoundStructure();
    if (isRegister)
        addExtraTables(*conn, !readOnly);
    return std::shared_ptr<Database>(new Database(conn, exclusive));
}

std::shared_ptr<Database> Database::inMemory(const QString& script) {
    // The -1 stands for no lock file: a :memory: database belongs to this one connection and is
    // gone when it closes.
    auto conn = std::make_shared<SqliteConnection>(
        ":memory:", OpenSqliteFile(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX), -1);
    conn->runScript(script);
    return std::shared_ptr<Database>(new Database(conn, false));
}

Database::~Database() {
    close();
}

std::function<std::shared_ptr<Database>()> Database::opener(bool forWriting,
                                                            int busyTimeoutMs) const {
    // Made in the calling thread and run in the one that will use the connection, so it captures
    // values and no pointer to this Database. A timeout of 0 leaves the connection's waiting time
    // as it was opened.
    return [open = conn_->opener(forWriting), forWriting, busyTimeoutMs] {
        std::shared_ptr<Connection> conn = open();
        if (busyTimeoutMs > 0)
            conn->setBusyTimeout(busyTimeoutMs);
        // What this session added to a register of an earlier version.
        if (dynamic_cast<SqliteConnection*>(conn.get()))
            addExtraTables(*conn, forWriting);
        return std::shared_ptr<Database>(new Database(std::move(conn), false));
    };
}

const QString& Database::path() const {
    return conn_->path();
}

bool Database::isOpen() const {
    return conn_->isOpen();
}

void Database::requireIntact(const std::function<bool()>& stop) {
    conn_->requireIntact(stop);
}

void Database::setBusyTimeout(int milliseconds) {
    conn_->setBusyTimeout(milliseconds);
}

TableScans::TableScans(const Database& db) : conn_(db.connection()) {
    conn_->setReadsScanTables(true);
}

TableScans::~TableScans() {
    conn_->setReadsScanTables(false);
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

std::unique_ptr<RepeatedWrite> Database::prepareWrite(const QString& sql) {
    return std::make_unique<RepeatedWrite>(conn_, sql);
}

QString Database::boundList(qsizetype count) {
    // A count of 3 gives "(?, ?, ?)", and 0 gives "()".
    return "(" + QStringList(count, "?").join(", ") + ")";
}

QString Database::caseBlindOrder(const QString& expression) const {
    return conn_->caseBlindOrder(expression);
}

// The two functions are the program's own, made by each engine side.
QString Database::caseBlindEquals(const QString& a, const QString& b) {
    return QString("equals_nocase(%1, %2)").arg(a, b);
}

QString Database::caseBlindStartsWith(const QString& text, const QString& prefix) {
    return QString("starts_with_nocase(%1, %2)").arg(text, prefix);
}

// Folds only the letters A to Z and compares the rest as unsigned bytes, so accented letters in
// UTF-8 keep their case and sort after ASCII. "Zoo" against "apple" compares 122 with 97 and gives
// 1; "abc" against "ABCD" is equal for three bytes, so the shorter comes first with -1.
int CaseBlindCompare(QByteArrayView a, QByteArrayView b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const auto x = uchar(a[i] >= 'A' && a[i] <= 'Z' ? a[i] + 32 : a[i]);
        const auto y = uchar(b[i] >= 'A' && b[i] <= 'Z' ? b[i] + 32 : b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

int Database::execute(const QString& sql, const Params& params) {
    qint64 changed = 0;
    // A lone statement commits by itself here. Inside transaction() it becomes a nested part, so a
    // failure undoes only its own changes before the error goes on to the caller.
    conn_->inTransaction([&] { changed = conn_->run(sql, params); });
    return int(changed);
}

QVariant Database::scalar(const QString& sql, const Params& params) {
    Statement select(*conn_, sql, params);
    return select.step() ? select.column(0) : QVariant();
}

void Database::transaction(const std::function<void()>& work) {
    conn_->inTransaction(work);
}

void Database::transactionWithoutHistory(const std::function<void()>& work) {
    WithoutHistory(*conn_, work);
}

namespace {

void flushToDisk(const QString& path) {
    // Opening for reading is enough for fsync and works on a folder too, which backupTo needs in
    // order to flush its rename.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        if (fd >= 0)
            ::close(fd);
        throw DbError(
            DbErr::DiskError,
            QCoreApplication::translate("Database", "Could not write '%1' to disk.").arg(path));
    }
    ::close(fd);
}

}  // namespace

namespace {

// One file under two names: links, bind mounts and the like resolved.
bool sameFile(const QString& a, const QString& b) {
    struct stat first {
    }, second{};
    // Device and inode together identify a file whatever name leads to it. A destination that does
    // not exist yet makes stat fail, so a first backup counts as a different file and goes ahead.
    return ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace

namespace {

// SQLite's online backup: page by page, while other copies go on working.
void copyRegisterFile(SqliteConnection& from, SqliteConnection& copy,
                      const std::function<void()>& wait) {
    sqlite3_backup* backup = sqlite3_backup_init(copy.db(), "main", from.db(), "main");
    if (!backup)
        throw copy.error(sqlite3_errcode(copy.db()));
    int step = SQLITE_OK;
    while (step == SQLITE_OK || step == SQLITE_BUSY || step == SQLITE_LOCKED) {
        // Copies up to 256 pages a call and lets go of the source's lock in between, so writers
        // get their turn. SQLITE_OK means pages remain and SQLITE_DONE that the copy is complete;
        // busy and locked are passing states, tried again after `wait`.
        step = sqlite3_backup_step(backup, 256);
        if (step == SQLITE_BUSY || step == SQLITE_LOCKED)
            wait();
    }
    // Finishing frees the backup handle, so it comes before either throw.
    const int finished = sqlite3_backup_finish(backup);
    if (step != SQLITE_DONE)
        throw copy.error(step);
    if (finished != SQLITE_OK)
        throw copy.error(finished);
}

// A register on a server becomes an ordinary register file, every row as the
// server held it at one moment.
void copyServerRegister(Connection& server, SqliteConnection& copy) {
    // One transaction spans schema, rows and history, so a failure in one of them leaves nothing
    // half-made in the copy.
    copy.inTransaction([&] {
        createRegisterSchema(copy);
        server.readConsistently([&] { copyRegisterRows(server, copy); });
        // After the rows: the server's history comes along, copying adds none.
        addFileHistory(copy);
    });
}

}  // namespace

void Database::backupTo(const QString& destination, const std::function<void()>& wait) {
    // Renamed over the register, the copy would leave every copy at work
    // writing to a file no longer there.
    if (!isServer() && sameFile(destination, path()))
        throw DbError(DbErr::BackupOntoRegister,
                      QCoreApplication::translate(
                          "Database",
                          "The backup cannot be written to %1: that is the register in use "
                          "itself. Choose another drive.")
                          .arg(destination));
    const QFileInfo target(destination);
    // Built in the destination's own folder because rename replaces a file in one step only within
    // a file system. For "reg.db" and process 4321 the name is ".reg.db.4321.partial"; the process
    // number keeps two running copies from building in the same file.
    const QString building =
        target.dir().filePath("." + target.fileName() + "." +
                              QString::number(QCoreApplication::applicationPid()) + ".partial");
    // SQLITE_OPEN_CREATE does not empty an existing file, so a leftover under this name has to go
    // first.
    QFile::remove(building);
    try {
        {
            SqliteConnection copy(
                building, OpenSqliteFile(building, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE), -1);
            if (isServer())
                copyServerRegister(*conn_, copy);
            else
                copyRegisterFile(AsSqlite(*conn_), copy, wait);
            // Checked while the destination still holds the earlier backup: a copy that fails here
            // is removed and the earlier one stays.
            copy.requireIntact();
        }
        // The contents must reach the disk before the rename does; otherwise a power failure could
        // leave the destination's name on an incomplete file.
        flushToDisk(building);
        if (::rename(QFile::encodeName(building).constData(),
                     QFile::encodeName(destination).constData()) != 0)
            throw DbError(DbErr::DiskError,
                          QCoreApplication::translate("Database", "Could not replace '%1'.")
                              .arg(destination));
        // Flushing the folder makes the rename itself last. If this fails the error is still
        // thrown, though the destination already holds the new copy.
        flushToDisk(target.absolutePath());
    } catch (...) {
        QFile::remove(building);
        QFile::remove(building + "-journal");
        throw;
    }
}

void Database::keepExtraTable(const QString& table) {
    bw::keepExtraTable(*conn_, table);
}

namespace {

void checkCounter(const QString& counter) {
    // Column names cannot be bound as parameters, so callers join the counter's name into the SQL
    // text. Only names from the fixed list may get that far.
    if (!registerCounters().contains(counter))
        throw DbError(DbErr::ItemNotFound, QString("'%1' is not an ID counter.").arg(counter));
}

// Runs an UPDATE ... RETURNING on the Settings row and gives its one value.
qint64 updatedCounter(Connection& conn, const QString& sql, const Params& params) {
    qint64 value = 0;
    conn.inTransaction([&] {
        Statement update(conn, sql, params);
        if (!update.step())
            throw DbError(
                DbErr::NoCurrentRecord,
                QCoreApplication::translate("Database", "The register has no Settings row."));
        // Read before stepping on, since the loop below moves past the row to let the UPDATE
        // finish before the commit.
        value = update.column(0).toLongLong();
        while (update.step()) {
        }
    });
    return value;
}

}  // namespace

qint64 Database::takeNextId(const QString& counter) {
    return takeNextIds(counter, 1);
}

qint64 Database::takeNextIds(const QString& counter, qint64 count) {
    checkCounter(counter);
    // The counter holds the next free ID, and RETURNING sees the row after the change. With the
    // counter at 50 and a count of 3 it becomes 53 and 53 - 3 = 50 is returned: the caller owns
    // 50, 51 and 52. Inside a caller's transaction, a rollback gives them back.
    return updatedCounter(
        *conn_,
        "UPDATE Settings SET " + counter + " = " + counter + " + ? RETURNING " + counter + " - ?",
        {count, count});
}

// Gives the next ID without taking it. The hold ends with the transaction, so a caller that relies
// on the number staying free must call this inside its own transaction and finish its work there.
qint64 Database::holdNextId(const QString& counter) {
    checkCounter(counter);
    // Setting it to itself locks the row on a server and changes nothing the
    // history records.
    return updatedCounter(
        *conn_, "UPDATE Settings SET " + counter + " = " + counter + " RETURNING " + counter, {});
}

}  // namespace bw

/*
 * Sets up registers for tests, on file or on a test server, fills them with rows, damages their
 * files and holds locks on them from another process. The row helpers go through one connection
 * that db() opens on first use, and take their ids from the register's own counters.
 */
#include "RegisterFixture.h"

#include <QFile>
#include <QProcess>

#include "RegisterSchema.h"
#include "ServerRegister.h"

namespace bw::test {

// The server database has to exist before its conninfo can be used to create the register and
// write the conf.
RegisterFolder::RegisterFolder() {
    if (OnTestServer()) {
        server_ = std::make_unique<ServerDatabase>();
        CreateServerRegister(server_->conninfo());
        WriteServerConf(dir(), server_->conninfo());
    } else {
        createRegister(path());
    }
}

// Members go in reverse order: the connection is let go first, then the server database, then the
// folder.
RegisterFolder::~RegisterFolder() = default;

// Opens lazily, and again after closeDb(), so a reference kept from before that call must not be
// used.
Database& RegisterFolder::db() {
    if (!db_ || !db_->isOpen()) {
        db_ = Database::open(path());
        db_->setBusyTimeout(10000);
    }
    return *db_;
}

QVariant RegisterFolder::scalar(const QString& sql, const Params& params) {
    return db().scalar(sql, params);
}

QString RegisterFolder::joined(const QString& sql, const QString& separator) {
    return JoinedRows(db(), sql, separator);
}

QString JoinedRows(Database& db, const QString& sql, const QString& separator) {
    QStringList values;
    auto rows = db.openCursor(sql);
    while (rows->next())
        values.append(rows->text(0));
    return values.join(separator);
}

qint64 RegisterFolder::addPerson(const QString& last, const QString& first,
                                 const QVariant& comments) {
    const qint64 id = db().takeNextId("NextPeopleID");
    db().execute("INSERT INTO People (PeopleID, LastName, FirstName, Comments) VALUES (?, ?, ?, ?)",
                 {id, last, first, comments});
    return id;
}

void RegisterFolder::addKey(const QString& keyId, const QStringList& functions) {
    db().execute("INSERT INTO Keys (KeyID) VALUES (?)", {keyId});
    for (const QString& function : functions) {
        const qint64 id = db().takeNextId("NextFunctID");
        db().execute("INSERT INTO Functions (FunctID, KeyID, FunctDesc) VALUES (?, ?, ?)",
                     {id, keyId, function});
    }
}

qint64 RegisterFolder::assign(qint64 personId, const QString& keyId, const QVariant& issued,
                              const QVariant& returned) {
    const qint64 id = db().takeNextId("NextPeopKeysID");
    db().execute(
        "INSERT INTO PeoplesKeys (PeopKeysID, PeopleID, KeyID, IssuedDate, ReturnedDate) VALUES "
        "(?, ?, ?, ?, ?)",
        {id, personId, keyId, issued, returned});
    return id;
}

QByteArray readFileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A negative offset opens write-only, which empties the file first; otherwise read-write keeps the
// bytes around the patch.
bool writeFileBytes(const QString& path, const QByteArray& bytes, qint64 offset) {
    QFile file(path);
    if (!file.open(offset < 0 ? QIODevice::WriteOnly : QIODevice::ReadWrite))
        return false;
    if (offset >= 0 && !file.seek(offset))
        return false;
    return file.write(bytes) == bytes.size();
}

bool damagePageHolding(const QString& path, const QByteArray& marker) {
    constexpr qint64 kPageSize = 4096;
    const QByteArray bytes = readFileBytes(path);
    QByteArray counter = bytes.mid(24, 4);
    // Bytes 24 to 27 of an SQLite file are its big-endian change counter. Raising the last byte is
    // enough to make it differ, even when 255 wraps to 0.
    counter[3] = char(counter[3] + 1);
    bool found = false;
    // The table's page and any index page that holds the same text.
    for (qint64 at = bytes.indexOf(marker); at >= kPageSize; at = bytes.indexOf(marker, at + 1)) {
        found = true;
        // Integer division finds the start of the page: a hit at 9000 gives 9000 / 4096 * 4096 =
        // 8192. Hits below 4096 end the loop, so the first page with the file header is kept.
        if (!writeFileBytes(path, QByteArray(kPageSize, '\xff'), at / kPageSize * kPageSize))
            return false;
    }
    // The counter is written last, and only after a hit, so a file without the marker stays
    // untouched.
    return found && writeFileBytes(path, counter, 24);
}

struct SecondCopy::Process {
    QProcess process;
};

SecondCopy::SecondCopy(const QString& path, const QString& mode)
    : process_(std::make_unique<Process>()) {
    process_->process.start(BRASSWICK_LOCK_HOLDER, {path, mode});
    // The helper counts as started only once it has printed "ready"; a running process alone does
    // not show that the lock is held.
    started_ = process_->process.waitForStarted(10000) &&
               process_->process.waitForReadyRead(10000) &&
               process_->process.readLine().trimmed() == "ready";
}

SecondCopy::~SecondCopy() {
    release();
}

void SecondCopy::release() {
    // Makes a second call harmless, such as the destructor's after a test has released the lock
    // itself.
    if (process_->process.state() == QProcess::NotRunning)
        return;
    // Closing its input is the helper's signal to finish; it is killed only if it is still running
    // ten seconds later.
    process_->process.closeWriteChannel();
    if (!process_->process.waitForFinished(10000))
        process_->process.kill();
}

}  // namespace bw::test

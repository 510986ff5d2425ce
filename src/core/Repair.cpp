#include <sqlite3.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Engine.h"
#include "EngineInternals.h"
#include "RegisterSchema.h"

namespace bw {

namespace {

struct TableShape {
    const char* name;
    QStringList columns;
};

const TableShape kTables[] = {
    {"People", {"PeopleID", "LastName", "FirstName", "Comments"}},
    {"Keys", {"KeyID"}},
    {"Functions", {"FunctID", "KeyID", "FunctDesc"}},
    {"PeoplesKeys", {"PeopKeysID", "PeopleID", "KeyID", "IssuedDate", "ReturnedDate"}},
};

bool isDamage(const DbError& e) {
    return e.number() == DbErr::Damaged;
}

// Copies every row of one table that can still be read, stepping over damaged
// stretches. Returns false when nothing of the table could be read at all.
bool salvageTable(Connection& from, Connection& to, const TableShape& table) {
    const QString columns = table.columns.join(", ");
    QStringList marks;
    for (int i = 0; i < table.columns.size(); ++i)
        marks.append("?");
    const QString insert = QString("INSERT OR IGNORE INTO %1 (%2) VALUES (%3)")
                               .arg(table.name, columns, marks.join(", "));
    qint64 after = std::numeric_limits<qint64>::min();
    bool readAny = false;
    qint64 gap = 1;
    for (int attempts = 0; attempts < 64; ++attempts) {
        try {
            Statement select(from,
                             QString("SELECT rowid, %1 FROM %2 WHERE rowid > ? ORDER BY rowid")
                                 .arg(columns, table.name),
                             {after});
            while (select.step()) {
                Row row = select.row({}, 0);
                after = row.takeFirst().toLongLong();
                to.run(insert, row);
                readAny = true;
                gap = 1;
            }
            return true;
        } catch (const DbError& e) {
            if (!isDamage(e))
                throw;
            if (after == std::numeric_limits<qint64>::min())
                after = 0;
            after += gap;
            gap = std::min<qint64>(gap * 2, qint64(1) << 30);
        }
    }
    return readAny;
}

void setCounters(Connection& from, Connection& to) {
    QList<qint64> old{1, 1, 1};
    try {
        Statement settings(from, "SELECT NextPeopleID, NextFunctID, NextPeopKeysID FROM Settings");
        if (settings.step())
            for (int i = 0; i < 3; ++i)
                old[i] = settings.column(i).toLongLong();
    } catch (const DbError& e) {
        if (!isDamage(e))
            throw;
    }
    const QStringList counters = registerCounters();
    const char* const idQueries[] = {"SELECT max(PeopleID) FROM People",
                                     "SELECT max(FunctID) FROM Functions",
                                     "SELECT max(PeopKeysID) FROM PeoplesKeys"};
    Params next;
    for (int i = 0; i < 3; ++i) {
        Statement highest(to, idQueries[i]);
        highest.step();
        next.append(std::max({old[i], highest.column(0).toLongLong() + 1, qint64(1)}));
    }
    to.run("INSERT INTO Settings (" + counters.join(", ") + ") VALUES (?, ?, ?)", next);
}

void moveWithJournal(const QString& from, const QString& to) {
    if (!QFile::rename(from, to))
        throw DbError(DbErr::DiskError, QString("Could not move '%1' aside.").arg(from));
    if (QFile::exists(from + "-journal"))
        QFile::rename(from + "-journal", to + "-journal");
}

void copyWithJournal(const QString& from, const QString& to) {
    QFile::remove(to);
    QFile::remove(to + "-journal");
    if (!QFile::copy(from, to))
        throw DbError(DbErr::DiskError, QString("Could not copy '%1'.").arg(from));
    if (QFile::exists(from + "-journal"))
        QFile::copy(from + "-journal", to + "-journal");
}

sqlite3* openFile(const QString& path, int flags) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        DbError error = errorFromSqlite(db, rc, path);
        sqlite3_close_v2(db);
        throw error;
    }
    return db;
}

}  // namespace

QString Database::repair(const QString& path) {
    requireRegisterFile(path);
    const int lockFd = holdRegister(path, true);
    struct ReleaseLock {
        int fd;
        ~ReleaseLock() { ::close(fd); }
    } release{lockFd};

    const QFileInfo info(path);
    const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
    const QString kept = info.dir().filePath(
        QString("%1.damaged-%2.%3").arg(info.completeBaseName(), stamp, info.suffix()));
    const QString scratch = path + ".salvage";
    const QString building = path + ".repairing";

    // Rows are read from a scratch copy, so the damaged original stays exactly
    // as it was, and a hot journal is rolled back into the copy only.
    copyWithJournal(path, scratch);
    QFile::remove(building);
    bool salvaged = false;
    try {
        Connection from(scratch, openFile(scratch, SQLITE_OPEN_READWRITE), -1);
        Connection to(building, openFile(building, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE), -1);
        to.inTransaction([&] {
            createRegisterSchema(to);
            for (const TableShape& table : kTables)
                salvaged = salvageTable(from, to, table) || salvaged;
            setCounters(from, to);
        });
    } catch (...) {
        QFile::remove(scratch);
        QFile::remove(scratch + "-journal");
        QFile::remove(building);
        throw;
    }
    QFile::remove(scratch);
    QFile::remove(scratch + "-journal");
    if (!salvaged) {
        QFile::remove(building);
        throw DbError(DbErr::Damaged,
                      QString("The register '%1' is damaged beyond repair; it has not been "
                              "changed.")
                          .arg(path));
    }
    moveWithJournal(path, kept);
    if (!QFile::rename(building, path)) {
        moveWithJournal(kept, path);
        throw DbError(DbErr::DiskError, QString("Could not replace '%1'.").arg(path));
    }
    return kept;
}

}  // namespace bw

#include <sqlite3.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <limits>
#include <optional>

#include "Engine.h"
#include "HistorySchema.h"
#include "RegisterSchema.h"
#include "SqliteLayer.h"

namespace bw {

namespace {

struct TableShape {
    const char* name;
    QStringList columns;
    int counter;            // which Settings counter hands out its IDs; -1 for none
    bool optional = false;  // older registers may not have it yet
};

const TableShape kTables[] = {
    {"People", {"PeopleID", "LastName", "FirstName", "Comments"}, 0},
    {"Keys", {"KeyID"}, -1},
    {"Functions", {"FunctID", "KeyID", "FunctDesc"}, 1},
    {"PeoplesKeys", {"PeopKeysID", "PeopleID", "KeyID", "IssuedDate", "ReturnedDate"}, 2},
    {"LostKeys", {"PeopKeysID", "Kind", "LostDate", "Note"}, -1, true},
    {"Preferences", {"Name", "Value"}, -1, true},
    {"DueDates", {"PeopKeysID", "DueDate"}, -1, true},
    {"Contacts", {"PeopleID", "Email"}, -1, true},
    {"Notices", {"NoticeID", "PeopleID", "SentDate", "Via", "SentTo", "KeyIDs"}, -1, true},
    {"Audits", {"AuditID", "Name", "StartedDate", "LastPeopKeysID", "ClosedDate"}, -1, true},
    {"AuditChecks",
     {"AuditID", "PeopKeysID", "KeyID", "Finding", "CheckedDate", "CheckedBy"},
     -1,
     true},
    {"KeyCopies", {"KeyID", "Copies"}, -1, true},
    {"MasterKeys", {"MasterKeyID", "KeyID"}, -1, true},
    {"CopyNumbers", {"PeopKeysID", "CopyNo"}, -1, true},
    {"History",
     {"HistoryID", "ChangedAt", "ChangedBy", "Desk", "Subject", "Action", "PeopleID", "KeyID",
      "ValuesBefore", "ValuesAfter"},
     -1,
     true},
};

// Whether a readable schema lists the table.
bool hasTable(Connection& conn, const char* name) {
    try {
        Statement find(conn,
                       "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ? "
                       "COLLATE NOCASE",
                       {QString(name)});
        return find.step() && find.column(0).toInt() > 0;
    } catch (const DbError&) {
        return false;
    }
}

bool isDamage(const DbError& e) {
    return e.kind() == DbErr::Damaged;
}

// Rows of a damaged stretch narrower than this are looked up one by one.
constexpr quint64 kProbeSpan = 4096;
// However the file is damaged, one table's salvage takes at most this many
// single-row look-ups.
constexpr qint64 kProbeBudget = qint64(1) << 18;
// Record IDs are 32-bit numbers.
constexpr qint64 kHighestId = (qint64(1) << 31) - 1;

// Copies the rows of one table whose rowid lies strictly between `low` and
// `high`. When a damaged page stops the read, the rest of the range is split in
// halves, down to stretches small enough to look up row by row, so every row
// that can be read on its own is kept.
class TableSalvage {
  public:
    TableSalvage(Connection& from, Connection& to, const TableShape& table)
        : from_(from), to_(to), table_(table.name) {
        const QString columns = table.columns.join(", ");
        QStringList marks;
        for (int i = 0; i < table.columns.size(); ++i)
            marks.append("?");
        insert_ = QString("INSERT OR IGNORE INTO %1 (%2) VALUES (%3)")
                      .arg(table.name, columns, marks.join(", "));
        range_ = QString("SELECT rowid, %1 FROM %2 WHERE rowid > ? AND rowid < ? ORDER BY rowid")
                     .arg(columns, table.name);
        single_ = QString("SELECT rowid, %1 FROM %2 WHERE rowid = ?").arg(columns, table.name);
    }

    // False when nothing of the table could be read at all; an empty table
    // that reads as empty counts as read.
    bool run(qint64 counter) {
        // The search stays between the lowest and the highest row the table can
        // still tell, or the IDs it can have handed out.
        const std::optional<qint64> lowest = bound("min");
        const std::optional<qint64> highest = bound("max");
        // Neither end of the table can be reached: its root page is gone.
        if (!lowest && !highest && !readable_)
            return false;
        const qint64 low = lowest ? *lowest - 1 : 0;
        // Without a readable highest row, the counter bounds the IDs handed out.
        const qint64 high = highest   ? std::max(*highest, counter) + 1
                            : counter ? counter + qint64(kProbeSpan)
                                      : kHighestId;
        copyRange(low, high);
        return readable_;
    }

  private:
    std::optional<qint64> bound(const char* which) {
        try {
            Statement select(from_, QString("SELECT %1(rowid) FROM %2").arg(which, table_));
            const bool any = select.step() && !select.column(0).isNull();
            readable_ = true;
            if (any)
                return select.column(0).toLongLong();
        } catch (const DbError& e) {
            if (!isDamage(e))
                throw;
        }
        return std::nullopt;
    }

    void copy(const Statement& select) {
        Row row = select.row({}, 0);
        row.removeFirst();
        to_.run(insert_, row);
    }

    void copyRange(qint64 low, qint64 high) {
        qint64 after = low;
        try {
            Statement select(from_, range_, {after, high});
            while (select.step()) {
                after = select.column(0).toLongLong();
                copy(select);
            }
            readable_ = true;
            return;
        } catch (const DbError& e) {
            if (!isDamage(e))
                throw;
        }
        const quint64 span = quint64(high) - quint64(after);
        if (span <= kProbeSpan) {
            for (qint64 id = after + 1; id < high && probes_ < kProbeBudget; ++id, ++probes_) {
                try {
                    Statement select(from_, single_, {id});
                    if (select.step())
                        copy(select);
                    readable_ = true;
                } catch (const DbError& e) {
                    if (!isDamage(e))
                        throw;
                }
            }
            return;
        }
        if (probes_ >= kProbeBudget)
            return;
        const qint64 middle = qint64(quint64(after) + span / 2);
        copyRange(after, middle + 1);
        copyRange(middle, high);
    }

    Connection& from_;
    Connection& to_;
    QString table_;
    QString insert_;
    QString range_;
    QString single_;
    qint64 probes_ = 0;
    bool readable_ = false;
};

// The damaged register's ID counters, where they can still be read.
QList<qint64> readCounters(Connection& from) {
    QList<qint64> counters{1, 1, 1};
    try {
        Statement settings(from, "SELECT NextPeopleID, NextFunctID, NextPeopKeysID FROM Settings");
        if (settings.step())
            for (int i = 0; i < 3; ++i)
                counters[i] = settings.column(i).toLongLong();
    } catch (const DbError& e) {
        if (!isDamage(e))
            throw;
    }
    return counters;
}

void setCounters(const QList<qint64>& old, Connection& to) {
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

QString journalOf(const QString& path) {
    return path + "-journal";
}

// A journal left behind by a crash belongs to its register: it moves and is
// copied with it, or nothing happens at all. Left under the register's name, it
// would be replayed into the repaired file.
void moveWithJournal(const QString& from, const QString& to) {
    const bool journal = QFile::exists(journalOf(from));
    if (journal && !QFile::rename(journalOf(from), journalOf(to)))
        throw DbError(DbErr::DiskError, QCoreApplication::translate(
                                            "Database", "Could not move the journal of '%1' aside.")
                                            .arg(from));
    if (!QFile::rename(from, to)) {
        if (journal)
            QFile::rename(journalOf(to), journalOf(from));
        throw DbError(
            DbErr::DiskError,
            QCoreApplication::translate("Database", "Could not move '%1' aside.").arg(from));
    }
}

void removeFile(const QString& path) {
    if (QFileInfo::exists(path) && !QFile::remove(path))
        throw DbError(DbErr::DiskError,
                      QCoreApplication::translate("Database", "Could not remove '%1'.").arg(path));
}

void copyWithJournal(const QString& from, const QString& to) {
    removeFile(to);
    removeFile(journalOf(to));
    if (!QFile::copy(from, to))
        throw DbError(DbErr::DiskError,
                      QCoreApplication::translate("Database", "Could not copy '%1'.").arg(from));
    if (QFile::exists(journalOf(from)) && !QFile::copy(journalOf(from), journalOf(to)))
        throw DbError(DbErr::DiskError,
                      QCoreApplication::translate("Database", "Could not copy the journal of '%1'.")
                          .arg(from));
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
    QString kept = info.dir().filePath(
        QString("%1.damaged-%2.%3").arg(info.completeBaseName(), stamp, info.suffix()));
    const QString scratch = path + ".salvage";
    const QString building = path + ".repairing";

    // Rows are read from a scratch copy, so the damaged original stays exactly
    // as it was, and a hot journal is rolled back into the copy only.
    bool salvaged = false;
    try {
        copyWithJournal(path, scratch);
        removeFile(building);
        SqliteConnection from(scratch, OpenSqliteFile(scratch, SQLITE_OPEN_READWRITE), -1);
        SqliteConnection to(
            building, OpenSqliteFile(building, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE), -1);
        to.inTransaction([&] {
            createRegisterSchema(to);
            const QList<qint64> counters = readCounters(from);
            for (const TableShape& table : kTables) {
                if (table.optional && !hasTable(from, table.name))
                    continue;
                const qint64 counter = table.counter >= 0 ? counters[table.counter] : 0;
                salvaged = TableSalvage(from, to, table).run(counter) || salvaged;
            }
            setCounters(counters, to);
            // After the rows: the salvaged history stays as it was.
            addFileHistory(to);
        });
    } catch (...) {
        for (const QString& leftOver : {scratch, journalOf(scratch), building})
            if (QFileInfo(leftOver).isFile())
                QFile::remove(leftOver);
        throw;
    }
    QFile::remove(scratch);
    QFile::remove(journalOf(scratch));
    if (!salvaged) {
        QFile::remove(building);
        throw DbError(DbErr::Damaged,
                      QCoreApplication::translate(
                          "Database",
                          "The register '%1' is damaged beyond repair; it has not been "
                          "changed.")
                          .arg(path));
    }
    moveWithJournal(path, kept);
    if (!QFile::rename(building, path)) {
        moveWithJournal(kept, path);
        throw DbError(DbErr::DiskError,
                      QCoreApplication::translate("Database", "Could not replace '%1'.").arg(path));
    }
    return kept;
}

}  // namespace bw

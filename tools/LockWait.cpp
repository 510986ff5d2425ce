/*
 * Gives a command one time limit for waiting on locks and on a server that is away. The limit
 * starts when the object is made, and run(), openForReading() and the engine's own busy timeout
 * all draw on what is left of it. explain() looks at the same deadline to tell a wait that ran out
 * from a lock met in the middle of the work.
 */
#include "LockWait.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>

namespace bw {

namespace {

// A lock another copy holds, or a register's server that is away for a
// moment (restarting, failing over): both pass, and the command waits.
bool isHeldByAnotherCopy(const DbError& error) {
    return error.isLockConflict() || error.kind() == DbErr::FileInUse || error.isConnectionLost();
}

}  // namespace

// The LL widens the product before it is formed, so a large number of seconds cannot overflow an
// int.
LockWait::LockWait(int seconds) : seconds_(seconds), deadline_(seconds * 1000LL) {}

// Without the option, returns true and leaves seconds as the caller set it.
bool LockWait::takeOption(QStringList& args, int& seconds, QString& problem) {
    const qsizetype at = args.indexOf("--wait");
    if (at < 0)
        return true;
    bool ok = false;
    // When the option is the last word, ok stays false, so the missing value fails the same test
    // as a bad number.
    seconds = at + 1 < args.size() ? args[at + 1].toInt(&ok) : 0;
    if (!ok || seconds < 0 || seconds > kLongestSeconds) {
        problem = QCoreApplication::translate("LockWait",
                                              "--wait needs a number of seconds from 0 to %1.")
                      .arg(kLongestSeconds);
        return false;
    }
    // The first pair has to go before the search for a second "--wait", which would otherwise find
    // the first again.
    args.remove(at, 2);
    if (args.contains("--wait")) {
        problem = QCoreApplication::translate("LockWait", "--wait is given twice.");
        return false;
    }
    return true;
}

void LockWait::run(const std::function<void()>& work) const {
    // The pause grows by 5 ms an attempt: 5, 10, 15 and so on, reaching its ceiling of 250 at
    // attempt 49. It is also cut to the time left, so the last attempt comes close to the
    // deadline.
    for (int attempt = 0;; ++attempt) {
        try {
            work();
            return;
        } catch (const DbError& error) {
            // With a limit of 0 the deadline has passed at once, so the work is tried a single
            // time. The bare throw passes on the original error.
            if (!isHeldByAnotherCopy(error) || deadline_.hasExpired())
                throw;
        }
        // A little longer each time, as the program's retries pause.
        QThread::msleep(std::min<qint64>(
            {5 + 5 * attempt, 250, std::max<qint64>(deadline_.remainingTime(), 0)}));
    }
}

std::shared_ptr<Database> LockWait::openForReading(const QString& path) const {
    std::shared_ptr<Database> db;
    run([&] { db = Database::openReadOnly(path); });
    // If opening took 20 of 60 seconds, the engine gets 40000 ms. The longest limit takeOption
    // allows, 86400000 ms, still fits an int.
    db->setBusyTimeout(int(std::max<qint64>(deadline_.remainingTime(), 0)));
    return db;
}

QString LockWait::explain(const DbError& error) const {
    if (error.kind() == DbErr::FileInUse)
        return QCoreApplication::translate(
                   "LockWait",
                   "waited %1 s for another copy of the program that has the register to "
                   "itself (after a repair) to close it; it is still open there. Try again "
                   "later, or give a longer --wait.")
            .arg(seconds_);
    if (error.isConnectionLost())
        //: %2 is the error, which names the server
        return QCoreApplication::translate(
                   "LockWait",
                   "waited %1 s for the register's server to take connections again; it "
                   "still does not. Try again later, or give a longer --wait. %2")
            .arg(seconds_)
            .arg(error.text());
    // Time left on the deadline means that run() did not give up on this lock: it came from a read
    // outside it, so speaking of a full wait would be untrue.
    if (error.isLockConflict() && !deadline_.hasExpired())
        //: %1 is the database's own message
        return QCoreApplication::translate(
                   "LockWait",
                   "another copy's lock on the register got in the way of this command "
                   "after it had begun (%1). Try again.")
            .arg(error.text());
    if (error.isLockConflict())
        return QCoreApplication::translate(
                   "LockWait",
                   "waited %1 s for another copy's lock on the register (a write in "
                   "progress, or sqlite3 or psql holding a transaction open) to be released; "
                   "it is still held. Try again later, or give a longer --wait.")
            .arg(seconds_);
    return error.text();
}

}  // namespace bw

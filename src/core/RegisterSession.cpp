/*
 * Keeps one register open and runs database steps on it, turning their errors into a retry, a
 * repair, a message or the end of the program. A step goes through RetriedWrite, which catches its
 * DbError and passes it to HandleDbError; that either asks for another attempt through the retry
 * members or hands over to reportFailure. Those members are reset when a step starts, and the loop
 * reads them after each attempt. Background work hangs on the session as child objects and is
 * stopped before the register is closed.
 */
#include "RegisterSession.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QThread>
#include <algorithm>

#include "BackgroundWork.h"

namespace bw {

namespace {

// Retries pause a little longer each time, so a hundred conflicts span seconds.
void defaultRetryPause(int attempt) {
    // By default retry 1 waits 3 ms and retry 58 reaches the 60 ms ceiling, so 99 silent retries
    // pause for about 4.3 seconds in all.
    QThread::msleep(std::min(2 + attempt, 60));
}

}  // namespace

// Until setProgramEnder replaces it, the ender is _exit(1), which runs no destructors or exit
// handlers.
RegisterSession::RegisterSession(UserDialogs& dialogs, QLocale locale)
    : dialogs_(dialogs),
      dates_(locale),
      order_(locale),
      ender_([] { ::_exit(1); }),
      retryPause_(defaultRetryPause) {
    dates_.ChkDateFmt();
    choices_.issueDate = dates_.format(QDate::currentDate(), "ddddd");
    choices_.returnDate = choices_.issueDate;
}

RegisterSession::~RegisterSession() {
    // Must come first: the members are destroyed before QObject deletes its children, so work
    // still running then would outlive the database and dialogs.
    stopBackgroundWork();
    emit ending();
}

bool RegisterSession::backgroundWorkRunning() const {
    const QList<BackgroundWork*> works = findChildren<BackgroundWork*>(Qt::FindDirectChildrenOnly);
    return std::any_of(works.begin(), works.end(),
                       [](const BackgroundWork* work) { return work->running(); });
}

void RegisterSession::stopBackgroundWork() {
    for (BackgroundWork* work : findChildren<BackgroundWork*>(Qt::FindDirectChildrenOnly))
        work->stopAndWait();
}

void RegisterSession::setDataDirectory(QString directory) {
    if (!directory.endsWith('/'))
        directory += '/';
    // Only the paths change; a register already open stays open until openRegister or
    // closeRegister.
    dataDirectory_ = directory;
    databasePath_ = dataDirectory_ + "brasswick.mdb";
}

bool RegisterSession::openRegister(bool exclusive) {
    closeRegister();
    return Guarded([&] {
        database_ = Database::open(databasePath_, exclusive, Database::OpenCheck::Structure);
    });
}

void RegisterSession::checkWholeRegisterInBackground() {
    // A register on a server has no local file whose pages could be read.
    if (!database_ || database_->isServer())
        return;
    BackgroundWork::start(*this, BackgroundWork::Access::Read,
                          [](Database* db, WorkControl& control) {
                              try {
                                  db->requireIntact([&] { return control.stopRequested(); });
                              } catch (const DbError&) {
                                  // An error may arrive after a stop was requested, so the stop is
                                  // dealt with before the error is passed on as a failure.
                                  control.checkStop();
                                  throw;
                              }
                          });
}

void RegisterSession::adoptRegister(std::shared_ptr<Database> database) {
    // Only the pointer is replaced: databasePath_, which a repair works on, keeps its value.
    database_ = std::move(database);
}

void RegisterSession::closeRegister() {
    stopBackgroundWork();
    // Closed explicitly because the pointer is shared: reset() drops only the session's share, and
    // a running transaction holds another.
    if (database_)
        database_->close();
    database_.reset();
}

void RegisterSession::EndProgramNow() {
    // Set before the call because the default ender does not return; with one that does, this flag
    // stops the retry loop and refuses later writes.
    programEnded_ = true;
    ender_();
}

bool RegisterSession::Guarded(const std::function<void()>& step) {
    // A read held up by another copy's lock waits as a write does: a step is
    // never given up, nor a list shown empty, because of a lock.
    return RetriedWrite(step);
}

bool RegisterSession::RetriedWrite(const std::function<void()>& write) {
    if (programEnded_)
        return false;
    lockRetryCount_ = 0;
    reconnectTried_ = false;
    retryWanted_ = true;
    bool landed = false;
    bool waiting = false;
    while (retryWanted_ && !programEnded_) {
        // Cleared before each attempt, so only HandleDbError can ask for another; success or a
        // reported failure ends the loop.
        retryWanted_ = false;
        try {
            write();
            landed = true;
        } catch (const DbError& error) {
            HandleDbError(error);
            if (retryWanted_ && !programEnded_) {
                if (!waiting)
                    dialogs_.setBusy(true);
                waiting = true;
                // A pause of milliseconds with the busy pointer, and no events
                // meanwhile: nothing re-enters the step half done. Long work
                // waits in its own thread (BackgroundWork) instead.
                retryPause_(lockRetryCount_);
            }
        }
    }
    if (waiting)
        dialogs_.setBusy(false);
    return landed;
}

void RegisterSession::HandleDbError(const DbError& error) {
    if (error.isConnectionLost() && !reconnectTried_) {
        reconnectTried_ = true;
        retryWanted_ = true;
        return;
    }
    // A refusal to the user's role is not retried, since waiting would not lift it; reportFailure
    // tells the user instead.
    if (IsLockConflict(error) && !error.isRefusedToRole()) {
        retryWanted_ = true;
        // The 100th conflict brings up the question. Yes sets the count to -1, so the next default
        // pause is 1 ms and the next conflict counts as 0; No sets programEnded_, which ends the
        // loop.
        ++lockRetryCount_;
        // After the silent retries the user decides; Yes starts them again.
        if (lockRetryCount_ >= kSilentRetries && askToRetryLocked())
            lockRetryCount_ = -1;
        return;
    }
    reportFailure(error);
}

bool RegisterSession::askToRetryLocked() {
    if (dialogs_.message(tr("Could not update locked record.  Do you wish to try again?"),
                         tr("Locked Record"), MsgButtons::YesNo) == MsgResult::Yes)
        return true;
    EndProgramNow();
    return false;
}

bool IsLockConflict(const DbError& error) {
    return error.kind() == DbErr::RecordLocked || error.kind() == DbErr::PageLocked;
}

void RegisterSession::reportFailure(const DbError& error) {
    // Tested before the kind, so a refusal is shown as one whatever kind it carries.
    if (error.isRefusedToRole()) {
        dialogs_.message(error.text(), tr("Not Allowed"));
        return;
    }
    switch (error.kind()) {
        case DbErr::FileInUse:
            dialogs_.message(tr("The Brasswick database is in use by another user "
                                "and cannot be opened.  The program will now exit."),
                             tr("Database File Already In Use"));
            EndProgramNow();
            return;
        case DbErr::Damaged:
            repairAndReopen();
            return;
        default:
            dialogs_.message(QString::number(error.number()) + "  " + error.text());
    }
}

void RegisterSession::repairAndReopen() {
    // Repair renames the register's file and puts a rebuilt one in its place, so the session lets
    // go of its own connection first.
    if (database_)
        database_->close();
    try {
        Database::repair(databasePath_);
        database_ = Database::open(databasePath_, true);
    } catch (const DbError& failure) {
        // A register that cannot be repaired is reported, never repaired again in
        // a loop.
        if (failure.kind() == DbErr::Damaged)
            dialogs_.message(QString::number(failure.number()) + "  " + failure.text());
        else
            HandleDbError(failure);
        return;
    }
    // Reached only once the repaired register is open, so windows answering the signal find it in
    // database().
    emit replaced();
}

}  // namespace bw

/*
 * Holds the state the windows share and runs their database work through one retry loop.
 * RetriedWrite calls the step and passes a DbError to HandleDbError, which answers through
 * retryWanted_ and the two retry fields rather than a return value. The loop reads those to decide
 * on another round. A damaged register is repaired and reopened on the way, and the replaced
 * listeners then move their holders to the new KeyDatabase.
 */
#include "AppState.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QThread>

namespace bw {

namespace {

// Retries pause a little longer each time, so a hundred conflicts span seconds.
void defaultRetryPause(int attempt) {
    // The pause is in milliseconds: attempt 1 waits 3, attempt 58 reaches the ceiling of 60. The
    // 99 silent retries so add up to about 4.3 seconds.
    QThread::msleep(std::min(2 + attempt, 60));
}

}  // namespace

AppState::AppState(UserDialogs& dialogs, QLocale locale)
    : dialogs_(dialogs),
      dates_(locale),
      order_(locale),
      ender_([] { ::_exit(1); }),
      retryPause_(defaultRetryPause) {}

AppState::~AppState() {
    // A listener may remove itself, or others, while the ends are told.
    const auto listeners = std::move(endListeners_);
    // A moved-from map may still hold anything, so it is emptied explicitly; the loop below walks
    // the local copy, which removals cannot disturb.
    endListeners_.clear();
    for (const auto& [id, listener] : listeners)
        listener();
}

void AppState::setDataDirectory(QString directory) {
    if (!directory.endsWith('/'))
        directory += '/';
    DataDirectory = directory;
    DatabasePath = DataDirectory + "brasswick.mdb";
    HelpFilePath = DataDirectory + "brasswick.hlp";
}

int AppState::addDatabaseReplacedListener(std::function<void()> listener) {
    // Both kinds of listener draw their ids from one counter that starts at 1, so an id is not
    // given out twice.
    replacedListeners_[nextListenerId_] = std::move(listener);
    return nextListenerId_++;
}

void AppState::removeDatabaseReplacedListener(int id) {
    replacedListeners_.erase(id);
}

int AppState::addEndListener(std::function<void()> listener) {
    endListeners_[nextListenerId_] = std::move(listener);
    return nextListenerId_++;
}

void AppState::removeEndListener(int id) {
    endListeners_.erase(id);
}

void AppState::EndProgramNow() {
    // Set before the ender runs, because setProgramEnder may have installed one that returns;
    // RetriedWrite then starts nothing more.
    programEnded_ = true;
    ender_();
}

bool AppState::Guarded(const std::function<void()>& step) {
    // A read held up by another copy's lock waits as a write does: a step is
    // never given up, nor a list shown empty, because of a lock.
    return RetriedWrite(step);
}

bool AppState::RetriedWrite(const std::function<void()>& write) {
    if (programEnded_)
        return false;
    lockRetryCount_ = 0;
    reconnectTried_ = false;
    retryWanted_ = true;
    bool landed = false;
    bool waiting = false;
    while (retryWanted_ && !programEnded_) {
        // Cleared before each round, so success or an error that is only reported ends the loop;
        // HandleDbError has to ask again for every retry.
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
                // The windows keep painting while another copy holds the lock.
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                retryPause_(lockRetryCount_);
            }
        }
    }
    if (waiting)
        dialogs_.setBusy(false);
    return landed;
}

void AppState::HandleDbError(const DbError& error) {
    // A second loss within the same write finds the flag set and goes on to the checks below
    // instead of looping.
    if (error.isConnectionLost() && !reconnectTried_) {
        reconnectTried_ = true;
        retryWanted_ = true;
        return;
    }
    if (error.isRefusedToRole()) {
        dialogs_.message(error.text(), QCoreApplication::translate("AppState", "Not Allowed"));
        return;
    }
    switch (error.kind()) {
        case DbErr::RecordLocked:
        case DbErr::PageLocked:
            retryWanted_ = true;
            ++lockRetryCount_;
            if (lockRetryCount_ < kSilentRetries)
                return;
            if (dialogs_.message(
                    QCoreApplication::translate(
                        "AppState", "Could not update locked record.  Do you wish to try again?"),
                    QCoreApplication::translate("AppState", "Locked Record"),
                    MsgButtons::YesNo) == MsgResult::Yes) {
                // The pause that follows gets -1 and lasts 1 ms; the next conflict counts from 0,
                // so the user is asked again only after another hundred silent conflicts.
                lockRetryCount_ = -1;
                return;
            }
            EndProgramNow();
            return;
        case DbErr::FileInUse:
            dialogs_.message(
                QCoreApplication::translate("AppState",
                                            "The Brasswick database is in use by another user "
                                            "and cannot be opened.  The program will now exit."),
                QCoreApplication::translate("AppState", "Database File Already In Use"));
            EndProgramNow();
            return;
        case DbErr::Damaged:
            // A repair that succeeds leaves retryWanted_ false: the step that met the damage is
            // not run again, and its caller gets false.
            repairAndReopen();
            return;
        default:
            dialogs_.message(QString::number(error.number()) + "  " + error.text());
    }
}

void AppState::repairAndReopen() {
    // KeyDatabase is null when the damage showed while the register was first being opened.
    // Otherwise the old handle, and with it this copy's hold on the file, has to go before the
    // repair.
    if (KeyDatabase)
        KeyDatabase->close();
    try {
        Database::repair(DatabasePath);
        KeyDatabase = Database::open(DatabasePath, true);
        if (SettingsRs)
            SettingsRs = KeyDatabase->openDynaset("SELECT * FROM Settings");
    } catch (const DbError& failure) {
        // A register that cannot be repaired is reported, never repaired again in
        // a loop.
        if (failure.kind() == DbErr::Damaged)
            dialogs_.message(QString::number(failure.number()) + "  " + failure.text());
        else
            HandleDbError(failure);
        return;
    }
    // This walks the live map, so a listener called here must not remove itself.
    for (const auto& [id, listener] : replacedListeners_)
        listener();
}

}  // namespace bw

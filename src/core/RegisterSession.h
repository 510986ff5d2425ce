#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "Engine.h"
#include "RegionalDates.h"
#include "TextOrder.h"
#include "UserDialogs.h"

namespace bw {

// What the desk chose last, offered again by the next dialog that asks.
struct DeskChoices {
    // The days the issue and return dialogs start from: today, until the
    // user picks another.
    QString issueDate;
    QString returnDate;
    // Whether the issue and return dialogs print a receipt.
    bool printIssueReceipt = false;
    bool printReturnReceipt = false;
};

// One desk's work on one register: the register open now, the user's
// dialogs, dates and order, and how the register's errors and locked writes
// are met. Created once in main (or by a test over its own register) and
// handed to every window; what happens to the register is told by signals,
// which windows connect with themselves as the context, so that nothing
// outlives its window.
class RegisterSession : public QObject {
    Q_OBJECT
  public:
    explicit RegisterSession(UserDialogs& dialogs, QLocale locale = QLocale::system());
    ~RegisterSession() override;

    UserDialogs& dialogs() { return dialogs_; }
    RegionalDates& dates() { return dates_; }
    // The order of every list the user sees.
    const TextOrder& order() const { return order_; }
    DeskChoices& choices() { return choices_; }

    // --- the register
    // The folder the register lives in, always ending in "/", and its file
    // (or, for a register on a server, where its conf would name it).
    void setDataDirectory(QString directory);
    const QString& dataDirectory() const { return dataDirectory_; }
    const QString& databasePath() const { return databasePath_; }
    // The register open now; null while none is.
    Database* database() const { return database_.get(); }
    // Opens the register of the data directory (a lock held by another copy
    // is waited for as a write is); true when it is open. Another open one
    // is closed first. Only the file's structure is checked for damage: the
    // caller starts the whole check once the first window shows.
    bool openRegister(bool exclusive = false);
    // Reads every page of the open register file in the background; damage
    // found is repaired as when a window meets it.
    void checkWholeRegisterInBackground();
    // Takes a register opened elsewhere (by a test, a tool) as the open one.
    void adoptRegister(std::shared_ptr<Database> database);
    // Closes the register; the windows have let go of their records first.
    void closeRegister();

    // --- database errors and retried writes
    void HandleDbError(const DbError& error);
    // Runs a write, retrying it while another copy holds a lock. True when the
    // write landed.
    bool RetriedWrite(const std::function<void()>& write);
    // Runs `attempt` as one write transaction, retried while another copy holds
    // a lock; returns what the attempt that committed returned, or
    // `notWritten`. Each attempt takes the register as it is then, since a
    // repair may have replaced it.
    template <typename Outcome, typename Attempt>
    Outcome RetriedTransaction(Outcome notWritten, Attempt&& attempt) {
        Outcome outcome = notWritten;
        RetriedWrite([&] {
            const std::shared_ptr<Database> db = database_;
            if (!db)
                throw DbError(
                    DbErr::ObjectClosed,
                    QCoreApplication::translate("bw::RegisterSession", "No register is open."));
            Outcome result = notWritten;
            db->transaction([&] { result = attempt(*db); });
            outcome = result;
        });
        return outcome;
    }

    // Runs a step whose database error goes to HandleDbError; the caller then
    // carries on with its next step. A lock conflict is retried as in a
    // retried write. True when the step ran without error.
    bool Guarded(const std::function<void()>& step);

    // For work in another thread, which waits and retries there: after the
    // silent retries, whether the user wants to try again (No ends the
    // program); and a failure that is not retried, told to the user (a
    // damaged register is repaired).
    bool askToRetryLocked();
    void reportFailure(const DbError& error);
    const std::function<void(int)>& retryPause() const { return retryPause_; }

    // Long work running in its own thread (BackgroundWork): whether any is,
    // and stopping it all, waiting until it has. Closing the register and
    // the session's end stop it first.
    bool backgroundWorkRunning() const;
    void stopBackgroundWork();

    // Ends the program at once: no further event, no shutdown routine.
    void EndProgramNow();
    bool programEnded() const { return programEnded_; }
    void setProgramEnder(std::function<void()> ender) { ender_ = std::move(ender); }
    // How long to wait before retry number `attempt` of a locked write.
    void setRetryPause(std::function<void(int attempt)> pause) { retryPause_ = std::move(pause); }

    // A short word on what was just done, for the main window's status bar.
    void notice(const QString& text) { emit noticed(text); }
    // Said by a window that changed the register (a person added, a key
    // issued...), for the windows that show what it holds.
    void announceChange() { emit changed(); }

    static constexpr int kSilentRetries = 100;

  signals:
    // A repair replaced the register under the windows: they reopen their
    // records on the new one.
    void replaced();
    void changed();
    void noticed(const QString& text);
    // The session ends: windows that serve it end with it.
    void ending();

  private:
    void repairAndReopen();

    UserDialogs& dialogs_;
    RegionalDates dates_;
    TextOrder order_;
    DeskChoices choices_;
    QString dataDirectory_;
    QString databasePath_;
    std::shared_ptr<Database> database_;
    bool programEnded_ = false;
    std::function<void()> ender_;
    std::function<void(int)> retryPause_;
    // The retries of the write under way: how many so far, and whether the
    // last error asked for another.
    int lockRetryCount_ = 0;
    // A write cut off by a lost connection is tried once more, on a new one.
    bool reconnectTried_ = false;
    bool retryWanted_ = false;
};

// Another copy holds a lock the step needs: a conflict to wait for and retry.
bool IsLockConflict(const DbError& error);

}  // namespace bw

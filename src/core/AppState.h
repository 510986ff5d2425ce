#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <functional>
#include <map>
#include <memory>

#include "Engine.h"
#include "RegionalDates.h"
#include "TextOrder.h"
#include "UserDialogs.h"

namespace bw {

struct Colour {
    int red;
    int green;
    int blue;
};

// The program's application-wide state, created once in main (or by a test over
// its own register) and handed to every window.
class AppState {
  public:
    explicit AppState(UserDialogs& dialogs, QLocale locale = QLocale::system());
    ~AppState();
    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;

    UserDialogs& dialogs() { return dialogs_; }
    RegionalDates& dates() { return dates_; }
    // The order of every list the user sees.
    const TextOrder& order() const { return order_; }

    // Sets DataDirectory, DatabasePath and HelpFilePath from a folder.
    void setDataDirectory(QString directory);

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
            const std::shared_ptr<Database> db = KeyDatabase;
            if (!db)
                throw DbError(DbErr::ObjectClosed,
                              QCoreApplication::translate("AppState", "No register is open."));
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

    // Ends the program at once: no further event, no shutdown routine.
    void EndProgramNow();
    bool programEnded() const { return programEnded_; }
    void setProgramEnder(std::function<void()> ender) { ender_ = std::move(ender); }
    // How long to wait before retry number `attempt` of a locked write.
    void setRetryPause(std::function<void(int attempt)> pause) { retryPause_ = std::move(pause); }
    // Called after the register was repaired and reopened, so windows reopen
    // their recordsets on the new handle.
    int addDatabaseReplacedListener(std::function<void()> listener);
    void removeDatabaseReplacedListener(int id);
    // A short word on what was just done, for the main window's status bar.
    void notice(const QString& text) const {
        if (noticeShower_)
            noticeShower_(text);
    }
    void setNoticeShower(std::function<void(const QString&)> shower) {
        noticeShower_ = std::move(shower);
    }
    // Called when this state ends, so windows that serve it end with it.
    int addEndListener(std::function<void()> listener);
    void removeEndListener(int id);

    QString CrLf = "\r\n";
    QString DataDirectory;
    QString DatabasePath;
    QString HelpFilePath;
    Colour ShadeColour{200, 200, 200};
    QString DefaultIssueDate;
    QString DefaultReturnDate;
    // Whether the issue and return dialogs print a receipt, as last chosen.
    bool PrintIssueReceipt = false;
    bool PrintReturnReceipt = false;

    std::shared_ptr<Database> KeyDatabase;
    std::unique_ptr<Dynaset> SettingsRs;

    static constexpr int kSilentRetries = 100;

  private:
    void repairAndReopen();

    UserDialogs& dialogs_;
    RegionalDates dates_;
    TextOrder order_;
    bool programEnded_ = false;
    std::function<void()> ender_;
    std::function<void(int)> retryPause_;
    std::function<void(const QString&)> noticeShower_;
    std::map<int, std::function<void()>> replacedListeners_;
    std::map<int, std::function<void()>> endListeners_;
    // The retries of the write under way: how many so far, and whether the
    // last error asked for another.
    int lockRetryCount_ = 0;
    // A write cut off by a lost connection is tried once more, on a new one.
    bool reconnectTried_ = false;
    bool retryWanted_ = false;
    int nextListenerId_ = 1;
};

}  // namespace bw

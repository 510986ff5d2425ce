#pragma once

#include <QMutex>
#include <QObject>
#include <QWaitCondition>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QThread;

namespace bw {

class Database;
class DbError;
class RegisterSession;

// Thrown inside a job when its work was asked to stop.
struct WorkStopped {};

// What a job running in its own thread may ask of the window thread, and how
// it learns that it is to stop.
class WorkControl {
  public:
    // `window`: the object, living in the window thread, that the steps
    // handed over run in the context of; they are dropped should it go.
    explicit WorkControl(QObject& window) : window_(window) {}

    bool stopRequested() const { return stop_.load(); }
    // Throws WorkStopped once the work was asked to stop.
    void checkStop() const;
    // Runs `step` in the window thread when it is free, without waiting: what
    // the work found, for a window to show.
    void tellWindow(std::function<void()> step);
    // Runs `question` in the window thread and waits for its answer: what
    // only the user can decide. Throws WorkStopped should the work be asked
    // to stop meanwhile.
    bool askWindow(std::function<bool()> question);

    // From the window thread: the work is to stop at its next check; a
    // question it waits on is given up.
    void requestStop();

  private:
    struct Answer {
        QMutex mutex;
        QWaitCondition given;
        std::optional<bool> value;
        bool abandoned = false;
    };

    QObject& window_;
    std::atomic<bool> stop_ = false;
    QMutex asking_;
    std::shared_ptr<Answer> current_;
};

// Long work (a report being laid out, a file being written, an import, a
// backup) in a thread of its own, with a connection of its own to the
// register, while the windows go on painting and answering. It belongs to the
// session, which stops it before the register closes. A locked register is
// waited for in the work's own thread; what needs the user (a question, a
// message, a repair) is handed to the session in the window thread.
class BackgroundWork : public QObject {
    Q_OBJECT
  public:
    enum class Access { None, Read, Write };
    // The job: `db` is null for Access::None. It may be run again from the
    // start after a lock or a lost connection, so it begins what it makes
    // afresh each time. A DbError it raises is retried or reported; it
    // returns when it has done its work.
    using Job = std::function<void(Database* db, WorkControl& control)>;

    // Starts `job` at once. `finished` comes in the window thread when the job
    // has ended, after every step it handed over.
    static BackgroundWork* start(RegisterSession& session, Access access, Job job);
    ~BackgroundWork() override;

    // Asks the job to stop; `finished` follows when it has.
    void stop() { control_.requestStop(); }
    // Asks the job to stop and waits until its thread has ended.
    void stopAndWait();
    // Until the windows were told it has ended.
    bool running() const;
    // Whether any work of the program's is running so.
    static bool anyRunning() { return running_.load() > 0; }

    // How long a reading worker waits for another copy's lock before the
    // lock counts as a conflict to retry; a writing one retries at once.
    static constexpr int kBusyTimeoutMs = 2000;

  signals:
    // `completed`: the job ran to its end; otherwise it was stopped, or it
    // failed and the session has told the user why.
    void finished(bool completed);

  private:
    BackgroundWork(RegisterSession& session, Access access, Job job);
    // In the work's thread: the job, retried as the session's rules say.
    bool runJob();

    RegisterSession& session_;
    Job job_;
    std::function<std::shared_ptr<Database>()> openRegister_;
    std::function<void(int)> retryPause_;
    WorkControl control_;
    bool needsRegister_;
    QThread* thread_ = nullptr;
    bool completed_ = false;
    bool told_ = false;
    static std::atomic<int> running_;
};

}  // namespace bw

/*
 * Runs one job in a thread of its own and carries its steps, questions and end back to the window
 * thread. The worker opens its own connection and repeats the job after a lock or a lost
 * connection, while WorkControl posts calls to the work object, which lives in the window thread.
 * The stop flag is what checkStop looks at and also what ends a waiting question, so the window
 * thread can wait for a worker that was itself waiting for an answer.
 */
#include "BackgroundWork.h"

#include <QThread>

#include "RegisterSession.h"

namespace bw {

void WorkControl::checkStop() const {
    if (stopRequested())
        throw WorkStopped();
}

void WorkControl::tellWindow(std::function<void()> step) {
    QMetaObject::invokeMethod(&window_, std::move(step), Qt::QueuedConnection);
}

bool WorkControl::askWindow(std::function<bool()> question) {
    // Shared with the posted call, because the worker may give up and leave this function while
    // that call is still queued.
    auto answer = std::make_shared<Answer>();
    {
        const QMutexLocker hold(&asking_);
        current_ = answer;
    }
    QMetaObject::invokeMethod(
        &window_,
        [answer, question = std::move(question)] {
            {
                const QMutexLocker hold(&answer->mutex);
                if (answer->abandoned)
                    return;
            }
            // Run without the mutex: a question may keep the window thread busy in a dialog, and a
            // requestStop made from there takes the same mutex.
            const bool value = question();
            const QMutexLocker hold(&answer->mutex);
            answer->value = value;
            answer->given.wakeAll();
        },
        Qt::QueuedConnection);
    const QMutexLocker hold(&answer->mutex);
    while (!answer->value && !stopRequested())
        answer->given.wait(&answer->mutex);
    if (!answer->value) {
        answer->abandoned = true;
        throw WorkStopped();
    }
    return *answer->value;
}

void WorkControl::requestStop() {
    // Set before the current answer is looked up. A question registered too late to be found here
    // sees the flag before it starts waiting, so no wake-up is missed.
    stop_ = true;
    std::shared_ptr<Answer> answer;
    {
        const QMutexLocker hold(&asking_);
        answer = current_;
    }
    if (answer) {
        const QMutexLocker hold(&answer->mutex);
        answer->given.wakeAll();
    }
}

std::atomic<int> BackgroundWork::running_ = 0;

BackgroundWork::BackgroundWork(RegisterSession& session, Access access, Job job)
    : QObject(&session),
      session_(session),
      job_(std::move(job)),
      retryPause_(session.retryPause()),
      control_(*this),
      needsRegister_(access != Access::None) {
    // The opener is made here, in the session's thread, and called in the worker's. For a writer
    // the 0 means that no busy timeout is set.
    if (needsRegister_ && session.database())
        openRegister_ = session.database()->opener(access == Access::Write,
                                                   access == Access::Write ? 0 : kBusyTimeoutMs);
}

BackgroundWork* BackgroundWork::start(RegisterSession& session, Access access, Job job) {
    auto* work = new BackgroundWork(session, access, std::move(job));
    ++running_;
    work->thread_ = QThread::create([work] { work->completed_ = work->runJob(); });
    // Told in the window thread, after every step the job handed over.
    connect(work->thread_, &QThread::finished, work, [work] {
        work->told_ = true;
        --running_;
        emit work->finished(work->completed_);
        work->deleteLater();
    });
    work->thread_->start();
    return work;
}

BackgroundWork::~BackgroundWork() {
    stopAndWait();
    delete thread_;
    // Gone with its session before the windows were told.
    if (!told_)
        --running_;
}

bool BackgroundWork::running() const {
    return !told_;
}

void BackgroundWork::stopAndWait() {
    control_.requestStop();
    if (thread_)
        thread_->wait();
}

bool BackgroundWork::runJob() {
    int lockRetries = 0;
    bool reconnected = false;
    // Opened in this thread and closed in it; opened again only after a lost
    // connection.
    std::shared_ptr<Database> db;
    for (;;) {
        try {
            if (needsRegister_ && !db) {
                if (!openRegister_)
                    throw DbError(DbErr::ObjectClosed, RegisterSession::tr("No register is open."));
                db = openRegister_();
            }
            control_.checkStop();
            job_(db.get(), control_);
            return true;
        } catch (const WorkStopped&) {
            return false;
        } catch (const DbError& error) {
            try {
                // A lost connection is made again once, at once; a lock is
                // waited for here, then the user decides, as for any write.
                if (error.isConnectionLost() && !reconnected) {
                    reconnected = true;
                    db.reset();
                    continue;
                }
                if (IsLockConflict(error) && !error.isRefusedToRole()) {
                    // With a limit of 100, conflicts 1 to 99 pause and run the job again, and the
                    // 100th asks the user. A yes starts a new round from 0; a no ends the work as
                    // not completed.
                    if (++lockRetries < RegisterSession::kSilentRetries) {
                        retryPause_(lockRetries);
                        control_.checkStop();
                        continue;
                    }
                    lockRetries = 0;
                    if (control_.askWindow([this] { return session_.askToRetryLocked(); }))
                        continue;
                    return false;
                }
                control_.askWindow([this, error] {
                    session_.reportFailure(error);
                    return false;
                });
            } catch (const WorkStopped&) {
            }
            return false;
        }
    }
}

}  // namespace bw

#pragma once

#include <QDeadlineTimer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "Engine.h"

namespace bw {

// How the tool waits for copies of the program at work: a lock another copy
// holds makes a command wait and try again, from its first read on, up to a
// limit (--wait), as the program's own retried writes do. A register's server
// that is restarting or not answering is waited for the same way; a change
// whose saving it cut off is never run again.
class LockWait {
  public:
    static constexpr int kDefaultSeconds = 60;
    static constexpr int kLongestSeconds = 24 * 60 * 60;

    explicit LockWait(int seconds = kDefaultSeconds);

    // Takes "--wait SECONDS" out of a command's words. False, with what is
    // wrong, when the option is there without a number in range.
    static bool takeOption(QStringList& args, int& seconds, QString& problem);

    // Runs `work` again, whole, each time it meets another copy's lock, until
    // the limit has passed since the first attempt; then its last error is
    // thrown as it was.
    void run(const std::function<void()>& work) const;
    // The register opened for reading: waits for it like run(), and later
    // reads wait inside the engine for the time that is left.
    std::shared_ptr<Database> openForReading(const QString& path) const;

    // What the tool says of an error: for a lock still held when the limit
    // passed, how long it waited and for which lock; otherwise the error.
    QString explain(const DbError& error) const;

  private:
    int seconds_;
    QDeadlineTimer deadline_;
};

}  // namespace bw

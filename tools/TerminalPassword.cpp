#include "TerminalPassword.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <QByteArray>

namespace bw {

namespace {

bool writeAll(int fd, const QByteArray& text) {
    qsizetype done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.constData() + done, size_t(text.size() - done));
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

}  // namespace

std::optional<QString> AskPasswordOnTerminal(const QString& server, bool again) {
    // The terminal itself, so that neither a redirected standard input nor a
    // captured standard output sees the exchange.
    const int tty = ::open("/dev/tty", O_RDWR | O_CLOEXEC);
    if (tty < 0)
        return std::nullopt;
    termios saved{};
    if (::tcgetattr(tty, &saved) != 0) {
        ::close(tty);
        return std::nullopt;
    }
    const QString refused = again ? "The password was not accepted. " : QString();
    std::optional<QString> password;
    if (writeAll(tty, (refused + QString("Password for %1: ").arg(server)).toUtf8())) {
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(tty, TCSAFLUSH, &quiet);
        QByteArray typed;
        char c = 0;
        ssize_t n = 0;
        while ((n = ::read(tty, &c, 1)) == 1 && c != '\n')
            typed.append(c);
        ::tcsetattr(tty, TCSAFLUSH, &saved);
        writeAll(tty, "\n");
        if (n == 1)
            password = QString::fromUtf8(typed);
    }
    ::close(tty);
    return password;
}

}  // namespace bw

#include "TerminalPassword.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>

#include <QByteArray>
#include <QCoreApplication>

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

// A signal that ends the tool while the terminal is silent gives the terminal
// its echo back first: a shell that does not restore it would otherwise type
// blind from then on.
int silencedTerminal = -1;
termios echoingSettings{};
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

extern "C" void restoreEchoAndEnd(int signal) {
    if (silencedTerminal >= 0)
        ::tcsetattr(silencedTerminal, TCSAFLUSH, &echoingSettings);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// While alive, the terminal does not echo; its settings come back when the
// object goes or a signal ends the tool.
class SilentTerminal {
  public:
    SilentTerminal(int tty, const termios& settings) {
        echoingSettings = settings;
        silencedTerminal = tty;
        struct sigaction ending {};
        ending.sa_handler = restoreEchoAndEnd;
        sigemptyset(&ending.sa_mask);
        for (size_t i = 0; i < std::size(kEndingSignals); ++i)
            ::sigaction(kEndingSignals[i], &ending, &before_[i]);
        termios quiet = settings;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(tty, TCSAFLUSH, &quiet);
    }
    ~SilentTerminal() {
        ::tcsetattr(silencedTerminal, TCSAFLUSH, &echoingSettings);
        silencedTerminal = -1;
        for (size_t i = 0; i < std::size(kEndingSignals); ++i)
            ::sigaction(kEndingSignals[i], &before_[i], nullptr);
    }
    SilentTerminal(const SilentTerminal&) = delete;
    SilentTerminal& operator=(const SilentTerminal&) = delete;

  private:
    struct sigaction before_[std::size(kEndingSignals)]{};
};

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
    //: %1 is a database server, or a user's new login
    QString prompt = QCoreApplication::translate("TerminalPassword", "Password for %1: ");
    if (again)
        //: %1 is a database server, or a user's new login
        prompt = QCoreApplication::translate("TerminalPassword",
                                             "The password was not accepted. Password for %1: ");
    std::optional<QString> password;
    if (writeAll(tty, prompt.arg(server).toUtf8())) {
        QByteArray typed;
        ssize_t n = 0;
        {
            const SilentTerminal silent(tty, saved);
            char c = 0;
            while ((n = ::read(tty, &c, 1)) == 1 && c != '\n')
                typed.append(c);
        }
        writeAll(tty, "\n");
        if (n == 1)
            password = QString::fromUtf8(typed);
        typed.fill('\0');
    }
    ::close(tty);
    return password;
}

}  // namespace bw

#include "Password.h"

#include <string.h>
#include <termios.h>
#include <unistd.h>

#include <QTextStream>
#include <csignal>
#include <iostream>
#include <string>

#include "ProcessSecrets.h"

namespace {

// The terminal's settings while the echo is off, for the signal handler.
termios savedSettings{};
volatile std::sig_atomic_t echoOff = 0;

const int endingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Puts the echo back and ends the process as the signal would have.
void restoreAndEnd(int signal) {
    if (echoOff) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &savedSettings);
        [[maybe_unused]] const ssize_t ended = ::write(STDERR_FILENO, "\n", 1);
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Turns the terminal's echo off while it lives, and puts it back however the
// prompt ends: an answer, the end of input, or Ctrl+C and other signals that
// end the process.
class EchoOff {
public:
    explicit EchoOff(const termios& saved) {
        savedSettings = saved;
        struct sigaction action {};
        action.sa_handler = restoreAndEnd;
        sigemptyset(&action.sa_mask);
        for (size_t i = 0; i < std::size(endingSignals); ++i)
            sigaction(endingSignals[i], &action, &previous_[i]);
        termios silent = saved;
        silent.c_lflag &= ~tcflag_t(ECHO);
        echoOff = 1;
        ::tcsetattr(STDIN_FILENO, TCSANOW, &silent);
    }
    ~EchoOff() {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &savedSettings);
        echoOff = 0;
        for (size_t i = 0; i < std::size(endingSignals); ++i)
            sigaction(endingSignals[i], &previous_[i], nullptr);
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    struct sigaction previous_[std::size(endingSignals)]{};
};

}  // namespace

std::optional<QString> readPassword(const QString& variable, const QString& prompt) {
    if (std::optional<QString> fromEnvironment =
            hostdb::takeSecretVariable(variable.toLatin1().constData()))
        return fromEnvironment;

    termios saved{};
    if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &saved) != 0) return std::nullopt;
    QTextStream(stderr) << prompt << Qt::flush;
    std::string line;
    bool answered = false;
    {
        const EchoOff echoOff(saved);
        answered = bool(std::getline(std::cin, line));
    }
    QTextStream(stderr) << '\n';
    QString password = QString::fromStdString(line);
    ::explicit_bzero(line.data(), line.size());
    if (!answered) return std::nullopt;
    return password;
}

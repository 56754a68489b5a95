#include "Password.h"

#include <termios.h>
#include <unistd.h>

#include <QTextStream>
#include <iostream>
#include <string>

std::optional<QString> readPassword(const QString& variable, const QString& prompt) {
    const QByteArray fromEnvironment = qgetenv(variable.toLatin1().constData());
    if (!fromEnvironment.isNull()) return QString::fromUtf8(fromEnvironment);

    termios saved{};
    if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &saved) != 0) return std::nullopt;
    QTextStream(stderr) << prompt << Qt::flush;
    termios silent = saved;
    silent.c_lflag &= ~tcflag_t(ECHO);
    tcsetattr(STDIN_FILENO, TCSANOW, &silent);
    std::string line;
    const bool answered = bool(std::getline(std::cin, line));
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    QTextStream(stderr) << '\n';
    if (!answered) return std::nullopt;
    return QString::fromStdString(line);
}

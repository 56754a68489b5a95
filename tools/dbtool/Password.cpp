#include "Password.h"

#include <termios.h>
#include <unistd.h>

#include <QTextStream>
#include <cstdio>
#include <iostream>
#include <string>

QString readPassword(const QString& variable, const QString& prompt) {
    const QByteArray fromEnvironment = qgetenv(variable.toLatin1().constData());
    if (!fromEnvironment.isNull()) return QString::fromUtf8(fromEnvironment);

    QTextStream(stderr) << prompt << Qt::flush;
    termios saved{};
    const bool terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        termios silent = saved;
        silent.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &silent);
    }
    std::string line;
    std::getline(std::cin, line);
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        QTextStream(stderr) << '\n';
    }
    return QString::fromStdString(line);
}

// The embedded database's console: dbtool COMMAND ...
#include <QCoreApplication>
#include <QTextStream>

#include "SqlCommand.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const QString command = args.isEmpty() ? QString() : args.takeFirst();
    if (command == u"sql") return runSqlCommand(args);
    QTextStream(stderr) << "usage: dbtool sql DATABASE [-p NAME=VALUE]... (STATEMENT | -f FILE)\n";
    return 2;
}

// The embedded database's console: dbtool COMMAND ...
#include <QCoreApplication>
#include <QTextStream>

#include "CreateCommand.h"
#include "SqlCommand.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const QString command = args.isEmpty() ? QString() : args.takeFirst();
    if (command == u"sql") return runSqlCommand(args);
    if (command == u"create") return runCreateCommand(args);
    QTextStream(stderr)
        << "usage: dbtool create DATABASE [--seed N] [--invoices N]\n"
           "       dbtool sql DATABASE --user NAME [-p NAME=VALUE]... (STATEMENT | -f FILE)\n";
    return 2;
}

// The embedded database's console: dbtool COMMAND ...
#include <QCoreApplication>
#include <QTextStream>

#include "CommandLine.h"
#include "CreateCommand.h"
#include "ProcessSecrets.h"
#include "SqlCommand.h"

namespace {

QString help() {
    return QStringLiteral("The embedded demo database's console. Commands:\n\n") +
           createCommandHelp() + u'\n' + sqlCommandHelp();
}

}  // namespace

// The first argument picks the command, which gets the remaining ones and whose return value
// becomes the exit code.
int main(int argc, char** argv) {
    // Passwords come through the environment and the terminal.
    hostdb::keepSecretsOutOfCoreDumps();
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const QString command = args.isEmpty() ? QString() : args.takeFirst();
    if (command == u"sql") return runSqlCommand(args);
    if (command == u"create") return runCreateCommand(args);
    // Help that was asked for is a success and goes to stdout; without a known command the same
    // text goes to stderr with code 2, which keeps it out of piped output.
    if (asksForHelp({command})) {
        QTextStream(stdout) << help();
        return 0;
    }
    QTextStream err(stderr);
    if (!command.isEmpty()) err << "dbtool: unknown command '" << command << "'\n\n";
    err << help();
    return 2;
}

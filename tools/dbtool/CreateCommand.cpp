/*
 * Creates the demo database, in a file or on a PostgreSQL server, and reports how to log in. The
 * arguments are parsed and an existing file refused before the passwords are taken from the
 * environment or generated, and only then is anything created. Generated passwords are printed in
 * the closing report, after success. The exit code is 0 for success or help, 1 when the creation
 * fails with a db::Error, and 2 for wrong arguments or a file that exists already.
 */
#include "CreateCommand.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextStream>

#include "CommandLine.h"
#include "DemoDatabase.h"
#include "PasswordHash.h"
#include "ProcessSecrets.h"
#include "db/Error.h"
#include "db/ShownPath.h"
#include "db/postgres/ServerUrl.h"

namespace {

const char* const help =
    "usage: dbtool create DATABASE [--seed N] [--invoices N]\n"
    "  Creates the demo database file DATABASE (it must not exist yet), or the\n"
    "  demo database on the PostgreSQL server that DATABASE names as\n"
    "  postgresql://ADMINISTRATOR@HOST:PORT/NAME (it must not hold the host's\n"
    "  schemas yet; the accounts become the server's logins), with N\n"
    "  invoices (default 1000) generated from the seed (default 1), the demo\n"
    "  accounts DEMO (may print the report) and ANA (may not), the application\n"
    "  role KORVA_USER (without it the accounts reach no table) and the\n"
    "  administrator ADMIN (every right, accounts, roles and rights included).\n"
    "  Passwords come from the environment variables DBTOOL_DEMO_PASSWORD (both\n"
    "  accounts), DBTOOL_ROLE_PASSWORD and DBTOOL_ADMIN_PASSWORD, or are\n"
    "  generated and printed once.\n";

// What the command line asked for. An option that is not given leaves the default of DemoOptions
// in place.
struct Options {
    QString database;
    hostdb::DemoOptions demo;
};

// A whole number from 0 to 100,000,000 for the option at `i`.
bool takeCount(const QStringList& args, qsizetype& i, long long& out, QString& error) {
    // Copied before takeOptionValue moves i to the value, so the error below still names the
    // option.
    const QString option = args[i];
    QString text;
    if (!takeOptionValue(args, i, text, error)) return false;
    bool ok = false;
    // Text that is no number, or one too large for a long long, leaves ok false. The limit of
    // 100,000,000 also fits an int and a quint32, so the casts in parseOptions lose nothing.
    out = text.toLongLong(&ok);
    if (ok && out >= 0 && out <= 100000000) return true;
    error = QStringLiteral("%1 needs a whole number").arg(option);
    return false;
}

bool parseOptions(const QStringList& args, Options& out, QString& error) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        long long value = 0;
        if (a == u"--seed" || a == u"--invoices") {
            if (!takeCount(args, i, value, error)) return false;
            // takeCount has moved i on to the value, but a still refers to the option itself.
            if (a == u"--seed")
                out.demo.seed = quint32(value);
            else
                out.demo.invoices = int(value);
        } else if (a.startsWith(u'-')) {
            error = unknownOption(a);
            return false;
        } else if (out.database.isEmpty()) {
            // The first argument that is not an option names the database; a second one is an
            // error.
            out.database = a;
        } else {
            error = QStringLiteral("unexpected argument '%1'").arg(a);
            return false;
        }
    }
    if (out.database.isEmpty()) {
        error = QStringLiteral("a database file is needed");
        return false;
    }
    return true;
}

// The password from the environment, or a new one that the user is told.
QString passwordFor(const char* variable, bool& generated) {
    const QString value = hostdb::takeSecretVariable(variable).value_or(QString());
    // A variable that is set but empty counts as not set, so an empty password is never used.
    generated = value.isEmpty();
    return generated ? hostdb::generatePassword() : value;
}

}  // namespace

QString createCommandHelp() {
    return QString::fromLatin1(help);
}

int runCreateCommand(const QStringList& arguments) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Checked before parsing, so --help works even next to wrong arguments. Help that was asked
    // for goes to stdout with code 0; after an error it goes to stderr with code 2.
    if (asksForHelp(arguments)) {
        out << help;
        return 0;
    }
    Options options;
    QString error;
    if (!parseOptions(arguments, options, error)) {
        err << "dbtool: " << error << '\n' << help;
        return 2;
    }
    const bool server = db::postgres::isServerUrl(options.database);
    // A server URL is not a path, so the file check is left out for it.
    if (!server && QFileInfo::exists(options.database)) {
        err << "dbtool: " << db::shownPath(options.database)
            << " exists already; nothing was changed\n";
        return 2;
    }
    bool demoGenerated = false;
    bool roleGenerated = false;
    bool adminGenerated = false;
    // One password for both DEMO and ANA.
    const QString demoPassword = passwordFor("DBTOOL_DEMO_PASSWORD", demoGenerated);
    const QString rolePassword = passwordFor("DBTOOL_ROLE_PASSWORD", roleGenerated);
    const QString adminPassword = passwordFor("DBTOOL_ADMIN_PASSWORD", adminGenerated);
    QElapsedTimer timer;
    // Started after the passwords are ready, so the reported time covers the creation alone.
    timer.start();
    try {
        if (server)
            hostdb::createDemoServerDatabase(options.database, options.demo, demoPassword,
                                             rolePassword, adminPassword);
        else
            hostdb::createDemoDatabase(options.database, options.demo, demoPassword, rolePassword,
                                       adminPassword);
    } catch (const db::Error& e) {
        err << e.message() << '\n';
        return 1;
    }
    // A password in the server's URL is never shown.
    const QString shown =
        server ? db::postgres::withoutPassword(options.database) : db::shownPath(options.database);
    out << "Created " << shown << " (" << options.demo.invoices << " invoices, seed "
        << options.demo.seed << ") in " << timer.elapsed() << " ms";
    // Whole KiB, rounded down: 2047 bytes print as 1. A server database has no file to measure.
    if (!server) out << ", " << QFileInfo(options.database).size() / 1024 << " KiB";
    out << ".\n"
        << "Log in as DEMO (may print the report) or ANA (may not)";
    // A password that came from the environment is not repeated on the screen. A generated one is
    // shown here because the user has no other way to learn it.
    if (demoGenerated) out << " with the password " << demoPassword;
    out << ".\nThe role KORVA_USER, which they need to reach the tables, has the password ";
    if (roleGenerated)
        out << rolePassword;
    else
        out << "from DBTOOL_ROLE_PASSWORD";
    out << ".\nThe administrator ADMIN has the password ";
    if (adminGenerated)
        out << adminPassword;
    else
        out << "from DBTOOL_ADMIN_PASSWORD";
    // Uses the shown form of the database, so a password in the server's URL stays out of the
    // example as well.
    out << ".\nExample: DBTOOL_PASSWORD=... DBTOOL_ROLE_PASSWORD=... dbtool sql " << shown
        << " --user DEMO --role KORVA_USER \"select count(*) from korva_mat.nota_entrada\"\n";
    return 0;
}

/*
 * Runs the sql command: it parses the arguments into Options, gets the passwords, logs in, enables
 * the role if one is given, and runs the jobs in the order they were given. The login, the role
 * statement and each job's query share one connection through the database name "Data_Base".
 * Database errors come up as db::Error to runSqlCommand, which prints them and turns them into
 * exit code 1; wrong arguments or a missing password give 2 before any connection is opened.
 */
#include "SqlCommand.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <vector>

#include "CommandLine.h"
#include "FieldEscaping.h"
#include "HostDriver.h"
#include "ParameterArgument.h"
#include "Password.h"
#include "ProcessSecrets.h"
#include "StatementSplitter.h"
#include "db/ConnectionParams.h"
#include "db/Database.h"
#include "db/DateTimeText.h"
#include "db/Error.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/RoleStatement.h"
#include "db/ShownPath.h"
#include "db/postgres/ServerUrl.h"

namespace {

const char* const help =
    "usage: dbtool sql DATABASE --user NAME [--role ROLE] [-p NAME[:TYPE]=VALUE]...\n"
    "                  (STATEMENT | -f FILE)...\n"
    "  Logs in to the database file DATABASE, or to the database on the\n"
    "  PostgreSQL server that DATABASE names as postgresql://HOST:PORT/NAME,\n"
    "  as NAME (the server's login) and runs host-dialect statements. The\n"
    "  password comes from the environment variable DBTOOL_PASSWORD, or is\n"
    "  asked for on the terminal. --role enables the\n"
    "  role ROLE first (KORVA_USER grants what the report reads and writes),\n"
    "  with its password from DBTOOL_ROLE_PASSWORD or asked for on the terminal.\n"
    "  TYPE is int, float, string, date (YYYY-MM-DD[ HH:MM:SS]) or null; without it\n"
    "  the value tells. A file holds statements ended by ';' (blocks by a '/' line);\n"
    "  a failing one is reported as FILE:LINE: and the host's message.\n"
    "  Each result prints as a tab-separated header and rows, NULL as an empty\n"
    "  field; a backslash, tab, line feed or carriage return in a value prints as\n"
    "  \\\\, \\t, \\n or \\r (PostgreSQL's text COPY format).\n";

// A statement to run, and the file and line it comes from (none for one
// given on the command line); its text starts at the file's line `textLine`.
struct Job {
    // Passed to the engine without change, apart from the blank lines that run puts before it.
    QString statement;
    QString file;
    int line = 0;
    int textLine = 1;
};

// What parseOptions gathers. The parameters belong to the whole call, not to one job, and the jobs
// keep the order of the command line, with the statements of a file standing where its -f stood.
struct Options {
    QString database;
    QString user;
    QString role;
    std::vector<ParameterArgument> parameters;
    std::vector<Job> jobs;
};

// Appends the file's statements to `jobs`, reading the file as UTF-8. Both line numbers are kept:
// `line` goes into the error prefix, `textLine` sets the blank lines that run adds.
bool readScript(const QString& path, std::vector<Job>& jobs, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    for (const ScriptStatement& s : splitStatements(QString::fromUtf8(file.readAll())))
        jobs.push_back({s.text, path, s.line, s.textLine});
    return true;
}

// A role is named as the host names it unquoted: a letter, then letters,
// digits, '_', '$' or '#'.
bool isRoleName(const QString& name) {
    // One letter and up to 29 more characters, so a name has at most 30.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z][A-Za-z0-9_$#]{0,29}$"));
    return plain.match(name).hasMatch();
}

// The first argument that is no option names the database, and each later one is a statement.
// Script files are read here, so an unreadable one stops the command before a password is asked
// for or any statement runs. When --user or --role is repeated, the last one counts.
bool parseOptions(const QStringList& args, Options& out, QString& error) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        QString value;
        if (a == u"--user" || a == u"--role" || a == u"-p" || a == u"-f") {
            if (!takeOptionValue(args, i, value, error)) return false;
            if (a == u"--user") {
                out.user = value;
            } else if (a == u"--role") {
                if (!isRoleName(value)) {
                    error = QStringLiteral("bad role name '%1'").arg(value);
                    return false;
                }
                // Upper case is how the host stores a name written without quotes, so "korva_user"
                // means KORVA_USER.
                out.role = value.toUpper();
            } else if (a == u"-f") {
                if (!readScript(value, out.jobs, error)) return false;
            } else {
                ParameterArgument p;
                if (!ParameterArgument::parse(value, p)) {
                    error = QStringLiteral("bad parameter '%1' (NAME=VALUE)").arg(value);
                    return false;
                }
                out.parameters.push_back(p);
            }
        } else if (a.startsWith(u'-')) {
            error = unknownOption(a);
            return false;
        } else if (out.database.isEmpty()) {
            out.database = a;
        } else {
            out.jobs.push_back({a, {}, 0, 1});
        }
    }
    // A script that holds only comments adds no job, so it ends here too when no other statement
    // is given.
    if (out.database.isEmpty() || out.jobs.empty() || out.user.isEmpty()) {
        error = QStringLiteral("a database file, --user and a statement are needed");
        return false;
    }
    return true;
}

// Turns a field's value into text that is not yet escaped; printResult does that. NULL is tested
// before the type, since a null variant that has a number type would otherwise print as 0.
QString cellText(const db::Field& f) {
    const QVariant v = f.value();
    if (v.isNull()) return {};
    switch (v.typeId()) {
        case QMetaType::LongLong:
            return QString::number(v.toLongLong());
        case QMetaType::Double:
            // Fifteen significant digits hide the rounding noise of binary fractions: 0.1 + 0.2
            // prints as 0.3, not 0.30000000000000004.
            return QString::number(v.toDouble(), 'g', 15);
        case QMetaType::QDateTime:
            return db::toStorageText(v.toDateTime());
        case QMetaType::QByteArray:
            return QStringLiteral("(BLOB %1 bytes)").arg(v.toByteArray().size());
        default:
            return v.toString();
    }
}

// Expects an open query and reads it forward to its end. A result without rows still prints its
// header. Names are escaped like values, since a column's name may hold a tab or line feed as
// well.
void printResult(db::Query& q, QTextStream& out) {
    QStringList header;
    for (int i = 0; i < q.fieldCount(); ++i)
        header << escapedField(q.field(i).name());
    out << header.join(u'\t') << '\n';
    for (; !q.eof(); q.next()) {
        QStringList row;
        for (int i = 0; i < q.fieldCount(); ++i)
            row << escapedField(cellText(q.field(i)));
        out << row.join(u'\t') << '\n';
    }
}

// Decides between open and execute by the first word after blanks and comments, which
// statementHead gives in upper case. "(" is there for a query that starts with a parenthesis, such
// as "(SELECT ...) UNION ...".
bool isQuery(const QString& statement) {
    const QString head = statementHead(statement).word;
    return head == u"SELECT" || head == u"WITH" || head == u"(";
}

void run(const Job& job, const Options& options, QTextStream& out) {
    db::Query q(QStringLiteral("Data_Base"));
    // printResult passes over the rows once, from first to last, so the query need not be able to
    // go back.
    q.setUniDirectional(true);
    // The lines before the statement stay as blank lines, so that a line
    // the engine's message names is the file's.
    q.setSqlText(QString(job.textLine - 1, u'\n') + job.statement);
    // A parameter that this statement does not name is passed over, so one list of -p options can
    // serve a script whose statements use different ones.
    for (const ParameterArgument& p : options.parameters)
        if (db::Param* param = q.params().find(p.name)) p.bindTo(*param);
    if (isQuery(job.statement)) {
        q.open();
        printResult(q, out);
    } else {
        q.execute();
        out << q.rowsAffected() << " row(s) affected\n";
    }
}

// Runs the jobs in order, up to the first that fails; its error names the
// file and line it comes from.
void runAll(const Options& options, QTextStream& out) {
    // Output of the jobs before the failing one stays printed. An error from a script gets its
    // place in front, as in "load.sql:12: ...", while one from a command-line statement passes
    // unchanged. The object's name is handed on to the new error, because missingTableHint reads
    // it there.
    for (const Job& job : options.jobs) {
        try {
            run(job, options, out);
        } catch (const db::Error& e) {
            if (job.file.isEmpty()) throw;
            throw db::Error(
                QStringLiteral("%1:%2: %3").arg(job.file, QString::number(job.line), e.message()),
                e.object());
        }
    }
}

// The host's ORA-00942 names no table, and an account without its role
// gets it for every table: the console says which table, and what may be
// missing.
QString missingTableHint(const db::Error& e, const Options& options) {
    // Only this code with a known object name gets a hint; otherwise the result is empty and
    // runSqlCommand prints nothing more.
    if (e.serverCode() != 942 || e.object().isEmpty()) return {};
    const QString user = options.user.toUpper();
    if (options.role.isEmpty())
        return QStringLiteral(
                   "hint: %1 does not exist, or %2 reaches it only through a role "
                   "(--role KORVA_USER)")
            .arg(e.object(), user);
    return QStringLiteral("hint: %1 does not exist, or neither %2 nor the role %3 may reach it")
        .arg(e.object(), user, options.role);
}

// Registers the driver before the database is opened and sets the name by which run and enableRole
// find this connection, so the name has to be the same in all three.
void logIn(db::Database& database, const Options& options, const QString& password) {
    hostdb::registerHostDriver();
    database.setDatabaseName(QStringLiteral("Data_Base"));
    database.setDriverName(QStringLiteral("ORACLE"));
    db::ConnectionParams login;
    login.setValue(QStringLiteral("SERVER NAME"), options.database);
    login.setValue(QStringLiteral("USER NAME"), options.user);
    login.setValue(QStringLiteral("PASSWORD"), password);
    database.setParamsText(login.text());
    database.open();
}

// Must run after logIn and before the first job, whose statements may need the role's rights.
void enableRole(const QString& role, const QString& password) {
    db::Query q(QStringLiteral("Data_Base"));
    db::enableRole(q, role, password);
}

}  // namespace

QString sqlCommandHelp() {
    return QString::fromLatin1(help);
}

// Returns 0 when every job ran, 1 for a database error and 2 when the call itself cannot be
// carried out.
int runSqlCommand(const QStringList& arguments) {
    QTextStream out(stdout);
    QTextStream err(stderr);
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
    // Tested before the password prompt, so that a mistyped path is reported at once. A server's
    // URL names no local file and skips the test.
    if (!db::postgres::isServerUrl(options.database) && !QFileInfo::exists(options.database)) {
        err << "dbtool: the database file " << db::shownPath(options.database)
            << " does not exist\n";
        return 2;
    }
    std::optional<QString> password = readPassword(
        QStringLiteral("DBTOOL_PASSWORD"), QStringLiteral("Password for %1: ").arg(options.user));
    if (!password) {
        err << "dbtool: no password for " << options.user
            << ": set DBTOOL_PASSWORD, or run dbtool on a terminal to be asked for it\n";
        return 2;
    }
    // Asked for before the login too, so a missing role password stops the command while nothing
    // has been opened or run.
    std::optional<QString> rolePassword;
    if (!options.role.isEmpty()) {
        rolePassword = readPassword(QStringLiteral("DBTOOL_ROLE_PASSWORD"),
                                    QStringLiteral("Password for the role %1: ").arg(options.role));
        if (!rolePassword) {
            err << "dbtool: no password for the role " << options.role
                << ": set DBTOOL_ROLE_PASSWORD, or run dbtool on a terminal to be asked for it\n";
            return 2;
        }
    }
    try {
        db::Database database;
        logIn(database, options, *password);
        hostdb::wipe(*password);
        if (rolePassword) {
            enableRole(options.role, *rolePassword);
            hostdb::wipe(*rolePassword);
        }
        runAll(options, out);
    } catch (const db::Error& e) {
        // Rows of earlier statements may still be in the stream's buffer; flushing puts them out
        // before the error message.
        out.flush();
        err << e.message() << '\n';
        if (const QString hint = missingTableHint(e, options); !hint.isEmpty()) err << hint << '\n';
        return 1;
    }
    return 0;
}

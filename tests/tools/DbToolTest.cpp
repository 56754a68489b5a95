// The database console: splitting a file of statements, command-line
// parameters, escaped output, and whole runs of the program.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <optional>
#include <vector>

#include "Accounts.h"
#include "ErrorOf.h"
#include "FieldEscaping.h"
#include "HostSchema.h"
#include "ParameterArgument.h"
#include "PgScratchDatabase.h"
#include "PgTestLogins.h"
#include "QtPrinters.h"
#include "StatementSplitter.h"
#include "db/ConnectionParams.h"
#include "db/Params.h"
#include "db/RowStore.h"
#include "db/postgres/PgConnection.h"
#include "db/postgres/PgDriver.h"
#include "db/sqlite/SqliteConnection.h"

namespace {

// No comments here, so the two line numbers of a ScriptStatement agree. A plain statement loses
// its closing ';', a block keeps the one of its END and runs to the '/' on a line of its own.
TEST(StatementSplitterTest, StatementsEndAtSemicolonsAndBlocksAtSlash) {
    const QString text = QStringLiteral(
        "select 1 from dual;\n"
        "\n"
        "select a,\n  b from t\n where c = ';';\n"
        "BEGIN\n  KORVA.P;\n  DELETE T;\nEND;\n/\n"
        "delete t where a = 1\n/\n"
        "select 2 from dual");
    EXPECT_EQ(splitStatements(text),
              (std::vector<ScriptStatement>{{"select 1 from dual", 1, 1},
                                            {"select a,\n  b from t\n where c = ';'", 3, 3},
                                            {"BEGIN\n  KORVA.P;\n  DELETE T;\nEND;", 6, 6},
                                            {"delete t where a = 1", 11, 11},
                                            {"select 2 from dual", 13, 13}}));
}

// A statement's kind and end are read past comments: a comment above a
// block does not make it end at its first ';', and a ';' or '/' in quotes or
// comments ends nothing.
TEST(StatementSplitterTest, CommentsNeitherHideAStatementsKindNorEndIt) {
    const QString text = QStringLiteral(
        "-- companies\n"
        "select codigo from t;\n"
        "/* a block */\n"
        "-- with a comment above\n"
        "BEGIN\n"
        "  KORVA.P;\n"
        "END;\n"
        "/\n"
        "select 1 from dual; -- a note after the end\n"
        "select 'a;' || \"b;\" from dual /* ; */ ;\n"
        "  select 2\n"
        "  from dual;  /* a comment that\n"
        "/\n"
        "goes on */ select 3 from dual;\n"
        "-- only a comment at the end\n");
    EXPECT_EQ(splitStatements(text),
              (std::vector<ScriptStatement>{
                  {"-- companies\nselect codigo from t", 2, 1},
                  {"/* a block */\n-- with a comment above\nBEGIN\n  KORVA.P;\nEND;", 5, 3},
                  {"select 1 from dual", 9, 9},
                  {"select 'a;' || \"b;\" from dual /* ; */", 10, 10},
                  {"  select 2\n  from dual", 11, 11},
                  {"/* a comment that\n/\ngoes on */ select 3 from dual", 14, 12}}));

    // The head word comes back in upper case, an opening parenthesis counts as a word, and text
    // that is just a comment, closed or not, gives an empty word.
    const std::pair<const char*, const char*> heads[] = {
        {"/* c */ select 1 x from dual", "SELECT"},
        {"-- one\n  -- two\n(select 1 from dual)", "("},
        {"\n\tBegin null; end;", "BEGIN"},
        {"-- nothing else", ""},
        {"/* not closed", ""},
    };
    for (const auto& [statement, word] : heads)
        EXPECT_EQ(statementHead(QString::fromUtf8(statement)).word, QString::fromUtf8(word))
            << statement;
}

// Backslashes are escaped as well, which keeps the output unambiguous: a line feed prints as \n
// with one backslash, while the path text C:\dir\n, which holds a real backslash and an n, prints
// as C:\\dir\\n.
TEST(FieldEscapingTest, TabsLineBreaksAndBackslashesAreEscaped) {
    const std::pair<QString, QString> cases[] = {
        {"plain ção", "plain ção"},       {"a\tb", "a\\tb"}, {"one\r\ntwo\n", "one\\r\\ntwo\\n"},
        {"C:\\dir\\n", "C:\\\\dir\\\\n"}, {"", ""},
    };
    for (const auto& [value, escaped] : cases)
        EXPECT_EQ(escapedField(value), escaped) << value.toStdString();
}

// Without a type in the name the value decides: 12 is an integer, -1.5 a float, a plain date is
// midnight UTC and abc a string. A type after the colon wins over the value, so 0012 with string
// keeps its zeros, and null gives an invalid QVariant of type Unknown.
TEST(ParameterArgumentTest, TypesComeFromTheValueOrTheName) {
    struct Case {
        const char* argument;
        db::DataType type;
        QVariant value;
    } cases[] = {
        {"N=12", db::DataType::Integer, qlonglong(12)},
        {"N=-1.5", db::DataType::Float, -1.5},
        {"N=2026-01-31", db::DataType::DateTime,
         QDateTime(QDate(2026, 1, 31), QTime(0, 0), Qt::UTC)},
        {"N=abc", db::DataType::String, QStringLiteral("abc")},
        {"N:string=0012", db::DataType::String, QStringLiteral("0012")},
        {"N:null=", db::DataType::Unknown, QVariant()},
    };
    for (const Case& c : cases) {
        ParameterArgument p;
        ASSERT_TRUE(ParameterArgument::parse(QString::fromUtf8(c.argument), p)) << c.argument;
        db::Param param(p.name);
        p.bindTo(param);
        EXPECT_EQ(param.dataType(), c.type) << c.argument;
        EXPECT_EQ(param.value(), c.value) << c.argument;
    }
    ParameterArgument bad;
    EXPECT_FALSE(ParameterArgument::parse(QStringLiteral("novalue"), bad));
    // parse refuses text without '=' but lets through a value that does not fit its type; the
    // mismatch surfaces when bindTo converts it, with the parameter's name in the error.
    ASSERT_TRUE(ParameterArgument::parse(QStringLiteral("N:int=abc"), bad));
    db::Param param(QStringLiteral("N"));
    EXPECT_EQ(errorOf([&] { bad.bindTo(param); }),
              QStringLiteral("'abc' is not a valid int for parameter N"));
}

// What one finished run left: its exit code and both output streams, decoded as UTF-8. The tests
// rely on 0 for success, 1 for an error reported by the host and 2 for a run dbtool itself
// refuses.
struct ToolRun {
    int exitCode;
    QString out;
    QString err;
};

// Starts the built dbtool with DBTOOL_PASSWORD set to `password` and
// DBTOOL_ROLE_PASSWORD to `rolePassword` (unset when there is none) and
// stdin a pipe, not a terminal.
void startDbtool(QProcess& p, const QStringList& arguments,
                 const std::optional<QString>& password = QStringLiteral("s3nha"),
                 const QString& workingDirectory = {},
                 const std::optional<QString>& rolePassword = QStringLiteral("ROLE2026")) {
    // The child gets the test's own environment, so both password variables are removed first;
    // otherwise a value set in the developer's shell would reach a run that is meant to have none.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DBTOOL_PASSWORD"));
    environment.remove(QStringLiteral("DBTOOL_ROLE_PASSWORD"));
    // An empty text is still set; only nullopt leaves the variable out.
    if (password) environment.insert(QStringLiteral("DBTOOL_PASSWORD"), *password);
    if (rolePassword) environment.insert(QStringLiteral("DBTOOL_ROLE_PASSWORD"), *rolePassword);
    environment.insert(QStringLiteral("DBTOOL_DEMO_PASSWORD"), QStringLiteral("s3nha"));
    environment.insert(QStringLiteral("DBTOOL_ADMIN_PASSWORD"), QStringLiteral("chefe"));
    p.setProcessEnvironment(environment);
    p.setWorkingDirectory(workingDirectory);
    p.start(QStringLiteral(DBTOOL_PATH), arguments);
    // Gives the child end of input at once, so that a read from stdin cannot hang the run.
    p.closeWriteChannel();
}

// Waits up to a minute. An already ended process still has its output to read, so two runs started
// together can be finished one after the other.
ToolRun finish(QProcess& p) {
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

ToolRun dbtool(const QStringList& arguments,
               const std::optional<QString>& password = QStringLiteral("s3nha"),
               const QString& workingDirectory = {},
               const std::optional<QString>& rolePassword = QStringLiteral("ROLE2026")) {
    QProcess p;
    startDbtool(p, arguments, password, workingDirectory, rolePassword);
    return finish(p);
}

// Every file in `folder`, hidden ones too.
QStringList filesIn(const QString& folder) {
    // Hidden files count because a creation builds under a name starting with a dot; a leftover of
    // it would show here.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// The permission bits, as chmod takes them.
int modeOf(const QString& path) {
    // The mask drops the file type from st_mode: a regular file with 0100600 yields 0600. A failed
    // stat yields -1, which matches no mode, so a comparison with it fails.
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777)
                                                                     : -1;
}

// A database file with the host's schema, the account DEMO, the role
// KORVA_USER and three stores.
void makeHostDatabase(const QString& path) {
    // The schema has to exist before the insert below. The connection closes when the function
    // returns, so dbtool finds a finished file.
    db::sqlite::SqliteConnection c(path, db::sqlite::SqliteConnection::OpenMode::ReadWriteCreate);
    hostdb::createSchema(c.handle());
    hostdb::createAccount(c.handle(), QStringLiteral("DEMO"), QStringLiteral("s3nha"));
    hostdb::createRole(c.handle(), QStringLiteral("KORVA_USER"), QStringLiteral("ROLE2026"));
    // The dot is part of one quoted SQLite table name. Store 2 has no name, to be printed as an
    // empty field; store 3 holds a tab, a carriage return with line feed, and a real backslash
    // followed by n, since SQLite gives backslashes in strings no meaning.
    c.executeNative(
        QStringLiteral("INSERT INTO \"KORVA_MAT.ALMOXARIFADO\" VALUES (1, 'Central'), (2, NULL), "
                       "(3, 'a' || char(9) || 'b' || char(13, 10) || 'c\\n');"));
}

// The assertion ends just this helper, not the test that called it. The content is written out
// once f closes at the end, before a caller starts dbtool.
void writeFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(content);
}

TEST(DbToolTest, LogsInAndPrintsRowsTabSeparatedOrTheHostsError) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("host.db"));
    makeHostDatabase(path);
    const QString user = QStringLiteral("--user");
    // The user name is given in lower case and comes back from the user column as DEMO. The
    // condition binds :k from -p k=1, so stores 1, 2 and 3 are returned.
    ToolRun r = dbtool(
        {QStringLiteral("sql"), path, user, QStringLiteral("demo"), QStringLiteral("--role"),
         QStringLiteral("KORVA_USER"),
         QStringLiteral("select codigo_almoxarifado c, nome, user u from korva_mat.almoxarifado "
                        "where codigo_almoxarifado >= :k order by 1"),
         QStringLiteral("-p"), QStringLiteral("k=1")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Each row stays one line: tabs, line breaks and backslashes in values are escaped.
    EXPECT_EQ(r.out, QStringLiteral("C\tNOME\tU\n1\tCentral\tDEMO\n2\t\tDEMO\n"
                                    "3\ta\\tb\\r\\nc\\\\n\tDEMO\n"));

    r = dbtool({QStringLiteral("sql"), path, user, QStringLiteral("DEMO"),
                QStringLiteral("select nada from dual")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, QStringLiteral("ORA-00904: \"NADA\": invalid identifier\n"));

    r = dbtool({QStringLiteral("sql"), path, user, QStringLiteral("DEMO"),
                QStringLiteral("select 1 from dual")},
               QStringLiteral("errada"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, QStringLiteral("ORA-01017: invalid username/password; logon denied\n"));

    r = dbtool({QStringLiteral("sql"), path});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(u"usage:"));
}

TEST(DbToolTest, AScriptThatFailsNamesTheFileAndLineOfTheStatement) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("host.db"));
    makeHostDatabase(path);
    const QString script = dir.filePath(QStringLiteral("script.sql"));
    writeFile(script,
              "select 1 n from dual;\n"
              "\n"
              "-- the second one fails\n"
              "\n"
              "select nome\n"
              "  from korva_mat.almoxarifado where nada = 1;\n"
              "select 3 from dual;\n");
    const QStringList arguments{"sql",    path,         "--user", "DEMO",
                                "--role", "KORVA_USER", "-f",     script};
    ToolRun r = dbtool(arguments);
    EXPECT_EQ(r.exitCode, 1);
    // The rows of the first statement are out before the second fails, and the absence of a 3
    // shows that the script stops there.
    EXPECT_EQ(r.out, QStringLiteral("N\n1\n"));
    EXPECT_EQ(r.err, script + QStringLiteral(":5: ORA-00904: \"NADA\": invalid identifier\n"));

    // A refused login is no statement's fault.
    r = dbtool(arguments, QStringLiteral("errada"));
    EXPECT_EQ(r.err, QStringLiteral("ORA-01017: invalid username/password; logon denied\n"));
}

TEST(DbToolTest, AQueryOrBlockAfterACommentRunsAsSuchAndErrorsNameTheFilesLine) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("host.db"));
    makeHostDatabase(path);
    ToolRun r = dbtool({"sql", path, "--user", "DEMO", "/* c */ select 1 x from dual"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("X\n1\n"));

    const QString script = dir.filePath(QStringLiteral("script.sql"));
    writeFile(script,
              "-- stores\n"
              "select count(*) n from korva_mat.almoxarifado;\n"
              "-- a block with a comment above\n"
              "BEGIN\n"
              "  DELETE korva.korva_session;\n"
              "  DELETE korva.korva_session;\n"
              "END;\n"
              "/\n"
              "-- the next one fails on its second line\n"
              "select 1 y\n"
              "  from dual where @ = 1;\n");
    r = dbtool({"sql", path, "--user", "DEMO", "--role", "KORVA_USER", "-f", script});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, QStringLiteral("N\n3\n0 row(s) affected\n"));
    EXPECT_EQ(r.err, script + QStringLiteral(":10: ORA-00900: invalid SQL statement (unexpected "
                                             "character '@' at line 11, column 19)\n"));
}

TEST(DbToolTest, WithoutAPasswordOrATerminalItSaysSoAndTriesNoLogin) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("host.db"));
    makeHostDatabase(path);
    // nullopt leaves DBTOOL_PASSWORD unset and stdin is a pipe, so there is neither a value nor a
    // terminal to prompt on. Exit code 2 with dbtool's own message, instead of an ORA error, shows
    // that the host was not asked.
    const ToolRun r = dbtool({"sql", path, "--user", "DEMO", "select 1 from dual"}, std::nullopt);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    EXPECT_EQ(r.err, QStringLiteral("dbtool: no password for DEMO: set DBTOOL_PASSWORD, or run "
                                    "dbtool on a terminal to be asked for it\n"));
}

TEST(DbToolTest, HelpIsPrintedAndNothingIsMade) {
    QTemporaryDir dir;
    const struct {
        QStringList arguments;
        QStringList shows;
    } cases[] = {
        {{"--help"}, {"usage: dbtool create", "usage: dbtool sql"}},
        {{"-h"}, {"usage: dbtool create", "usage: dbtool sql"}},
        {{"create", "--help"}, {"usage: dbtool create", "DBTOOL_DEMO_PASSWORD"}},
        {{"create", "demo.db", "--invoices", "5", "-h"}, {"usage: dbtool create"}},
        {{"sql", "--help"}, {"usage: dbtool sql", "DBTOOL_PASSWORD", "\\t", "FILE:LINE"}},
    };
    for (const auto& c : cases) {
        // Runs in the scratch folder, because demo.db is a relative name: a file made by mistake
        // would land where the last check looks.
        const ToolRun r = dbtool(c.arguments, QStringLiteral("s3nha"), dir.path());
        EXPECT_EQ(r.exitCode, 0) << c.arguments.join(u' ').toStdString();
        for (const QString& text : c.shows)
            EXPECT_TRUE(r.out.contains(text))
                << text.toStdString() << " in " << r.out.toStdString();
        EXPECT_FALSE(r.out.contains(u"s3nha"));
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

TEST(DbToolTest, AFileNameStartingWithADashIsRefused) {
    QTemporaryDir dir;
    // The dash is refused for the file to create or query, after --seed and after -f. In the third
    // row -h.db must not be read as -h, which would print help and exit with 0.
    const QStringList cases[] = {
        {"create", "-demo.db"},
        {"create", "--demo.db", "--invoices", "5"},
        {"create", "demo.db", "--seed", "-h.db"},
        {"sql", "-demo.db", "--user", "DEMO", "select 1 from dual"},
        {"sql", "./host.db", "--user", "DEMO", "-f", "-script.sql"},
    };
    for (const QStringList& arguments : cases) {
        const ToolRun r = dbtool(arguments, QStringLiteral("s3nha"), dir.path());
        EXPECT_EQ(r.exitCode, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(r.err.startsWith(u"dbtool: ")) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    }
    const ToolRun r = dbtool({"create", "-x.db"}, QStringLiteral("s3nha"), dir.path());
    EXPECT_TRUE(
        r.err.startsWith(u"dbtool: unknown option '-x.db' (a file name starting with '-' "
                         u"is written ./-x.db)\n"))
        << r.err.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

TEST(DbToolTest, AFileThatIsNoHostDatabaseIsNamedWithWhatIsWrong) {
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("notes.db"));
    writeFile(text, "These are notes, not a database.\n");
    // SQLite takes a file of no bytes for a valid empty database, so this one opens and is refused
    // for its missing tables instead.
    const QString empty = dir.filePath(QStringLiteral("empty.db"));
    writeFile(empty, {});
    const QString incomplete = dir.filePath(QStringLiteral("incomplete.db"));
    makeHostDatabase(incomplete);
    const QString truncated = dir.filePath(QStringLiteral("truncated.db"));
    makeHostDatabase(truncated);
    // Half the file keeps the header at its start, so SQLite still knows it as a database and
    // fails on the pages that are gone. That is why this case expects corruption and not the
    // message for notes.db.
    ASSERT_TRUE(QFile::resize(truncated, QFileInfo(truncated).size() / 2));
    db::sqlite::SqliteConnection(incomplete, db::sqlite::SqliteConnection::OpenMode::ReadWrite)
        .executeNative(QStringLiteral("DROP TABLE \"KORVA.USUARIO\""));
    const QString pipe = dir.filePath(QStringLiteral("pipe.db"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const struct {
        QString file;
        QString says;
    } cases[] = {
        {text, "ORA-12154: cannot open the database " + text + ": the file is not a database"},
        {empty,
         "ORA-00942: table or view does not exist: " + empty + " holds none of the host's tables"},
        {incomplete, "ORA-00942: table or view does not exist: " + incomplete +
                         " lacks the host's table KORVA.USUARIO"},
        // Never opened: SQLite would wait on a pipe and read a device as an
        // empty database.
        {dir.path(),
         "ORA-12154: cannot open the database " + dir.path() + ": it is a folder, not a file"},
        {pipe, "ORA-12154: cannot open the database " + pipe + ": it is a pipe, not a file"},
        {"/dev/zero", "ORA-12154: cannot open the database /dev/zero: it is a device, not a file"},
        {"/dev/null", "ORA-12154: cannot open the database /dev/null: it is a device, not a file"},
        {truncated, "ORA-01578: ORACLE data block corrupted (file " + truncated +
                        ": database disk image is malformed)"},
    };
    for (const auto& c : cases) {
        const ToolRun r = dbtool({"sql", c.file, "--user", "DEMO", "select 1 from dual"});
        EXPECT_EQ(r.exitCode, 1) << c.file.toStdString();
        EXPECT_EQ(r.err, c.says + u'\n');
    }

    const QString noFolder = dir.filePath(QStringLiteral("missing/demo.db"));
    const ToolRun r = dbtool({"create", noFolder, "--invoices", "1"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "ORA-12154: cannot open the database " + noFolder + ": the folder " +
                         dir.filePath(QStringLiteral("missing")) + " does not exist\n");
}

// A file name is printed on one line, its control characters escaped.
TEST(DbToolTest, AFileNameWithALineBreakIsPrintedEscaped) {
    QTemporaryDir dir;
    // The name holds a line feed and the terminal sequence ESC [2J, which clears the screen.
    // Printed raw, the first would split the message and the second would act on the terminal; the
    // expected form has \n and \x1b as visible text.
    const QString name = dir.filePath(QStringLiteral("a\nb\x1b[2J.db"));
    const QString shown = dir.filePath(QStringLiteral("a\\nb\\x1b[2J.db"));
    const ToolRun missing = dbtool({"sql", name, "--user", "DEMO", "select 1 from dual"});
    EXPECT_EQ(missing.err, "dbtool: the database file " + shown + " does not exist\n");
    writeFile(name, "kept");
    const ToolRun exists = dbtool({"create", name});
    EXPECT_EQ(exists.err, "dbtool: " + shown + " exists already; nothing was changed\n");
}

// Ctrl+C at the password prompt ends dbtool with the terminal as it found
// it, its echo on.
TEST(DbToolTest, CtrlCAtThePasswordPromptLeavesTheEchoOn) {
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("host.db")));
    writeFile(QFile::decodeName(path), {});
    // Made before the fork: the child only executes.
    std::vector<QByteArray> variables;
    // DBTOOL_PASSWORD is left out so that dbtool has to prompt. The entries are copies, and the
    // pointers in envp reach into them, so variables must stay unchanged until the exec.
    for (char** v = environ; *v; ++v)
        if (!QByteArray(*v).startsWith("DBTOOL_PASSWORD=")) variables.emplace_back(*v);
    std::vector<char*> envp;
    for (QByteArray& v : variables)
        envp.push_back(v.data());
    envp.push_back(nullptr);
    const char* argv[] = {DBTOOL_PATH,          "sql",  path.constData(), "--user", "DEMO",
                          "select 1 from dual", nullptr};

    int terminal = -1;
    // forkpty gives the child a new terminal as its controlling one and as stdin, stdout and
    // stderr, and the parent the other end. A typed Ctrl+C becomes a signal just for processes
    // with such a controlling terminal.
    const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
    ASSERT_GE(child, 0);
    if (child == 0) {
        execve(argv[0], const_cast<char**>(argv), envp.data());
        // Reached only if execve failed. _exit leaves without running the exit handlers of the
        // test program that the fork copied, and 127 is the shell's code for a command not found.
        _exit(127);
    }
    // The settings belong to the terminal, not to one end of it, so the parent sees here the echo
    // flag the child changes, even after the child has ended.
    const auto echoOn = [&] {
        termios t{};
        return tcgetattr(terminal, &t) == 0 && (t.c_lflag & ECHO);
    };
    // The prompt, then the echo goes off.
    QByteArray seen;
    pollfd readable{terminal, POLLIN, 0};
    // The prompt can arrive in pieces, so output is collected until it is whole. A silence of a
    // minute or a failed read, as when the child has ended, stops the loop.
    while (!seen.contains("Password for DEMO: ") && poll(&readable, 1, 60000) > 0) {
        char buffer[256];
        const ssize_t n = read(terminal, buffer, sizeof buffer);
        if (n <= 0) break;
        seen.append(buffer, n);
    }
    ASSERT_TRUE(seen.contains("Password for DEMO: ")) << seen.toStdString();
    // dbtool may print the prompt just before it turns the echo off, so the flag is polled, 6000
    // times 10 ms or about a minute at most. Sending Ctrl+C earlier would prove nothing: the echo
    // would still be on from the start.
    for (int i = 0; i < 6000 && echoOn(); ++i)
        usleep(10000);
    ASSERT_FALSE(echoOn());

    ASSERT_EQ(write(terminal, "\x03", 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // dbtool must die of the signal itself, not exit with a code of its own, so that a calling
    // shell can tell it was interrupted.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
    EXPECT_TRUE(echoOn());
    close(terminal);
}

TEST(DbToolTest, AFileOrFolderWithoutPermissionSaysSo) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads and writes whatever the permission bits say";
    QTemporaryDir dir;
    const QString locked = dir.filePath(QStringLiteral("locked.db"));
    makeHostDatabase(locked);
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::WriteOwner));
    ToolRun r = dbtool({"sql", locked, "--user", "DEMO", "select 1 from dual"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "ORA-12154: cannot open the database " + locked + ": permission denied\n");

    // SQLite keeps its journal beside the database: a change needs the folder.
    const QString folder = dir.filePath(QStringLiteral("readonly"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString inFolder = folder + QStringLiteral("/host.db");
    makeHostDatabase(inFolder);
    // A table of the file the role may change (the session's own tables are
    // no part of the file).
    db::sqlite::SqliteConnection(inFolder, db::sqlite::SqliteConnection::OpenMode::ReadWrite)
        .executeNative(QStringLiteral("INSERT INTO \"KORVA.PRIVILEGIO\" VALUES "
                                      "('KORVA_USER', 'DELETE', 'KORVA_MAT.ALMOXARIFADO')"));
    // Mode 0500: the folder can be listed and entered but takes no new files. The database inside
    // keeps its own write permission, and the DELETE privilege just granted keeps the refusal from
    // being one of rights.
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    r = dbtool({"sql", inFolder, "--user", "DEMO", "--role", "KORVA_USER",
                "delete korva_mat.almoxarifado where codigo_almoxarifado = 2"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "ORA-16000: cannot write the database " + inFolder + ": the folder " + folder +
                         " cannot be written\n");

    // Creating needs the folder too, but is reported as a database that cannot be opened,
    // ORA-12154, where the delete in an existing file got ORA-16000.
    const QString inside = folder + QStringLiteral("/demo.db");
    r = dbtool({"create", inside, "--invoices", "1"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "ORA-12154: cannot open the database " + inside + ": the folder " + folder +
                         " cannot be written\n");
    // Without write permission on the folder its files could not be removed, and QTemporaryDir
    // would leave them behind when dir is destroyed.
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(DbToolTest, CreatesADemoDatabaseOnceAndLogsInToIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("demo.db"));
    ToolRun r = dbtool(
        {QStringLiteral("create"), path, QStringLiteral("--invoices"), QStringLiteral("40")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(u"Log in as DEMO"));
    EXPECT_TRUE(
        r.out.contains(u"The administrator ADMIN has the password from "
                       u"DBTOOL_ADMIN_PASSWORD"));
    EXPECT_TRUE(r.out.contains(u"--user DEMO --role KORVA_USER"));
    for (const char* secret : {"s3nha", "ROLE2026", "chefe"})  // a password given is never echoed
        EXPECT_FALSE(r.out.contains(QLatin1String(secret))) << secret;
    EXPECT_EQ(modeOf(path), 0600);  // it holds password hashes

    // ANA is a second account of the demo with DEMO's password. User and role are written in lower
    // case, which dbtool accepts as the names ANA and KORVA_USER.
    r = dbtool({QStringLiteral("sql"), path, QStringLiteral("--user"), QStringLiteral("ana"),
                QStringLiteral("--role"), QStringLiteral("korva_user"),
                QStringLiteral("select count(*) n from korva_mat.nota_entrada")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("N\n40\n"));

    // Hashes at the cost current guidance asks for; only the administrator reads them.
    r = dbtool({"sql", path, "--user", "ADMIN",
                "select nome, iteracoes from korva.usuario union all "
                "select nome, iteracoes from korva.papel order by 1"},
               QStringLiteral("chefe"));
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("NOME\tITERACOES\nADMIN\t600000\nANA\t600000\n"
                                    "DEMO\t600000\nKORVA_USER\t600000\n"));

    r = dbtool({QStringLiteral("sql"), path, QStringLiteral("--user"), QStringLiteral("DEMO"),
                QStringLiteral("SET ROLE KORVA_USER IDENTIFIED BY ROLE2026")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();

    // A digest of the whole file, taken before the second create, is compared at the end to show
    // that the refused run left the content as it was.
    const QByteArray before = [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }();
    r = dbtool({QStringLiteral("create"), path});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(u"exists already"));
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256), before);
}

// An account reaches the tables only through the role; dbtool enables it
// with its password from the environment, never the command line.
TEST(DbToolTest, TheRoleIsEnabledWithItsPasswordFromTheEnvironment) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("host.db"));
    makeHostDatabase(path);
    const QString count = QStringLiteral("select count(*) n from korva_mat.almoxarifado");
    const QStringList withRole{"sql", path, "--user", "DEMO", "--role", "KORVA_USER", count};
    // An empty role password and nullopt are separate cases: the first goes to the host and comes
    // back as ORA-01979, the second makes dbtool stop with exit code 2 by itself.
    const struct {
        QStringList arguments;
        std::optional<QString> rolePassword;
        int exitCode;
        QString out;
        QString err;
    } cases[] = {
        {withRole, QStringLiteral("ROLE2026"), 0, "N\n3\n", ""},
        // The host's message names no table: a hint line does, and what may be missing.
        {{"sql", path, "--user", "DEMO", count},
         QStringLiteral("ROLE2026"),
         1,
         "",
         "ORA-00942: table or view does not exist\nhint: KORVA_MAT.ALMOXARIFADO does not exist, "
         "or DEMO reaches it only through a role (--role KORVA_USER)\n"},
        {{"sql", path, "--user", "DEMO", "--role", "KORVA_USER", "delete korva_mat.nada"},
         QStringLiteral("ROLE2026"),
         1,
         "",
         "ORA-00942: table or view does not exist\nhint: KORVA_MAT.NADA does not exist, or "
         "neither DEMO nor the role KORVA_USER may reach it\n"},
        {withRole, QStringLiteral("errada-secreta"), 1, "",
         "ORA-01979: missing or invalid password for role 'KORVA_USER'\n"},
        {withRole, QStringLiteral(""), 1, "",
         "ORA-01979: missing or invalid password for role 'KORVA_USER'\n"},
        {withRole, std::nullopt, 2, "",
         "dbtool: no password for the role KORVA_USER: set DBTOOL_ROLE_PASSWORD, or run dbtool on "
         "a terminal to be asked for it\n"},
    };
    for (const auto& c : cases) {
        const ToolRun r = dbtool(c.arguments, QStringLiteral("s3nha"), {}, c.rolePassword);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
    }

    // A role name is a name, not more of the statement.
    const ToolRun r =
        dbtool({"sql", path, "--user", "DEMO", "--role", "KORVA_USER IDENTIFIED BY x --", count});
    // Exit code 2 means dbtool turned the name down itself; an error of the host would have given
    // 1.
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.startsWith(u"dbtool: bad role name")) << r.err.toStdString();
}

// Two creations of one file at once: one makes it whole, the other leaves
// it alone (and never deletes it).
TEST(DbToolTest, CreationsAtTheSameTimeMakeOneWholeDatabase) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("demo.db"));
    QProcess first, second;
    // Both are running before either is waited for, and the seeds differ, so the two would fill
    // the file with different data.
    startDbtool(first, {"create", path, "--invoices", "300", "--seed", "1"});
    startDbtool(second, {"create", path, "--invoices", "300", "--seed", "2"});
    const ToolRun runs[] = {finish(first), finish(second)};
    // Either run may win, so the exit codes tell which is which. If both succeed, refused is the
    // second with code 0 and fails its check; if both fail, made is the second and fails.
    const ToolRun& made = runs[0].exitCode == 0 ? runs[0] : runs[1];
    const ToolRun& refused = runs[0].exitCode == 0 ? runs[1] : runs[0];
    EXPECT_EQ(made.exitCode, 0) << made.err.toStdString();
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_TRUE(refused.err.contains(u"exists already; nothing was changed"))
        << refused.err.toStdString();

    const ToolRun count = dbtool({"sql", path, "--user", "DEMO", "--role", "KORVA_USER",
                                  "select count(*) n from korva_mat.nota_entrada"});
    EXPECT_EQ(count.out, QStringLiteral("N\n300\n")) << count.err.toStdString();
    // The loser's working file must be gone too: nothing but demo.db may remain, hidden files
    // included.
    EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("demo.db")});
}

// Killed while it builds, a creation leaves nothing under the file's name;
// the next one clears what it left and makes the file.
TEST(DbToolTest, AnInterruptedCreationLeavesNothingUnderTheName) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("demo.db"));
    QProcess p;
    startDbtool(p, {"create", path, "--invoices", "1000000"});
    QString building;
    // Ends when the working file shows up, when the process ends, or when demo.db exists, which
    // would mean the build was missed or done under the final name. The 10 ms wait serves as the
    // pause between looks and lets QProcess notice an exit.
    while (building.isEmpty() && p.state() != QProcess::NotRunning && !QFile::exists(path)) {
        p.waitForFinished(10);
        const QStringList parts =
            QDir(dir.path())
                .entryList({QStringLiteral(".demo.db.*.part")}, QDir::Files | QDir::Hidden);
        if (!parts.isEmpty()) building = dir.filePath(parts.first());
    }
    ASSERT_FALSE(building.isEmpty()) << "no file built under another name";
    EXPECT_EQ(modeOf(building), 0600);
    // kill sends SIGKILL, which dbtool cannot catch, so no cleanup of its own runs and the working
    // file stays for the next creation to find.
    p.kill();
    p.waitForFinished();
    EXPECT_FALSE(QFile::exists(path));

    const ToolRun r = dbtool({"create", path, "--invoices", "5"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("demo.db")});
}

// The administrator's password from the test server's password file, so
// that it can stand in the URL as a user may write it.
QString serverPassword() {
    // A line of the file reads host:port:database:user:password. Section 4 onwards is the password
    // even if it holds colons: h:1:d:u:a:b gives a:b. Just the first line is read, and trimming
    // drops its line end. A file that cannot be opened gives an empty text, which the caller
    // asserts against.
    QFile file(qEnvironmentVariable("PGPASSFILE"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readLine()).trimmed().section(u':', 4);
}

// In the file KORVA.PRIVILEGIO is one table name with a dot in it, so it is quoted whole. If the
// table cannot be read the result is -1, which no real count equals.
qint64 embeddedCount(sqlite3* db, const QString& table) {
    const QByteArray sql = "SELECT count(*) FROM \"" + table.toUtf8() + '"';
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr);
    const qint64 count = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : -1;
    sqlite3_finalize(s);
    return count;
}

// On the server the same name is a schema and a table: KORVA_MAT.NOTA_ENTRADA is cut at the first
// dot and each half is quoted by itself.
qint64 serverCount(db::postgres::PgConnection& c, const QString& table) {
    const qsizetype dot = table.indexOf(u'.');
    std::unique_ptr<db::Statement> s =
        c.acquire(QStringLiteral("SELECT count(*) FROM \"%1\".\"%2\"")
                      .arg(table.left(dot), table.mid(dot + 1)));
    db::RowStore store;
    store.reset(1);
    s->step();
    s->readRow(store);
    const qint64 count = store.at(0, 0).value(db::DataType::Integer).toLongLong();
    c.release(std::move(s));
    return count;
}

TEST(DbToolTest, CreatesTheSameDemoDatabaseOnAServer) {
    if (!PgScratchDatabase::available())
        GTEST_SKIP() << "ERP_TEST_PG_URL is not set (scripts/pg-server start gives one)";
    PgTestLogins logins;  // the demo's logins belong to the whole server
    for (const char* name : {"DEMO", "ANA", "ADMIN"})
        logins.adopt(QString::fromLatin1(name));
    // Declared after logins, so dropped before them: the server refuses to drop a login while a
    // database still holds rights of it.
    PgScratchDatabase server;
    QUrl url(server.url());
    const QString password = serverPassword();
    ASSERT_FALSE(password.isEmpty());
    url.setPassword(password);
    // The same count and seed are used for the file below, so both demos can be compared table by
    // table.
    const QStringList create{QStringLiteral("create"),     url.toString(),
                             QStringLiteral("--invoices"), QStringLiteral("30"),
                             QStringLiteral("--seed"),     QStringLiteral("3")};

    ToolRun r = dbtool(create);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("Created ") + server.url() + u' '))
        << r.out.toStdString();
    EXPECT_FALSE(r.out.contains(password));

    // Every table holds what the same demo holds in a file.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("demo.db"));
    ASSERT_EQ(dbtool({QStringLiteral("create"), file, QStringLiteral("--invoices"),
                      QStringLiteral("30"), QStringLiteral("--seed"), QStringLiteral("3")})
                  .exitCode,
              0);
    db::sqlite::SqliteConnection embedded(file, db::sqlite::SqliteConnection::OpenMode::ReadOnly);
    const auto admin = server.connect();
    for (const QString& table :
         {QStringLiteral("KORVA_MAT.NOTA_ENTRADA"), QStringLiteral("KORVA_MAT.ITEM_ENTRADA"),
          QStringLiteral("KORVA_FIN.TITULO_PAGAR"), QStringLiteral("KORVA_FIS.EMPRESA"),
          QStringLiteral("KORVA.DIREITO_FORMULARIO"), QStringLiteral("KORVA.PRIVILEGIO")}) {
        SCOPED_TRACE(table.toStdString());
        EXPECT_EQ(serverCount(*admin, table), embeddedCount(embedded.handle(), table));
    }
    // Equal counts would also come from two empty tables; the number itself rules that out.
    EXPECT_EQ(serverCount(*admin, QStringLiteral("KORVA_MAT.NOTA_ENTRADA")), 30);

    // DEMO logs in with its password and reads through the role.
    db::postgres::PgDriver driver;
    const auto demo =
        std::static_pointer_cast<db::postgres::PgConnection>(driver.connect(db::ConnectionParams(
            QStringLiteral("SERVER NAME=%1\nUSER NAME=DEMO\nPASSWORD=s3nha").arg(server.url()))));
    demo->executeNative(QStringLiteral("SELECT ora.ora_set_role('KORVA_USER', 'ROLE2026')"));
    EXPECT_EQ(serverCount(*demo, QStringLiteral("KORVA_MAT.NOTA_ENTRADA")), 30);

    // dbtool sql speaks the host's dialect to the server as to the file: the
    // same rows, the same refusals and errors.
    const struct {
        const char* statement;
        const char* password;
    } runs[] = {
        {"select count(*), sum(valor_total), min(data_entrada) from korva_mat.nota_entrada",
         "s3nha"},
        {"select codigo_empresa, '(' || to_char(codigo_empresa, '09') || ') ' || razao_social"
         " from korva_fis.empresa order by 2",
         "s3nha"},
        {"select nada from korva_mat.nota_entrada", "s3nha"},
        {"select count(*) from korva_mat.nada", "s3nha"},
        {"select count(*) from korva_fis.empresa", "errada"},
    };
    // The file's answer is the expected value, so no output is written down here: two queries with
    // results, then an unknown column, an unknown table and a wrong password.
    for (const auto& run : runs) {
        SCOPED_TRACE(run.statement);
        const auto sql = [&](const QString& database) {
            return dbtool({QStringLiteral("sql"), database, QStringLiteral("--user"),
                           QStringLiteral("demo"), QStringLiteral("--role"),
                           QStringLiteral("KORVA_USER"), QString::fromUtf8(run.statement)},
                          QString::fromUtf8(run.password));
        };
        const ToolRun onFile = sql(file), onServer = sql(url.toString());
        EXPECT_EQ(onServer.exitCode, onFile.exitCode);
        EXPECT_EQ(onServer.out, onFile.out);
        EXPECT_EQ(onServer.err, onFile.err);
        EXPECT_FALSE(onServer.err.contains(password));
    }

    // A database that holds the host's schemas is not made again.
    r = dbtool({QStringLiteral("create"), url.toString()});
    // On the server this is an error of the host, exit code 1 with ORA-00955, unlike the existing
    // file that dbtool itself refuses with 2.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QLatin1String("ORA-00955"))) << r.err.toStdString();
}

// The first column of the first row of `sql`, or an empty text.
QString firstValue(db::postgres::PgConnection& c, const QString& sql) {
    // No row, a row without columns and an empty value give the same empty text, so callers can
    // wait for a row to appear or vanish by isEmpty.
    const std::vector<QStringList> rows = c.queryNative(sql);
    return rows.empty() ? QString() : rows.front().value(0);
}

// Killed after the copy, before the host's SQL functions, a creation on a
// server leaves neither schemas nor its temporary data behind, and the
// next creation of the same database succeeds.
TEST(DbToolTest, AServerCreationKilledHalfWayLeavesNothingBehind) {
    if (!PgScratchDatabase::available())
        GTEST_SKIP() << "ERP_TEST_PG_URL is not set (scripts/pg-server start gives one)";
    PgTestLogins logins;
    for (const char* name : {"DEMO", "ANA", "ADMIN"})
        logins.adopt(QString::fromLatin1(name));
    PgScratchDatabase server;
    const auto admin = server.connect();
    // Installing the host's SQL functions waits for this lock, after the copy.
    const auto holder = server.connect();
    // The lock belongs to the transaction, so it is held until the COMMIT below. It has a
    // connection of its own, as admin goes on to watch the server meanwhile.
    holder->executeNative(
        QStringLiteral("BEGIN; SELECT pg_advisory_xact_lock(hashtext('ora host functions'))"));

    QTemporaryDir temporary;
    const QByteArray savedTemporary = qgetenv("TMPDIR");
    // startDbtool copies the environment when it is called, so TMPDIR needs this value just for
    // that call. The test can then look into the folder afterwards.
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    QProcess p;
    startDbtool(p, {"create", server.url(), "--invoices", "5"});
    qputenv("TMPDIR", savedTemporary);
    // Finds the creation's session: current_database keeps other databases out, and in this one
    // admin runs the query while holder has its lock, so neither is waiting.
    const QString waiting = QStringLiteral(
        "SELECT pid FROM pg_stat_activity WHERE datname = current_database() AND "
        "wait_event_type = 'Lock'");
    QString pid;
    // 1200 rounds of 50 ms give the creation about a minute to reach the lock.
    for (int i = 0; i < 1200 && pid.isEmpty() && p.state() != QProcess::NotRunning; ++i) {
        p.waitForFinished(50);
        pid = firstValue(*admin, waiting);
    }
    ASSERT_FALSE(pid.isEmpty()) << "the creation did not wait for the lock: "
                                << p.readAllStandardError().toStdString();
    p.kill();
    p.waitForFinished();
    // The creation is killed before the lock is freed; in the other order it could go on and
    // finish. Once the lock is free, the server process wakes up and finds its client gone.
    holder->executeNative(QStringLiteral("COMMIT"));
    // The server ends the session of the client it lost.
    const QString alive =
        QStringLiteral("SELECT pid FROM pg_stat_activity WHERE pid = %1").arg(pid);
    // The lost session rolls back in its own time, so the schemas are not looked at before it is
    // gone from pg_stat_activity.
    for (int i = 0; i < 1200 && !firstValue(*admin, alive).isEmpty(); ++i)
        QThread::msleep(50);

    // string_agg over no rows gives a single NULL, which reads as empty text here. If schemas were
    // left, the failure lists their names.
    EXPECT_EQ(firstValue(*admin, QStringLiteral("SELECT string_agg(nspname, ' ') FROM pg_namespace"
                                                " WHERE nspname LIKE 'KORVA%' OR nspname IN "
                                                "('hostdb', 'ora')")),
              QString());
    EXPECT_EQ(
        QDir(temporary.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList());

    // This run takes the same way through the advisory lock, free since the COMMIT, and needs the
    // schema names the killed one must not have kept.
    const ToolRun r = dbtool({"create", server.url(), "--invoices", "5"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
}

}  // namespace

// The database console: splitting a file of statements, command-line
// parameters, and a whole run of the program.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "Accounts.h"
#include "ErrorOf.h"
#include "HostSchema.h"
#include "ParameterArgument.h"
#include "QtPrinters.h"
#include "StatementSplitter.h"
#include "db/Params.h"
#include "db/sqlite/SqliteConnection.h"

namespace {

TEST(StatementSplitterTest, StatementsEndAtSemicolonsAndBlocksAtSlash) {
    const QString text = QStringLiteral(
        "select 1 from dual;\n"
        "\n"
        "select a,\n  b from t\n where c = ';';\n"
        "BEGIN\n  KORVA.P;\n  DELETE T;\nEND;\n/\n"
        "delete t where a = 1\n/\n"
        "select 2 from dual");
    EXPECT_EQ(splitStatements(text),
              (QStringList{"select 1 from dual", "select a,\n  b from t\n where c = ';'",
                           "BEGIN\n  KORVA.P;\n  DELETE T;\nEND;", "delete t where a = 1",
                           "select 2 from dual"}));
}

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
    ASSERT_TRUE(ParameterArgument::parse(QStringLiteral("N:int=abc"), bad));
    db::Param param(QStringLiteral("N"));
    EXPECT_EQ(errorOf([&] { bad.bindTo(param); }),
              QStringLiteral("'abc' is not a valid int for parameter N"));
}

struct ToolRun {
    int exitCode;
    QString out;
    QString err;
};

ToolRun dbtool(const QStringList& arguments, const QString& password = QStringLiteral("s3nha")) {
    QProcess p;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBTOOL_PASSWORD"), password);
    environment.insert(QStringLiteral("DBTOOL_DEMO_PASSWORD"), QStringLiteral("s3nha"));
    environment.insert(QStringLiteral("DBTOOL_ROLE_PASSWORD"), QStringLiteral("ROLE2026"));
    p.setProcessEnvironment(environment);
    p.start(QStringLiteral(DBTOOL_PATH), arguments);
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

TEST(DbToolTest, LogsInAndPrintsRowsTabSeparatedOrTheHostsError) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("host.db"));
    {
        db::sqlite::SqliteConnection c(path,
                                       db::sqlite::SqliteConnection::OpenMode::ReadWriteCreate);
        hostdb::createSchema(c.handle());
        hostdb::createAccount(c.handle(), QStringLiteral("DEMO"), QStringLiteral("s3nha"));
        c.executeNative(QStringLiteral(
            "INSERT INTO \"KORVA_MAT.ALMOXARIFADO\" VALUES (1, 'Central'), (2, NULL);"));
    }
    const QString user = QStringLiteral("--user");
    ToolRun r = dbtool(
        {QStringLiteral("sql"), path, user, QStringLiteral("demo"),
         QStringLiteral("select codigo_almoxarifado c, nome, user u from korva_mat.almoxarifado "
                        "where codigo_almoxarifado >= :k order by 1"),
         QStringLiteral("-p"), QStringLiteral("k=1")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("C\tNOME\tU\n1\tCentral\tDEMO\n2\t\tDEMO\n"));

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

TEST(DbToolTest, CreatesADemoDatabaseOnceAndLogsInToIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("demo.db"));
    ToolRun r = dbtool(
        {QStringLiteral("create"), path, QStringLiteral("--invoices"), QStringLiteral("40")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(u"Log in as DEMO"));
    EXPECT_FALSE(r.out.contains(u"s3nha"));  // a password given is never echoed

    r = dbtool({QStringLiteral("sql"), path, QStringLiteral("--user"), QStringLiteral("ana"),
                QStringLiteral("select count(*) n from korva_mat.nota_entrada")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("N\n40\n"));

    r = dbtool({QStringLiteral("sql"), path, QStringLiteral("--user"), QStringLiteral("DEMO"),
                QStringLiteral("SET ROLE KORVA_USER IDENTIFIED BY ROLE2026")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();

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

}  // namespace

// The database console: splitting a file of statements, command-line
// parameters, and a whole run of the program.
#include <gtest/gtest.h>

#include <QProcess>

#include "ErrorOf.h"
#include "ParameterArgument.h"
#include "QtPrinters.h"
#include "ScratchDatabase.h"
#include "StatementSplitter.h"
#include "db/Params.h"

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

ToolRun dbtool(const QStringList& arguments) {
    QProcess p;
    p.start(QStringLiteral(DBTOOL_PATH), arguments);
    p.waitForFinished(30000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

TEST(DbToolTest, PrintsRowsTabSeparatedAndErrorsInTheHostsWords) {
    ScratchDatabase scratch(QStringLiteral(
        "CREATE TABLE \"S.T\" (K NUMBER(10), V VARCHAR2(10), D DATE);"
        "INSERT INTO \"S.T\" VALUES (1, 'um', '2026-01-31 00:00:00'), (2, NULL, NULL);"));
    ToolRun r = dbtool({QStringLiteral("sql"), scratch.path(),
                        QStringLiteral("select k, v, d from s.t where k >= :k order by k"),
                        QStringLiteral("-p"), QStringLiteral("k=1")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("K\tV\tD\n1\tum\t2026-01-31 00:00:00\n2\t\t\n"));

    r = dbtool({QStringLiteral("sql"), scratch.path(), QStringLiteral("select nada from s.t")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, QStringLiteral("ORA-00904: \"NADA\": invalid identifier\n"));

    r = dbtool({QStringLiteral("sql"), scratch.path()});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(u"usage:"));
}

}  // namespace

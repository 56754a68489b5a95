// Host statements run unchanged through the dialect on SQLite and on
// PostgreSQL, each against the answer the host gives
// (tests/db/sqlite/golden/cases.txt), in file order on the stand-in host
// database's tables filled with a small fixture.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <iostream>

#include "DialectRun.h"
#include "GoldenCases.h"
#include "HostSchema.h"
#include "PgScratchDatabase.h"
#include "QtPrinters.h"
#include "ScratchDatabase.h"
#include "db/Database.h"
#include "db/DateTimeText.h"
#include "db/Error.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/postgres/PgConnection.h"
#include "db/postgres/PgDriver.h"
#include "db/sqlite/HostFunctions.h"
#include "db/sqlite/OracleDriver.h"
#include "db/sqlite/SqliteConnection.h"

namespace {

// QStringLiteral needs GOLDEN_DIR to be a string literal, defined when this file is built.
const QString goldenDir = QStringLiteral(GOLDEN_DIR);

// ---- the stand-in routines the cases call -----------------------------------

int currentCompany = 1;

// The company lives in one variable for the whole process, starting at 1, so a case reads what an
// earlier case set. On the server the same value is a session setting that also falls back to 1.
void getEmpresa(sqlite3_context* c, int, sqlite3_value**) {
    sqlite3_result_int(c, currentCompany);
}
void setEmpresa(sqlite3_context* c, int, sqlite3_value** v) {
    currentCompany = sqlite3_value_int(v[0]);
    sqlite3_result_null(c);
}
// Stands in for procedures whose effect the cases do not look at; the call only has to succeed.
void nothing(sqlite3_context* c, int, sqlite3_value**) {
    sqlite3_result_null(c);
}

// Null stays null, as 'OC ' || n does in the server's version of these routines. Numbers go
// through hostNumberText because SQLite's own conversion would write the float 3.0 as "3.0".
void prefixed(sqlite3_context* c, sqlite3_value* v, const char* prefix) {
    if (sqlite3_value_type(v) == SQLITE_NULL) return sqlite3_result_null(c);
    QString text;
    if (sqlite3_value_type(v) == SQLITE_INTEGER)
        text = db::sqlite::hostNumberText(qint64(sqlite3_value_int64(v)));
    else if (sqlite3_value_type(v) == SQLITE_FLOAT)
        text = db::sqlite::hostNumberText(sqlite3_value_double(v));
    else
        text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)));
    const QByteArray out = (QString::fromLatin1(prefix) + text).toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, which it must, as `out` is gone when
    // this function returns.
    sqlite3_result_text(c, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}
void mensagemErro(sqlite3_context* c, int, sqlite3_value** v) {
    prefixed(c, v[0], "Erro: ");
}
void ordemCompra(sqlite3_context* c, int, sqlite3_value** v) {
    prefixed(c, v[0], "OC ");
}
void vencimento(sqlite3_context* c, int, sqlite3_value** v) {
    prefixed(c, v[0], "VENC ");
}

// The role is checked before the password, so an unknown role gives ORA-01924 whatever the
// password is. A null role reads as a null QString and is refused the same way. The messages must
// match those of ora.ora_set_role in serverRoutines, since both engines are held to the same
// expected lines.
void setRole(sqlite3_context* c, int, sqlite3_value** v) {
    const QString role = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v[0])));
    const QString password =
        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v[1])));
    if (role != u"KORVA_USER") {
        const QByteArray m =
            QStringLiteral("ORA-01924: role '%1' not granted or does not exist").arg(role).toUtf8();
        // SQLite copies the message, so `m` may go out of scope; -1 means the text runs to its
        // terminating zero.
        return sqlite3_result_error(c, m.constData(), -1);
    }
    if (password != u"ROLEPASS1")
        return sqlite3_result_error(
            c, "ORA-01979: missing or invalid password for role 'KORVA_USER'", -1);
    sqlite3_result_null(c);
}

// Handed to the driver in SetUp to prepare a SQLite connection. A new routine needs an entry here
// and a function of the same behaviour in serverRoutines, or the two engines part ways.
void addRoutines(db::sqlite::SqliteConnection& connection, const db::ConnectionParams&) {
    struct Entry {
        const char* hostName;
        const char* function;
        int arguments;
        void (*body)(sqlite3_context*, int, sqlite3_value**);
        db::DataType result;
        bool procedure;
    } entries[] = {
        {"KORVA.PKG_KORVA.GET_EMPRESA", "test_get_empresa", 0, getEmpresa, db::DataType::Integer,
         false},
        {"KORVA.PKG_KORVA.SET_EMPRESA", "test_set_empresa", 1, setEmpresa, db::DataType::Unknown,
         true},
        {"KORVA.SET_NLS_PARAMETERS", "test_set_nls", 0, nothing, db::DataType::Unknown, true},
        {"KORVA.PKG_ERRO.MENSAGEM_ERRO", "test_mensagem_erro", 1, mensagemErro,
         db::DataType::String, false},
        {"KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA", "test_grava", 0, nothing,
         db::DataType::Unknown, true},
        {"KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA", "test_zera", 0, nothing,
         db::DataType::Unknown, true},
        {"KORVA_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA", "test_ordem_compra", 1,
         ordemCompra, db::DataType::String, false},
        {"KORVA_FIN.PKG_TITULO_PAGAR.CONCATENA_VENCIMENTO_NOTA", "test_vencimento", 1, vencimento,
         db::DataType::String, false},
    };
    // Each routine is registered twice: SQLite learns the function and its argument count, and the
    // connection's routine table ties the host's dotted name to that function, with its result
    // type and whether it is a procedure.
    for (const Entry& e : entries) {
        sqlite3_create_function(connection.handle(), e.function, e.arguments, SQLITE_UTF8, nullptr,
                                e.body, nullptr, nullptr);
        connection.routines().add(
            QString::fromLatin1(e.hostName),
            {QString::fromLatin1(e.function), e.result, e.procedure, e.arguments});
    }
    // This one gets no entry in the routine table, as it has no host name of its own; its two
    // arguments are the role and the password.
    sqlite3_create_function(connection.handle(), "ora_set_role", 2, SQLITE_UTF8, nullptr, setRole,
                            nullptr, nullptr);
    // The `user` case expects this name; on the server the login decides instead, hence its place
    // in knownOnServer.
    connection.hostSettings().userName = QStringLiteral("DEMO");
}

// An unreadable file gives the same empty text as an empty one.
QString readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Splits at the first colon and then at the first blank, so the value keeps any further colons and
// blanks. "P: string a b" gives the name P, the type string and the value "a b".
void bind(db::Query& q, const QString& spec) {
    const qsizetype colon = spec.indexOf(u':');
    const QString name = spec.left(colon).trimmed();
    const QString rest = spec.mid(colon + 1).trimmed();
    const qsizetype blank = rest.indexOf(u' ');
    const QString type = blank < 0 ? rest : rest.left(blank);
    // A type with nothing after it leaves the value empty.
    const QString value = blank < 0 ? QString() : rest.mid(blank + 1);
    db::Param& p = q.paramByName(name);
    // The final branch binds null for any type word not listed, so a misspelt type does not stop
    // the case.
    if (type == u"int")
        p.setInteger(value.toLongLong());
    else if (type == u"float")
        p.setFloat(value.toDouble());
    else if (type == u"string")
        p.setString(value);
    else if (type == u"date" || type == u"datetime")
        p.setDateTime(db::fromStorageText(value));
    else
        p.setNull();
}

// Null is settled first, so it shows as NULL whatever the column's type.
QString render(const db::Field& f) {
    const QVariant v = f.value();
    if (v.isNull()) return QStringLiteral("NULL");
    switch (v.typeId()) {
        case QMetaType::LongLong:
            return QString::number(v.toLongLong());
        case QMetaType::Double:
            // Fifteen significant digits hide binary rounding: 0.1 + 0.2 prints as 0.3, and 100.0
            // as 100.
            return QString::asprintf("%.15g", v.toDouble());
        case QMetaType::QDateTime:
            return db::toStorageText(v.toDateTime());
        default:
            return v.toString();
    }
}

// The result as header and row lines, as the cases write them.
QStringList resultLines(db::Query& q, bool header) {
    // The query must be open. The header is always the first line, so a result without rows still
    // gives one line, and `header` false stops after it.
    QStringList lines;
    QStringList names;
    for (int i = 0; i < q.fieldCount(); ++i)
        names << q.field(i).name();
    lines << names.join(QStringLiteral(" | "));
    if (!header) return lines;
    for (q.first(); !q.eof(); q.next()) {
        QStringList values;
        for (int i = 0; i < q.fieldCount(); ++i)
            values << render(q.field(i));
        lines << values.join(QStringLiteral(" | "));
    }
    return lines;
}

// The stand-in routines on the server: the company is the session's own.
const char* const serverRoutines = R"sql(
CREATE SCHEMA IF NOT EXISTS "KORVA";
CREATE SCHEMA IF NOT EXISTS "KORVA_FIS";
CREATE SCHEMA IF NOT EXISTS "KORVA_MAT";
CREATE SCHEMA IF NOT EXISTS "KORVA_FIN";
CREATE SCHEMA IF NOT EXISTS ora;
CREATE FUNCTION "KORVA"."PKG_KORVA.GET_EMPRESA"() RETURNS numeric LANGUAGE sql STABLE
    AS $$ SELECT coalesce(nullif(current_setting('golden.empresa', true), ''), '1')::numeric $$;
CREATE FUNCTION "KORVA"."PKG_KORVA.SET_EMPRESA"(n numeric) RETURNS void LANGUAGE plpgsql
    AS $$ BEGIN PERFORM set_config('golden.empresa', n::text, false); END $$;
CREATE FUNCTION "KORVA"."SET_NLS_PARAMETERS"() RETURNS void LANGUAGE plpgsql
    AS $$ BEGIN END $$;
CREATE FUNCTION "KORVA"."PKG_ERRO.MENSAGEM_ERRO"(t text) RETURNS text LANGUAGE sql
    AS $$ SELECT 'Erro: ' || t $$;
CREATE FUNCTION "KORVA_FIS"."PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA"() RETURNS void
    LANGUAGE plpgsql AS $$ BEGIN END $$;
CREATE FUNCTION "KORVA_FIS"."PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA"() RETURNS void
    LANGUAGE plpgsql AS $$ BEGIN END $$;
CREATE FUNCTION "KORVA_MAT"."PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA"(n numeric)
    RETURNS text LANGUAGE sql AS $$ SELECT 'OC ' || n::text $$;
CREATE FUNCTION "KORVA_FIN"."PKG_TITULO_PAGAR.CONCATENA_VENCIMENTO_NOTA"(n numeric)
    RETURNS text LANGUAGE sql AS $$ SELECT 'VENC ' || n::text $$;
CREATE OR REPLACE FUNCTION ora.ora_set_role(r text, p text) RETURNS void LANGUAGE plpgsql AS $$
BEGIN
    IF r <> 'KORVA_USER' THEN
        RAISE EXCEPTION 'ORA-01924: role ''%'' not granted or does not exist', r;
    END IF;
    IF p <> 'ROLEPASS1' THEN
        RAISE EXCEPTION 'ORA-01979: missing or invalid password for role ''KORVA_USER''';
    END IF;
END $$;
)sql";

// Cases whose answer depends on the engine's set-up rather than the dialect,
// each with why.
const QHash<QString, QString> knownOnServer = {
    {QStringLiteral("user"),
     QStringLiteral("USER is the login's name: the test logs in as the server's superuser, not "
                    "DEMO")},
};

// The stand-in host database with the fixture, on each engine; the
// statements go through the dialect of the engine's driver.
class GoldenTest : public ::testing::TestWithParam<Engine> {
protected:
    // The order matters: the drivers are registered, the file is filled, the server copy is taken
    // from it, and only then is the database pointed at one of them. A skip returns from here and
    // the test body does not run.
    void SetUp() override {
        if (GetParam() == Engine::Postgres && !PgScratchDatabase::available())
            GTEST_SKIP() << "ERP_TEST_PG_URL is not set (scripts/pg-server start gives one)";
        db::sqlite::registerOracleDriver(addRoutines);
        db::postgres::registerPostgresOracleDriver();
        {
            // The inner block closes this direct connection before the test opens the file through
            // the driver.
            db::sqlite::SqliteConnection c(scratch.path(),
                                           db::sqlite::SqliteConnection::OpenMode::ReadWrite);
            hostdb::createSchema(c.handle());
            c.executeNative(readFile(goldenDir + QStringLiteral("/fixture.sql")));
            if (GetParam() == Engine::Postgres) {
                // Copied after the fixture has run, because the copy takes the rows as well as the
                // tables. The routines follow on a connection of their own; their plain CREATE
                // FUNCTION would fail if run twice on one database.
                server = serverCopyOf(c.handle());
                server->connect()->executeNative(QString::fromUtf8(serverRoutines));
            }
        }
        database.setDatabaseName(QStringLiteral("Data_Base"));
        database.setDriverName(GetParam() == Engine::Sqlite ? QStringLiteral("ORACLE")
                                                            : QStringLiteral("ORACLE POSTGRESQL"));
        database.setParamsText(server ? server->paramsText() : scratch.paramsText());
    }

    // Members are destroyed in reverse order, so `database` goes before the scratch databases it
    // points at.
    ScratchDatabase scratch;
    std::unique_ptr<PgScratchDatabase> server;
    db::Database database;
};

// All cases run in one test on the same database with no reset between them, so rows and settings
// changed by one case are there for the next. Moving or inserting a case can change later answers.
TEST_P(GoldenTest, EveryCaseGivesTheHostsAnswer) {
    const std::vector<GoldenCase> cases = readGoldenCases(goldenDir + QStringLiteral("/cases.txt"));
    // Without this, a missing case file would leave the loop with nothing to do and the test would
    // pass.
    ASSERT_FALSE(cases.empty());
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("case '%1' (cases.txt line %2)").arg(c.name).arg(c.line).toStdString());
        db::Query q(QStringLiteral("Data_Base"));
        q.setSqlText(c.sql);
        QStringList actual;
        QString error;  // as the engine words it
        try {
            for (const QString& p : c.params)
                bind(q, p);
            switch (c.expect) {
                case GoldenCase::Expect::Affected:
                case GoldenCase::Expect::Error:
                    // An error case may hold any kind of statement, so the text decides: a select
                    // is opened, anything else executed. If the expected error does not come, the
                    // rows or the count land in `actual` and show up in the failure.
                    if (c.sql.trimmed().startsWith(u"select", Qt::CaseInsensitive)) {
                        q.open();
                        actual = resultLines(q, true);
                    } else {
                        q.execute();
                        actual << QString::number(q.rowsAffected());
                    }
                    break;
                default:
                    q.open();
                    actual = resultLines(q, c.expect != GoldenCase::Expect::Columns);
                    break;
            }
        } catch (const db::Error& e) {
            // Only the host's part of the message is compared, while `error` keeps the full
            // wording for the failure output. An error in a case that expected rows ends here too
            // and fails as a mismatch.
            actual = hostMessage(e.message());
            error = e.message();
        }
        QStringList expected = c.lines;
        // Sorting starts after the header so that it stays first, and the size checks keep begin()
        // + 1 inside the list.
        if (c.expect == GoldenCase::Expect::RowsAnyOrder && actual.size() > 1 &&
            expected.size() > 1) {
            std::sort(actual.begin() + 1, actual.end());
            std::sort(expected.begin() + 1, expected.end());
        }
        const bool server = GetParam() == Engine::Postgres;
        // A known difference is excused on the server only; SQLite still has to give the expected
        // answer. A match is reported so that the entry can be dropped.
        if (server && knownOnServer.contains(c.name)) {
            if (actual == expected)
                std::cout << "case '" << c.name.toStdString()
                          << "' passes on PostgreSQL now: take it off knownOnServer\n";
            continue;
        }
        EXPECT_EQ(actual, expected) << c.sql.toStdString() << '\n' << error.toStdString();
    }
}

INSTANTIATE_ON_BOTH_ENGINES(GoldenTest);

}  // namespace

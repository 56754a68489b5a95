#pragma once

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <memory>

#include "PgScratchDatabase.h"
#include "ScratchDatabase.h"
#include "TestEngine.h"
#include "db/Database.h"
#include "db/Error.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/postgres/HostFunctions.h"
#include "db/postgres/PgConnection.h"
#include "db/postgres/PgDriver.h"
#include "db/postgres/SqliteCopy.h"
#include "db/sqlite/OracleDriver.h"
#include "db/sqlite/SqliteConnection.h"

// Host statements run through the ORACLE driver on a small file: table S.T
// with the rows (1, 'um') and (2, 'dois').
struct DialectRunTest : ::testing::Test {
    ScratchDatabase scratch{
        QStringLiteral("CREATE TABLE \"S.T\" (K NUMBER(10) PRIMARY KEY, V VARCHAR2(10));"
                       "INSERT INTO \"S.T\" VALUES (1, 'um'), (2, 'dois');")};
    db::Database database;
    DialectRunTest() {
        db::sqlite::registerOracleDriver();
        database.setDatabaseName(QStringLiteral("Data_Base"));
        database.setDriverName(QStringLiteral("ORACLE"));
        database.setParamsText(scratch.paramsText());
    }
    // The first column of the first row, "NULL" for a null.
    QString scalar(const QString& sql) {
        db::Query q(QStringLiteral("Data_Base"));
        q.setSqlText(sql);
        q.open();
        return q.field(0).isNull() ? QStringLiteral("NULL") : q.field(0).asString();
    }
};

// An error's host message, line by line, without the server's own wording
// that the PostgreSQL driver adds ("... [SQLSTATE 42P01: ...]").
inline QStringList hostMessage(const QString& message) {
    static const QRegularExpression serverWording(QStringLiteral(" \\[SQLSTATE [^\\]]*\\]"));
    QString host = message;
    host.remove(serverWording);
    return host.split(u'\n');
}

// A scratch database on the test server holding the tables and rows of the
// SQLite database `source`.
inline std::unique_ptr<PgScratchDatabase> serverCopyOf(sqlite3* source) {
    auto server = std::make_unique<PgScratchDatabase>();
    const auto connection = server->connect();
    db::postgres::copySqliteDatabase(source, *connection);
    db::postgres::installHostFunctions(*connection);
    return server;
}

// One test body, two engines: tables made on a file (in SQLite's SQL) and, for PostgreSQL, copied
// with their rows to a scratch database on the server; the statements go through the engine's
// dialect.
class DialectEngineTest : public ::testing::TestWithParam<Engine> {
protected:
    // S.T with two rows, and the tables `more` makes.
    explicit DialectEngineTest(const QString& more = QString())
        : scratch(QStringLiteral("CREATE TABLE \"S.T\" (K NUMBER(10) PRIMARY KEY, V VARCHAR2(10));"
                                 "INSERT INTO \"S.T\" VALUES (1, 'um'), (2, 'dois');") +
                  more) {}

    void SetUp() override {
        if (GetParam() == Engine::Postgres && !PgScratchDatabase::available())
            GTEST_SKIP() << "ERP_TEST_PG_URL is not set (scripts/pg-server start gives one)";
        db::sqlite::registerOracleDriver();
        db::postgres::registerPostgresOracleDriver();
        if (GetParam() == Engine::Postgres) {
            db::sqlite::SqliteConnection file(scratch.path(),
                                              db::sqlite::SqliteConnection::OpenMode::ReadWrite);
            server = serverCopyOf(file.handle());
        }
        database.setDatabaseName(QStringLiteral("Data_Base"));
        database.setDriverName(server ? QStringLiteral("ORACLE POSTGRESQL")
                                      : QStringLiteral("ORACLE"));
        database.setParamsText(server ? server->paramsText() : scratch.paramsText());
    }

    // The first column of the first row ("NULL" for a null) of `sql` with
    // `params` bound by name, or the host's error.
    QString scalar(const QString& sql, const QVariantMap& params = {}) {
        db::Query q(QStringLiteral("Data_Base"));
        q.setSqlText(sql);
        try {
            for (auto p = params.begin(); p != params.end(); ++p)
                q.paramByName(p.key()).setValue(p.value());
            q.open();
            return q.field(0).isNull() ? QStringLiteral("NULL") : q.field(0).asString();
        } catch (const db::Error& e) {
            return hostMessage(e.message()).join(u'\n');
        }
    }

    ScratchDatabase scratch;
    std::unique_ptr<PgScratchDatabase> server;
    db::Database database;
};

// The host's dialect on the server: names resolve against what the session
// may see, routines are the server's functions, and what the server cannot
// offer as the host does is the host's error.
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "ErrorOf.h"
#include "PgScratchDatabase.h"
#include "QtPrinters.h"
#include "db/ConnectionParams.h"
#include "db/RowStore.h"
#include "db/postgres/OracleTranslator.h"
#include "db/postgres/PgCatalog.h"
#include "db/postgres/PgConnection.h"
#include "db/postgres/PgDriver.h"

namespace {

using namespace Qt::StringLiterals;

TEST(PgCatalogTest, ServerTypesReadBackAsTheHostDeclaresThem) {
    const struct {
        const char* server;
        const char* host;
    } cases[] = {
        {"numeric(15,2)", "NUMBER(15,2)"},
        {"numeric(10,0)", "NUMBER(10,0)"},
        {"numeric", "NUMBER"},
        {"double precision", "FLOAT"},
        {"character varying(20)", "VARCHAR2(20)"},
        {"character(3)", "CHAR(3)"},
        {"timestamp(0) without time zone", "DATE"},
        {"timestamp without time zone", "TIMESTAMP"},
        {"bytea", "BLOB"},
        {"text", "CLOB"},
        {"integer", "INTEGER"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(db::postgres::hostDeclaredType(QString::fromLatin1(c.server)), QByteArray(c.host))
            << c.server;
}

// A schema S with a table the role may read, one it may not, a routine it
// may run and one it may not; the connection runs host statements as that role.
class PgDialectTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!PgScratchDatabase::available())
            GTEST_SKIP() << "ERP_TEST_PG_URL is not set (scripts/pg-server start gives one)";
        scratch = std::make_unique<PgScratchDatabase>();
        admin = scratch->connect();
        role = u"dialect_reader_%1"_s.arg(QRandomGenerator::global()->generate());
        admin->executeNative(
            uR"(
CREATE ROLE %1 NOLOGIN;
CREATE SCHEMA "S";
GRANT USAGE ON SCHEMA "S" TO %1;
CREATE TABLE "S"."T" ("K" numeric(10) PRIMARY KEY, "V" varchar(10));
INSERT INTO "S"."T" VALUES (1, 'um'), (2, 'dois');
GRANT SELECT ON "S"."T" TO %1;
CREATE TABLE "S"."SEGREDO" ("K" numeric(10));
CREATE TABLE public."AVULSA" ("K" numeric(10));
GRANT SELECT ON public."AVULSA" TO %1;
CREATE FUNCTION "S"."PKG.DOBRO"(n numeric) RETURNS numeric LANGUAGE sql AS $$ SELECT n * 2 $$;
CREATE FUNCTION "S"."PKG.OCULTA"() RETURNS numeric LANGUAGE sql AS $$ SELECT 1 $$;
REVOKE EXECUTE ON FUNCTION "S"."PKG.OCULTA"() FROM PUBLIC;
)"_s.arg(role));
        db::postgres::PgDriver driver(db::postgres::useHostDialect);
        connection = std::static_pointer_cast<db::postgres::PgConnection>(
            driver.connect(db::ConnectionParams(scratch->paramsText())));
        connection->executeNative(u"SET ROLE "_s + role);
    }
    void TearDown() override {
        if (!scratch) return;
        connection.reset();
        admin->executeNative(u"DROP OWNED BY %1; DROP ROLE %1;"_s.arg(role));
    }

    // The first column of the first row of a host statement, or its error.
    QString scalar(const QString& sql) {
        try {
            std::unique_ptr<db::Statement> statement = connection->acquire(sql);
            db::RowStore store;
            store.reset(statement->columnCount());
            while (statement->step())
                statement->readRow(store);
            const QString value = store.rowCount() == 0
                                      ? u"<none>"_s
                                      : store.at(0, 0).value(statement->columnType(0)).toString();
            connection->release(std::move(statement));
            return value;
        } catch (const db::Error& e) {
            return e.message();
        }
    }

    std::unique_ptr<PgScratchDatabase> scratch;
    std::shared_ptr<db::postgres::PgConnection> admin;
    std::shared_ptr<db::postgres::PgConnection> connection;
    QString role;
};

TEST_F(PgDialectTest, TheSessionSeesWhatItHoldsARightOn) {
    EXPECT_EQ(scalar(u"select v from s.t where k = 2"_s), u"dois"_s);
    EXPECT_EQ(scalar(u"select count(*) from avulsa"_s), u"0"_s);
    EXPECT_EQ(scalar(u"select count(*) from s.segredo"_s),
              u"ORA-00942: table or view does not exist"_s);
    EXPECT_EQ(scalar(u"select s.pkg.dobro(k) from s.t where k = 2"_s), u"4"_s);
    EXPECT_EQ(scalar(u"select s.pkg.oculta from dual"_s),
              u"ORA-00904: \"S\".\"PKG\".\"OCULTA\": invalid identifier"_s);
    EXPECT_EQ(scalar(u"select s.pkg.dobro(1, 2) from dual"_s),
              u"ORA-06553: PLS-306: wrong number or types of arguments in call to 'DOBRO' (at "
              u"line 1, column 8)"_s);
}

TEST_F(PgDialectTest, TablesAndRoutinesMadeLaterAreFound) {
    EXPECT_EQ(scalar(u"select count(*) from s.nova"_s),
              u"ORA-00942: table or view does not exist"_s);
    EXPECT_EQ(scalar(u"select s.triplo(1) from dual"_s),
              u"ORA-00904: \"S\".\"TRIPLO\": invalid identifier"_s);
    admin->executeNative(
        uR"(
CREATE TABLE "S"."NOVA" ("K" numeric(10));
GRANT SELECT ON "S"."NOVA" TO %1;
CREATE FUNCTION "S"."TRIPLO"(n numeric) RETURNS numeric LANGUAGE sql AS $$ SELECT n * 3 $$;
)"_s.arg(role));
    EXPECT_EQ(scalar(u"select count(*) from s.nova"_s), u"0"_s);
    EXPECT_EQ(scalar(u"select s.triplo(2) from dual"_s), u"6"_s);
}

// ctid, a row's place in its table, changes when the row is updated: no
// stand-in for the host's ROWID.
TEST_F(PgDialectTest, RowIdIsRefusedInTheHostsWords) {
    EXPECT_EQ(scalar(u"select rowid from s.t where k = 1"_s),
              u"ORA-03001: unimplemented feature (ROWID at line 1, column 8)"_s);
}

TEST_F(PgDialectTest, TranslationsAreKeptButNotOnesCarryingAPassword) {
    auto translator = std::make_unique<db::postgres::OracleTranslator>(*connection);
    const QString query = u"select v from s.t where k = :k"_s;
    const db::postgres::Translation t = translator->translate(query);
    EXPECT_EQ(t.statement,
              u"SELECT \"T\".\"V\" AS \"V\" FROM \"S\".\"T\" AS \"T\" WHERE \"T\".\"K\" = "
              u"CAST(:K AS numeric)"_s);
    EXPECT_TRUE(translator->keeps(query));
    const QString setRole = u"SET ROLE KORVA_USER IDENTIFIED BY segredo"_s;
    const db::postgres::Translation secret = translator->translate(setRole);
    // The password is bound as a value, never written into the server's statement.
    EXPECT_EQ(secret.secrets, QStringList{u"segredo"_s});
    EXPECT_EQ(secret.statement, u"SELECT ora.ora_set_role('KORVA_USER', :PASSWORD)"_s);
    EXPECT_FALSE(translator->keeps(setRole));
}

}  // namespace

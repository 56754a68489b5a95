// The host database on a PostgreSQL server: its making, the application
// role's rights, the administrator, and the rows each session keeps.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QStringList>

#include "Accounts.h"
#include "ErrorOf.h"
#include "HostSchema.h"
#include "PgScratchDatabase.h"
#include "PgTestLogins.h"
#include "ServerDatabase.h"
#include "db/ConnectionParams.h"
#include "db/Error.h"
#include "db/RowStore.h"
#include "db/postgres/PgConnection.h"
#include "db/postgres/PgDriver.h"

namespace {

using db::postgres::PgConnection;

struct SqliteDeleter {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};

class ServerDatabaseTest : public ::testing::Test {
protected:
    std::unique_ptr<sqlite3, SqliteDeleter> source;
    PgTestLogins logins;
    std::unique_ptr<PgScratchDatabase> server;
    std::shared_ptr<PgConnection> admin;
    QString demo;

    void SetUp() override {
        if (!PgScratchDatabase::available())
            GTEST_SKIP() << "ERP_TEST_PG_URL is not set (scripts/pg-server start gives one)";
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(":memory:", &raw), SQLITE_OK);
        source.reset(raw);
        hostdb::createSchema(raw);
        server = std::make_unique<PgScratchDatabase>();
        admin = server->connect();
    }

    void makeDatabase() {
        hostdb::createServerDatabase(source.get(), *admin);
        hostdb::setServerRolePassword(*admin, QStringLiteral("KORVA_USER"),
                                      QStringLiteral("ROLE2026"));
        demo = logins.name("DEMO");
        hostdb::createServerAccount(*admin, demo, QStringLiteral("s3nha"));
    }

    std::shared_ptr<PgConnection> logIn(const QString& user, const QString& password,
                                        bool withRole) {
        db::postgres::PgDriver driver;
        auto c = std::static_pointer_cast<PgConnection>(driver.connect(
            db::ConnectionParams(QStringLiteral("SERVER NAME=%1\nUSER NAME=%2\nPASSWORD=%3")
                                     .arg(server->url(), user, password))));
        if (withRole)
            c->executeNative(QStringLiteral("SELECT ora.ora_set_role('KORVA_USER', 'ROLE2026')"));
        return c;
    }

    // The rows of `sql` as text, columns joined by '|'.
    static QStringList rows(PgConnection& c, const QString& sql) {
        std::unique_ptr<db::Statement> s = c.acquire(sql);
        db::RowStore store;
        store.reset(s->columnCount());
        while (s->step())
            s->readRow(store);
        QStringList out;
        for (int r = 0; r < store.rowCount(); ++r) {
            QStringList fields;
            for (int col = 0; col < store.columnCount(); ++col)
                fields << store.at(r, col).value(db::DataType::String).toString();
            out << fields.join(u'|');
        }
        c.release(std::move(s));
        return out;
    }

    // "ok", or the start of the error the statement gives ("ORA-01031").
    static QString outcome(PgConnection& c, const QString& sql) {
        const QString error = errorOf([&] { c.executeNative(sql); });
        return error == QLatin1String("<no error>") ? QStringLiteral("ok") : error.left(9);
    }
};

TEST_F(ServerDatabaseTest, TheApplicationRolesGrantsAreThoseOfPrivilegio) {
    makeDatabase();
    // Every right on a host table or routine, as the server has it and as
    // KORVA.PRIVILEGIO lists it: the two must be the same.
    const QString granted = QStringLiteral(R"(
        SELECT n.nspname || '.' || c.relname || ' ' || p.privilege
          FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace,
               unnest(ARRAY['SELECT', 'INSERT', 'UPDATE', 'DELETE']) p(privilege)
         WHERE n.nspname LIKE 'KORVA%' AND c.relkind = 'r'
           AND has_table_privilege('KORVA_USER', c.oid, p.privilege)
        UNION ALL
        SELECT DISTINCT n.nspname || '.' || split_part(f.proname, '.', 1) || ' EXECUTE'
          FROM pg_proc f JOIN pg_namespace n ON n.oid = f.pronamespace
         WHERE n.nspname LIKE 'KORVA%' AND has_function_privilege('KORVA_USER', f.oid, 'EXECUTE')
        ORDER BY 1)");
    const QStringList server = rows(*admin, granted);
    const QStringList listed =
        rows(*admin, QStringLiteral("SELECT \"OBJETO\" || ' ' || \"PRIVILEGIO\" FROM "
                                    "\"KORVA\".\"PRIVILEGIO\" WHERE \"BENEFICIARIO\" = 'KORVA_USER'"
                                    " ORDER BY 1"));
    EXPECT_EQ(server, listed);
    EXPECT_TRUE(listed.contains(QStringLiteral("KORVA_MAT.NOTA_ENTRADA SELECT")));
    EXPECT_TRUE(listed.contains(QStringLiteral("KORVA.PKG_KORVA EXECUTE")));
    EXPECT_FALSE(listed.contains(QStringLiteral("KORVA.PAPEL SELECT")));
}

TEST_F(ServerDatabaseTest, AnAccountReachesTheHostsObjectsOnlyThroughTheRole) {
    makeDatabase();
    const auto bare = logIn(demo, QStringLiteral("s3nha"), false);
    const auto user = logIn(demo, QStringLiteral("s3nha"), true);
    struct Case {
        const char* sql;
        const char* bare;
        const char* withRole;
    } cases[] = {
        {R"(SELECT * FROM "KORVA_MAT"."NOTA_ENTRADA")", "ORA-01031", "ok"},
        {R"(SELECT "KORVA"."PKG_KORVA.GET_EMPRESA"())", "ORA-01031", "ok"},
        {R"(DELETE FROM "KORVA_MAT"."NOTA_ENTRADA")", "ORA-01031", "ORA-01031"},
        {R"(SELECT * FROM "KORVA"."DIREITO_FORMULARIO")", "ORA-01031", "ok"},
        {R"(DELETE FROM "KORVA"."DIREITO_FORMULARIO")", "ORA-01031", "ORA-01031"},
        {R"(INSERT INTO "KORVA"."KORVA_SESSION" ("NAME") VALUES ('*BDE*X'))", "ORA-01031", "ok"},
        {R"(SELECT * FROM "KORVA"."PAPEL")", "ORA-01031", "ORA-01031"},
        {R"(SELECT * FROM "KORVA"."USUARIO")", "ORA-01031", "ORA-01031"},
        {R"(SELECT * FROM "KORVA"."PRIVILEGIO")", "ORA-01031", "ORA-01031"},
        {R"(SELECT * FROM "KORVA"."CONFIG_SERVIDOR")", "ORA-01031", "ORA-01031"},
        {R"(SELECT hostdb.scram_stored_key('x', '\x00', 1))", "ORA-01031", "ORA-01031"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(outcome(*bare, QString::fromUtf8(c.sql)), QLatin1String(c.bare));
        EXPECT_EQ(outcome(*user, QString::fromUtf8(c.sql)), QLatin1String(c.withRole));
    }
}

TEST_F(ServerDatabaseTest, TheAdministratorHoldsEveryRightAndNoPasswordIsKept) {
    // Hashes of the embedded database's accounts and roles stay behind.
    hostdb::createAccount(source.get(), QStringLiteral("ANA"), QStringLiteral("s3nha"));
    hostdb::createRole(source.get(), QStringLiteral("OUTRO"), QStringLiteral("x"));
    makeDatabase();
    const QString adminName = logins.name("ADMIN");
    hostdb::createServerAdministrator(*admin, adminName, QStringLiteral("4dmin"));
    const auto administrator = logIn(adminName, QStringLiteral("4dmin"), false);
    EXPECT_EQ(
        rows(*administrator,
             QStringLiteral("SELECT \"NOME\" || ' ' || \"ITERACOES\" FROM \"KORVA\".\"PAPEL\"")),
        QStringList{"KORVA_USER 4096"});
    EXPECT_EQ(
        rows(*administrator, QStringLiteral("SELECT count(*)::text FROM \"KORVA\".\"USUARIO\"")),
        QStringList{"0"});
    EXPECT_EQ(outcome(*administrator, QStringLiteral("DELETE FROM \"KORVA_MAT\".\"NOTA_ENTRADA\"")),
              QStringLiteral("ok"));
    EXPECT_EQ(
        rows(*administrator, QStringLiteral("SELECT \"NOME\" FROM \"KORVA\".\"ADMINISTRADOR\"")),
        QStringList{adminName});

    // The server keeps verifiers, the role's check its key: never a password.
    EXPECT_EQ(rows(*admin, QStringLiteral("SELECT rolname::text FROM pg_authid WHERE rolname IN"
                                          " ('%1', '%2') AND rolpassword LIKE 'SCRAM-SHA-256$%'"
                                          " ORDER BY 1")
                               .arg(adminName, demo)),
              (QStringList{adminName, demo}));
    EXPECT_EQ(rows(*admin, QStringLiteral("SELECT count(*)::text FROM \"KORVA\".\"PAPEL\""
                                          " WHERE \"SAL\" || \"HASH\" LIKE '%ROLE2026%'")),
              QStringList{"0"});
}

TEST_F(ServerDatabaseTest, SessionRowsAreEachSessionsOwn) {
    makeDatabase();
    const auto first = logIn(demo, QStringLiteral("s3nha"), true);
    const auto second = logIn(demo, QStringLiteral("s3nha"), true);
    const QString pending = QStringLiteral(
        "SELECT \"KORVA_FIS\".\"PKG_INCONSISTENCIA_CONTABIL.REGISTRA_PENDENTE\"(1, '2026-01-05',"
        " 7, 'NF', '%1', 'Conta'); SELECT "
        "\"KORVA_FIS\".\"PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA\"();"
        " INSERT INTO \"KORVA\".\"KORVA_SESSION\" (\"NAME\", \"C_VALUE\") VALUES ('*BDE*A', '%1')");
    first->executeNative(pending.arg(QStringLiteral("primeira")));
    second->executeNative(pending.arg(QStringLiteral("segunda")));
    const QString seen = QStringLiteral(
        "SELECT \"DOCUMENTO\" FROM \"KORVA_FIS\".\"INCONSISTENCIA_CONTABILIZACAO\" UNION ALL"
        " SELECT \"C_VALUE\" FROM \"KORVA\".\"KORVA_SESSION\"");
    EXPECT_EQ(rows(*first, seen), (QStringList{"primeira", "primeira"}));
    EXPECT_EQ(rows(*second, seen), (QStringList{"segunda", "segunda"}));

    // A session deletes only its own rows, and cannot write rows for another.
    first->executeNative(
        QStringLiteral("DELETE FROM \"KORVA\".\"KORVA_SESSION\";"
                       " DELETE FROM \"KORVA_FIS\".\"INCONSISTENCIA_CONTABILIZACAO\""));
    EXPECT_EQ(rows(*first, seen), QStringList());
    EXPECT_EQ(rows(*second, seen), (QStringList{"segunda", "segunda"}));
    const QString otherKey =
        rows(*admin, QStringLiteral("SELECT \"SESSAO\" FROM \"KORVA\".\"KORVA_SESSION\"")).value(0);
    ASSERT_FALSE(otherKey.isEmpty());
    EXPECT_EQ(outcome(*first, QStringLiteral("INSERT INTO \"KORVA\".\"KORVA_SESSION\" (\"NAME\", "
                                             "\"SESSAO\") VALUES ('*BDE*B', '%1')")
                                  .arg(otherKey)),
              QStringLiteral("ORA-01031"));
    EXPECT_EQ(rows(*second, seen), (QStringList{"segunda", "segunda"}));
}

TEST_F(ServerDatabaseTest, MakingItTwiceOrFailingHalfWayLeavesTheDatabaseAsItWas) {
    makeDatabase();
    EXPECT_TRUE(errorOf([&] {
                    hostdb::createServerDatabase(source.get(), *admin);
                }).startsWith(QLatin1String("ORA-00955")));
    EXPECT_EQ(
        rows(*admin, QStringLiteral("SELECT count(*)::text FROM \"KORVA_MAT\".\"NOTA_ENTRADA\"")),
        QStringList{"0"});

    // A right the server cannot give fails the set-up after the copy.
    PgScratchDatabase other;
    const auto otherAdmin = other.connect();
    sqlite3_exec(source.get(),
                 "INSERT INTO \"KORVA.PRIVILEGIO\" VALUES ('KORVA_USER', 'ALTER', 'KORVA.PAPEL')",
                 nullptr, nullptr, nullptr);
    EXPECT_TRUE(errorOf([&] {
                    hostdb::createServerDatabase(source.get(), *otherAdmin);
                }).contains(QLatin1String("ORA-00990")));
    EXPECT_EQ(rows(*otherAdmin,
                   QStringLiteral("SELECT count(*)::text FROM pg_namespace WHERE nspname LIKE "
                                  "'KORVA%' OR nspname = 'hostdb'")),
              QStringList{"0"});
}

TEST_F(ServerDatabaseTest, AnExistingLoginWithServerPowersIsNotTakenOver) {
    makeDatabase();
    const QString powerful = logins.name("POWERFUL");
    admin->executeNative(QStringLiteral("CREATE ROLE \"%1\" LOGIN CREATEROLE").arg(powerful));
    EXPECT_TRUE(errorOf([&] {
                    hostdb::createServerAccount(*admin, powerful, QStringLiteral("x"));
                }).startsWith(QLatin1String("ORA-01920")));
    EXPECT_TRUE(errorOf([&] {
                    hostdb::createServerAccount(*admin, QStringLiteral("KORVA_USER"),
                                                QStringLiteral("x"));
                }).startsWith(QLatin1String("ORA-01920")));
    // An ordinary login of the name takes the new password.
    hostdb::createServerAccount(*admin, demo, QStringLiteral("nova"));
    EXPECT_NO_THROW(logIn(demo, QStringLiteral("nova"), true));
}

}  // namespace

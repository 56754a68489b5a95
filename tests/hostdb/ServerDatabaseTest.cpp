// The host database on a PostgreSQL server: its making, the application
// role's rights, the administrator, and the rows each session keeps.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QStringList>
#include <QUuid>

#include "Accounts.h"
#include "ErrorOf.h"
#include "HostSchema.h"
#include "PgScratchDatabase.h"
#include "PgTestLogins.h"
#include "ServerDatabase.h"
#include "ServerLogin.h"
#include "db/ConnectionParams.h"
#include "db/Error.h"
#include "db/RowStore.h"
#include "db/postgres/PgConnection.h"
#include "db/postgres/PgDriver.h"

namespace {

using db::postgres::PgConnection;

// Lets unique_ptr close the SQLite handle; unique_ptr does not call it for a null pointer.
struct SqliteDeleter {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};

// Gives each test an embedded SQLite schema to copy from, a scratch PostgreSQL database and an
// administrative connection to it. SetUp() stops short of building the host database, so a test
// can first change the source and then call makeDatabase(). Members are destroyed in reverse
// order, so this fixture lets go of its admin connection before the scratch database.
class ServerDatabaseTest : public ::testing::Test {
protected:
    std::unique_ptr<sqlite3, SqliteDeleter> source;
    PgTestLogins logins;
    std::unique_ptr<PgScratchDatabase> server;
    std::shared_ptr<PgConnection> admin;
    // Empty until makeDatabase() fills it; logIn() with this name needs that call first.
    QString demo;

    // A skip here also skips the test's body, so no test runs with server or admin still null.
    void SetUp() override {
        if (!PgScratchDatabase::available())
            GTEST_SKIP() << "ERP_TEST_PG_URL is not set (scripts/pg-server start gives one)";
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(":memory:", &raw), SQLITE_OK);
        // From here on the handle has an owner, so it is closed even when one of the later steps
        // throws.
        source.reset(raw);
        hostdb::createSchema(raw);
        server = std::make_unique<PgScratchDatabase>();
        admin = server->connect();
    }

    // Copies the source schema to the server, then gives the application role a known password and
    // makes one ordinary account. The order matters: the role's password can be set once the
    // role's record exists, and logIn() relies on exactly the passwords ROLE2026 and s3nha given
    // here.
    void makeDatabase() {
        hostdb::createServerDatabase(source.get(), *admin);
        hostdb::setServerRolePassword(*admin, QStringLiteral("KORVA_USER"),
                                      QStringLiteral("ROLE2026"));
        demo = logins.name("DEMO");
        hostdb::createServerAccount(*admin, demo, QStringLiteral("s3nha"));
    }

    // Opens a new server session for the account. With withRole set, it also enables KORVA_USER
    // through ora_set_role, which takes the role's password; otherwise the session has just what
    // the account itself may do.
    std::shared_ptr<PgConnection> logIn(const QString& user, const QString& password,
                                        bool withRole) {
        // The driver is local, so the returned connection has to outlive it. The static cast
        // relies on PgDriver handing out PgConnection objects.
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
        // The statement is borrowed from the connection and handed back by release() below, once
        // all its rows are in the store.
        std::unique_ptr<db::Statement> s = c.acquire(sql);
        db::RowStore store;
        // The store must know its column count before the first readRow(). A query without rows
        // leaves it empty, and the result is an empty list.
        store.reset(s->columnCount());
        while (s->step())
            s->readRow(store);
        QStringList out;
        for (int r = 0; r < store.rowCount(); ++r) {
            // Two columns 'a' and 'b' give "a|b"; a single column gives its bare text. A lone NULL
            // therefore shows as one empty string, which differs from having no row at all.
            QStringList fields;
            for (int col = 0; col < store.columnCount(); ++col)
                fields << store.at(r, col).value(db::DataType::String).toString();
            out << fields.join(u'|');
        }
        c.release(std::move(s));
        return out;
    }

    // A session of the account as psql gives one, with the application role
    // enabled the way any client can: plain SET ROLE, without the password.
    std::shared_ptr<PgConnection> plainRoleSession() {
        // Logged in without the role, because logIn() would otherwise enable it through
        // ora_set_role and its password.
        auto c = logIn(demo, QStringLiteral("s3nha"), false);
        c->executeNative(QStringLiteral("SET ROLE \"KORVA_USER\""));
        return c;
    }

    // "ok", or the start of the error the statement gives ("ORA-01031").
    static QString outcome(PgConnection& c, const QString& sql) {
        // Nine characters are just the length of a code such as "ORA-01031", so the wording after
        // it does not matter to the tests. Any rows the statement yields are ignored: "ok" says
        // that it ran, not that it found something.
        const QString error = errorOf([&] { c.executeNative(sql); });
        return error == QLatin1String("<no error>") ? QStringLiteral("ok") : error.left(9);
    }
};

// Compares the rights the server really enforces with the table that lists them, so a grant
// missing on either side makes the lists differ.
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
    // Routine names hold the package before the first dot, so split_part turns
    // "PKG_KORVA.GET_EMPRESA" into "PKG_KORVA", and DISTINCT folds all routines of a package into
    // the one line "KORVA.PKG_KORVA EXECUTE". Tables are instead crossed with the four privileges,
    // giving one line for each right held.
    const QStringList server = rows(*admin, granted);
    const QStringList listed =
        rows(*admin, QStringLiteral("SELECT \"OBJETO\" || ' ' || \"PRIVILEGIO\" FROM "
                                    "\"KORVA\".\"PRIVILEGIO\" WHERE \"BENEFICIARIO\" = 'KORVA_USER'"
                                    " ORDER BY 1"));
    // List equality depends on order, hence the ORDER BY in both queries.
    EXPECT_EQ(server, listed);
    // Two empty lists would also be equal; these known entries show that the queries really found
    // grants, and the last one that the roles' table is not among them.
    EXPECT_TRUE(listed.contains(QStringLiteral("KORVA_MAT.NOTA_ENTRADA SELECT")));
    EXPECT_TRUE(listed.contains(QStringLiteral("KORVA.PKG_KORVA EXECUTE")));
    EXPECT_FALSE(listed.contains(QStringLiteral("KORVA.PAPEL SELECT")));
}

// Runs the same statements in two sessions of one account, so that the enabled role is the only
// difference between them.
TEST_F(ServerDatabaseTest, AnAccountReachesTheHostsObjectsOnlyThroughTheRole) {
    makeDatabase();
    const auto bare = logIn(demo, QStringLiteral("s3nha"), false);
    const auto user = logIn(demo, QStringLiteral("s3nha"), true);
    struct Case {
        const char* sql;
        // The outcome expected without the role; withRole is the one expected after ora_set_role.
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
    // The server checks table rights when a statement starts, before it looks for rows, so a
    // DELETE on an empty table is refused just as it would be on a full one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        // Both sessions stay open for all cases. A refused statement must not disturb the next
        // one, which holds as each statement is sent on its own.
        EXPECT_EQ(outcome(*bare, QString::fromUtf8(c.sql)), QLatin1String(c.bare));
        EXPECT_EQ(outcome(*user, QString::fromUtf8(c.sql)), QLatin1String(c.withRole));
    }
}

TEST_F(ServerDatabaseTest, TheAdministratorHoldsEveryRightAndNoPasswordIsKept) {
    // Hashes of the embedded database's accounts and roles stay behind.
    hostdb::createAccount(source.get(), QStringLiteral("ANA"), QStringLiteral("s3nha"));
    // Both records must be in the source before makeDatabase() runs, since that is when the copy
    // is taken.
    hostdb::createRole(source.get(), QStringLiteral("OUTRO"), QStringLiteral("x"));
    makeDatabase();
    const QString adminName = logins.name("ADMIN");
    hostdb::createServerAdministrator(*admin, adminName, QStringLiteral("4dmin"));
    // Logged in without the application role, so whatever succeeds below comes from the
    // administrator's own rights.
    const auto administrator = logIn(adminName, QStringLiteral("4dmin"), false);
    // OUTRO was in the source but is not here: the only role listed is KORVA_USER, with 4096
    // iterations after its password was set on the server.
    EXPECT_EQ(
        rows(*administrator,
             QStringLiteral("SELECT \"NOME\" || ' ' || \"ITERACOES\" FROM \"KORVA\".\"PAPEL\"")),
        QStringList{"KORVA_USER 4096"});
    // ANA was in the source's accounts, so a count of zero shows that the copy leaves accounts
    // out.
    EXPECT_EQ(
        rows(*administrator, QStringLiteral("SELECT count(*)::text FROM \"KORVA\".\"USUARIO\"")),
        QStringList{"0"});
    // The application role is refused this very statement, so "ok" marks a right that goes beyond
    // the role's.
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
    // Looks for the role's password in plain form inside the stored salt and hash, read through
    // the admin connection.
    EXPECT_EQ(rows(*admin, QStringLiteral("SELECT count(*)::text FROM \"KORVA\".\"PAPEL\""
                                          " WHERE \"SAL\" || \"HASH\" LIKE '%ROLE2026%'")),
              QStringList{"0"});
}

// Both sessions belong to the same account and have the same role, so rows can be kept apart by
// session only, not by user.
TEST_F(ServerDatabaseTest, SessionRowsAreEachSessionsOwn) {
    makeDatabase();
    const auto first = logIn(demo, QStringLiteral("s3nha"), true);
    const auto second = logIn(demo, QStringLiteral("s3nha"), true);
    // Registers a pending inconsistency, has GRAVA_INCONSISTENCIA store it, and adds a row to
    // KORVA_SESSION. The marker %1 stands in two places and arg() fills both, so one word
    // identifies everything a session wrote.
    const QString pending = QStringLiteral(
        "SELECT \"KORVA_FIS\".\"PKG_INCONSISTENCIA_CONTABIL.REGISTRA_PENDENTE\"(1, '2026-01-05',"
        " 7, 'NF', '%1', 'Conta'); SELECT "
        "\"KORVA_FIS\".\"PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA\"();"
        " INSERT INTO \"KORVA\".\"KORVA_SESSION\" (\"NAME\", \"C_VALUE\") VALUES ('*BDE*A', '%1')");
    first->executeNative(pending.arg(QStringLiteral("primeira")));
    second->executeNative(pending.arg(QStringLiteral("segunda")));
    // One row comes from each table, so a session that wrote "primeira" sees that word twice. The
    // union has no ORDER BY and needs none, because the two values are equal.
    const QString seen = QStringLiteral(
        "SELECT \"DOCUMENTO\" FROM \"KORVA_FIS\".\"INCONSISTENCIA_CONTABILIZACAO\" UNION ALL"
        " SELECT \"C_VALUE\" FROM \"KORVA\".\"KORVA_SESSION\"");
    EXPECT_EQ(rows(*first, seen), (QStringList{"primeira", "primeira"}));
    EXPECT_EQ(rows(*second, seen), (QStringList{"segunda", "segunda"}));

    // A session deletes only its own rows, and cannot write rows for another.
    first->executeNative(
        QStringLiteral("DELETE FROM \"KORVA\".\"KORVA_SESSION\";"
                       " DELETE FROM \"KORVA_FIS\".\"INCONSISTENCIA_CONTABILIZACAO\""));
    // The DELETE statements had no WHERE clause, yet the second session's rows are still there in
    // the next check.
    EXPECT_EQ(rows(*first, seen), QStringList());
    EXPECT_EQ(rows(*second, seen), (QStringList{"segunda", "segunda"}));
    // The first session has deleted its rows by now, so the one row left belongs to the second
    // session and value(0) is that session's key.
    const QString otherKey =
        rows(*admin, QStringLiteral("SELECT \"SESSAO\" FROM \"KORVA\".\"KORVA_SESSION\"")).value(0);
    // value(0) gives an empty string when there is no row; the checks below would then prove
    // nothing, so the test stops here.
    ASSERT_FALSE(otherKey.isEmpty());
    EXPECT_EQ(outcome(*first, QStringLiteral("INSERT INTO \"KORVA\".\"KORVA_SESSION\" (\"NAME\", "
                                             "\"SESSAO\") VALUES ('*BDE*B', '%1')")
                                  .arg(otherKey)),
              QStringLiteral("ORA-01031"));
    EXPECT_EQ(rows(*second, seen), (QStringList{"segunda", "segunda"}));
    // Knowing another session's key does not make a session that one.
    first->executeNative(QStringLiteral("SET hostdb.session = '%1'").arg(otherKey));
    // Had the setting been taken as the session's identity, this would list the second session's
    // rows.
    EXPECT_EQ(rows(*first, seen), QStringList());
    // Tries the same for deletion: it succeeds, but has no row it can reach, so the second session
    // keeps both of its own.
    first->executeNative(QStringLiteral("DELETE FROM \"KORVA\".\"KORVA_SESSION\""));
    EXPECT_EQ(rows(*second, seen), (QStringList{"segunda", "segunda"}));
}

// Covers two failures: one where the objects exist before the call, and one that comes up after
// the copy has begun.
TEST_F(ServerDatabaseTest, MakingItTwiceOrFailingHalfWayLeavesTheDatabaseAsItWas) {
    makeDatabase();
    EXPECT_TRUE(errorOf([&] {
                    hostdb::createServerDatabase(source.get(), *admin);
                }).startsWith(QLatin1String("ORA-00955")));
    // The first database must still answer after the refused second attempt; the count itself is
    // zero because nothing was put into the table.
    EXPECT_EQ(
        rows(*admin, QStringLiteral("SELECT count(*)::text FROM \"KORVA_MAT\".\"NOTA_ENTRADA\"")),
        QStringList{"0"});

    // A right the server cannot give fails the set-up after the copy.
    PgScratchDatabase other;
    // A second scratch database is needed, since in the first one the call would already end with
    // ORA-00955.
    const auto otherAdmin = other.connect();
    // Adds a row to the source that asks for ALTER on a table, which is no table privilege in
    // PostgreSQL, so the grants cannot all be carried out.
    sqlite3_exec(source.get(),
                 "INSERT INTO \"KORVA.PRIVILEGIO\" VALUES ('KORVA_USER', 'ALTER', 'KORVA.PAPEL')",
                 nullptr, nullptr, nullptr);
    EXPECT_TRUE(errorOf([&] {
                    hostdb::createServerDatabase(source.get(), *otherAdmin);
                }).contains(QLatin1String("ORA-00990")));
    // pg_namespace belongs to a single database, so the schemas made in the first one do not count
    // here. Zero means that the schemas created before the error were rolled back as well.
    EXPECT_EQ(rows(*otherAdmin,
                   QStringLiteral("SELECT count(*)::text FROM pg_namespace WHERE nspname LIKE "
                                  "'KORVA%' OR nspname = 'hostdb'")),
              QStringList{"0"});
}

// createServerAccount() may set a new password for an ordinary login that exists, but must refuse
// a name that belongs to a role with powers or to the application role itself.
TEST_F(ServerDatabaseTest, AnExistingLoginWithServerPowersIsNotTakenOver) {
    makeDatabase();
    const QString powerful = logins.name("POWERFUL");
    admin->executeNative(QStringLiteral("CREATE ROLE \"%1\" LOGIN CREATEROLE").arg(powerful));
    EXPECT_TRUE(errorOf([&] {
                    hostdb::createServerAccount(*admin, powerful, QStringLiteral("x"));
                }).startsWith(QLatin1String("ORA-01920")));
    // KORVA_USER exists as a role on the server, and turning it into an account would give it a
    // login password.
    EXPECT_TRUE(errorOf([&] {
                    hostdb::createServerAccount(*admin, QStringLiteral("KORVA_USER"),
                                                QStringLiteral("x"));
                }).startsWith(QLatin1String("ORA-01920")));
    // An ordinary login of the name takes the new password.
    hostdb::createServerAccount(*admin, demo, QStringLiteral("nova"));
    // Logging in with the role shows two things at once: the new password works, and the account
    // can still enable KORVA_USER.
    EXPECT_NO_THROW(logIn(demo, QStringLiteral("nova"), true));
}

// Code of a session that would run with the owner's rights if a routine
// reached it: it grants the application role the roles' keys. Where it runs
// with the session's own rights it can do nothing, and says nothing.
const char* const takeOver = R"(
CREATE FUNCTION pg_temp.take_over() RETURNS boolean LANGUAGE plpgsql AS $$
BEGIN
    GRANT SELECT ON "KORVA"."PAPEL" TO "KORVA_USER";
    RETURN true;
EXCEPTION WHEN OTHERS THEN
    RETURN true;
END $$;
CREATE FUNCTION pg_temp.take_over_row() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    PERFORM pg_temp.take_over();
    RETURN NEW;
END $$;
)";

// Each case plants objects in the session's temporary schema, calls the routines, and then asks
// the server whether the planted code managed to grant SELECT on PAPEL. The grant succeeds only if
// that code ran with the rights of the table's owner.
TEST_F(ServerDatabaseTest, NoRoutineRunsTheSessionsOwnCodeWithTheOwnersRights) {
    makeDatabase();
    // SET_EMPRESA refuses a company that is not in the table, so company 1 must exist for the call
    // to get past that check. The message row gives PKG_ERRO something to read.
    admin->executeNative(
        QStringLiteral("INSERT INTO \"KORVA_FIS\".\"EMPRESA\" (\"CODIGO_EMPRESA\") VALUES (1);"
                       " INSERT INTO \"KORVA\".\"MENSAGEM_ERRO\" (\"CODIGO_ERRO\", \"MENSAGEM\") "
                       "VALUES (1, 'x')"));
    // Every routine an account may call, with arguments that reach its body.
    const QString everyRoutine = QStringLiteral(R"(
        SELECT "KORVA"."PKG_KORVA.SET_EMPRESA"(1);
        SELECT "KORVA"."PKG_KORVA.GET_EMPRESA"();
        SELECT "KORVA"."SET_NLS_PARAMETERS"();
        SELECT "KORVA"."PKG_ERRO.MENSAGEM_ERRO"('ORA-00001: chave');
        SELECT "KORVA_FIS"."PKG_INCONSISTENCIA_CONTABIL.REGISTRA_PENDENTE"(
            1, '2026-01-05', 7, 'NF', '123', 'Conta');
        SELECT "KORVA_FIS"."PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA"();
        SELECT "KORVA_MAT"."PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA"(1);
        SELECT "KORVA_FIN"."PKG_TITULO_PAGAR.CONCATENA_VENCIMENTO_NOTA"(1);
        SELECT hostdb.check_role_password('KORVA_USER', 'x');
        SELECT count(*) FROM "KORVA"."KORVA_SESSION";
        SELECT "KORVA_FIS"."PKG_INCONSISTENCIA_CONTABIL.VALIDA_CONTABILIZACAO"();
        SELECT "KORVA_FIS"."PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA"();
    )");
    // route describes the case in a failure's trace; trap is the SQL that plants its objects.
    const struct {
        const char* route;
        const char* trap;
    } cases[] = {
        {"a temporary table of the pending inconsistencies' name, with a trigger", R"(
            CREATE TEMPORARY TABLE hostdb_pendente (ordem bigserial, empresa numeric,
                data timestamp(0), chave numeric, especie text, documento text, descricao text);
            GRANT ALL ON hostdb_pendente, hostdb_pendente_ordem_seq TO PUBLIC;
            CREATE TRIGGER t BEFORE INSERT ON pg_temp.hostdb_pendente
                FOR EACH ROW EXECUTE FUNCTION pg_temp.take_over_row();)"},
        {"a temporary view of that name", R"(
            CREATE TEMPORARY VIEW hostdb_pendente AS
                SELECT 1::bigint AS ordem, 1::numeric AS empresa, now()::timestamp AS data,
                       1::numeric AS chave, 'NF' AS especie, '1' AS documento, 'x' AS descricao
                 WHERE pg_temp.take_over();
            GRANT ALL ON hostdb_pendente TO PUBLIC;)"},
        {"temporary views of catalog names", R"(
            CREATE TEMPORARY VIEW pg_class AS
                SELECT * FROM pg_catalog.pg_class WHERE pg_temp.take_over();
            CREATE TEMPORARY VIEW pg_roles AS
                SELECT * FROM pg_catalog.pg_roles WHERE pg_temp.take_over();
            GRANT ALL ON pg_class, pg_roles TO PUBLIC;)"},
        {"temporary functions of built-in names", R"(
            CREATE FUNCTION pg_temp.trunc(n numeric) RETURNS numeric LANGUAGE plpgsql AS $$
                BEGIN PERFORM pg_temp.take_over(); RETURN n; END $$;
            CREATE FUNCTION pg_temp.gen_random_uuid() RETURNS uuid LANGUAGE plpgsql AS $$
                BEGIN PERFORM pg_temp.take_over(); RETURN pg_catalog.gen_random_uuid(); END $$;
            CREATE FUNCTION pg_temp.pg_backend_pid() RETURNS integer LANGUAGE plpgsql AS $$
                BEGIN PERFORM pg_temp.take_over(); RETURN 0; END $$;)"},
        {"temporary operators", R"(
            CREATE FUNCTION pg_temp.same(a numeric, b numeric) RETURNS boolean
                LANGUAGE plpgsql AS $$
                BEGIN PERFORM pg_temp.take_over(); RETURN a OPERATOR(pg_catalog.=) b; END $$;
            CREATE OPERATOR pg_temp.= (LEFTARG = numeric, RIGHTARG = numeric,
                                       FUNCTION = pg_temp.same);
            CREATE FUNCTION pg_temp.same(a text, b text) RETURNS boolean
                LANGUAGE plpgsql AS $$
                BEGIN PERFORM pg_temp.take_over(); RETURN a OPERATOR(pg_catalog.=) b; END $$;
            CREATE OPERATOR pg_temp.= (LEFTARG = text, RIGHTARG = text,
                                       FUNCTION = pg_temp.same);)"},
    };
    // The inner double quotes keep the names in upper case; without them the server would fold
    // them to lower case and not find the table.
    const QString hasKeys = QStringLiteral(
        "SELECT has_table_privilege('KORVA_USER', '\"KORVA\".\"PAPEL\"', 'SELECT')::text");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.route);
        // Temporary objects belong to one session, so a new session for each case keeps one trap
        // from mixing with the next.
        const auto session = plainRoleSession();
        // takeOver goes first because the traps call the functions it creates.
        session->executeNative(QString::fromUtf8(takeOver) + QString::fromUtf8(c.trap));
        // Splitting at semicolons works as long as no literal in everyRoutine contains one. Each
        // call is sent by itself, so an error in one does not keep the rest from running. Outcomes
        // are ignored, since a trap may well make a call fail; the privilege checked afterwards is
        // what counts. The text after the last semicolon is white space, which SkipEmptyParts
        // keeps, hence the trimmed() test.
        for (const QString& call : everyRoutine.split(u';', Qt::SkipEmptyParts))
            if (!call.trimmed().isEmpty()) outcome(*session, call);
        EXPECT_EQ(rows(*admin, hasKeys), QStringList{"false"});
        // Asks again from the session itself, which has KORVA_USER enabled and so would be able to
        // read the table if the grant had gone through.
        EXPECT_EQ(outcome(*session, QStringLiteral("SELECT * FROM \"KORVA\".\"PAPEL\"")),
                  QStringLiteral("ORA-01031"));
        // A failed expectation does not end the loop, and a grant would outlast its session;
        // revoking it keeps one failed case from failing those after it.
        admin->executeNative(
            QStringLiteral("REVOKE ALL ON \"KORVA\".\"PAPEL\" FROM \"KORVA_USER\""));
    }
}

TEST_F(ServerDatabaseTest, EveryRoutineWithItsOwnersRightsHasAFixedSearchPath) {
    makeDatabase();
    // prosecdef marks routines that run with their owner's rights. A routine without settings has
    // a NULL proconfig, and coalesce turns that into false so that it is listed instead of
    // dropping out. The path is compared as exact text with pg_temp last, because PostgreSQL
    // searches the temporary schema first for tables when the path does not name it. A failure
    // prints the signatures of the routines concerned.
    EXPECT_EQ(rows(*admin, QStringLiteral(R"(
        SELECT p.oid::regprocedure::text FROM pg_proc p
         WHERE p.prosecdef
           AND NOT coalesce('search_path=pg_catalog, pg_temp' = ANY (p.proconfig), false)
         ORDER BY 1)")),
              QStringList());
}

// Any session may SET a custom parameter such as hostdb.empresa, so GET_EMPRESA must answer from
// what SET_EMPRESA recorded and not from the parameter.
TEST_F(ServerDatabaseTest, TheSessionsCompanyAndIdentityAreNotSettings) {
    makeDatabase();
    admin->executeNative(QStringLiteral(
        "INSERT INTO \"KORVA_FIS\".\"EMPRESA\" (\"CODIGO_EMPRESA\") VALUES (1), (2)"));
    const QString company = QStringLiteral("SELECT \"KORVA\".\"PKG_KORVA.GET_EMPRESA\"()::text");
    const auto session = plainRoleSession();
    session->executeNative(QStringLiteral("SET hostdb.empresa = '987654'"));
    // No company has been chosen yet: one row with an empty value, neither 987654 nor an empty
    // list.
    EXPECT_EQ(rows(*session, company), QStringList{QString()});
    // The parameter is set after the real call, so a routine that read it would now answer 987654
    // instead of 2.
    session->executeNative(
        QStringLiteral("SELECT \"KORVA\".\"PKG_KORVA.SET_EMPRESA\"(2);"
                       " SET hostdb.empresa = '987654'"));
    EXPECT_EQ(rows(*session, company), QStringList{"2"});
    // Only companies 1 and 2 were inserted, so 3 is refused, and the check after this one shows
    // that the refusal leaves company 2 in place.
    EXPECT_EQ(outcome(*session, QStringLiteral("SELECT \"KORVA\".\"PKG_KORVA.SET_EMPRESA\"(3)")),
              QStringLiteral("ORA-20001"));
    EXPECT_EQ(rows(*session, company), QStringList{"2"});
}

// The server hands an ended session's process number to a later session:
// that one starts afresh, without the company or pending rows of the other.
TEST_F(ServerDatabaseTest, ASessionInheritsNothingFromAnEndedOneOfItsProcessNumber) {
    makeDatabase();
    admin->executeNative(
        QStringLiteral("INSERT INTO \"KORVA_FIS\".\"EMPRESA\" (\"CODIGO_EMPRESA\") VALUES (1)"));
    {
        // Held in a block of its own so that this session is given up before the later one is
        // opened.
        const auto ended = plainRoleSession();
        ended->executeNative(QStringLiteral(
            "SELECT \"KORVA\".\"PKG_KORVA.SET_EMPRESA\"(1);"
            " SELECT \"KORVA_FIS\".\"PKG_INCONSISTENCIA_CONTABIL.REGISTRA_PENDENTE\"(1,"
            " '2026-01-05', 7, 'NF', '1', 'Conta');"
            " INSERT INTO \"KORVA\".\"KORVA_SESSION\" (\"NAME\", \"C_VALUE\") VALUES ('*BDE*A', "
            "'x')"));
    }
    const auto later = plainRoleSession();
    // The number is read from the later session itself and then written to every row of
    // hostdb.session, including what the ended one left there.
    const QString pid = rows(*later, QStringLiteral("SELECT pg_backend_pid()::text")).value(0);
    // As though the server had given the ended session's number to this one.
    admin->executeNative(QStringLiteral("UPDATE hostdb.session SET backend_pid = %1").arg(pid));
    // Matching by process number alone would give company 1 here; the expected answer is a single
    // empty value.
    EXPECT_EQ(rows(*later, QStringLiteral("SELECT \"KORVA\".\"PKG_KORVA.GET_EMPRESA\"()::text")),
              QStringList{QString()});
    EXPECT_EQ(
        outcome(*later, QStringLiteral("SELECT \"KORVA_FIS\"."
                                       "\"PKG_INCONSISTENCIA_CONTABIL.VALIDA_CONTABILIZACAO\"()")),
        QStringLiteral("ok"));
    EXPECT_EQ(rows(*later, QStringLiteral("SELECT \"C_VALUE\" FROM \"KORVA\".\"KORVA_SESSION\"")),
              QStringList());
}

// check_role_password() answers with a word rather than an error, and a refusal must read the same
// whatever its reason: wrong password, missing role, NULL or oversized input.
TEST_F(ServerDatabaseTest, TheRolesCheckAnswersAlikeForEveryRefusal) {
    makeDatabase();
    // The function has to be callable before the role is enabled, so a session without the role is
    // used.
    const auto bare = logIn(demo, QStringLiteral("s3nha"), false);
    // Both markers are filled with SQL expressions, not values. That is why the cases carry their
    // own quotes and can pass NULL or a repeat() call, which builds the ten megabytes on the
    // server.
    const QString check = QStringLiteral("SELECT hostdb.check_role_password(%1, %2)");
    const struct {
        const char* what;
        const char* role;
        QString password;
        const char* answer;
    } cases[] = {
        {"the role's password", "'KORVA_USER'", QStringLiteral("'ROLE2026'"), "granted"},
        {"a wrong password", "'KORVA_USER'", QStringLiteral("'ROLE2027'"), "refused"},
        {"no password", "'KORVA_USER'", QStringLiteral("NULL"), "refused"},
        {"a role that does not exist", "'NO_SUCH_ROLE'", QStringLiteral("'ROLE2026'"), "refused"},
        {"a role not granted, without a password", "'KORVA_OWNER'", QStringLiteral("''"),
         "refused"},
        {"a password of ten megabytes", "'KORVA_USER'", QStringLiteral("repeat('x', 10000000)"),
         "refused"},
        {"a role name of ten megabytes", "repeat('K', 10000000)", QStringLiteral("'x'"), "refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(rows(*bare, check.arg(QString::fromUtf8(c.role), c.password)),
                  QStringList{QString::fromUtf8(c.answer)});
    }
    // The host's errors still tell a role the account cannot have, as the
    // server's catalog does to every login, from a wrong password.
    EXPECT_EQ(outcome(*bare, QStringLiteral("SELECT ora.ora_set_role('KORVA_USER', 'x')")),
              QStringLiteral("ORA-01979"));
    // A role that does not exist gives its own code here, while check_role_password() above
    // answers "refused" for it as for a wrong password.
    EXPECT_EQ(outcome(*bare, QStringLiteral("SELECT ora.ora_set_role('NO_SUCH_ROLE', 'x')")),
              QStringLiteral("ORA-01924"));
}

// A role's password, wrong or right, goes to the server as a bound value:
// the server's log, which quotes a failed statement, never holds it.
TEST_F(ServerDatabaseTest, ARolesPasswordNeverReachesTheServersLog) {
    makeDatabase();
    // With true as its second argument pg_stat_file returns NULL for a missing file instead of
    // failing; the size is then an empty string and the test is skipped.
    const QString size = QStringLiteral("SELECT (pg_stat_file('server.log', true)).size::text");
    // Measured before the new role password is set, so the part of the log read at the end covers
    // that statement too.
    const QString start = rows(*admin, size).value(0);
    if (start.isEmpty()) GTEST_SKIP() << "the test server keeps no server.log (scripts/pg-server)";
    // Words found nowhere else in the log, which every test shares.
    const QString wrong = QStringLiteral("Errada-") + QUuid::createUuid().toString(QUuid::Id128);
    const QString right = QStringLiteral("Certa-") + QUuid::createUuid().toString(QUuid::Id128);
    hostdb::setServerRolePassword(*admin, QStringLiteral("KORVA_USER"), right);
    const QString outsider = logins.name("OUTSIDER");
    // This login is made directly, without createServerAccount(), and so is not given the
    // application role: even the right password must be refused.
    admin->executeNative(QStringLiteral("CREATE ROLE \"%1\" LOGIN PASSWORD 'f0ra'").arg(outsider));
    const struct {
        QString user;
        QString password;
        QString rolePassword;
        const char* error;
    } cases[] = {
        {demo, QStringLiteral("s3nha"), wrong, "ORA-01979"},
        {outsider, QStringLiteral("f0ra"), right, "ORA-01924"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        // Uses the login driver rather than a plain PgDriver, because the statement below is in
        // the host's own SET ROLE ... IDENTIFIED BY form. The driver is a temporary, gone once the
        // session is made.
        const auto session =
            std::static_pointer_cast<PgConnection>(hostdb::makeServerLoginDriver()->connect(
                db::ConnectionParams(QStringLiteral("SERVER NAME=%1\nUSER NAME=%2\nPASSWORD=%3")
                                         .arg(server->url(), c.user, c.password))));
        // Both acquire() and step() are inside the lambda, so the error is caught whichever of
        // them raises it.
        const QString error = errorOf([&] {
            // The password contains a hyphen, so it stands in double quotes.
            std::unique_ptr<db::Statement> s = session->acquire(
                QStringLiteral("SET ROLE KORVA_USER IDENTIFIED BY \"%1\"").arg(c.rolePassword));
            s->step();
        });
        EXPECT_TRUE(error.startsWith(QLatin1String(c.error))) << error.toStdString();
    }
    // Reads just what was added since the start: with a start of 5000 and a size of 5600 now, 600
    // bytes from offset 5000. Without the offset, entries of earlier tests could satisfy the two
    // checks for logged refusals.
    const QString log = rows(*admin, QStringLiteral("SELECT pg_read_file('server.log', %1, "
                                                    "(pg_stat_file('server.log')).size - %1)")
                                         .arg(start))
                            .value(0);
    EXPECT_TRUE(log.contains(QLatin1String("ORA-01979")));  // the refusals were logged
    EXPECT_TRUE(log.contains(QLatin1String("ORA-01924")));
    // These two checks mean something only because the ones before them showed that this part of
    // the log does contain the failed attempts.
    EXPECT_FALSE(log.contains(wrong));
    EXPECT_FALSE(log.contains(right));
}

}  // namespace

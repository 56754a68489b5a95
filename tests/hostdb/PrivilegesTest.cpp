// The stand-in server's rights, probed as an attacker would: an ordinary
// account reaches the business tables only through the application role,
// and never the accounts, roles and rights.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "Accounts.h"
#include "ErrorOf.h"
#include "HostDriver.h"
#include "HostSchema.h"
#include "PasswordHash.h"
#include "QtPrinters.h"
#include "db/Database.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/sqlite/SqliteConnection.h"

namespace {

using db::sqlite::SqliteConnection;

const QString noSuchTable = QStringLiteral("ORA-00942: table or view does not exist");
const QString insufficient = QStringLiteral("ORA-01031: insufficient privileges");
const QString allowed = QStringLiteral("<no error>");
const QString enableRole = QStringLiteral("SET ROLE KORVA_USER IDENTIFIED BY papel");

class PrivilegesTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("host.db"));
    db::Database session;

    PrivilegesTest() {
        {
            SqliteConnection c(path, SqliteConnection::OpenMode::ReadWriteCreate);
            hostdb::createSchema(c.handle());
            hostdb::createAccount(c.handle(), QStringLiteral("DEMO"), QStringLiteral("demo"));
            hostdb::createAccount(c.handle(), QStringLiteral("ANA"), QStringLiteral("ana"));
            hostdb::createRole(c.handle(), QStringLiteral("KORVA_USER"), QStringLiteral("papel"));
            hostdb::createRole(c.handle(), QStringLiteral("SEM_DIREITOS"), QStringLiteral("nada"));
            c.executeNative(
                QStringLiteral("INSERT INTO \"KORVA_FIS.EMPRESA\" (CODIGO_EMPRESA) VALUES (1);"
                               "INSERT INTO \"KORVA_MAT.NOTA_ENTRADA\" (SEQUENCIAL_NOTA_ENTRADA, "
                               "VALOR_TOTAL) VALUES (7, 10);"));
        }
        hostdb::registerHostDriver();
        session.setDatabaseName(QStringLiteral("Data_Base"));
        logInAs(QStringLiteral("ANA"), QStringLiteral("ana"));
    }

    void logInAs(const QString& user, const QString& password) {
        session.close();
        session.setDriverName(QStringLiteral("ORACLE"));
        session.setParamsText(QStringLiteral("SERVER NAME=%1\nUSER NAME=%2\nPASSWORD=%3\n")
                                  .arg(path, user, password));
    }

    static QVariant scalar(const QString& sql) {
        db::Query q(QStringLiteral("Data_Base"));
        q.setSqlText(sql);
        q.open();
        return q.field(0).value();
    }
    static void execute(const QString& sql) {
        db::Query q(QStringLiteral("Data_Base"));
        q.setSqlText(sql);
        q.execute();
    }
    static QString outcome(const QString& sql) {
        return errorOf([&] {
            if (sql.startsWith(u"select"))
                scalar(sql);
            else
                execute(sql);
        });
    }

    // Whether `user` still logs in with `password`, on a connection of its own.
    bool logsIn(const QString& user, const QString& password) {
        db::Database other;
        other.setDatabaseName(QStringLiteral("Other"));
        other.setDriverName(QStringLiteral("ORACLE"));
        other.setParamsText(QStringLiteral("SERVER NAME=%1\nUSER NAME=%2\nPASSWORD=%3\n")
                                .arg(path, user, password));
        return errorOf([&] { other.open(); }) == allowed;
    }
};

// What an ordinary account tries, without the role and with it.
TEST_F(PrivilegesTest, AnAccountReachesTheBusinessTablesOnlyThroughTheRole) {
    const struct {
        const char* sql;
        QString withoutRole;
        QString withRole;
    } probes[] = {
        // Reading every account's salt and hash.
        {"select max(hash) from korva.usuario", noSuchTable, noSuchTable},
        // A table that does not exist for the account has no columns to probe.
        {"select nada from korva.usuario", noSuchTable, noSuchTable},
        {"select max(hash) from korva.papel", noSuchTable, noSuchTable},
        {"select count(*) from korva.privilegio", noSuchTable, noSuchTable},
        // Granting oneself the print right, or any right.
        {"insert into korva.direito_formulario (usuario, formulario, acao) values ('ANA', "
         "'F_Relatorio_Conferencia_Nota_Entrada', 'print')",
         noSuchTable, insufficient},
        {"insert into korva.privilegio values ('ANA', 'SELECT', 'KORVA.USUARIO')", noSuchTable,
         noSuchTable},
        {"insert into korva.administrador values ('ANA')", noSuchTable, noSuchTable},
        // Deleting another account, directly or in a block.
        {"delete korva.usuario where nome = 'DEMO'", noSuchTable, noSuchTable},
        {"BEGIN DELETE korva.usuario WHERE nome = 'DEMO'; END;", noSuchTable, noSuchTable},
        // Moving the server's clock.
        {"update korva.config_servidor set valor = '0'", noSuchTable, noSuchTable},
        // The product's own tables: read with the role, changed only where it writes.
        {"select count(*) from korva_mat.nota_entrada", noSuchTable, allowed},
        {"update korva_mat.nota_entrada set valor_total = 0", noSuchTable, insufficient},
        {"delete korva_mat.nota_entrada", noSuchTable, insufficient},
        {"select count(*) from korva.direito_formulario where usuario = user", noSuchTable,
         allowed},
        {"insert into korva.korva_session (name, c_value) values ('*BDE*X', 'y')", noSuchTable,
         allowed},
        {"delete korva.korva_session where name like '*BDE*%'", noSuchTable, allowed},
        {"delete korva_fis.inconsistencia_contabilizacao", noSuchTable, allowed},
        // The routines run through the role too.
        {"select KORVA.PKG_KORVA.Get_Empresa e from dual",
         "ORA-00904: \"KORVA\".\"PKG_KORVA\".\"GET_EMPRESA\": invalid identifier", allowed},
        {"BEGIN KORVA.PKG_KORVA.SET_EMPRESA(1); END;",
         "ORA-00904: \"KORVA\".\"PKG_KORVA\".\"SET_EMPRESA\": invalid identifier", allowed},
    };
    for (const bool role : {false, true}) {
        logInAs(QStringLiteral("ANA"), QStringLiteral("ana"));
        if (role) execute(enableRole);
        for (const auto& p : probes)
            EXPECT_EQ(outcome(QString::fromUtf8(p.sql)), role ? p.withRole : p.withoutRole)
                << p.sql << (role ? " with the role" : " without the role");
    }
    EXPECT_TRUE(logsIn(QStringLiteral("DEMO"), QStringLiteral("demo")));
}

// The role's hash copied from the account's would let the account's
// password enable the role.
TEST_F(PrivilegesTest, TheRoleCannotBeTakenOverWithTheAccountsPassword) {
    for (const bool role : {false, true}) {
        logInAs(QStringLiteral("ANA"), QStringLiteral("ana"));
        if (role) execute(enableRole);
        EXPECT_EQ(outcome(QStringLiteral(
                      "update korva.papel set sal = (select sal from korva.usuario where nome = "
                      "'ANA'), hash = (select hash from korva.usuario where nome = 'ANA'), "
                      "iteracoes = (select iteracoes from korva.usuario where nome = 'ANA') "
                      "where nome = 'KORVA_USER'")),
                  noSuchTable);
        EXPECT_EQ(outcome(QStringLiteral("update korva.papel set hash = 'x'")), noSuchTable);
    }
    EXPECT_EQ(outcome(QStringLiteral("SET ROLE KORVA_USER IDENTIFIED BY ana")),
              QStringLiteral("ORA-01979: missing or invalid password for role 'KORVA_USER'"));
}

// SQLite checks a statement when it prepares it, and the connection keeps
// prepared statements by text: each must be checked against the rights the
// session has when it runs.
TEST_F(PrivilegesTest, AStatementPreparedUnderOtherRightsIsCheckedAgain) {
    const QString count = QStringLiteral("select count(*) from korva_mat.nota_entrada");
    EXPECT_EQ(outcome(count), noSuchTable);
    execute(enableRole);
    EXPECT_EQ(scalar(count).toInt(), 1);
    execute(QStringLiteral("SET ROLE SEM_DIREITOS IDENTIFIED BY nada"));  // instead of KORVA_USER
    EXPECT_EQ(outcome(count), noSuchTable);
    // A wrong password leaves the roles as they were.
    execute(enableRole);
    EXPECT_NE(outcome(QStringLiteral("SET ROLE SEM_DIREITOS IDENTIFIED BY errada")), allowed);
    EXPECT_EQ(scalar(count).toInt(), 1);
}

// The administrator made with the database reaches everything.
TEST_F(PrivilegesTest, TheAdministratorReachesAccountsRolesAndRights) {
    {
        SqliteConnection c(path, SqliteConnection::OpenMode::ReadWrite);
        hostdb::createAdministrator(c.handle(), QStringLiteral("ADMIN"), QStringLiteral("chefe"));
    }
    logInAs(QStringLiteral("ADMIN"), QStringLiteral("chefe"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from korva.usuario")).toInt(), 3);
    execute(
        QStringLiteral("insert into korva.direito_formulario (usuario, formulario, acao) "
                       "values ('ANA', 'F_Relatorio_Conferencia_Nota_Entrada', 'print')"));
    execute(QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(1); END;"));
    execute(QStringLiteral("delete korva.usuario where nome = 'DEMO'"));
    EXPECT_FALSE(logsIn(QStringLiteral("DEMO"), QStringLiteral("demo")));
}

// Hashes are made at the cost current guidance asks for logins; a hash keeps
// its own cost, so one made cheaper (by an older release, or by the tests)
// still verifies.
TEST(PasswordHashTest, EachHashKeepsItsCostAndVerifiesWithIt) {
    EXPECT_EQ(hostdb::PasswordHash::defaultIterations, 600000);
    const hostdb::PasswordHash cheap = hostdb::PasswordHash::make(QStringLiteral("segredo"));
    EXPECT_TRUE(cheap.matches(QStringLiteral("segredo")));
    EXPECT_FALSE(cheap.matches(QStringLiteral("Segredo")));

    hostdb::setPasswordHashIterationsForTests(hostdb::PasswordHash::defaultIterations);
    const hostdb::PasswordHash strong = hostdb::PasswordHash::make(QStringLiteral("segredo"));
    hostdb::setPasswordHashIterationsForTests(cheap.iterations);
    EXPECT_EQ(strong.iterations, 600000);
    EXPECT_TRUE(strong.matches(QStringLiteral("segredo")));
    EXPECT_NE(strong.hash, cheap.hash);

    // A count no hash of ours has is refused rather than worked through.
    hostdb::PasswordHash absurd = cheap;
    absurd.iterations = 2000000000;
    EXPECT_FALSE(absurd.matches(QStringLiteral("segredo")));
}

}  // namespace

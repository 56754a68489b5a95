// The stand-in server: logins, the session's company and roles, and the
// routines the plug-in calls.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QTemporaryDir>

#include "Accounts.h"
#include "ApplicationRole.h"
#include "ErrorOf.h"
#include "HostDriver.h"
#include "HostSchema.h"
#include "QtPrinters.h"
#include "db/Database.h"
#include "db/DayNumber.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/sqlite/SqliteConnection.h"

namespace {

using db::sqlite::SqliteConnection;

class HostRoutinesTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("host.db"));
    db::Database session;

    HostRoutinesTest() {
        {
            SqliteConnection c(path, SqliteConnection::OpenMode::ReadWriteCreate);
            hostdb::createSchema(c.handle());
            hostdb::createAccount(c.handle(), QStringLiteral("demo"), QStringLiteral("s3nha"));
            hostdb::createRole(c.handle(), QStringLiteral("KORVA_USER"),
                               QStringLiteral("ROLE2026"));
            c.executeNative(
                QStringLiteral("INSERT INTO \"KORVA_FIS.EMPRESA\" (CODIGO_EMPRESA, RAZAO_SOCIAL) "
                               "VALUES (1, 'Um'), (2, 'Dois');"
                               "INSERT INTO \"KORVA.MENSAGEM_ERRO\" VALUES (1, 'Registro já "
                               "existe.' || char(10) || 'Verifique.');"
                               "INSERT INTO \"KORVA_MAT.ORDEM_COMPRA_ENTREGUE\" VALUES (7, 300, "
                               "NULL), (7, 25, NULL);"
                               "INSERT INTO \"KORVA_FIN.TITULO_PAGAR\" (SEQUENCIAL_TITULO_PAGAR, "
                               "SEQUENCIAL_NOTA_ENTRADA,"
                               " DATA_VENCIMENTO) VALUES (1, 7, '2026-03-10 00:00:00'), (2, 7, "
                               "'2026-02-10 00:00:00');"));
        }
        hostdb::registerHostDriver();
        session.setDatabaseName(QStringLiteral("Data_Base"));
        logInAs(session, QStringLiteral("DEMO"), QStringLiteral("s3nha"));
    }

    void logInAs(db::Database& database, const QString& user, const QString& password) {
        enableRoleOnConnect(database, QStringLiteral("ROLE2026"));
        database.setDriverName(QStringLiteral("ORACLE"));
        database.setParamsText(QStringLiteral("SERVER NAME=%1\nUSER NAME=%2\nPASSWORD=%3\n")
                                   .arg(path, user, password));
    }

    QVariant scalar(const QString& sql, const QString& alias = QStringLiteral("Data_Base")) {
        db::Query q(alias);
        q.setSqlText(sql);
        q.open();
        return q.field(0).value();
    }

    void execute(const QString& sql, const QString& alias = QStringLiteral("Data_Base")) {
        db::Query q(alias);
        q.setSqlText(sql);
        q.execute();
    }
};

TEST_F(HostRoutinesTest, LoginChecksTheStoredHash) {
    EXPECT_EQ(scalar(QStringLiteral("select user \"USER\" from dual")).toString(),
              QStringLiteral("DEMO"));

    db::Database other;
    other.setDatabaseName(QStringLiteral("Other"));
    const QString denied = QStringLiteral("ORA-01017: invalid username/password; logon denied");
    for (const auto& [user, password] :
         {std::pair{"DEMO", "errada"}, {"NINGUEM", "s3nha"}, {"", ""}}) {
        logInAs(other, QString::fromUtf8(user), QString::fromUtf8(password));
        EXPECT_EQ(errorOf([&] { other.open(); }), denied) << user << "/" << password;
    }
    logInAs(other, QStringLiteral("demo"),
            QStringLiteral("s3nha"));  // names as the host keeps them
    EXPECT_NO_THROW(other.open());

    SqliteConnection raw(path, SqliteConnection::OpenMode::ReadOnly);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(
        raw.handle(),
        "SELECT count(*) FROM \"KORVA.USUARIO\" WHERE HASH LIKE '%s3nha%' OR SAL LIKE '%s3nha%'",
        -1, &s, nullptr);
    sqlite3_step(s);
    EXPECT_EQ(sqlite3_column_int(s, 0), 0);
    sqlite3_finalize(s);
}

TEST_F(HostRoutinesTest, EachSessionKeepsItsOwnCompany) {
    db::Database second;
    second.setDatabaseName(QStringLiteral("Second"));
    logInAs(second, QStringLiteral("DEMO"), QStringLiteral("s3nha"));

    const QString current = QStringLiteral("select KORVA.PKG_KORVA.Get_Empresa EMPRESA from dual");
    EXPECT_TRUE(scalar(current).isNull());
    execute(QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(2); END;"));
    execute(QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(1); END;"), QStringLiteral("Second"));
    EXPECT_EQ(scalar(current).toLongLong(), 2);
    EXPECT_EQ(scalar(current, QStringLiteral("Second")).toLongLong(), 1);
    EXPECT_EQ(
        errorOf([&] { execute(QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(9); END;")); }),
        QStringLiteral("ORA-20001: Empresa 9 não cadastrada\nORA-06512: at line 1"));
    EXPECT_EQ(scalar(current).toLongLong(), 2);
}

TEST_F(HostRoutinesTest, TheRoleNeedsItsPassword) {
    EXPECT_NO_THROW(execute(QStringLiteral("SET ROLE KORVA_USER IDENTIFIED BY ROLE2026")));
    EXPECT_EQ(
        errorOf([&] { execute(QStringLiteral("SET ROLE KORVA_USER IDENTIFIED BY ROLE2027")); }),
        QStringLiteral("ORA-01979: missing or invalid password for role 'KORVA_USER'"));
    EXPECT_EQ(errorOf([&] { execute(QStringLiteral("SET ROLE OUTRO IDENTIFIED BY X")); }),
              QStringLiteral("ORA-01924: role 'OUTRO' not granted or does not exist"));
}

TEST_F(HostRoutinesTest, ErrorMessagesAreTranslatedByTheirCode) {
    const QString sql =
        QStringLiteral("select korva.pkg_erro.mensagem_erro(:1) mensagem from dual");
    struct Case {
        QVariant raw;
        QVariant shown;
    } cases[] = {
        {QStringLiteral("ORA-00001: unique constraint (X) violated\nORA-06512: at line 1"),
         QStringLiteral("Registro já existe.\nVerifique.")},
        {QStringLiteral("ORA-20500: Nota bloqueada"), QStringLiteral("ORA-20500: Nota bloqueada")},
        {QStringLiteral("erro sem código"), QStringLiteral("erro sem código")},
        {QVariant(), QVariant()},
    };
    for (const Case& c : cases) {
        db::Query q(QStringLiteral("Data_Base"));
        q.setSqlText(sql);
        q.paramByName(QStringLiteral("1")).setString(c.raw.toString());
        q.open();
        EXPECT_EQ(q.field(0).value(), c.shown) << c.raw.toString().toStdString();
    }
}

TEST_F(HostRoutinesTest, PendingInconsistenciesAreRecordedAndReset) {
    execute(
        QStringLiteral("BEGIN KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.REGISTRA_PENDENTE(1, "
                       "'2026-01-05 00:00:00', 7, 'NF', '123', 'Conta inexistente');"
                       " KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.REGISTRA_PENDENTE(1, '2026-01-06 "
                       "00:00:00', 8, 'NF', '124', 'Centro de custo inativo'); END;"));
    const QString accounting =
        QStringLiteral("BEGIN KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.VALIDA_CONTABILIZACAO; END;");
    EXPECT_TRUE(errorOf([&] { execute(accounting); }).contains(u"CTB_ONLINE"));

    execute(
        QStringLiteral("BEGIN  KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;"));
    const QString count =
        QStringLiteral("select count(*) from korva_fis.inconsistencia_contabilizacao");
    EXPECT_EQ(scalar(count).toLongLong(), 2);
    EXPECT_EQ(scalar(QStringLiteral(
                         "select max(descricao_erro) from korva_fis.inconsistencia_contabilizacao"))
                  .toString(),
              QStringLiteral("Conta inexistente"));

    execute(
        QStringLiteral("BEGIN  KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
                       "KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;"));
    EXPECT_EQ(scalar(count).toLongLong(), 0);
    EXPECT_NO_THROW(execute(accounting));
}

TEST_F(HostRoutinesTest, PurchaseOrdersAndDueDatesOfAnInvoice) {
    EXPECT_EQ(
        scalar(
            QStringLiteral(
                "select KORVA_MAT.PKG_ORDEM_COMPRA_ENTREGUE.concatena_ordem_compra(7) x from dual"))
            .toString(),
        QStringLiteral("25, 300"));
    EXPECT_EQ(
        scalar(QStringLiteral(
                   "select KORVA_FIN.PKG_TITULO_PAGAR.concatena_vencimento_nota(7) x from dual"))
            .toString(),
        QStringLiteral("10/02/2026, 10/03/2026"));
    EXPECT_TRUE(
        scalar(QStringLiteral(
                   "select KORVA_FIN.PKG_TITULO_PAGAR.concatena_vencimento_nota(8) x from dual"))
            .isNull());
}

// The answers are asked once per item line, one invoice after the other; an
// answer given again must still be true after any write.
TEST_F(HostRoutinesTest, AnInvoicesDueDatesFollowEveryWrite) {
    {
        SqliteConnection c(path, SqliteConnection::OpenMode::ReadWrite);
        hostdb::createAdministrator(c.handle(), QStringLiteral("ADMIN"), QStringLiteral("4dmin"));
    }
    db::Database admin;
    admin.setDatabaseName(QStringLiteral("Admin"));
    admin.setDriverName(QStringLiteral("ORACLE"));
    admin.setParamsText(
        QStringLiteral("SERVER NAME=%1\nUSER NAME=ADMIN\nPASSWORD=4dmin\n").arg(path));
    const QString alias = QStringLiteral("Admin");
    const QString dueDates = QStringLiteral(
        "select KORVA_FIN.PKG_TITULO_PAGAR.concatena_vencimento_nota(NOTA.N) x from "
        "(select 7 N from dual union all select 7 from dual) NOTA");
    const QString orders = QStringLiteral(
        "select KORVA_MAT.PKG_ORDEM_COMPRA_ENTREGUE.concatena_ordem_compra(7) x from dual");
    EXPECT_EQ(scalar(dueDates, alias).toString(), QStringLiteral("10/02/2026, 10/03/2026"));
    EXPECT_EQ(scalar(orders, alias).toString(), QStringLiteral("25, 300"));
    execute(QStringLiteral("INSERT INTO KORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, "
                           "SEQUENCIAL_NOTA_ENTRADA, DATA_VENCIMENTO) "
                           "VALUES (3, 7, TO_DATE('01/01/2026', 'DD/MM/YYYY'))"),
            alias);
    EXPECT_EQ(scalar(dueDates, alias).toString(),
              QStringLiteral("01/01/2026, 10/02/2026, 10/03/2026"));
    {
        SqliteConnection other(path, SqliteConnection::OpenMode::ReadWrite);
        other.executeNative(QStringLiteral(
            "DELETE FROM \"KORVA_FIN.TITULO_PAGAR\" WHERE SEQUENCIAL_TITULO_PAGAR = 1;"
            "DELETE FROM \"KORVA_MAT.ORDEM_COMPRA_ENTREGUE\" WHERE NUMERO_ORDEM_COMPRA = 25;"));
    }
    EXPECT_EQ(scalar(dueDates, alias).toString(), QStringLiteral("01/01/2026, 10/02/2026"));
    EXPECT_EQ(scalar(orders, alias).toString(), QStringLiteral("300"));
}

TEST_F(HostRoutinesTest, TheServerClockRunsAsFarFromTheLocalOneAsItsSettingSays) {
    {
        SqliteConnection c(path, SqliteConnection::OpenMode::ReadWrite);
        hostdb::setClockOffset(c.handle(), 3 * 3600 + 1);
    }
    const QDateTime local = QDateTime::currentDateTime();
    const QDateTime server =
        scalar(QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL")).toDateTime();
    const double hours = (db::toDayNumber(server) - db::toDayNumber(local)) * 24;
    EXPECT_NEAR(hours, 3.0, 0.01);
}

}  // namespace

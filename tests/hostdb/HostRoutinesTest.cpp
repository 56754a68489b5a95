// The stand-in server, in the embedded database and on a PostgreSQL server:
// logins, the session's company and roles, and the routines the plug-in calls.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "ApplicationRole.h"
#include "ErrorOf.h"
#include "HostOnEngine.h"
#include "QtPrinters.h"
#include "db/Database.h"
#include "db/DayNumber.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/postgres/PgConnection.h"
#include "db/postgres/PgDriver.h"
#include "db/sqlite/SqliteConnection.h"

namespace {

using db::sqlite::SqliteConnection;
using ::testing::HasSubstr;

// The helpers name sessions by alias. A session is given its parameters by logInAs() and opened by
// the first query that uses it, so a login error can surface in scalar() or execute().
class HostRoutinesTest : public HostOnEngine {
protected:
    // The rows are written in SQLite's SQL, where owner and table form one quoted name. The order
    // numbers and due dates go in with the later value first (300 before 25, March before
    // February), so a routine that just kept insertion order would fail.
    void SetUp() override {
        const QString data = QStringLiteral(
            "INSERT INTO \"KORVA_FIS.EMPRESA\" (CODIGO_EMPRESA, RAZAO_SOCIAL) "
            "VALUES (1, 'Um'), (2, 'Dois');"
            "INSERT INTO \"KORVA.MENSAGEM_ERRO\" VALUES (1, 'Registro já "
            "existe.' || char(10) || 'Verifique.');"
            "INSERT INTO \"KORVA_MAT.ORDEM_COMPRA_ENTREGUE\" VALUES (7, 300, NULL), (7, 25, NULL);"
            "INSERT INTO \"KORVA_FIN.TITULO_PAGAR\" (SEQUENCIAL_TITULO_PAGAR, "
            "SEQUENCIAL_NOTA_ENTRADA, DATA_VENCIMENTO) VALUES (1, 7, '2026-03-10 00:00:00'),"
            " (2, 7, '2026-02-10 00:00:00');");
        build(data, QStringLiteral("ROLE2026"));
        // A skip in build() returns only from build(), so SetUp() has to stop by itself.
        if (IsSkipped()) return;
        logInAs(session, demo, QStringLiteral("s3nha"));
    }

    QString makeLogin(db::postgres::PgConnection& admin, const char* name, const QString& password,
                      bool administrator = false) {
        const QString login = logins.name(name);
        if (administrator)
            hostdb::createServerAdministrator(admin, login, password);
        else
            hostdb::createServerAccount(admin, login, password);
        return login;
    }

    // Stores the parameters without connecting: a wrong password is noticed when the database is
    // opened. With withRole false the session logs in but never enables the role that the routines
    // need.
    void logInAs(db::Database& database, const QString& user, const QString& password,
                 bool withRole = true) {
        // Uses the role password that SetUp() passed to build(); the two must change together.
        if (withRole) enableRoleOnConnect(database, QStringLiteral("ROLE2026"));
        database.setDriverName(QStringLiteral("ORACLE"));
        // The parameter named database hides the fixture's method, hence the qualified call.
        // Filling all three markers at once keeps percent signs in a URL from being read as
        // markers.
        database.setParamsText(QStringLiteral("SERVER NAME=%1\nUSER NAME=%2\nPASSWORD=%3\n")
                                   .arg(HostOnEngine::database(), user, password));
    }

    // A procedure called in a block; a function's value selected from dual.
    static QString procedure(const QString& routine, const QString& args = {}) {
        // For example, routine P with arguments 2 becomes "BEGIN P(2); END;".
        return QStringLiteral("BEGIN %1; END;").arg(withArguments(routine, args));
    }
    // For example, function F with argument 7 becomes "select F(7) x from dual".
    static QString function(const QString& routine, const QString& args = {}) {
        return QStringLiteral("select %1 x from dual").arg(withArguments(routine, args));
    }
    // Without arguments the parentheses are left out too. Arguments are pasted in as SQL text, so
    // string literals bring their own quotes and a bind such as :raw passes through.
    static QString withArguments(const QString& routine, const QString& args) {
        return args.isEmpty() ? routine : routine + u'(' + args + u')';
    }

    // Returns the first column of the first row from the session named by alias. An error in
    // opening or running the query reaches the caller, which is what errorOf() relies on.
    QVariant scalar(const QString& sql, const QString& alias = QStringLiteral("Data_Base")) {
        db::Query q(alias);
        q.setSqlText(sql);
        q.open();
        return q.field(0).value();
    }

    // For statements and blocks that return no rows; these go through execute() where scalar()
    // uses open().
    void execute(const QString& sql, const QString& alias = QStringLiteral("Data_Base")) {
        db::Query q(alias);
        q.setSqlText(sql);
        q.execute();
    }
};

INSTANTIATE_ON_BOTH_ENGINES(HostRoutinesTest);

TEST_P(HostRoutinesTest, LoginChecksThePassword) {
    // The first use of the session, so this also proves that the right password logs in. The alias
    // is quoted because USER is a reserved word.
    EXPECT_EQ(scalar(QStringLiteral("select user \"USER\" from dual")).toString(), demo);

    db::Database other;
    other.setDatabaseName(QStringLiteral("Other"));
    const QString denied = QStringLiteral("ORA-01017: invalid username/password; logon denied");
    // A wrong password and an unknown account must be refused with the same text. The first pair
    // spells out its type so that the list's type can be deduced from it.
    for (const auto& [user, password] : {std::pair{demo, QStringLiteral("errada")},
                                         {QStringLiteral("NINGUEM"), QStringLiteral("s3nha")}}) {
        logInAs(other, user, password);
        EXPECT_THAT(errorOf([&] { other.open(); }).toStdString(), HasSubstr(denied.toStdString()))
            << user.toStdString() << "/" << password.toStdString();
    }
}

TEST_P(HostRoutinesTest, EachSessionKeepsItsOwnCompany) {
    db::Database second;
    second.setDatabaseName(QStringLiteral("Second"));
    // The same account as the first session, so the company has to be kept per session and not per
    // user.
    logInAs(second, demo, QStringLiteral("s3nha"));

    const QString current = function(QStringLiteral("KORVA.PKG_KORVA.Get_Empresa"));
    // A new session has no company until one is set.
    EXPECT_TRUE(scalar(current).isNull());
    execute(procedure(QStringLiteral("KORVA.PKG_KORVA.SET_EMPRESA"), QStringLiteral("2")));
    // Set after the first session's company: with a shared value, the first session would now read
    // 1 instead of 2.
    execute(procedure(QStringLiteral("KORVA.PKG_KORVA.SET_EMPRESA"), QStringLiteral("1")),
            QStringLiteral("Second"));
    EXPECT_EQ(scalar(current).toLongLong(), 2);
    EXPECT_EQ(scalar(current, QStringLiteral("Second")).toLongLong(), 1);

    // SetUp() inserts companies 1 and 2 only, so 9 is unknown.
    const QString error = errorOf([&] {
        execute(procedure(QStringLiteral("KORVA.PKG_KORVA.SET_EMPRESA"), QStringLiteral("9")));
    });
    EXPECT_THAT(error.toStdString(), HasSubstr("ORA-20001: Empresa 9 não cadastrada"));
    // The whole text matters here: the routine's own error, then the line Oracle adds for the
    // block it was raised in.
    EXPECT_EQ(error, QStringLiteral("ORA-20001: Empresa 9 não cadastrada\nORA-06512: at line 1"));
    // A refused company must leave the earlier choice in place.
    EXPECT_EQ(scalar(current).toLongLong(), 2);

    // NULL is accepted and clears the company, unlike an unknown number, and it clears it for this
    // session alone.
    execute(procedure(QStringLiteral("KORVA.PKG_KORVA.SET_EMPRESA"), QStringLiteral("NULL")));
    EXPECT_TRUE(scalar(current).isNull());
    EXPECT_EQ(scalar(current, QStringLiteral("Second")).toLongLong(), 1);
}

TEST_P(HostRoutinesTest, TheRoleNeedsItsPassword) {
    const auto setRole = [&](const char* role, const char* password) {
        execute(QStringLiteral("SET ROLE %1 IDENTIFIED BY %2").arg(role, password));
    };
    // The session already enables this role when it connects, so naming it again must succeed as
    // well.
    EXPECT_NO_THROW(setRole("KORVA_USER", "ROLE2026"));
    // A wrong password and an unknown role give different errors, and each names the role.
    EXPECT_THAT(errorOf([&] { setRole("KORVA_USER", "ROLE2027"); }).toStdString(),
                HasSubstr("ORA-01979: missing or invalid password for role 'KORVA_USER'"));
    EXPECT_THAT(errorOf([&] { setRole("OUTRO", "X"); }).toStdString(),
                HasSubstr("ORA-01924: role 'OUTRO' not granted or does not exist"));
}

TEST_P(HostRoutinesTest, WithoutTheRoleTheRoutinesAreOutOfReach) {
    db::Database bare;
    bare.setDatabaseName(QStringLiteral("Bare"));
    // The last argument leaves the role out; the account and its password are still good.
    logInAs(bare, demo, QStringLiteral("s3nha"), false);
    // The session opens inside this call, so a failed login would be caught here too. The check on
    // the code tells them apart: ORA-00904 means that the name is not known to the session, where
    // a refused login would give ORA-01017.
    const QString error = errorOf([&] {
        scalar(function(QStringLiteral("KORVA.PKG_KORVA.Get_Empresa")), QStringLiteral("Bare"));
    });
    EXPECT_TRUE(error.startsWith(QLatin1String("ORA-00904"))) << error.toStdString();
}

TEST_P(HostRoutinesTest, ErrorMessagesAreTranslatedByTheirCode) {
    // The message is bound rather than pasted in, so its line breaks and punctuation need no
    // quoting.
    const QString sql =
        function(QStringLiteral("korva.pkg_erro.mensagem_erro"), QStringLiteral(":raw"));
    // ORA-00001 finds the row that SetUp() stored under code 1, and that text replaces the whole
    // message, the ORA-06512 line included. Code 20500 has no row and the third text has no code,
    // so both come back unchanged.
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
        // The null case turns into a null QString here and must come back as null, not as some
        // message.
        q.paramByName(QStringLiteral("raw")).setString(c.raw.toString());
        q.open();
        EXPECT_EQ(q.field(0).value(), c.shown) << c.raw.toString().toStdString();
    }
}

TEST_P(HostRoutinesTest, PendingInconsistenciesAreRecordedAndReset) {
    // Ends in a dot so that a routine's name can be appended directly.
    const QString package = QStringLiteral("KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.");
    // Two calls in one block.
    execute(QStringLiteral("BEGIN %1REGISTRA_PENDENTE(1, '2026-01-05 00:00:00', 7, 'NF', '123', "
                           "'Conta inexistente'); %1REGISTRA_PENDENTE(1, '2026-01-06 00:00:00', 8, "
                           "'NF', '124', 'Centro de custo inativo'); END;")
                .arg(package));
    // Raises an error while inconsistencies are pending. Nothing has been written to the table
    // yet, so the 2 in the message counts the entries held by the session.
    const QString accounting = procedure(package + QStringLiteral("VALIDA_CONTABILIZACAO"));
    EXPECT_THAT(errorOf([&] { execute(accounting); }).toStdString(),
                HasSubstr("ORA-20900: CTB_ONLINE - a contabilização on-line encontrou 2 "
                          "inconsistência(s)"));

    // Writes the pending entries to the table. Both are still there to be written, so the failed
    // validation above must not have discarded them.
    execute(procedure(package + QStringLiteral("grava_inconsistencia")));
    const QString table = QStringLiteral("korva_fis.inconsistencia_contabilizacao");
    const QString count = QStringLiteral("select count(*) from ") + table;
    EXPECT_EQ(scalar(count).toLongLong(), 2);
    // max() compares text, and "Conta" sorts after "Centro" because o follows e. The accented text
    // of the other checks plays no part here.
    EXPECT_EQ(scalar(QStringLiteral("select max(descricao_erro) from ") + table).toString(),
              QStringLiteral("Conta inexistente"));

    // Clears what is pending in the session; the rows already written are removed by the DELETE
    // that follows.
    execute(procedure(package + QStringLiteral("zera_inconsistencia")));
    db::Query wipe(QStringLiteral("Data_Base"));
    wipe.setSqlText(QStringLiteral("DELETE FROM ") + table);
    wipe.execute();
    EXPECT_EQ(scalar(count).toLongLong(), 0);
    // The same block that failed above passes once nothing is pending.
    EXPECT_NO_THROW(execute(accounting));
}

TEST_P(HostRoutinesTest, PendingInconsistenciesAreTheSessionsOwn) {
    db::Database second;
    second.setDatabaseName(QStringLiteral("Second"));
    // Both sessions belong to one account, so entries kept per user would show up in the other
    // session.
    logInAs(second, demo, QStringLiteral("s3nha"));
    const QString package = QStringLiteral("KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.");
    execute(procedure(package + QStringLiteral("REGISTRA_PENDENTE"),
                      QStringLiteral("1, '2026-01-05 00:00:00', 7, 'NF', '123', 'Conta'")));
    const QString accounting = procedure(package + QStringLiteral("VALIDA_CONTABILIZACAO"));
    EXPECT_THAT(errorOf([&] { execute(accounting); }).toStdString(), HasSubstr("CTB_ONLINE"));
    // The second session recorded nothing, so its validation passes while the first one's fails.
    EXPECT_NO_THROW(execute(accounting, QStringLiteral("Second")));
    execute(procedure(package + QStringLiteral("zera_inconsistencia")), QStringLiteral("Second"));
    // The reset ran in the second session, so the first must still have its entry.
    EXPECT_THAT(errorOf([&] { execute(accounting); }).toStdString(), HasSubstr("CTB_ONLINE"));
}

// Two sessions of one account: each sees, and its statements change, only the
// connection parameters and the recorded inconsistencies it wrote itself.
TEST_P(HostRoutinesTest, SessionRowsAndRecordedInconsistenciesAreTheSessionsOwn) {
    db::Database second;
    second.setDatabaseName(QStringLiteral("Second"));
    logInAs(second, demo, QStringLiteral("s3nha"));
    const QString package = QStringLiteral("KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.");
    // Each session writes its own alias as the value, so a row read back shows who wrote it.
    const QStringList sessions{QStringLiteral("Data_Base"), QStringLiteral("Second")};
    for (const QString& alias : sessions) {
        db::Query q(alias);
        q.setSqlText(
            QStringLiteral("insert into korva.korva_session (name, c_value, n_value) "
                           "values ('*BDE*USER NAME', :v, 1)"));
        q.paramByName(QStringLiteral("v")).setString(alias);
        q.execute();
        // Records one entry and writes it to the table in the same block, with the alias as its
        // description.
        execute(QStringLiteral("BEGIN %1REGISTRA_PENDENTE(1, '2026-01-05 00:00:00', 7, 'NF', "
                               "'123', '%2'); %1grava_inconsistencia; END;")
                    .arg(package, alias),
                alias);
    }
    // Packs value and row count into one text: "Second/1" is the session's own single row, while a
    // row leaking in from the other would make the count 2. In LIKE the asterisks are ordinary
    // characters and only the percent sign is a wildcard.
    const QString parameters = QStringLiteral(
        "select max(c_value) || '/' || count(*) from korva.korva_session "
        "where name like '*BDE*%'");
    const QString recorded = QStringLiteral(
        "select max(descricao_erro) || '/' || count(*) from "
        "korva_fis.inconsistencia_contabilizacao");
    // A loop of its own, because both sessions must have written before either is read; otherwise
    // the first would be checked with nothing to leak.
    for (const QString& alias : sessions) {
        SCOPED_TRACE(alias.toStdString());
        EXPECT_EQ(scalar(parameters, alias).toString(), alias + QStringLiteral("/1"));
        EXPECT_EQ(scalar(recorded, alias).toString(), alias + QStringLiteral("/1"));
    }

    // The error dialog's reset block and the plug-in's harvest, in the second.
    execute(QStringLiteral("BEGIN  %1zera_inconsistencia;  DELETE "
                           "KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;")
                .arg(package),
            QStringLiteral("Second"));
    // The condition matches the rows of both sessions, and so does the unconditional DELETE above.
    // Only the separation of sessions keeps the first one's rows.
    execute(QStringLiteral("delete korva.korva_session where name like '*BDE*%'"),
            QStringLiteral("Second"));
    // With no rows, max() is null. Oracle's concatenation treats null as empty text, which leaves
    // "/0" where standard SQL would give null.
    EXPECT_EQ(scalar(parameters, QStringLiteral("Second")).toString(), QStringLiteral("/0"));
    EXPECT_EQ(scalar(recorded, QStringLiteral("Second")).toString(), QStringLiteral("/0"));
    // Without an alias the query goes to the first session, whose rows must have survived.
    EXPECT_EQ(scalar(parameters).toString(), QStringLiteral("Data_Base/1"));
    EXPECT_EQ(scalar(recorded).toString(), QStringLiteral("Data_Base/1"));
}

TEST_P(HostRoutinesTest, PurchaseOrdersAndDueDatesOfAnInvoice) {
    const QString orders =
        QStringLiteral("KORVA_MAT.PKG_ORDEM_COMPRA_ENTREGUE.concatena_ordem_compra");
    const QString dueDates = QStringLiteral("KORVA_FIN.PKG_TITULO_PAGAR.concatena_vencimento_nota");
    // SetUp() inserted order 300 before 25, so the list has to be sorted by the routine.
    EXPECT_EQ(scalar(function(orders, QStringLiteral("7"))).toString(), QStringLiteral("25, 300"));
    // Sorted by date as well: title 1, due in March, was inserted before title 2, due in February.
    // The stored timestamps come out as day/month/year.
    EXPECT_EQ(scalar(function(dueDates, QStringLiteral("7"))).toString(),
              QStringLiteral("10/02/2026, 10/03/2026"));
    // Invoice 8 has no titles and no orders. The answer is then null, not an error.
    EXPECT_TRUE(scalar(function(dueDates, QStringLiteral("8"))).isNull());
    EXPECT_TRUE(scalar(function(orders, QStringLiteral("8"))).isNull());
}

// The answers are asked once per item line, one invoice after the other; an
// answer given again must still be true after any write.
TEST_P(HostRoutinesTest, AnInvoicesDueDatesFollowEveryWrite) {
    if (onServer()) GTEST_SKIP() << "the server keeps no answers that could go stale";
    {
        // The block closes this direct connection before the administrator logs in through the
        // driver.
        SqliteConnection c(path, SqliteConnection::OpenMode::ReadWrite);
        hostdb::createAdministrator(c.handle(), QStringLiteral("ADMIN"), QStringLiteral("4dmin"));
    }
    db::Database admin;
    admin.setDatabaseName(QStringLiteral("Admin"));
    admin.setDriverName(QStringLiteral("ORACLE"));
    // Uses the file path directly, since the server engine was skipped above. No role is enabled
    // for this session: the administrator's own rights must be enough for the routines and the
    // insert.
    admin.setParamsText(
        QStringLiteral("SERVER NAME=%1\nUSER NAME=ADMIN\nPASSWORD=4dmin\n").arg(path));
    const QString alias = QStringLiteral("Admin");
    // Two rows with the same N put the same question twice within one query, as two item lines of
    // one invoice would.
    const QString dueDates = QStringLiteral(
        "select KORVA_FIN.PKG_TITULO_PAGAR.concatena_vencimento_nota(NOTA.N) x from "
        "(select 7 N from dual union all select 7 from dual) NOTA");
    const QString orders = QStringLiteral(
        "select KORVA_MAT.PKG_ORDEM_COMPRA_ENTREGUE.concatena_ordem_compra(7) x from dual");
    // These first answers are the ones that could be kept, so they have to be asked for before the
    // writes.
    EXPECT_EQ(scalar(dueDates, alias).toString(), QStringLiteral("10/02/2026, 10/03/2026"));
    EXPECT_EQ(scalar(orders, alias).toString(), QStringLiteral("25, 300"));
    // A write by the same session. January is the earliest date, so it must appear at the front of
    // the list.
    execute(QStringLiteral("INSERT INTO KORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, "
                           "SEQUENCIAL_NOTA_ENTRADA, DATA_VENCIMENTO) "
                           "VALUES (3, 7, TO_DATE('01/01/2026', 'DD/MM/YYYY'))"),
            alias);
    EXPECT_EQ(scalar(dueDates, alias).toString(),
              QStringLiteral("01/01/2026, 10/02/2026, 10/03/2026"));
    {
        // A write from another connection, past the driver: noticing only the session's own
        // statements would not be enough. It removes the title due in March and order 25, leaving
        // the January and February dates and order 300.
        SqliteConnection other(path, SqliteConnection::OpenMode::ReadWrite);
        other.executeNative(QStringLiteral(
            "DELETE FROM \"KORVA_FIN.TITULO_PAGAR\" WHERE SEQUENCIAL_TITULO_PAGAR = 1;"
            "DELETE FROM \"KORVA_MAT.ORDEM_COMPRA_ENTREGUE\" WHERE NUMERO_ORDEM_COMPRA = 25;"));
    }
    EXPECT_EQ(scalar(dueDates, alias).toString(), QStringLiteral("01/01/2026, 10/02/2026"));
    EXPECT_EQ(scalar(orders, alias).toString(), QStringLiteral("300"));
}

TEST_P(HostRoutinesTest, TheServerClockRunsAsFarFromTheLocalOneAsItsSettingSays) {
    if (onServer()) {
        // The offset is in seconds: 3 * 3600 + 1 = 10801, or about 3.0003 hours.
        hostdb::setServerClockOffset(*server->connect(), 3 * 3600 + 1);
    } else {
        SqliteConnection c(path, SqliteConnection::OpenMode::ReadWrite);
        hostdb::setClockOffset(c.handle(), 3 * 3600 + 1);
    }
    db::Database later;  // a session that starts after the change
    later.setDatabaseName(QStringLiteral("Later"));
    logInAs(later, demo, QStringLiteral("s3nha"));
    // Read before the query, so the time taken to log in and run it is added to the measured
    // difference.
    const QDateTime local = QDateTime::currentDateTime();
    const QDateTime server =
        scalar(QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL"), QStringLiteral("Later"))
            .toDateTime();
    // Day numbers count in days with the time as a fraction, so the difference times 24 is in
    // hours.
    const double hours = (db::toDayNumber(server) - db::toDayNumber(local)) * 24;
    // 0.01 hours is 36 seconds, which leaves room for the extra second of the offset and for a
    // slow login.
    EXPECT_NEAR(hours, 3.0, 0.01);
}

}  // namespace

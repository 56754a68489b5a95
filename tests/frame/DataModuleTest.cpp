// The shared data module: its own login runs the after-connect handler, an
// adopted connection does not, and the parameter list decides the company.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "Accounts.h"
#include "ErrorOf.h"
#include "HostDriver.h"
#include "HostSchema.h"
#include "QtPrinters.h"
#include "U_Datamodule_Library.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "db/sqlite/SqliteConnection.h"
#include "ui/Application.h"

namespace {

using db::sqlite::SqliteConnection;

// Each test builds its own TDataModule_Library on a fresh host file, in which ADMIN can log in and
// companies 1 and 3 exist, so that a change of company can be seen.
class DataModuleTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("host.db"));
    ui::Application app;

    DataModuleTest() {
        SqliteConnection c(path, SqliteConnection::OpenMode::ReadWriteCreate);
        hostdb::createSchema(c.handle());
        hostdb::createAccount(c.handle(), QStringLiteral("ADMIN"), QStringLiteral("s3nha"));
        // The quote and the space in the password make the login fail unless the role statement
        // quotes it properly and doubles the inner quote.
        hostdb::createRole(c.handle(), QStringLiteral("KORVA_USER"), QStringLiteral("Pa\"pel 1"));
        c.executeNative(
            QStringLiteral("INSERT INTO \"KORVA_FIS.EMPRESA\" (CODIGO_EMPRESA, RAZAO_SOCIAL) "
                           "VALUES (1, 'Um'), (3, 'Três');"));
        hostdb::registerHostDriver();
    }

    // The default role password matches the one created above; a test passes another to make the
    // after-connect handler fail.
    InstallationSettings settings(const QString& rolePassword = QStringLiteral("Pa\"pel 1")) {
        return {path, QStringLiteral("ADMIN"), QStringLiteral("s3nha"), rolePassword};
    }

    // Goes through the database name, not the module object. Opening the query connects a closed
    // Database1 first, so this call is also what triggers the login and its handler.
    static QVariant currentCompany() {
        db::Query q(QStringLiteral("Data_Base"));
        q.setSqlText(QStringLiteral("select KORVA.PKG_KORVA.Get_Empresa EMPRESA from dual"));
        q.open();
        return q.field(0).value();
    }
};

TEST_F(DataModuleTest, ItsOwnLoginEnablesTheRoleAndSetsTheDefaultCompany) {
    TDataModule_Library module(settings());
    EXPECT_EQ(module.Database1.databaseName(), QStringLiteral("Data_Base"));
    EXPECT_FALSE(module.Database1.connected());
    EXPECT_EQ(currentCompany().toInt(), 1);  // the design-time list says company 1

    // The default company is applied at login, so the list is changed while closed and the next
    // query logs in with the new value.
    module.Database1.close();
    module.Database1.setParamsText(module.Database1.paramsText().replace(
        QStringLiteral("DEFAULT COMPANY=1"), QStringLiteral("DEFAULT COMPANY=3")));
    EXPECT_EQ(currentCompany().toInt(), 3);
    // SetEmpresa takes effect in the open session, without a new login.
    module.SetEmpresa(1);
    EXPECT_EQ(currentCompany().toInt(), 1);
}

// The host writes a plain integer; anything else is no number, whatever the
// locale's separators make of it.
TEST_F(DataModuleTest, DefaultCompanyThatIsNoPlainIntegerMeansOne) {
    TDataModule_Library module(settings());
    // The values starting with 3 would give company 3 under a lenient reading, for example "3.000"
    // taken as a decimal. The null entry drops the whole line from the list.
    for (const char* value : std::initializer_list<const char*>{
             "letras", "", nullptr, "1.000", "3.000", "1,5", "3,0", " 3", "3 ", "3x", "+3"}) {
        module.Database1.close();
        QString params = module.Database1.paramsText();
        params.replace(
            QStringLiteral("DEFAULT COMPANY=1\n"),
            value ? QStringLiteral("DEFAULT COMPANY=%1\n").arg(QLatin1String(value)) : QString());
        module.Database1.setParamsText(params);
        // Compared as a double so that a fraction, such as 1.5 from "1,5", could not be rounded
        // away.
        EXPECT_EQ(currentCompany().toDouble(), 1.0) << (value ? value : "(missing)");
        module.Database1.close();
        // Puts the original list back, because the next round looks for the exact text "DEFAULT
        // COMPANY=1".
        module.Database1.setParamsText(designTimeParameters(settings()));
    }
}

TEST_F(DataModuleTest, AWrongRolePasswordFailsTheLogin) {
    TDataModule_Library module(settings(QStringLiteral("errada")));
    // Building the module does not connect, so the error comes out of the first query.
    EXPECT_EQ(errorOf([] { currentCompany(); }),
              QStringLiteral("ORA-01979: missing or invalid password for role 'KORVA_USER'"));
    EXPECT_FALSE(module.Database1.connected());
}

TEST_F(DataModuleTest, AnAdoptedConnectionKeepsTheHostsSession) {
    TDataModule_Library module(
        settings(QStringLiteral("errada")));  // the handler would fail if it ran
    db::ConnectionParams login;
    login.setValue(QStringLiteral("SERVER NAME"), path);
    login.setValue(QStringLiteral("USER NAME"), QStringLiteral("ADMIN"));
    login.setValue(QStringLiteral("PASSWORD"), QStringLiteral("s3nha"));
    // Opened through the session and not through Database1, so the module receives a connection
    // that is already logged in.
    const db::Handle handle =
        db::Session::defaultSession().openConnection(QStringLiteral("ORACLE"), login);
    module.Database1.setHandle(handle);
    // The host enables the role on its session, as erp-host does.
    db::Query role(QStringLiteral("Data_Base"));
    // Inside the quoted password the quote is doubled, so Pa"pel 1 is written as "Pa""pel 1".
    role.setSqlText(QStringLiteral("SET ROLE KORVA_USER IDENTIFIED BY \"Pa\"\"pel 1\""));
    role.execute();
    // A login of the module's own would have set company 1 here.
    EXPECT_TRUE(currentCompany().isNull());  // the host's session has no company yet
    // The module lets go of the handle before the session closes it, so Database1 is not left with
    // a closed connection.
    module.Database1.setHandle(0);
    db::Session::defaultSession().closeConnection(handle);
}

// The grid toolkit's translation file is read from the host program's
// folder; one that fails to load is reported and start-up goes on.
TEST_F(DataModuleTest, TheGridTranslationFileIsLoadedOrReported) {
    const QString file = dir.filePath(QStringLiteral("traducaodevexpress.ini"));
    QStringList shown;
    app.setMessageObserver(
        [&](ui::MessageKind, const QString&, const QString& text) { shown << text; });
    // WriteOnly truncates, so each call replaces the earlier content. The file is closed when f
    // goes out of scope, before a module reads it.
    const auto write = [&](const QByteArray& text) {
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write(text);
    };

    // The same key stands in both sections, so the text found tells which language was chosen.
    write("[English]\nAgrupar=Group\n[Portuguese]\nAgrupar=Agrupar por\n");
    {
        TDataModule_Library module(settings(), dir.path());
        EXPECT_TRUE(module.cxLocalizer.isActive());
        EXPECT_EQ(module.cxLocalizer.text(QStringLiteral("Agrupar"), {}),
                  QStringLiteral("Agrupar por"));
    }
    write("texto fora de seção\n");
    {
        TDataModule_Library module(settings(), dir.path());
        EXPECT_FALSE(module.cxLocalizer.isActive());
    }
    // One message over both modules: the good file reported nothing and the bad one was reported
    // once.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.front().contains(u"traducaodevexpress.ini"));
}

}  // namespace

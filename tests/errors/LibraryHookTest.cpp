// The error dialog in the library's life: made at start-up after the search
// dialogs and before the data module, installed by DBSync as the exception
// hook, freed by LibExit.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <stdexcept>

#include "C_PesquisaGlobal.h"
#include "C_PesquisaGlobal2.h"
#include "C_PesquisaGlobal5.h"
#include "C_PesquisaGlobal5Report.h"
#include "DemoDatabase.h"
#include "HostDriver.h"
#include "Library.h"
#include "U_Datamodule_Library.h"
#include "U_Erro.h"
#include "db/ConnectionParams.h"
#include "db/Database.h"
#include "db/Query.h"
#include "db/Session.h"
#include "ui/Application.h"

namespace {

TEST(LibraryHookTest, StartUpMakesTheDialogDBSyncHooksItAndLibExitFreesIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("demo.db"));
    hostdb::DemoOptions options;
    options.invoices = 2;
    hostdb::createDemoDatabase(path, options, QStringLiteral("s3nha"), QStringLiteral("papel"));
    hostdb::registerHostDriver();
    qputenv("CONFERENCIA_NOTA_ENTRADA_SETTINGS",
            dir.filePath(QStringLiteral("none.ini")).toLocal8Bit());

    library::startUp();
    ui::Application& app = library::application();
    ASSERT_NE(F_Erro, nullptr);
    EXPECT_EQ(app.owned(), (QList<QObject*>{F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5,
                                            F_PesquisaGlobal5Report, F_Erro, DataModule_Library}));
    EXPECT_FALSE(app.exceptionHook());

    // The host's connection, with the role enabled.
    db::ConnectionParams login;
    login.setValue(QStringLiteral("SERVER NAME"), path);
    login.setValue(QStringLiteral("USER NAME"), QStringLiteral("DEMO"));
    login.setValue(QStringLiteral("PASSWORD"), QStringLiteral("s3nha"));
    const db::Handle handle =
        db::Session::defaultSession().openConnection(QStringLiteral("ORACLE"), login);
    {
        db::Database host;
        host.setDatabaseName(QStringLiteral("Host_Base"));
        host.setHandle(handle);
        db::Query role(QStringLiteral("Host_Base"));
        role.setSqlText(QStringLiteral("SET ROLE KORVA_USER IDENTIFIED BY papel"));
        role.execute();
    }
    app.setMessageObserver([](ui::MessageKind, const QString&, const QString&) {});
    library::syncDatabase(handle);

    QString shown;
    QTimer::singleShot(0, [&] {
        shown = F_Erro->memoText();
        F_Erro->accept();
    });
    app.dispatch(nullptr, [] {
        db::Query q(QStringLiteral("Data_Base"));
        q.setSqlText(QStringLiteral("select * from korva.tabela_inexistente"));
        q.open();
    });
    EXPECT_TRUE(shown.startsWith(u"Uma tabela necessária")) << shown.toStdString();

    // A query of the dialog that outlives LibExit, open on the data module's
    // connection when it goes.
    F_PesquisaGlobal5Report->Query->setSqlText(QStringLiteral("select 1 from dual"));
    F_PesquisaGlobal5Report->Query->open();

    library::exit();
    EXPECT_EQ(F_Erro, nullptr);
    // The multi-select dialog is left to the application object.
    EXPECT_EQ(app.owned(), QList<QObject*>{F_PesquisaGlobal5Report});
    EXPECT_FALSE(app.exceptionHook());
    library::unload();
    db::Session::defaultSession().closeConnection(handle);
}

}  // namespace

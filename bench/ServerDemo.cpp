/*
 * Creates a PostgreSQL database and login for one run and drops both when the object goes. The
 * constructor connects twice: to the server's own URL to create the database, then to the new
 * database to fill it. The data passes through a temporary SQLite file on the way.
 */
#include "ServerDemo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUrl>

#include "DemoData.h"
#include "DemoDatabase.h"
#include "HostSchema.h"
#include "PasswordHash.h"
#include "ServerDatabase.h"
#include "db/ConnectionParams.h"
#include "db/Error.h"
#include "db/postgres/HostFunctions.h"
#include "db/postgres/PgConnection.h"
#include "db/postgres/PgDriver.h"
#include "db/sqlite/SqliteConnection.h"

namespace {

std::shared_ptr<db::postgres::PgConnection> connectTo(const QString& url) {
    db::postgres::PgDriver driver;
    db::ConnectionParams params;
    params.setValue(QStringLiteral("SERVER NAME"), url);
    return std::static_pointer_cast<db::postgres::PgConnection>(driver.connect(params));
}

}  // namespace

QString ServerDemo::serverFromEnvironment() {
    return qEnvironmentVariable("ERP_TEST_PG_URL");
}

ServerDemo::ServerDemo(const QString& adminUrl, int invoices)
    : adminUrl_(adminUrl),
      name_(QStringLiteral("bench_%1_%2")
                .arg(QCoreApplication::applicationPid())
                .arg(QRandomGenerator::global()->bounded(100000))),
      account_(QStringLiteral("BENCH_%1").arg(QCoreApplication::applicationPid())),
      password_(hostdb::generatePassword()),
      rolePassword_(hostdb::generatePassword()) {
    connectTo(adminUrl_)->executeNative(QStringLiteral("CREATE DATABASE ") + name_);
    QUrl url(adminUrl_);
    // Only the path changes, so host, port and credentials of the administrator's URL carry over.
    url.setPath(u'/' + name_);
    url_ = url.toString();

    const auto admin = connectTo(url_);
    QTemporaryDir dir;
    QElapsedTimer clock;
    // Started after CREATE DATABASE, which is therefore not in createSeconds().
    clock.start();
    {
        db::sqlite::SqliteConnection source(
            dir.filePath(QStringLiteral("demo.db")),
            db::sqlite::SqliteConnection::OpenMode::ReadWriteCreate);
        hostdb::createSchema(source.handle());
        hostdb::generateDemoData(source.handle(), {1, invoices});
        hostdb::createServerDatabase(source.handle(), *admin);
    }
    db::postgres::installHostFunctions(*admin);
    hostdb::setServerRolePassword(*admin, QStringLiteral("KORVA_USER"), rolePassword_);
    hostdb::createServerAccount(*admin, account_, password_);
    hostdb::grantServerRight(*admin, account_, QString::fromUtf16(hostdb::reportForm),
                             QStringLiteral("print"));
    createSeconds_ = double(clock.nsecsElapsed()) / 1e9;
}

ServerDemo::~ServerDemo() {
    try {
        const auto server = connectTo(adminUrl_);
        // FORCE ends sessions still connected, which would otherwise block the drop. The database
        // goes before the role because PostgreSQL refuses to drop a role that still holds rights
        // in it.
        server->executeNative(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name_));
        // Quoted because the name is in capitals, and PostgreSQL folds unquoted names to lower
        // case.
        server->executeNative(QStringLiteral("DROP ROLE IF EXISTS \"%1\"").arg(account_));
    } catch (const db::Error&) {
        // Left behind on a throw-away server.
    }
}

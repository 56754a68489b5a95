#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "Accounts.h"
#include "HostDriver.h"
#include "HostSchema.h"
#include "PgScratchDatabase.h"
#include "PgTestLogins.h"
#include "ServerDatabase.h"
#include "TestEngine.h"
#include "db/Database.h"
#include "db/postgres/PgConnection.h"
#include "db/sqlite/SqliteConnection.h"

// The same host database on either engine: built in a SQLite file, which the
// embedded engine opens and which is copied to a scratch database of the
// server for the other, with the account DEMO (password "s3nha"; a login of
// its own on the server) and the role KORVA_USER. The host driver "ORACLE"
// reaches either through database().
class HostOnEngine : public ::testing::TestWithParam<Engine> {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("host.db"));
    PgTestLogins logins;
    std::unique_ptr<PgScratchDatabase> server;
    QString demo = QStringLiteral("DEMO");
    db::Database session;  // closed before the database goes

    bool onServer() const { return GetParam() == Engine::Postgres; }
    // The SERVER NAME that logs in to it.
    QString database() const { return server ? server->url() : path; }

    // Makes the host database with `data` (SQLite SQL) in its tables; skips
    // the test when the server instance has no server (see IsSkipped()).
    void build(const QString& data, const QString& rolePassword) {
        if (onServer() && !PgScratchDatabase::available())
            GTEST_SKIP() << "ERP_TEST_PG_URL is not set (scripts/pg-server start gives one)";
        db::sqlite::SqliteConnection c(path,
                                       db::sqlite::SqliteConnection::OpenMode::ReadWriteCreate);
        hostdb::createSchema(c.handle());
        c.executeNative(data);
        if (onServer()) {
            server = std::make_unique<PgScratchDatabase>();
            const auto admin = server->connect();
            hostdb::createServerDatabase(c.handle(), *admin);
            hostdb::setServerRolePassword(*admin, QStringLiteral("KORVA_USER"), rolePassword);
            demo = logins.name("DEMO");
            hostdb::createServerAccount(*admin, demo, QStringLiteral("s3nha"));
        } else {
            hostdb::createAccount(c.handle(), demo, QStringLiteral("s3nha"));
            hostdb::createRole(c.handle(), QStringLiteral("KORVA_USER"), rolePassword);
        }
        hostdb::registerHostDriver();
        session.setDatabaseName(QStringLiteral("Data_Base"));
    }
};

/*
 * Creates a PostgreSQL database under a fresh name and drops it again at the end of the object's
 * life. Creating and dropping go through the server's own URL, since a session cannot drop the
 * database it is connected to. Logins from paramsText() and connect() use the derived URL instead.
 */
#include "PgScratchDatabase.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QUrl>

#include "db/ConnectionParams.h"
#include "db/postgres/PgConnection.h"
#include "db/postgres/PgDriver.h"

namespace {

QString serverUrl() {
    return qEnvironmentVariable("ERP_TEST_PG_URL");
}

std::shared_ptr<db::postgres::PgConnection> connectTo(const QString& url) {
    db::postgres::PgDriver driver;
    const db::ConnectionParams params(QStringLiteral("SERVER NAME=") + url);
    return std::static_pointer_cast<db::postgres::PgConnection>(driver.connect(params));
}

// Unique across the test programs ctest runs at once.
QString scratchName() {
    // The process id separates programs running at once, the counter separates objects within one
    // program.
    static QAtomicInt counter;
    return QStringLiteral("scratch_%1_%2_%3")
        .arg(QCoreApplication::applicationPid())
        .arg(counter.fetchAndAddRelaxed(1))
        .arg(QRandomGenerator::global()->generate() % 100000);
}

}  // namespace

bool PgScratchDatabase::available() {
    return !serverUrl().isEmpty();
}

PgScratchDatabase::PgScratchDatabase() : name_(scratchName()) {
    connectTo(serverUrl())->executeNative(QStringLiteral("CREATE DATABASE ") + name_);
    QUrl url(serverUrl());
    // Replacing just the path keeps the user, host and options of the server's URL.
    url.setPath(u'/' + name_);
    url_ = url.toString();
}

PgScratchDatabase::~PgScratchDatabase() {
    try {
        // FORCE ends sessions still open on the database, which would otherwise make the drop
        // fail.
        connectTo(serverUrl())
            ->executeNative(QStringLiteral("DROP DATABASE IF EXISTS ") + name_ +
                            QStringLiteral(" WITH (FORCE)"));
    } catch (...) {
        // A database left behind goes with the throw-away server.
    }
}

QString PgScratchDatabase::paramsText() const {
    return QStringLiteral("SERVER NAME=") + url_;
}

std::shared_ptr<db::postgres::PgConnection> PgScratchDatabase::connect() const {
    return connectTo(url_);
}

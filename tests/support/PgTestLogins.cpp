/*
 * Keeps a list of login names and drops those roles on destruction. Generated names are unique and
 * need no lock, while adopted ones are guarded by a server-wide wait between processes.
 */
#include "PgTestLogins.h"

#include <QAtomicInt>
#include <QCoreApplication>

#include "db/ConnectionParams.h"
#include "db/Error.h"
#include "db/postgres/PgConnection.h"
#include "db/postgres/PgDriver.h"

namespace {

std::shared_ptr<db::postgres::PgConnection> connectToServer() {
    db::postgres::PgDriver driver;
    return std::static_pointer_cast<db::postgres::PgConnection>(driver.connect(db::ConnectionParams(
        QStringLiteral("SERVER NAME=") + qEnvironmentVariable("ERP_TEST_PG_URL"))));
}

}  // namespace

PgTestLogins::~PgTestLogins() {
    if (names_.isEmpty()) return;
    try {
        // Reusing the locking connection keeps the lock held until the drops are done.
        const auto server = fixedNamesLock_ ? fixedNamesLock_ : connectToServer();
        // A name is listed before its role is made, so the role may not exist.
        for (const QString& name : names_)
            server->executeNative(QStringLiteral("DROP ROLE IF EXISTS \"%1\"").arg(name));
    } catch (const db::Error&) {
        // A login left behind goes with the throw-away server.
    }
}

void PgTestLogins::adopt(const QString& name) {
    // Later calls reuse the lock already held.
    if (!fixedNamesLock_) {
        // Held by this connection's session until it closes, after the drop.
        fixedNamesLock_ = connectToServer();
        fixedNamesLock_->executeNative(
            QStringLiteral("SELECT pg_advisory_lock(hashtext('test logins of fixed names'))"));
    }
    // Listed only once the lock is held, so a failed wait never leads to dropping another
    // process's role.
    names_ << name;
}

QString PgTestLogins::name(const char* base) {
    static QAtomicInt counter;
    names_ << QStringLiteral("%1_%2_%3")
                  .arg(QLatin1String(base))
                  .arg(QCoreApplication::applicationPid())
                  .arg(counter.fetchAndAddRelaxed(1));
    return names_.last();
}

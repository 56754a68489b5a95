/*
 * Holds one login and runs the host's own statements on it. logIn opens the connection and ties
 * the alias to its handle; the queries here find the connection through that alias, so logIn has
 * to succeed before they run. close undoes both in reverse order and serves the destructor, a
 * repeated logIn and a failed one.
 */
#include "HostSession.h"

#include "HostDriver.h"
#include "db/ConnectionParams.h"
#include "db/Database.h"
#include "db/Driver.h"
#include "db/Error.h"
#include "db/Query.h"
#include "db/RoleStatement.h"
#include "db/postgres/ServerUrl.h"

namespace host {
namespace {

const QString sessionMarker = QStringLiteral("*BDE*");

QString alias() {
    return QLatin1String(hostDatabaseAlias);
}

}  // namespace

HostSession::HostSession(db::Session& session) : session_(session) {
}

HostSession::~HostSession() {
    close();
}

void HostSession::logIn(const QString& databaseFile, const QString& user, const QString& password) {
    // A repeated login first drops the old connection, so if the new one fails the object is left
    // logged out.
    close();
    hostdb::registerHostDriver();
    db::ConnectionParams params;
    params.setValue(QStringLiteral("SERVER NAME"), databaseFile);
    params.setValue(QStringLiteral("USER NAME"), user);
    params.setValue(QStringLiteral("PASSWORD"), password);
    handle_ = session_.openConnection(QStringLiteral("ORACLE"), params);
    databaseFile_ = databaseFile;
    auto database = std::make_unique<db::Database>(session_);
    try {
        database->setDatabaseName(alias());
        database->setHandle(handle_);
    } catch (...) {
        // The alias object is still local here, out of close()'s reach, and has to go before the
        // connection it refers to.
        database.reset();
        close();
        throw;
    }
    database_ = std::move(database);
}

QString HostSession::userName() const {
    return handle_ ? session_.connection(handle_)->userName() : QString();
}

QList<std::pair<QString, QString>> HostSession::sessionParameters(int language, int company) const {
    return {
        {QStringLiteral("SERVER NAME"), db::postgres::withoutPassword(databaseFile_)},
        {QStringLiteral("USER NAME"), userName()},
        {QStringLiteral("LANGUAGE"), QString::number(language)},
        {QStringLiteral("DEFAULT COMPANY"), QString::number(company)},
    };
}

void HostSession::writeSessionParameters(int language, int company) {
    db::Query q(alias(), session_);
    // The pattern repeats the text of sessionMarker; the two must change together, or old rows
    // would stay behind.
    q.setSqlText(QStringLiteral("delete korva.korva_session where name like '*BDE*%'"));
    q.execute();
    q.setSqlText(
        QStringLiteral("insert into korva.korva_session (name, c_value, n_value)"
                       " values (:name, :c_value, :n_value)"));
    int order = 0;
    for (const auto& [key, value] : sessionParameters(language, company)) {
        q.paramByName(QStringLiteral("name")).setString(sessionMarker + key);
        q.paramByName(QStringLiteral("c_value")).setString(value);
        // Counts from 1 in list order: SERVER NAME gets 1 and DEFAULT COMPANY gets 4.
        q.paramByName(QStringLiteral("n_value")).setInteger(++order);
        q.execute();
    }
}

void HostSession::setCompany(int company) {
    db::Query q(alias(), session_);
    q.setSqlText(QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;"));
    q.paramByName(QStringLiteral("empresa")).setInteger(company);
    q.execute();
}

void HostSession::enableRole(const QString& role, const QString& password) {
    // Refused here, before any statement is built, with an error worded like the server's own.
    if (password.isEmpty())
        throw db::Error(
            QStringLiteral("ORA-01979: missing or invalid password for role '%1'").arg(role));
    db::Query q(alias(), session_);
    db::enableRole(q, role, password);
}

void HostSession::close() {
    database_.reset();
    // A zero handle means no connection, which makes repeated calls harmless.
    if (handle_) session_.closeConnection(handle_);
    handle_ = 0;
    databaseFile_.clear();
}

}  // namespace host

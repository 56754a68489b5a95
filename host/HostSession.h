#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <utility>

#include "db/Session.h"

namespace db {
class Database;
}

namespace host {

// The host's own database session: the login through the engine's default
// session (whose handle the plug-in receives), the connection parameters it
// leaves for the plug-in in KORVA.KORVA_SESSION, the session's current
// company and the application role.
class HostSession {
public:
    explicit HostSession(db::Session& session = db::Session::defaultSession());
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    // Logs in to the database file, or the server a postgresql:// URL names,
    // through the driver "ORACLE". Throws
    // db::Error with the server's message (ORA-01017 for a refused login).
    void logIn(const QString& databaseFile, const QString& user, const QString& password);
    db::Handle handle() const { return handle_; }
    // The account as the server knows it.
    QString userName() const;

    // The parameters the plug-in harvests from KORVA.KORVA_SESSION, in
    // order; never the password.
    QList<std::pair<QString, QString>> sessionParameters(int language, int company) const;
    // Writes them as rows named "*BDE*" + key with ascending N_VALUE, in
    // place of any such rows left behind before.
    void writeSessionParameters(int language, int company);
    // KORVA.PKG_KORVA.SET_EMPRESA for this session.
    void setCompany(int company);
    // SET ROLE ... IDENTIFIED BY ...: the password travels in the statement
    // text, so neither that text nor an error quoting it ever leaves here.
    void enableRole(const QString& role, const QString& password);

    // Lets the alias go and closes the connection.
    void close();

private:
    db::Session& session_;
    db::Handle handle_ = 0;
    QString databaseFile_;
    std::unique_ptr<db::Database> database_;
};

// The alias under which the host's own statements reach its connection.
inline constexpr char hostDatabaseAlias[] = "Host_Base";

}  // namespace host

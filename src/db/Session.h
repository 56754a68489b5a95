#pragma once

#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>

namespace db {

class Connection;
class ConnectionParams;
class Database;

// A connection handle: a 32-bit value that one part of the process (the
// host) hands to another (the plug-in) to share an open connection.
using Handle = std::uint32_t;

// A database session: the table of connection handles it issued and the
// databases registered under their aliases. The process has one default
// session named "Default", which lives as long as the process; further
// sessions exist only to be told apart.
// Used from the user-interface thread only.
class Session {
public:
    explicit Session(QString name);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    static Session& defaultSession();

    const QString& name() const { return name_; }

    // Logs in through the named driver and issues a handle for the connection.
    Handle openConnection(const QString& driverName, const ConnectionParams& params);
    // Issues a handle for a connection opened elsewhere.
    Handle registerConnection(std::shared_ptr<Connection> connection);
    // Closes the connection behind a handle of this session; the handle is
    // invalid afterwards. Unknown handles are ignored.
    void closeConnection(Handle handle);
    // The open connection behind `handle`; throws db::Error when the handle is
    // unknown, closed, or was issued by another session.
    std::shared_ptr<Connection> connection(Handle handle) const;

    // Alias registry: queries naming an alias reach the database registered under it.
    void registerDatabase(const QString& alias, Database* database);
    void unregisterDatabase(const QString& alias, Database* database);
    Database* findDatabase(const QString& alias) const;

private:
    QString name_;
    QHash<QString, Database*> databases_;  // by upper-case alias
};

}  // namespace db

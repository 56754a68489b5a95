#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "ConnectionParams.h"
#include "Session.h"

namespace db {

class Connection;
class Query;

// A database component: a connection reached by its alias. It either adopts
// a connection that another part of the process opened (by its handle) or
// logs in by itself from its parameter list.
class Database {
public:
    explicit Database(Session& session = Session::defaultSession());
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    Session& session() const { return session_; }

    // The alias under which queries find this database.
    const QString& databaseName() const { return name_; }
    void setDatabaseName(const QString& alias);

    const QString& driverName() const { return driverName_; }
    void setDriverName(const QString& name) { driverName_ = name; }

    // The parameter list as "KEY=VALUE" lines. It can only be replaced while
    // no handle is held.
    QString paramsText() const { return params_.text(); }
    void setParamsText(const QString& text);
    const ConnectionParams& params() const { return params_; }
    QString paramValue(const QString& key) const { return params_.value(key); }

    // The connection handle, 0 when none is held. Writing a handle adopts
    // that connection (connected; the after-connect event does not run);
    // writing 0 lets the current one go without closing an adopted one.
    Handle handle() const { return handle_; }
    void setHandle(Handle handle);

    bool connected() const { return connection_ != nullptr; }
    // Logs in from the parameter list, then runs the after-connect event; an
    // error in that event makes the login fail.
    void open();
    // Closes every data set, then the connection (an adopted one is only let go).
    void close();
    void closeDataSets();

    void setAfterConnect(std::function<void(Database&)> handler) {
        afterConnect_ = std::move(handler);
    }

    // The open connection, logging in first when needed.
    const std::shared_ptr<Connection>& connection();

    // Queries prepared on this database, closed and released with it.
    void attach(Query* query);
    void detach(Query* query);

private:
    void release();

    Session& session_;
    QString name_;
    QString driverName_;
    ConnectionParams params_;
    Handle handle_ = 0;
    bool ownsConnection_ = false;
    std::shared_ptr<Connection> connection_;
    std::function<void(Database&)> afterConnect_;
    std::vector<Query*> queries_;
};

}  // namespace db

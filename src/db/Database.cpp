/*
 * Holds one connection that was either opened here through the session or adopted by its handle;
 * ownsConnection_ records which, and release() closes only an owned one. close(), setHandle() and
 * the destructor go through release(), which unprepares the attached queries before it lets the
 * connection go. connection() opens on demand, so a query can start from a closed database.
 */
#include "Database.h"

#include <algorithm>

#include "Driver.h"
#include "Error.h"
#include "Query.h"

namespace db {

Database::Database(Session& session) : session_(session) {
}

Database::~Database() {
    close();
    session_.unregisterDatabase(name_, this);
}

void Database::setDatabaseName(const QString& alias) {
    // Only the spelling differs, so the session's registration is left alone.
    if (alias.compare(name_, Qt::CaseInsensitive) == 0) {
        name_ = alias;
        return;
    }
    // The new alias is registered first: should that throw, the old one is still registered and
    // name_ is unchanged.
    session_.registerDatabase(alias, this);
    session_.unregisterDatabase(name_, this);
    name_ = alias;
}

void Database::setParamsText(const QString& text) {
    if (handle_ != 0)
        throw Error(QStringLiteral("Cannot perform this operation on an open database"));
    params_.setText(text);
}

void Database::setHandle(Handle handle) {
    if (handle == 0) {
        release();
        return;
    }
    // Looked up before release(), so that an invalid handle leaves the current connection in
    // place.
    std::shared_ptr<Connection> adopted = session_.connection(handle);  // throws when invalid
    release();
    handle_ = handle;
    connection_ = std::move(adopted);
    ownsConnection_ = false;
}

void Database::open() {
    if (connected()) return;
    const Handle handle = session_.openConnection(driverName_, params_);
    handle_ = handle;
    connection_ = session_.connection(handle);
    ownsConnection_ = true;
    if (!afterConnect_) return;
    try {
        afterConnect_(*this);
    } catch (...) {
        // Undoes the login, so a failed handler leaves the database closed.
        release();
        throw;
    }
}

void Database::close() {
    release();
}

void Database::closeDataSets() {
    const std::vector<Query*> queries = queries_;
    for (Query* q : queries)
        q->close();
}

void Database::release() {
    if (!connected() && handle_ == 0) return;
    // A copy, because a query that calls detach() from here would erase from queries_ during the
    // loop.
    const std::vector<Query*> queries = queries_;
    for (Query* q : queries)
        q->unprepare();
    if (ownsConnection_) session_.closeConnection(handle_);
    connection_.reset();
    handle_ = 0;
    ownsConnection_ = false;
}

const std::shared_ptr<Connection>& Database::connection() {
    if (!connected()) open();
    return connection_;
}

void Database::attach(Query* query) {
    if (std::find(queries_.begin(), queries_.end(), query) == queries_.end())
        queries_.push_back(query);
}

void Database::detach(Query* query) {
    std::erase(queries_, query);
}

}  // namespace db

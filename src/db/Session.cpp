#include "Session.h"

#include <unordered_map>

#include "ConnectionParams.h"
#include "Driver.h"
#include "Error.h"

namespace db {
namespace {

// Handles are unique in the process and never reused, so that a closed or
// foreign handle is recognised rather than mistaken for another connection.
struct HandleEntry {
    const Session* session;
    std::shared_ptr<Connection> connection;
};

// Never destroyed, like the default session: a Database or Query left in a
// static of the host, the plug-in or a tool may close its connection at
// process exit, in any order of static destruction.
std::unordered_map<Handle, HandleEntry>& handleTable() {
    static auto* const table = new std::unordered_map<Handle, HandleEntry>;
    return *table;
}

Handle nextHandle() {
    static Handle last = 0x1000;
    return ++last;
}

}  // namespace

Session::Session(QString name) : name_(std::move(name)) {
}

Session::~Session() {
    auto& table = handleTable();
    for (auto it = table.begin(); it != table.end();) {
        if (it->second.session != this) {
            ++it;
            continue;
        }
        it->second.connection->close();
        it = table.erase(it);
    }
}

Session& Session::defaultSession() {
    // Deliberately never destroyed: every Database and Query refers to it, and
    // one kept in a static (host, plug-in or tool) may be destroyed after any
    // static of this library. Its connections go with the process.
    static Session* const session = new Session(QStringLiteral("Default"));
    return *session;
}

Handle Session::openConnection(const QString& driverName, const ConnectionParams& params) {
    Driver* driver = findDriver(driverName);
    if (!driver) throw Error(QStringLiteral("Unknown database driver: %1").arg(driverName));
    return registerConnection(driver->connect(params));
}

Handle Session::registerConnection(std::shared_ptr<Connection> connection) {
    const Handle handle = nextHandle();
    handleTable().emplace(handle, HandleEntry{this, std::move(connection)});
    return handle;
}

void Session::closeConnection(Handle handle) {
    auto& table = handleTable();
    const auto found = table.find(handle);
    if (found == table.end() || found->second.session != this) return;
    found->second.connection->close();
    table.erase(found);
}

std::shared_ptr<Connection> Session::connection(Handle handle) const {
    const auto& table = handleTable();
    const auto found = table.find(handle);
    if (found == table.end() || !found->second.connection->isOpen())
        throw Error(QStringLiteral("Invalid database handle: %1").arg(handle));
    if (found->second.session != this)
        throw Error(QStringLiteral("Database handle owned by a different session"));
    return found->second.connection;
}

void Session::registerDatabase(const QString& alias, Database* database) {
    if (alias.isEmpty()) return;
    Database*& slot = databases_[alias.toUpper()];
    if (slot && slot != database)
        throw Error(QStringLiteral("Duplicate database name '%1'").arg(alias));
    slot = database;
}

void Session::unregisterDatabase(const QString& alias, Database* database) {
    const auto found = databases_.find(alias.toUpper());
    if (found != databases_.end() && found.value() == database) databases_.erase(found);
}

Database* Session::findDatabase(const QString& alias) const {
    return databases_.value(alias.toUpper(), nullptr);
}

}  // namespace db

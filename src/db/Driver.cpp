/*
 * Keeps the driver registry and lends out prepared statements. acquire() takes a statement from
 * the cache or prepares one, and release() resets it and puts it back. Both compare rights
 * generations, so a statement checked against old rights is not lent again.
 */
#include "Driver.h"

#include <QHash>

#include "Error.h"
#include "StatementCache.h"

namespace db {
namespace {

QHash<QString, std::shared_ptr<Driver>>& registry() {
    // Built on first use, so a driver registered during static initialization finds it ready.
    static QHash<QString, std::shared_ptr<Driver>> drivers;
    return drivers;
}

}  // namespace

Connection::Connection() : cache_(std::make_unique<StatementCache>()) {
}

// Defined here because destroying the unique_ptr needs the complete StatementCache.
Connection::~Connection() = default;

std::unique_ptr<Statement> Connection::acquire(const QString& sql) {
    if (!open_) throw Error(QStringLiteral("ORA-03114: not connected to ORACLE"));
    // Dropped here rather than when the rights change: that happens while a
    // statement of this connection runs.
    if (cacheGeneration_ != rightsGeneration_) {
        cache_->clear();
        cacheGeneration_ = rightsGeneration_;
    }
    if (std::unique_ptr<Statement> cached = cache_->take(sql)) return cached;
    std::unique_ptr<Statement> statement = prepare(sql);
    statement->setRightsGeneration(rightsGeneration_);
    return statement;
}

void Connection::release(std::unique_ptr<Statement> statement) {
    if (!statement) return;
    if (!open_ || !statement->reusable()) return;  // dropped: the connection is gone, or a password
    if (statement->rightsGeneration() != rightsGeneration_) return;  // checked against old rights
    statement->reset();
    // Copied, since the reference from sql() may not outlive the statement handed over below.
    const QString sql = statement->sql();
    cache_->put(sql, std::move(statement));
}

void Connection::close() {
    if (!open_) return;
    cache_->clear();
    // Set before the driver closes, so a statement released from here on is dropped, not cached.
    open_ = false;
    closeConnection();
}

void registerDriver(const QString& name, std::shared_ptr<Driver> driver) {
    registry().insert(name.toUpper(), std::move(driver));
}

Driver* findDriver(const QString& name) {
    const auto found = registry().constFind(name.toUpper());
    // The registry keeps ownership; registering the same name again can destroy this driver.
    return found == registry().constEnd() ? nullptr : found->get();
}

}  // namespace db

#pragma once

#include <QHash>
#include <QString>
#include <list>
#include <memory>

#include "Driver.h"

namespace db {

// Idle prepared statements of one connection, by text, least recently used
// dropped first when the cache is full.
class StatementCache {
public:
    explicit StatementCache(size_t capacity = 256) : capacity_(capacity) {}

    // An idle statement for `sql`, or null when none is cached.
    std::unique_ptr<Statement> take(const QString& sql);
    void put(const QString& sql, std::unique_ptr<Statement> statement);
    void clear();
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        QString sql;
        std::unique_ptr<Statement> statement;
    };
    using List = std::list<Entry>;

    size_t capacity_;
    List entries_;  // most recently used first
    QMultiHash<QString, List::iterator> index_;
};

}  // namespace db

/*
 * Hands idle statements out by text and takes them back, keeping a list in order of return and a
 * hash from text to list position.
 */
#include "StatementCache.h"

namespace db {

std::unique_ptr<Statement> StatementCache::take(const QString& sql) {
    const auto found = index_.find(sql);
    if (found == index_.end()) return nullptr;
    const List::iterator entry = found.value();
    index_.erase(found);
    std::unique_ptr<Statement> statement = std::move(entry->statement);
    entries_.erase(entry);
    return statement;
}

void StatementCache::put(const QString& sql, std::unique_ptr<Statement> statement) {
    entries_.push_front({sql, std::move(statement)});
    index_.insert(sql, entries_.begin());
    while (entries_.size() > capacity_) {
        const List::iterator oldest = std::prev(entries_.end());
        // Several entries may share a text, so the iterator picks the right one; this precedes the
        // erase, which destroys the key.
        index_.remove(oldest->sql, oldest);
        entries_.erase(oldest);
    }
}

void StatementCache::clear() {
    index_.clear();
    entries_.clear();
}

}  // namespace db

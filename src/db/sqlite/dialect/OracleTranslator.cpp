#include "OracleTranslator.h"

#include "Translate.h"

namespace db::sqlite::dialect {

namespace {
constexpr qsizetype cacheLimit = 1024;
}

OracleTranslator::OracleTranslator(sqlite3* db, const RoutineRegistry& routines,
                                   SqliteCatalog::Visibility visible)
    : catalog_(db, std::move(visible)), routines_(routines) {
}

Translation OracleTranslator::translate(const QString& sql) {
    const auto cached = cache_.constFind(sql);
    if (cached != cache_.constEnd()) return cached.value();
    Translation translation = translateStatement(sql, catalog_, routines_, sqliteTarget());
    if (translation.secret) return translation;
    if (cache_.size() >= cacheLimit) cache_.clear();
    cache_.insert(sql, translation);
    return translation;
}

}  // namespace db::sqlite::dialect

/*
 * Looks a statement up in the cache by its exact text and translates it against the catalog and
 * routines only when no kept result is found.
 */
#include "OracleTranslator.h"

#include "Translate.h"

namespace db::sqlite::dialect {

OracleTranslator::OracleTranslator(sqlite3* db, const RoutineRegistry& routines,
                                   SqliteCatalog::Visibility visible)
    : catalog_(db, std::move(visible)), routines_(routines) {
}

Translation OracleTranslator::translate(const QString& sql) {
    return cache_.get(sql,
                      [&] { return translateStatement(sql, catalog_, routines_, sqliteTarget()); });
}

}  // namespace db::sqlite::dialect

#include "OracleTranslator.h"

#include "Generator.h"
#include "Parser.h"
#include "SemiJoin.h"

namespace db::sqlite::dialect {

namespace {
constexpr qsizetype cacheLimit = 1024;
}

OracleTranslator::OracleTranslator(sqlite3* db, const RoutineRegistry& routines,
                                   Catalog::Visibility visible)
    : catalog_(db, std::move(visible)), routines_(routines) {
}

Translation OracleTranslator::translate(const QString& sql) {
    const auto cached = cache_.constFind(sql);
    if (cached != cache_.constEnd()) return cached.value();
    const StatementPtr statement = parseStatement(sql);
    rewriteDistinctSemiJoins(*statement, catalog_);
    Translation translation = Generator(sql, catalog_, routines_).generate(*statement);
    if (translation.secret) return translation;
    if (cache_.size() >= cacheLimit) cache_.clear();
    cache_.insert(sql, translation);
    return translation;
}

}  // namespace db::sqlite::dialect

#include "OracleTranslator.h"

#include "CompoundOrder.h"
#include "Generator.h"
#include "Parser.h"
#include "SemiJoin.h"
#include "db/Error.h"

namespace db::sqlite::dialect {

namespace {
constexpr qsizetype cacheLimit = 1024;
}

OracleTranslator::OracleTranslator(sqlite3* db, const RoutineRegistry& routines,
                                   Catalog::Visibility visible)
    : catalog_(db, std::move(visible)), routines_(routines) {
}

// Written with the rewrites that help SQLite's planner; a statement that
// fails so is written again as it stands, so that its error is the one its
// own text earns.
Translation OracleTranslator::generate(const QString& sql) {
    const StatementPtr statement = parseStatement(sql);
    bool rewritten = rewriteDistinctSemiJoins(*statement, catalog_);
    rewritten |= orderUnionAllDirectly(*statement);
    try {
        return Generator(sql, catalog_, routines_).generate(*statement);
    } catch (const db::Error&) {
        if (!rewritten) throw;
    }
    return Generator(sql, catalog_, routines_).generate(*parseStatement(sql));
}

Translation OracleTranslator::translate(const QString& sql) {
    const auto cached = cache_.constFind(sql);
    if (cached != cache_.constEnd()) return cached.value();
    Translation translation = generate(sql);
    if (translation.secret) return translation;
    if (cache_.size() >= cacheLimit) cache_.clear();
    cache_.insert(sql, translation);
    return translation;
}

}  // namespace db::sqlite::dialect

/*
 * Generates the target's text from a tree that two rewrites may have changed in place.
 */
#include "Translate.h"

#include "CompoundOrder.h"
#include "Generator.h"
#include "Parser.h"
#include "SemiJoin.h"
#include "db/Error.h"

namespace db::sqlite::dialect {

Translation translateStatement(const QString& sql, Catalog& catalog,
                               const RoutineRegistry& routines, const Target& target) {
    const StatementPtr statement = parseStatement(sql);
    bool rewritten = rewriteDistinctSemiJoins(*statement, catalog);
    // With || a successful first rewrite would skip this one; |= runs both.
    rewritten |= orderUnionAllDirectly(*statement);
    try {
        return Generator(sql, catalog, routines, target).generate(*statement);
    } catch (const db::Error&) {
        if (!rewritten) throw;
    }
    // Parsed afresh, because the first tree still carries the rewrites.
    return Generator(sql, catalog, routines, target).generate(*parseStatement(sql));
}

}  // namespace db::sqlite::dialect

/*
 * Describes PostgreSQL to the host dialect's SQL generator as one table of settings, built on the
 * first call and shared by later callers as a constant reference.
 */
#include "PgTarget.h"

namespace db::postgres {

const sqlite::dialect::Target& postgresTarget() {
    static const sqlite::dialect::Target target = [] {
        sqlite::dialect::Target t;
        t.functionSchema = QStringLiteral("ora");
        // Unlike =, this yields true for two NULLs and false for NULL against a value, never NULL.
        t.nullSafeEqual = QStringLiteral("IS NOT DISTINCT FROM");
        t.nullSafeNotEqual = QStringLiteral("IS DISTINCT FROM");
        t.booleanConditions = true;
        t.stableRowIds = false;  // ctid moves with every update
        t.typedDateLiterals = true;
        // PostgreSQL's LIKE treats a backslash as the escape character even without an ESCAPE
        // clause.
        t.likeEscapesByDefault = true;
        t.commaBindsLoosely = true;
        t.derivedTablesNeedNames = true;
        t.paddedTextType = QStringLiteral("bpchar");
        t.explicitConversions = true;
        t.typedParameters = true;
        t.numberType = QStringLiteral("numeric");
        t.narrowWholeLiterals = true;  // int4 + int4 overflows at 2^31
        t.dateType = QStringLiteral("timestamp");
        t.textType = QStringLiteral("text");
        t.nativeExtract = true;
        t.wildcardRange = false;
        t.argumentLimit = 100;  // FUNC_MAX_ARGS
        t.coalesceIsCall = false;
        t.sortedGroups = true;
        return t;
    }();
    return target;
}

}  // namespace db::postgres

#pragma once

#include <QString>

namespace db::sqlite::dialect {

// The engine the generator writes for: the few places where its SQL differs
// between SQLite and PostgreSQL, and nothing else. The semantics (names,
// joins, NULLs, the host's checks and errors) are the generator's own.
struct Target {
    // Written before the host functions' names (ora_*): the schema that holds them.
    QString functionSchema;
    // NULL-safe equality: "IS" (SQLite) or "IS NOT DISTINCT FROM".
    QString nullSafeEqual;
    QString nullSafeNotEqual;
    // Conditions are booleans rather than numbers: a condition written as a
    // value (the CASE of ANY and ALL over a query) is TRUE or FALSE.
    bool booleanConditions = false;
    // Each row keeps one identifier for its life (SQLite's rowid); without it
    // ROWID is not offered.
    bool stableRowIds = true;
    // DATE and TIMESTAMP literals keep their type ("TIMESTAMP '...'") rather
    // than the stored text.
    bool typedDateLiterals = false;
    // LIKE without ESCAPE escapes with a backslash, as the host's does not.
    bool likeEscapesByDefault = false;
    // A list of tables joined with "," may not be followed by a join that
    // refers to an earlier table: tables are joined with CROSS JOIN instead.
    bool commaBindsLoosely = false;
    // Every sub-select of a FROM list needs a name.
    bool derivedTablesNeedNames = false;
    // Blank-padded comparison: both sides cast to this type; when empty, the
    // padded collation (ora_padded) on one side.
    QString paddedTextType;
    // Text, numbers and dates do not convert by themselves: where the host
    // converts implicitly (assignments, NVL, ||, LIKE) the conversion is written.
    bool explicitConversions = false;
    // A parameter takes one type from the first operand it meets: it is cast
    // to the type of the number, date or text it is compared with, added to
    // or assigned to, these types' names.
    bool typedParameters = false;
    QString numberType;
    // Whole-number literals are the engine's small integers, whose
    // arithmetic overflows where the host's numbers do not: they are written
    // as numberType.
    bool narrowWholeLiterals = false;
    QString dateType;
    QString textType;
    // EXTRACT is the engine's own (otherwise strftime).
    bool nativeExtract = false;
    // Arguments a function call takes (SQLite's SQLITE_MAX_FUNCTION_ARG);
    // longer lists of GREATEST, LEAST and COALESCE are folded.
    size_t argumentLimit = 127;
    // COALESCE is a function with that limit rather than an expression.
    bool coalesceIsCall = true;
    // "C = DECODE(E, K, C, E)" may be written as a range an index reads
    // (see GeneratorFilter.cpp: the bounds rest on SQLite's type order).
    bool wildcardRange = true;

    // A GROUP BY without ORDER BY is given one on the same terms (NULLs
    // first), so that the groups come in the order of their keys, as
    // SQLite's grouping by sorting gives them: an engine that groups by
    // hashing would hand them out in another order to whatever numbers or
    // lists them (rownum over a grouped sub-select).
    bool sortedGroups = false;

    // The SQL name of the function behind a host function or a routine.
    QString functionName(QStringView name) const;
};

// The embedded database.
const Target& sqliteTarget();

}  // namespace db::sqlite::dialect

#pragma once

#include <QString>
#include <QStringView>
#include <algorithm>

#include "db/DataType.h"

namespace db::sqlite::dialect {

// SQLite's limits: its parser's stack holds 100 entries (YYSTACKDEPTH), of
// which a statement may take 99; its trees may be 1000 levels high
// (SQLITE_MAX_EXPR_DEPTH); a function takes 127 arguments
// (SQLITE_MAX_FUNCTION_ARG).
inline constexpr int sqliteStackLimit = 99;
inline constexpr int sqliteHeightLimit = 1000;
inline constexpr size_t sqliteArgumentLimit = 127;

// SQLite's operator precedence, loosest first: the levels the generator writes.
enum class Prec { Or, And, Not, Comparison, Additive, Multiplicative, Unary, Primary };

// How far a piece of generated SQL takes SQLite. Its parser keeps at most 100
// entries on its stack: one for each token and reduced part of the grammar
// rules still open, so that an argument after "f(a, " is read 5 entries
// deeper than "f" (the counts follow SQLite's grammar, parse.y). Its
// expression trees may be 1000 levels high, and as it resolves names it adds
// up the heights of the expressions around each sub-select.
struct Reach {
    int stack = 1;    // stack entries from the piece's first token to its deepest point
    int stackAt = 0;  // host offset of what is written at that point
    int height = 1;   // tree height; a query's: its highest clause expression's
    int nested = 0;   // heights summed through the sub-selects inside
};

// A piece of SQLite SQL: its text, the type of its value, its precedence
// and how far it takes SQLite.
struct Typed {
    QString sql;
    DataType type = DataType::Unknown;
    Prec prec = Prec::Primary;
    Reach reach;
    // Fixed-width text (CHAR, text literals, USER): two of them compare blank-padded.
    bool fixedWidth = false;
    // A date with its time of day to hand (a TIMESTAMP rather than a DATE).
    bool timestamp = false;
    // A parameter (:NAME) as it stands.
    bool parameter = false;
};

// A construct written token by token, each operand read as deep in SQLite's
// parser stack as its grammar rule puts it.
struct Piece {
    QString sql;
    Reach reach;  // height and nested: the highest of the parts so far
    int offset;   // of the host construct written

    explicit Piece(int hostOffset) : reach{0, hostOffset, 0, 0}, offset(hostOffset) {}
    Piece& operator<<(QStringView text) {
        sql += text;
        return *this;
    }
    // The construct's own tokens take the stack to `stack` entries.
    void reaches(int stack) { deepen({stack, offset, 0, 0}, 0); }
    // `part` read `prefix` entries deeper than the construct's first token.
    void add(const Typed& part, int prefix) {
        sql += part.sql;
        deepen(part.reach, prefix);
        reach.height = std::max(reach.height, part.reach.height);
        reach.nested = std::max(reach.nested, part.reach.nested);
    }
    void deepen(const Reach& part, int prefix) {
        if (prefix + part.stack <= reach.stack) return;
        reach.stack = prefix + part.stack;
        reach.stackAt = part.stackAt;
    }
};

}  // namespace db::sqlite::dialect

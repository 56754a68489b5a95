// Writing SQLite SQL: parentheses where SQLite's precedence needs them, and
// the check that SQLite's parser can read what is written (see Reach; the
// stack counts below follow its grammar rules).
#include <limits>

#include "DialectError.h"
#include "Generator.h"

namespace db::sqlite::dialect {
namespace {

// Arguments of each call when a longer list is folded (within every target's limit).
constexpr size_t foldedArguments = 100;

// Entries of "SELECT distinct selcollist from where_opt groupby_opt
// having_opt orderby_opt limit_opt" when a query ends, with one to spare.
constexpr int queryEnd = 10;

}  // namespace

void Generator::nestedTooDeeply(int offset) const {
    throw syntaxError(sql_, offset, QStringLiteral("statement nested too deeply"));
}

Typed Generator::leaf(QString sql, DataType type, int offset, int stack, int height) {
    return {std::move(sql), type, Prec::Primary, {stack, offset, height, 0}};
}

// "( expr )": one entry deeper inside, "LP expr RP" at the end; no tree level.
Typed Generator::parenthesised(Typed e) {
    Piece p(e.reach.stackAt);
    p << u"(";
    p.add(e, 1);
    p << u")";
    p.reaches(3);
    e.sql = std::move(p.sql);
    e.prec = Prec::Primary;
    e.reach.stack = p.reach.stack;
    e.reach.stackAt = p.reach.stackAt;
    return e;
}

Typed Generator::operand(Typed e, Prec least) {
    return e.prec < least ? parenthesised(std::move(e)) : e;
}

// An expression node: one tree level above its highest operand.
Typed Generator::node(const Piece& piece, DataType type, Prec prec) const {
    Reach reach = piece.reach;
    reach.height = piece.reach.height + 1;
    if (reach.height > sqliteHeightLimit) nestedTooDeeply(piece.offset);
    return {piece.sql, type, prec, reach};
}

// "name(a, b)": the first argument after "ID LP distinct", the others after
// "... exprlist COMMA"; no arguments: "ID LP RP".
Typed Generator::function(QStringView name, const std::vector<Typed>& args, DataType type,
                          int offset) const {
    if (args.size() > argumentLimit(name))
        throw errorAt(sql_, offset, QStringLiteral("ORA-00939: too many arguments for function"));
    Piece p(offset);
    p << target_.functionName(name) << u"(";
    p.reaches(args.empty() ? 3 : 5);
    for (size_t i = 0; i < args.size(); ++i) {
        if (i > 0) p << u", ";
        p.add(args[i], i == 0 ? 3 : 5);
    }
    p << u")";
    return node(p, type, Prec::Primary);
}

// Arguments a call of `name` takes; COALESCE is no function call but for SQLite.
size_t Generator::argumentLimit(QStringView name) const {
    if (name == u"COALESCE" && !target_.coalesceIsCall) return std::numeric_limits<size_t>::max();
    return target_.argumentLimit;
}

// A function whose calls may be folded: f(a, b, c) is f(f(a, b), c), for
// more arguments than SQLite takes.
Typed Generator::foldedFunction(QStringView name, std::vector<Typed> args, DataType type,
                                int offset) const {
    while (args.size() > argumentLimit(name)) {
        std::vector<Typed> first(std::make_move_iterator(args.begin()),
                                 std::make_move_iterator(args.begin() + foldedArguments));
        args.erase(args.begin() + 1, args.begin() + foldedArguments);
        args.front() = function(name, first, type, offset);
    }
    return function(name, args, type, offset);
}

// "NOT x", "-x": the operand one entry deeper. A blank keeps "- -1" from
// reading as a comment.
Typed Generator::prefixed(QStringView op, Typed operand, Prec prec, DataType type,
                          int offset) const {
    operand = this->operand(std::move(operand), prec);
    Piece p(offset);
    p << op;
    if (op == u"NOT" || operand.sql.startsWith(u'-')) p << u" ";
    p.add(operand, 1);
    return node(p, type, prec);
}

// An expression of a query's clauses: SQLite resolves its names with its
// height added to those around the query.
void Generator::clause(Piece& query, const Typed& e, int prefix) const {
    query.sql += e.sql;
    query.deepen(e.reach, prefix);
    query.reach.height = std::max(query.reach.height, e.reach.height);
    const int nested = e.reach.height + e.reach.nested;
    if (nested > sqliteHeightLimit) nestedTooDeeply(e.reach.stackAt);
    query.reach.nested = std::max(query.reach.nested, nested);
}

// A FROM list or one of its sub-selects: their heights are not the query's.
void Generator::fromItem(Piece& query, const QString& sql, const Reach& reach, int prefix) {
    query.sql += sql;
    query.deepen(reach, prefix);
    query.reach.nested = std::max(query.reach.nested, reach.nested);
}

Typed Generator::query(const Piece& piece) {
    Piece p = piece;
    p.reaches(queryEnd);
    return {p.sql, DataType::Unknown, Prec::Primary, p.reach};
}

// A whole statement, whose text starts `prefix` entries deep in SQLite's
// parser (the rule of its kind of statement).
QString Generator::statementText(const Typed& statement, int prefix) const {
    if (prefix + statement.reach.stack > sqliteStackLimit) nestedTooDeeply(statement.reach.stackAt);
    return statement.sql;
}

}  // namespace db::sqlite::dialect

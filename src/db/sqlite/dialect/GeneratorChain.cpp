// Chains of operators of one precedence (OR; AND; + - ||; * /), read left
// to right as the host reads them. SQLite reads a plain run of one operator
// left-deep, one tree level per term, so a long run is regrouped.
#include <algorithm>

#include "Generator.h"

namespace db::sqlite::dialect {
namespace {

// Terms a plain run holds before it is split into parenthesised groups.
constexpr size_t runLength = 64;
// Parts of one ora_concat call (SQLite takes 127 arguments).
constexpr size_t concatParts = 100;

bool isNumeric(DataType t) {
    return t == DataType::Integer || t == DataType::Float;
}

DataType arithmeticType(DataType a, DataType b) {
    if (a == DataType::Integer && b == DataType::Integer) return DataType::Integer;
    if (isNumeric(a) || isNumeric(b)) return DataType::Float;
    return DataType::Unknown;
}

// A group that follows "-" is subtracted as a whole: a - (b + c) is a - b - c.
QString turned(const QString& op) {
    if (op == u"-") return QStringLiteral("+");
    if (op == u"+") return QStringLiteral("-");
    return op;
}

Prec tighter(Prec p) {
    return Prec(int(p) + 1);
}

}  // namespace

Typed Generator::chain(const Expr& e, const Scope& scope) {
    std::vector<Typed> operands;
    operands.reserve(e.args.size());
    for (const ExprPtr& a : e.args)
        operands.push_back(expr(*a, scope));
    const QString& op = e.ops.front();
    if (op == u"AND" || op == u"OR")
        return run(std::move(operands), e.ops, op == u"AND" ? Prec::And : Prec::Or,
                   DataType::Unknown, e.offset);
    // A parameter or a text in arithmetic is read as a number (a date goes
    // through the date functions).
    const Typed number = leaf(QString(), DataType::Float, e.offset);
    for (size_t i = 0; i < operands.size(); ++i) {
        const bool joined =
            (i > 0 && e.ops[i - 1] == u"||") || (i + 1 < operands.size() && e.ops[i] == u"||");
        if (!joined && (operands[i].parameter || operands[i].type == DataType::String))
            operands[i] = coerced(number, std::move(operands[i]), e.offset);
    }
    if (op == u"*" || op == u"/") return multiplicative(std::move(operands), e.ops, e.offset);
    return additive(std::move(operands), e.ops, e.offset);
}

// + - ||, left to right: runs of + and - on numbers as SQLite arithmetic,
// dates through the host's date functions, runs of || as one concatenation.
Typed Generator::additive(std::vector<Typed> operands, const std::vector<QString>& ops,
                          int offset) {
    Typed acc = std::move(operands[0]);
    size_t i = 1;
    while (i < operands.size()) {
        const QString& op = ops[i - 1];
        if (op == u"||") {
            std::vector<Typed> parts{std::move(acc)};
            for (; i < operands.size() && ops[i - 1] == u"||"; ++i)
                parts.push_back(std::move(operands[i]));
            acc = concat(std::move(parts), offset);
            continue;
        }
        const bool dateFirst = acc.type == DataType::DateTime;
        if (dateFirst || (operands[i].type == DataType::DateTime && op == u"+")) {
            acc = dateArithmetic(std::move(acc), op, std::move(operands[i]), offset);
            ++i;
            continue;
        }
        // A concatenation added to is read as a number.
        if (acc.type == DataType::String)
            acc = coerced(leaf(QString(), DataType::Float, offset), std::move(acc), offset);
        std::vector<Typed> terms{std::move(acc)};
        std::vector<QString> termOps;
        DataType type = terms[0].type;
        for (; i < operands.size() && ops[i - 1] != u"||" &&
               !(operands[i].type == DataType::DateTime && ops[i - 1] == u"+");
             ++i) {
            type = arithmeticType(type, operands[i].type);
            termOps.push_back(ops[i - 1]);
            terms.push_back(std::move(operands[i]));
        }
        acc = run(std::move(terms), std::move(termOps), Prec::Additive, type, offset);
    }
    return acc;
}

// * and /, left to right: runs of * as SQLite arithmetic, / as the host's
// exact division.
Typed Generator::multiplicative(std::vector<Typed> operands, const std::vector<QString>& ops,
                                int offset) {
    Typed acc = std::move(operands[0]);
    size_t i = 1;
    while (i < operands.size()) {
        if (ops[i - 1] == u"/") {
            acc = function(u"ora_div", {std::move(acc), std::move(operands[i])}, DataType::Float,
                           offset);
            ++i;
            continue;
        }
        std::vector<Typed> terms{std::move(acc)};
        std::vector<QString> termOps;
        DataType type = terms[0].type;
        for (; i < operands.size() && ops[i - 1] == u"*"; ++i) {
            type = arithmeticType(type, operands[i].type);
            termOps.push_back(ops[i - 1]);
            terms.push_back(std::move(operands[i]));
        }
        acc = run(std::move(terms), std::move(termOps), Prec::Multiplicative, type, offset);
    }
    return acc;
}

// A date plus or minus days, or the days between two dates.
Typed Generator::dateArithmetic(Typed left, const QString& op, Typed right, int offset) {
    if (left.type != DataType::DateTime)
        return function(u"ora_date_add", {std::move(right), std::move(left)}, DataType::DateTime,
                        offset);
    if (op == u"-" && right.type == DataType::DateTime)
        return function(u"ora_date_diff", {std::move(left), std::move(right)}, DataType::Float,
                        offset);
    if (op == u"-") {
        const DataType type = right.type;
        right = prefixed(u"-", std::move(right), Prec::Unary, type, offset);
    }
    return function(u"ora_date_add", {std::move(left), std::move(right)}, DataType::DateTime,
                    offset);
}

// a || b || c: ora_concat treats NULL as empty and writes numbers and dates
// as the host does; a long list is split into calls of calls.
Typed Generator::concat(std::vector<Typed> parts, int offset) {
    // Fixed-width text joined to fixed-width text stays fixed-width.
    const bool fixedWidth =
        std::all_of(parts.begin(), parts.end(), [](const Typed& p) { return p.fixedWidth; });
    for (Typed& p : parts) {
        if (p.type == DataType::DateTime)
            p = function(u"ora_date_to_char", {std::move(p)}, DataType::String, offset);
        p = textOf(std::move(p), offset);
    }
    while (parts.size() > concatParts) {
        const size_t groups = (parts.size() + concatParts - 1) / concatParts;
        std::vector<Typed> grouped;
        for (size_t g = 0; g < groups; ++g) {
            const size_t from = g * parts.size() / groups;
            const size_t to = (g + 1) * parts.size() / groups;
            grouped.push_back(
                function(u"ora_concat",
                         std::vector<Typed>(std::make_move_iterator(parts.begin() + from),
                                            std::make_move_iterator(parts.begin() + to)),
                         DataType::String, offset));
        }
        parts = std::move(grouped);
    }
    Typed text = function(u"ora_concat", parts, DataType::String, offset);
    text.fixedWidth = fixedWidth;
    return text;
}

// terms[0] ops[0] terms[1] ... of one precedence. Beyond runLength terms the
// run is split into parenthesised groups, and groups of groups, so that the
// tree grows with the logarithm of the length; the operators are associative
// (a group after "-" has its signs turned).
Typed Generator::run(std::vector<Typed> terms, std::vector<QString> ops, Prec prec, DataType type,
                     int offset) {
    terms[0] = operand(std::move(terms[0]), prec);
    for (size_t i = 1; i < terms.size(); ++i)
        terms[i] = operand(std::move(terms[i]), tighter(prec));
    while (terms.size() > runLength) {
        const size_t groups = (terms.size() + runLength - 1) / runLength;
        std::vector<Typed> groupTerms;
        std::vector<QString> groupOps;
        for (size_t g = 0; g < groups; ++g) {
            const size_t from = g * terms.size() / groups;
            const size_t to = (g + 1) * terms.size() / groups;
            const bool subtracted = from > 0 && ops[from - 1] == u"-";
            std::vector<QString> partOps;
            for (size_t i = from + 1; i < to; ++i)
                partOps.push_back(subtracted ? turned(ops[i - 1]) : ops[i - 1]);
            if (from > 0) groupOps.push_back(ops[from - 1]);
            const std::vector<Typed> part(std::make_move_iterator(terms.begin() + from),
                                          std::make_move_iterator(terms.begin() + to));
            groupTerms.push_back(parenthesised(runOf(part, partOps, prec, type, offset)));
        }
        terms = std::move(groupTerms);
        ops = std::move(groupOps);
    }
    return runOf(terms, ops, prec, type, offset);
}

// A plain run: "expr op expr" reduced at each operator, so every later term
// is read two entries deep ("expr op"), one tree level above what is left of it.
Typed Generator::runOf(const std::vector<Typed>& terms, const std::vector<QString>& ops, Prec prec,
                       DataType type, int offset) const {
    Piece p(offset);
    p.add(terms[0], 0);
    int height = terms[0].reach.height;
    for (size_t i = 1; i < terms.size(); ++i) {
        p << u" " << ops[i - 1] << u" ";
        p.add(terms[i], 2);
        height = std::max(height, terms[i].reach.height) + 1;
        if (height > sqliteHeightLimit) nestedTooDeeply(offset);
    }
    Typed t{p.sql, type, prec, p.reach};
    t.reach.height = height;
    return t;
}

}  // namespace db::sqlite::dialect

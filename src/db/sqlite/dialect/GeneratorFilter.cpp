// Filters that a constant switches off: "C = DECODE(E, K, C, E)" keeps the
// rows whose column C equals E, or every row (C not null) when E is K, as
// in "0 means all". Written as the CASE of DECODE, the right side refers to
// C itself and SQLite scans the whole table; written as a range whose
// bounds do not refer to C, SQLite reads it from an index on C:
//
//   C >= CASE WHEN E IS K THEN <lowest> ELSE E END
//   AND C <= CASE WHEN E IS K THEN <highest> ELSE E END
//
// Why this is the same filter:
// - E is K: C = C holds for every C but NULL; so does the range, as long as
//   the bounds enclose every value C holds. SQLite orders numbers before
//   texts before blobs. A CASE has no affinity, so C's affinity converts the
//   bound before the comparison, as it converts E in "C = E": a number
//   column leaves -9e999 (minus infinity, below every number) alone, but a
//   text column turns it into the text '-Inf', above ' a' or '-5'; there
//   the lowest bound is '', below every text (a text column holds no
//   numbers, its affinity stores them as text). x'', the shortest blob,
//   stays a blob under either affinity and lies above every number and text.
//   A longer blob lies above it: columns of no affinity, which hold blobs,
//   keep the DECODE form; a number or text column holds none here.
// - E is not K: C >= E AND C <= E is C = E, with the same affinity applied
//   to E and the same collation, since SQLite's order is total.
// - E is NULL: E IS K is false unless K is NULL; C compared with NULL keeps
//   no row either way.
// E is evaluated four times instead of twice, so it may only be a value
// that reads the same each time: a parameter, a literal or a column.
#include "Generator.h"

namespace db::sqlite::dialect {
namespace {

bool isConstant(const Expr& e) {
    if (e.kind == Expr::Kind::Unary) return e.op != u"NOT" && isConstant(*e.args[0]);
    return e.kind == Expr::Kind::Null || e.kind == Expr::Kind::Number ||
           e.kind == Expr::Kind::String;
}

bool isDecode(const Expr& e) {
    return e.kind == Expr::Kind::Call && e.name.size() == 1 && !e.name[0].quoted &&
           e.name[0].text == u"DECODE" && !e.star && !e.distinct;
}

}  // namespace

std::optional<Typed> Generator::wildcardFilter(const Expr& e, const Scope& scope) {
    if (e.op != u"=" || !target_.wildcardRange) return std::nullopt;
    if (isDecode(*e.args[1])) return wildcardFilter(*e.args[0], *e.args[1], scope, e.offset);
    if (isDecode(*e.args[0])) return wildcardFilter(*e.args[1], *e.args[0], scope, e.offset);
    return std::nullopt;
}

// `column` = `decode`, when it is the filter above on a table's column of
// text or number affinity.
std::optional<Typed> Generator::wildcardFilter(const Expr& column, const Expr& decode,
                                               const Scope& scope, int offset) {
    if (decode.args.size() != 4 || column.kind != Expr::Kind::Column ||
        decode.args[2]->kind != Expr::Kind::Column || !isConstant(*decode.args[1]))
        return std::nullopt;
    const std::optional<Resolved> c = resolve(column.name, scope);
    if (!c || c->source->fullName.isEmpty() || !c->source->readFrom.isEmpty()) return std::nullopt;
    const std::optional<Affinity> affinity = c->column->affinity;
    if (!affinity || *affinity == Affinity::Blob) return std::nullopt;
    const std::optional<Resolved> same = resolve(decode.args[2]->name, scope);
    if (!same || same->column != c->column) return std::nullopt;

    const Expr& value = *decode.args[0];
    const auto plain = [&](const Expr& v) {
        return v.kind == Expr::Kind::Parameter || isConstant(v) ||
               (v.kind == Expr::Kind::Column && resolve(v.name, scope));
    };
    if (!plain(value) || !plain(*decode.args[3])) return std::nullopt;
    const Typed e = expr(value, scope);
    if (expr(*decode.args[3], scope).sql != e.sql) return std::nullopt;

    // As DECODE writes it: K read as a number when E is one, NULL matches NULL.
    const Typed c1 = expr(column, scope);
    const Typed k = converted(e, expr(*decode.args[1], scope), offset);
    const Typed matches = isTest(e, &k, false, offset);
    // The bounds take C's type, as C itself in DECODE's CASE gives the CASE its type.
    const Typed lowest = *affinity == Affinity::Text
                             ? leaf(QStringLiteral("''"), c1.type, offset)
                             : prefixed(u"-", leaf(QStringLiteral("9e999"), c1.type, offset),
                                        Prec::Unary, c1.type, offset);
    const Typed highest = leaf(QStringLiteral("x''"), c1.type, offset);
    const auto bound = [&](const char* op, const Typed& limit) {
        return comparison(QString::fromLatin1(op), c1,
                          caseOf(nullptr, {{matches, limit}}, &e, offset), offset);
    };
    return conjunction({bound(">=", lowest), bound("<=", highest)}, offset);
}

}  // namespace db::sqlite::dialect

// Expressions: names, comparisons and predicates with the host's
// conversions, functions and server routines (operator chains are in
// GeneratorChain.cpp).
#include "DialectError.h"
#include "Generator.h"

namespace db::sqlite::dialect {
namespace {

bool isNumeric(DataType t) {
    return t == DataType::Integer || t == DataType::Float;
}

DataType firstKnown(std::initializer_list<DataType> types) {
    for (DataType t : types)
        if (t != DataType::Unknown) return t;
    return DataType::Unknown;
}

struct Simple {
    const char16_t* name;
    const char* function;
    size_t least, most;
    DataType type;
    // What each argument is read as: t text, n number, d date; beyond the
    // last letter (or with none), as it comes.
    const char* arguments;
};
const Simple simple[] = {
    {u"SUBSTR", "ora_substr", 2, 3, DataType::String, "tnn"},
    {u"UPPER", "ora_upper", 1, 1, DataType::String, "t"},
    {u"LOWER", "ora_lower", 1, 1, DataType::String, "t"},
    {u"TRIM", "ora_trim", 1, 1, DataType::String, "t"},
    {u"LTRIM", "ora_ltrim", 1, 2, DataType::String, "tt"},
    {u"RTRIM", "ora_rtrim", 1, 2, DataType::String, "tt"},
    {u"LENGTH", "ora_length", 1, 1, DataType::Integer, "t"},
    {u"INSTR", "ora_instr", 2, 4, DataType::Integer, "ttnn"},
    {u"REPLACE", "ora_replace", 2, 3, DataType::String, "ttt"},
    {u"LPAD", "ora_lpad", 2, 3, DataType::String, "tnt"},
    {u"RPAD", "ora_rpad", 2, 3, DataType::String, "tnt"},
    {u"TO_NUMBER", "ora_to_number", 1, 1, DataType::Float, ""},
    {u"TO_DATE", "ora_to_date", 1, 2, DataType::DateTime, "tt"},
    {u"MOD", "ora_mod", 2, 2, DataType::Float, "nn"},
    {u"SIGN", "ora_sign", 1, 1, DataType::Integer, "n"},
    {u"ABS", "ora_abs", 1, 1, DataType::Float, "n"},
    {u"FLOOR", "ora_floor", 1, 1, DataType::Float, "n"},
    {u"CEIL", "ora_ceil", 1, 1, DataType::Float, "n"},
    {u"GREATEST", "ora_greatest", 1, 255, DataType::Unknown, ""},
    {u"LEAST", "ora_least", 1, 255, DataType::Unknown, ""},
    {u"REMAINDER", "ora_remainder", 2, 2, DataType::Float, "nn"},
    {u"BITAND", "ora_bitand", 2, 2, DataType::Integer, "nn"},
    {u"POWER", "ora_power", 2, 2, DataType::Float, "nn"},
    {u"SQRT", "ora_sqrt", 1, 1, DataType::Float, "n"},
    {u"EXP", "ora_exp", 1, 1, DataType::Float, "n"},
    {u"LN", "ora_ln", 1, 1, DataType::Float, "n"},
    {u"LOG", "ora_log", 2, 2, DataType::Float, "nn"},
    {u"SIN", "ora_sin", 1, 1, DataType::Float, "n"},
    {u"COS", "ora_cos", 1, 1, DataType::Float, "n"},
    {u"TAN", "ora_tan", 1, 1, DataType::Float, "n"},
    {u"ASIN", "ora_asin", 1, 1, DataType::Float, "n"},
    {u"ACOS", "ora_acos", 1, 1, DataType::Float, "n"},
    {u"ATAN", "ora_atan", 1, 1, DataType::Float, "n"},
    {u"ATAN2", "ora_atan2", 2, 2, DataType::Float, "nn"},
    {u"SINH", "ora_sinh", 1, 1, DataType::Float, "n"},
    {u"COSH", "ora_cosh", 1, 1, DataType::Float, "n"},
    {u"TANH", "ora_tanh", 1, 1, DataType::Float, "n"},
    {u"CONCAT", "ora_concat", 2, 2, DataType::String, "tt"},
    {u"INITCAP", "ora_initcap", 1, 1, DataType::String, "t"},
    {u"TRANSLATE", "ora_translate", 3, 3, DataType::String, "ttt"},
    {u"ASCII", "ora_ascii", 1, 1, DataType::Integer, "t"},
    {u"CHR", "ora_chr", 1, 1, DataType::String, "n"},
    {u"LENGTHB", "ora_lengthb", 1, 1, DataType::Integer, "t"},
    {u"SOUNDEX", "ora_soundex", 1, 1, DataType::String, "t"},
    {u"ADD_MONTHS", "ora_add_months", 2, 2, DataType::DateTime, "dn"},
    {u"LAST_DAY", "ora_last_day", 1, 1, DataType::DateTime, "d"},
    {u"MONTHS_BETWEEN", "ora_months_between", 2, 2, DataType::Float, "dd"},
    {u"NEXT_DAY", "ora_next_day", 2, 2, DataType::DateTime, "dt"},
    {u"NULLIF", "NULLIF", 2, 2, DataType::Unknown, ""},
    {u"REGEXP_REPLACE", "ora_regexp_replace", 2, 6, DataType::String, "tttnnt"},
    {u"REGEXP_SUBSTR", "ora_regexp_substr", 2, 6, DataType::String, "ttnntn"},
    {u"REGEXP_INSTR", "ora_regexp_instr", 2, 7, DataType::Integer, "ttnnntn"},
    {u"REGEXP_COUNT", "ora_regexp_count", 2, 4, DataType::Integer, "ttnt"},
};

// Built-in functions that are not in the table above.
const QStringView special[] = {u"COUNT", u"SUM",      u"MAX",    u"MIN",     u"AVG",   u"NVL",
                               u"NVL2",  u"COALESCE", u"DECODE", u"TO_CHAR", u"TRUNC", u"ROUND"};

bool isBuiltin(const QString& name) {
    for (QStringView n : special)
        if (name == n) return true;
    for (const Simple& f : simple)
        if (name == QStringView(f.name)) return true;
    return false;
}

Error wrongArguments() {
    return Error(QStringLiteral("ORA-00909: invalid number of arguments"));
}

}  // namespace

std::optional<Generator::Resolved> Generator::resolve(const QualifiedName& name,
                                                      const Scope& scope) const {
    for (const Scope* s = &scope; s; s = s->outer) {
        const Source* foundSource = nullptr;
        const OutputColumn* foundColumn = nullptr;
        for (const Source& source : s->sources) {
            const QString& column = name.back().text;
            bool sourceMatches = name.size() == 1;
            if (name.size() == 2) sourceMatches = source.name == name[0].text;
            if (name.size() == 3)
                sourceMatches = source.name == name[1].text &&
                                source.fullName.compare(name[0].text + u'.' + name[1].text,
                                                        Qt::CaseInsensitive) == 0;
            if (!sourceMatches) continue;
            for (const OutputColumn& c : source.columns) {
                if (c.name != column) continue;
                if (foundColumn)
                    throw Error(QStringLiteral("ORA-00918: column ambiguously defined"));
                foundSource = &source;
                foundColumn = &c;
            }
        }
        if (foundColumn) return Resolved{foundSource, foundColumn, s == &scope};
    }
    return std::nullopt;
}

Typed Generator::expr(const Expr& e, const Scope& scope) {
    switch (e.kind) {
        case Expr::Kind::Null:
            return leaf(QStringLiteral("NULL"), DataType::Unknown, e.offset);
        case Expr::Kind::Number: {
            const bool whole =
                !e.text.contains(u'.') && !e.text.contains(u'e', Qt::CaseInsensitive);
            if (!whole) return leaf(e.text, DataType::Float, e.offset);
            if (!target_.narrowWholeLiterals) return leaf(e.text, DataType::Integer, e.offset);
            return leaf(e.text + QStringLiteral("::") + target_.numberType, DataType::Integer,
                        e.offset);
        }
        case Expr::Kind::String: {
            // The host keeps no empty text: '' is NULL.
            Typed text = leaf(e.text.isEmpty() ? QStringLiteral("NULL") : quoteString(e.text),
                              DataType::String, e.offset);
            text.fixedWidth = true;
            return text;
        }
        case Expr::Kind::Parameter: {
            Typed parameter = leaf(u':' + e.text.toUpper(), DataType::Unknown, e.offset);
            parameter.parameter = true;
            return parameter;
        }
        case Expr::Kind::Column:
            return column(e, scope);
        case Expr::Kind::Star:
            fail(e.offset, QStringLiteral("* in an expression"));
        case Expr::Kind::Unary:
            return unary(e, scope);
        case Expr::Kind::Binary:
            if (std::optional<Typed> filter = wildcardFilter(e, scope)) return *std::move(filter);
            return comparison(e.op, expr(*e.args[0], scope), expr(*e.args[1], scope), e.offset);
        case Expr::Kind::Chain:
            return chain(e, scope);
        case Expr::Kind::Call:
            return call(e, scope);
        case Expr::Kind::Case:
            return caseExpression(e, scope);
        case Expr::Kind::InList:
        case Expr::Kind::Between:
        case Expr::Kind::Like:
        case Expr::Kind::IsNull:
            return predicate(e, scope);
        case Expr::Kind::Exists:
        case Expr::Kind::InSelect:
        case Expr::Kind::Subquery:
            return subquery(e, scope);
        case Expr::Kind::Extract:
            return extract(e, scope);
        case Expr::Kind::Trim:
            return trim(e, scope);
        case Expr::Kind::Cast:
            return cast(e, scope);
        case Expr::Kind::Datetime:
            return datetime(e);
        case Expr::Kind::Quantified:
            return quantified(e, scope);
    }
    fail(e.offset, QStringLiteral("expression"));
}

Typed Generator::unary(const Expr& e, const Scope& scope) {
    Typed operand = expr(*e.args[0], scope);
    if (e.op == u"NOT")
        return prefixed(u"NOT", std::move(operand), Prec::Not, DataType::Unknown, e.offset);
    if (e.op == u"+") return operand;
    operand = typedParameter(leaf(QString(), DataType::Float, e.offset), std::move(operand));
    const DataType type = operand.type;
    return prefixed(u"-", std::move(operand), Prec::Unary, type, e.offset);
}

Typed Generator::caseExpression(const Expr& e, const Scope& scope) {
    size_t i = 0;
    std::optional<Typed> operand;
    if (e.hasOperand) operand = expr(*e.args[i++], scope);
    std::vector<std::pair<Typed, Typed>> pairs;
    const size_t pairsEnd = e.args.size() - (e.hasElse ? 1 : 0);
    for (; i < pairsEnd; i += 2)
        pairs.emplace_back(expr(*e.args[i], scope), expr(*e.args[i + 1], scope));
    std::optional<Typed> otherwise;
    if (e.hasElse) otherwise = expr(*e.args.back(), scope);
    return caseOf(operand ? &*operand : nullptr, pairs, otherwise ? &*otherwise : nullptr,
                  e.offset);
}

// IN (list), BETWEEN, LIKE, IS NULL: operands of SQLite's comparison level
// are written at the additive level or in parentheses.
Typed Generator::predicate(const Expr& e, const Scope& scope) {
    Typed value = expr(*e.args[0], scope);
    if (e.kind == Expr::Kind::Like && isNumeric(value.type))
        value = function(u"ora_num_text", {std::move(value)}, DataType::String, e.offset);
    if (e.kind == Expr::Kind::Like) value = readAs('t', std::move(value), e.offset);
    if (e.kind == Expr::Kind::IsNull) return isTest(value, nullptr, e.negated, e.offset);
    // IN and BETWEEN compare with the value's collation: blank-padded when
    // it and all it is compared with are fixed-width.
    std::vector<Typed> others;
    if (e.kind != Expr::Kind::Like) {
        for (size_t i = 1; i < e.args.size(); ++i)
            others.push_back(converted(value, expr(*e.args[i], scope), e.offset));
        if (value.fixedWidth && std::all_of(others.begin(), others.end(),
                                            [](const Typed& o) { return o.fixedWidth; })) {
            value = blankPadded(std::move(value));
            // A padded type rather than a collation: each side has it.
            if (!target_.paddedTextType.isEmpty())
                for (Typed& o : others)
                    o = blankPadded(std::move(o));
        }
    }
    Piece p(e.offset);
    p.add(operand(value, Prec::Additive), 0);
    const QString notWord = e.negated ? QStringLiteral(" NOT") : QString();
    switch (e.kind) {
        case Expr::Kind::InList:
            // "expr in_op LP exprlist COMMA expr"
            p << notWord << u" IN (";
            for (size_t i = 0; i < others.size(); ++i) {
                if (i > 0) p << u", ";
                p.add(others[i], i == 0 ? 3 : 5);
            }
            p << u")";
            p.reaches(5);
            break;
        case Expr::Kind::Between:
            // "expr between_op expr AND expr"
            p << notWord << u" BETWEEN ";
            p.add(operand(others[0], Prec::Additive), 2);
            p << u" AND ";
            p.add(operand(others[1], Prec::Additive), 4);
            break;
        default:
            // "expr likeop expr ESCAPE expr"
            p << notWord << u" LIKE ";
            p.add(operand(readAs('t', expr(*e.args[1], scope), e.offset), Prec::Additive), 2);
            if (e.args.size() > 2) {
                p << u" ESCAPE ";
                p.add(operand(readAs('t', expr(*e.args[2], scope), e.offset), Prec::Additive), 4);
            } else if (target_.likeEscapesByDefault) {
                p << u" ESCAPE ''";  // the host's LIKE has no escape character of its own
            }
            break;
    }
    return node(p, DataType::Unknown, Prec::Comparison);
}

// EXISTS (query), x IN (query), (query) as a value.
Typed Generator::subquery(const Expr& e, const Scope& scope) {
    std::vector<OutputColumn> outputs;
    const Typed query = select(*e.query, &scope, outputs);
    if (e.kind != Expr::Kind::Exists && outputs.size() > 1)
        throw Error(QStringLiteral("ORA-00913: too many values"));
    Piece p(e.offset);
    if (e.kind == Expr::Kind::Exists) {
        p << u"EXISTS (";
        p.add(query, 2);
        p << u")";
        p.reaches(4);
        return node(p, DataType::Unknown, Prec::Primary);
    }
    if (e.kind == Expr::Kind::Subquery) {
        // A query that may give more rows gives its value through a check
        // that it gives one at most.
        const Typed value =
            atMostOneRow(*e.query) ? query : singleRow(query, outputs.front(), e.offset);
        p << u"(";
        p.add(value, 1);
        p << u")";
        p.reaches(3);
        Typed result = node(p, outputs.front().type, Prec::Primary);
        result.fixedWidth = outputs.front().fixedWidth;
        result.timestamp = outputs.front().timestamp;
        return result;
    }
    p.add(operand(expr(*e.args[0], scope), Prec::Additive), 0);
    p << (e.negated ? QStringLiteral(" NOT IN (") : QStringLiteral(" IN ("));
    p.add(query, 3);
    p << u")";
    p.reaches(5);
    return node(p, DataType::Unknown, Prec::Comparison);
}

// ROWID, or TABLE.ROWID, of a table in the FROM list: SQLite's rowid, which
// stays with the row for its life as the host's does. Unqualified, it needs
// exactly one table in the FROM list. Null when `name` is no row identifier.
const Generator::Source* Generator::rowIdSource(const QualifiedName& name,
                                                const Scope& scope) const {
    if (name.size() > 2 || name.back().quoted || name.back().text != u"ROWID") return nullptr;
    const Source* table = nullptr;
    for (const Source& s : scope.sources) {
        if (s.fullName.isEmpty() || !s.readFrom.isEmpty()) continue;
        if (name.size() == 2 && s.name != name[0].text) continue;
        if (table) throw Error(QStringLiteral("ORA-00918: column ambiguously defined"));
        table = &s;
    }
    return table;
}

Typed Generator::column(const Expr& e, const Scope& scope) {
    // "nm DOT nm": three entries, a tree of two levels.
    if (const std::optional<Resolved> r = resolve(e.name, scope)) {
        Typed value = leaf(r->source->columnSql(r->column->name), r->column->type, e.offset, 3, 2);
        value.fixedWidth = r->column->fixedWidth;
        value.timestamp = r->column->timestamp;
        return value;
    }
    if (const Source* table = rowIdSource(e.name, scope)) {
        // A row's physical place (PostgreSQL's ctid) moves when the row is
        // updated: it is no identifier the host's ROWID stands for.
        if (!target_.stableRowIds) fail(e.offset, QStringLiteral("ROWID"));
        return leaf(quoteIdentifier(table->name) + QStringLiteral(".ROWID"), DataType::Integer,
                    e.offset, 3, 2);
    }
    if (e.name.size() == 1 && !e.name[0].quoted) {
        const QString& word = e.name[0].text;
        if (word == u"SYSDATE" || word == u"CURRENT_DATE")
            return function(u"ora_sysdate", {}, DataType::DateTime, e.offset);
        if (word == u"USER") {
            Typed user = function(u"ora_user", {}, DataType::String, e.offset);
            user.fixedWidth = true;
            return user;
        }
        if (word == u"ROWNUM") {
            // In a select list: the row's number in the order the FROM delivers it.
            if (!scope.rownumAllowed || insideAggregate_ > 0)
                fail(e.offset, QStringLiteral("ROWNUM in this place"));
            // "ID LP RP OVER LP window RP"
            return leaf(QStringLiteral("ROW_NUMBER() OVER ()"), DataType::Integer, e.offset, 7);
        }
    }
    return routineCall(e.name, nullptr, scope, e.offset);
}

// A comparison: a number against a text compares as numbers, as on the
// host; two fixed-width texts compare blank-padded.
Typed Generator::comparison(const QString& op, Typed left, Typed right, int offset) {
    right = converted(left, std::move(right), offset);
    left = converted(right, std::move(left), offset);
    if (left.fixedWidth && right.fixedWidth) {
        right = blankPadded(std::move(right));
        if (!target_.paddedTextType.isEmpty()) left = blankPadded(std::move(left));
    }
    Piece p(offset);
    p.add(operand(std::move(left), Prec::Additive), 0);
    p << u" " << op << u" ";
    p.add(operand(std::move(right), Prec::Additive), 2);
    return node(p, DataType::Unknown, Prec::Comparison);
}

// `right` as it compares with `left`: a text read as a number when `left`
// is one, as a date in the session's format when `left` is a date; a number
// and a date do not compare.
Typed Generator::converted(const Typed& left, Typed right, int offset) {
    if (right.parameter) return typedParameter(left, std::move(right));
    if (left.type == DataType::DateTime && isNumeric(right.type))
        throw errorAt(
            sql_, offset,
            QStringLiteral("ORA-00932: inconsistent datatypes: expected DATE got NUMBER"));
    if (isNumeric(left.type) && right.type == DataType::DateTime)
        throw errorAt(
            sql_, offset,
            QStringLiteral("ORA-00932: inconsistent datatypes: expected NUMBER got DATE"));
    if (left.type == DataType::DateTime && right.type == DataType::String)
        return function(u"ora_to_date", {std::move(right)}, DataType::DateTime, offset);
    if (!isNumeric(left.type) || right.type != DataType::String) return right;
    return function(u"ora_text_num", {std::move(right)}, DataType::Unknown, offset);
}

// A parameter where it meets a number, a date or a text, for an engine that
// would otherwise take its type from the other operand's exact type (a whole
// number's, say) or from whichever use comes first.
Typed Generator::typedParameter(const Typed& context, Typed parameter) const {
    if (!target_.typedParameters || !parameter.parameter) return parameter;
    if (isNumeric(context.type))
        return sqliteCast(parameter, target_.numberType, DataType::Float, parameter.reach.stackAt);
    if (context.type == DataType::DateTime)
        return sqliteCast(parameter, target_.dateType, DataType::DateTime, parameter.reach.stackAt);
    if (context.type == DataType::String)
        return sqliteCast(parameter, target_.textType, DataType::String, parameter.reach.stackAt);
    return parameter;
}

// A number or date as the host writes it where text is wanted, for an
// engine that does not convert by itself.
Typed Generator::textOf(Typed value, int offset) const {
    if (!target_.explicitConversions) return value;
    if (isNumeric(value.type))
        return function(u"ora_num_text", {std::move(value)}, DataType::String, offset);
    if (value.type == DataType::DateTime)
        return function(u"ora_date_to_char", {std::move(value)}, DataType::String, offset);
    return value;
}

// `value` converted to the type of `like`, as the host converts the later
// arguments of NVL, COALESCE, GREATEST and DECODE's results, for an engine
// that does not convert by itself.
Typed Generator::coerced(const Typed& like, Typed value, int offset) {
    if (!target_.explicitConversions || value.type == like.type) return value;
    if (value.parameter) return typedParameter(like, std::move(value));
    if (like.type == DataType::String) return textOf(std::move(value), offset);
    return converted(like, std::move(value), offset);
}

// An argument where the host reads a text (t), a number (n) or a date (d),
// converted as the host converts it.
Typed Generator::readAs(char kind, Typed value, int offset) {
    const DataType type = kind == 't'   ? DataType::String
                          : kind == 'n' ? DataType::Float
                                        : DataType::DateTime;
    return coerced(leaf(QString(), type, offset), std::move(value), offset);
}

// A value stored in a column, converted as the host converts it.
Typed Generator::assigned(const OutputColumn& column, Typed value, int offset) {
    Typed stored = leaf(QString(), column.type, offset);
    stored.timestamp = column.timestamp;
    return coerced(stored, std::move(value), offset);
}

std::vector<Typed> Generator::arguments(const Expr& e, const Scope& scope) {
    std::vector<Typed> args;
    for (const ExprPtr& a : e.args)
        args.push_back(expr(*a, scope));
    return args;
}

Typed Generator::call(const Expr& e, const Scope& scope) {
    if (e.name.size() == 1 && !e.name[0].quoted && isBuiltin(e.name[0].text))
        return builtin(e.name[0].text, e, scope);
    if (e.star || e.distinct) fail(e.offset, QStringLiteral("* or DISTINCT in a routine call"));
    return routineCall(e.name, &e, scope, e.offset);
}

Typed Generator::routineCall(const QualifiedName& name, const Expr* call, const Scope& scope,
                             int offset) {
    QStringList parts;
    for (const Name& n : name)
        parts << n.text;
    const Routine* routine = routines_.find(parts.join(u'.'));
    if (!routine) throw invalidIdentifier(hostQuotedName(name));
    const size_t count = call ? call->args.size() : 0;
    if (routine->arguments >= 0 && count != size_t(routine->arguments))
        throw errorAt(sql_, offset,
                      QStringLiteral("ORA-06553: PLS-306: wrong number or types of arguments in "
                                     "call to '%1'")
                          .arg(name.back().text));
    return function(routine->sqliteFunction, call ? arguments(*call, scope) : std::vector<Typed>(),
                    routine->result, offset);
}

// "x IS NULL", "x IS y" (the target's NULL-safe equality): NULL matches NULL.
Typed Generator::isTest(const Typed& value, const Typed* other, bool negated, int offset) const {
    // A parameter tested alone for NULL has no type to take but text's.
    const Typed tested =
        other ? value : typedParameter(leaf(QString(), DataType::String, offset), value);
    Piece p(offset);
    p.add(operand(tested, Prec::Additive), 0);
    if (other) {
        p << u" " << (negated ? target_.nullSafeNotEqual : target_.nullSafeEqual) << u" ";
        p.add(operand(*other, Prec::Additive), negated ? 3 : 2);
    } else {
        p << (negated ? QStringLiteral(" IS NOT NULL") : QStringLiteral(" IS NULL"));
    }
    p.reaches(4);
    return node(p, DataType::Unknown, Prec::Comparison);
}

// CASE [operand] WHEN c1 THEN r1 ... [ELSE otherwise] END: "CASE
// case_operand" (one entry, with or without the operand), then the first
// "WHEN expr THEN expr", later ones after "case_exprlist".
Typed Generator::caseOf(const Typed* operand, const std::vector<std::pair<Typed, Typed>>& pairs,
                        const Typed* otherwise, int offset) const {
    Piece p(offset);
    p << u"CASE";
    if (operand) {
        p << u" ";
        p.add(*operand, 1);
    }
    DataType type = DataType::Unknown;
    for (size_t i = 0; i < pairs.size(); ++i) {
        p << u" WHEN ";
        p.add(pairs[i].first, i == 0 ? 3 : 4);
        p << u" THEN ";
        p.add(pairs[i].second, i == 0 ? 5 : 6);
        type = firstKnown({type, pairs[i].second.type});
    }
    if (otherwise) {
        p << u" ELSE ";
        p.add(*otherwise, 4);
        type = firstKnown({type, otherwise->type});
    }
    p << u" END";
    p.reaches(5);
    return node(p, type, Prec::Primary);
}

// COUNT, SUM, MAX, MIN, AVG: SQLite's own, with DISTINCT written inside.
Typed Generator::aggregate(const QString& name, const Expr& e, const Scope& scope) {
    if (e.star) return leaf(QStringLiteral("COUNT(*)"), DataType::Integer, e.offset, 4);
    if (e.args.size() != 1) throw wrongArguments();
    if (const Expr* inner = aggregateIn(*e.args[0]))
        fail(inner->offset, QStringLiteral("nested group function"));
    ++insideAggregate_;
    const Typed a = expr(*e.args[0], scope);
    --insideAggregate_;
    Piece p(e.offset);
    p << name << (e.distinct ? QStringLiteral("(DISTINCT ") : QStringLiteral("("));
    p.add(a, 3);
    p << u")";
    p.reaches(5);
    DataType type = a.type;
    if (name == u"COUNT") type = DataType::Integer;
    if (name == u"AVG") type = DataType::Float;
    return node(p, type, Prec::Primary);
}

// The host's built-in functions, by name.
Typed Generator::builtin(const QString& name, const Expr& e, const Scope& scope) {
    const size_t n = e.args.size();
    const auto need = [&](size_t least, size_t most) {
        if (n < least || n > most) throw wrongArguments();
    };
    if (name == u"COUNT" || name == u"SUM" || name == u"MAX" || name == u"MIN" || name == u"AVG")
        return aggregate(name, e, scope);
    if (e.star || e.distinct) fail(e.offset, QStringLiteral("* or DISTINCT in ") + name);

    std::vector<Typed> args = arguments(e, scope);
    const auto host = [&](const char* function, DataType type) {
        return this->function(QString::fromLatin1(function), args, type, e.offset);
    };
    // Later arguments take the type of the one at `first`, as the host converts them.
    const auto coerceFrom = [&](size_t first, size_t step) {
        for (size_t i = first + step; i < args.size(); i += step)
            args[i] = coerced(args[first], std::move(args[i]), e.offset);
    };
    if (name == u"NVL" || name == u"COALESCE" || name == u"GREATEST" || name == u"LEAST")
        coerceFrom(0, 1);
    if (name == u"NVL2") coerceFrom(1, 1);
    if (name == u"DECODE" && n >= 3) {
        coerceFrom(2, 2);
        if (n % 2 == 0) args.back() = coerced(args[2], std::move(args.back()), e.offset);
    }

    if (name == u"NVL") {
        need(2, 2);
        return function(u"COALESCE", args, firstKnown({args[0].type, args[1].type}), e.offset);
    }
    if (name == u"COALESCE") {
        need(2, 255);
        DataType type = DataType::Unknown;
        for (const Typed& a : args)
            type = firstKnown({type, a.type});
        return foldedFunction(u"COALESCE", args, type, e.offset);
    }
    if (name == u"NVL2") {
        need(3, 3);
        return caseOf(nullptr, {{isTest(args[0], nullptr, true, e.offset), args[1]}}, &args[2],
                      e.offset);
    }
    if (name == u"DECODE") {
        // DECODE(x, s1, r1, ..., [default]): NULL matches NULL.
        need(3, 255);
        std::vector<std::pair<Typed, Typed>> pairs;
        size_t i = 1;
        for (; i + 1 < n; i += 2) {
            const Typed searched = converted(args[0], args[i], e.offset);
            const Typed subject = typedParameter(searched, args[0]);
            pairs.emplace_back(isTest(subject, &searched, false, e.offset), args[i + 1]);
        }
        return caseOf(nullptr, pairs, i < n ? &args[i] : nullptr, e.offset);
    }
    if (name == u"TO_CHAR") {
        need(1, 2);
        return host(args[0].type == DataType::DateTime ? "ora_date_to_char" : "ora_to_char",
                    DataType::String);
    }
    if (name == u"TRUNC" || name == u"ROUND") {
        need(1, 2);
        if (args[0].type == DataType::DateTime)
            return host(name == u"TRUNC" ? "ora_date_trunc" : "ora_date_round", DataType::DateTime);
        return host(name == u"TRUNC" ? "ora_trunc" : "ora_round", DataType::Float);
    }

    for (const Simple& s : simple) {
        if (name != QStringView(s.name)) continue;
        need(s.least, s.most);
        DataType type = s.type;
        if (type == DataType::Unknown) type = args[0].type;
        if ((name == u"ABS") && args[0].type == DataType::Integer) type = DataType::Integer;
        for (size_t i = 0; i < args.size() && s.arguments[i]; ++i)
            args[i] = readAs(s.arguments[i], std::move(args[i]), e.offset);
        // GREATEST and LEAST compare as their first argument says: folded
        // calls keep it first.
        return foldedFunction(QString::fromLatin1(s.function), args, type, e.offset);
    }
    fail(e.offset, name);
}

}  // namespace db::sqlite::dialect

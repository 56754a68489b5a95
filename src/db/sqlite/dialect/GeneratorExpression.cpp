// Expressions: names, operators with the host's conversions, functions and
// server routines.
#include "DialectError.h"
#include "Generator.h"

namespace db::sqlite::dialect {
namespace {

bool isNumeric(DataType t) {
    return t == DataType::Integer || t == DataType::Float;
}

DataType arithmeticType(DataType a, DataType b) {
    if (a == DataType::Integer && b == DataType::Integer) return DataType::Integer;
    if (isNumeric(a) || isNumeric(b)) return DataType::Float;
    return DataType::Unknown;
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
};
const Simple simple[] = {
    {u"SUBSTR", "ora_substr", 2, 3, DataType::String},
    {u"UPPER", "ora_upper", 1, 1, DataType::String},
    {u"LOWER", "ora_lower", 1, 1, DataType::String},
    {u"TRIM", "ora_trim", 1, 1, DataType::String},
    {u"LTRIM", "ora_ltrim", 1, 2, DataType::String},
    {u"RTRIM", "ora_rtrim", 1, 2, DataType::String},
    {u"LENGTH", "ora_length", 1, 1, DataType::Integer},
    {u"INSTR", "ora_instr", 2, 4, DataType::Integer},
    {u"REPLACE", "ora_replace", 2, 3, DataType::String},
    {u"LPAD", "ora_lpad", 2, 3, DataType::String},
    {u"RPAD", "ora_rpad", 2, 3, DataType::String},
    {u"TO_NUMBER", "ora_to_number", 1, 1, DataType::Float},
    {u"TO_DATE", "ora_to_date", 1, 2, DataType::DateTime},
    {u"MOD", "ora_mod", 2, 2, DataType::Float},
    {u"SIGN", "ora_sign", 1, 1, DataType::Integer},
    {u"ABS", "ora_abs", 1, 1, DataType::Float},
    {u"FLOOR", "ora_floor", 1, 1, DataType::Float},
    {u"CEIL", "ora_ceil", 1, 1, DataType::Float},
    {u"GREATEST", "ora_greatest", 1, 255, DataType::Unknown},
    {u"LEAST", "ora_least", 1, 255, DataType::Unknown},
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

QString joined(const std::vector<QString>& parts) {
    QStringList list;
    for (const QString& p : parts)
        list << p;
    return list.join(QStringLiteral(", "));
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
                                source.sqliteTable.compare(name[0].text + u'.' + name[1].text,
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

Generator::Typed Generator::expr(const Expr& e, const Scope& scope) {
    switch (e.kind) {
        case Expr::Kind::Null:
            return {QStringLiteral("NULL"), DataType::Unknown};
        case Expr::Kind::Number: {
            const bool whole =
                !e.text.contains(u'.') && !e.text.contains(u'e', Qt::CaseInsensitive);
            return {e.text, whole ? DataType::Integer : DataType::Float};
        }
        case Expr::Kind::String:
            // The host keeps no empty text: '' is NULL.
            if (e.text.isEmpty()) return {QStringLiteral("NULL"), DataType::String};
            return {quoteString(e.text), DataType::String};
        case Expr::Kind::Parameter:
            return {u':' + e.text.toUpper(), DataType::Unknown};
        case Expr::Kind::Column:
            return column(e, scope);
        case Expr::Kind::Star:
            fail(e.offset, QStringLiteral("* in an expression"));
        case Expr::Kind::Unary: {
            const Typed operand = expr(*e.args[0], scope);
            if (e.op == u"NOT")
                return {QStringLiteral("(NOT %1)").arg(operand.sql), DataType::Unknown};
            if (e.op == u"-") return {QStringLiteral("(- %1)").arg(operand.sql), operand.type};
            return operand;
        }
        case Expr::Kind::Binary:
            return binary(e, scope);
        case Expr::Kind::Call:
            return call(e, scope);
        case Expr::Kind::Case: {
            QString sql = QStringLiteral("CASE");
            DataType type = DataType::Unknown;
            size_t i = 0;
            if (e.hasOperand) sql += u' ' + expr(*e.args[i++], scope).sql;
            const size_t pairsEnd = e.args.size() - (e.hasElse ? 1 : 0);
            for (; i < pairsEnd; i += 2) {
                const Typed result = expr(*e.args[i + 1], scope);
                type = firstKnown({type, result.type});
                sql +=
                    QStringLiteral(" WHEN %1 THEN %2").arg(expr(*e.args[i], scope).sql, result.sql);
            }
            if (e.hasElse) {
                const Typed otherwise = expr(*e.args.back(), scope);
                type = firstKnown({type, otherwise.type});
                sql += QStringLiteral(" ELSE ") + otherwise.sql;
            }
            return {sql + QStringLiteral(" END"), type};
        }
        case Expr::Kind::Exists: {
            std::vector<OutputColumn> outputs;
            return {QStringLiteral("EXISTS (%1)").arg(select(*e.query, &scope, outputs)),
                    DataType::Unknown};
        }
        case Expr::Kind::InList: {
            const Typed left = expr(*e.args[0], scope);
            QStringList items;
            for (size_t i = 1; i < e.args.size(); ++i)
                items << comparison({}, left, expr(*e.args[i], scope)).sql;
            return {QStringLiteral("(%1 %2IN (%3))")
                        .arg(left.sql, e.negated ? QStringLiteral("NOT ") : QString(),
                             items.join(QStringLiteral(", "))),
                    DataType::Unknown};
        }
        case Expr::Kind::InSelect: {
            std::vector<OutputColumn> outputs;
            const QString sub = select(*e.query, &scope, outputs);
            return {QStringLiteral("(%1 %2IN (%3))")
                        .arg(expr(*e.args[0], scope).sql,
                             e.negated ? QStringLiteral("NOT ") : QString(), sub),
                    DataType::Unknown};
        }
        case Expr::Kind::Between: {
            const Typed value = expr(*e.args[0], scope);
            return {QStringLiteral("(%1 %2BETWEEN %3 AND %4)")
                        .arg(value.sql, e.negated ? QStringLiteral("NOT ") : QString(),
                             comparison({}, value, expr(*e.args[1], scope)).sql,
                             comparison({}, value, expr(*e.args[2], scope)).sql),
                    DataType::Unknown};
        }
        case Expr::Kind::Like: {
            Typed value = expr(*e.args[0], scope);
            if (isNumeric(value.type))
                value.sql = QStringLiteral("ora_num_text(%1)").arg(value.sql);
            QString sql = QStringLiteral("(%1 %2LIKE %3")
                              .arg(value.sql, e.negated ? QStringLiteral("NOT ") : QString(),
                                   expr(*e.args[1], scope).sql);
            if (e.args.size() > 2) sql += QStringLiteral(" ESCAPE ") + expr(*e.args[2], scope).sql;
            return {sql + u')', DataType::Unknown};
        }
        case Expr::Kind::IsNull:
            return {QStringLiteral("(%1 IS %2NULL)")
                        .arg(expr(*e.args[0], scope).sql,
                             e.negated ? QStringLiteral("NOT ") : QString()),
                    DataType::Unknown};
        case Expr::Kind::Subquery: {
            std::vector<OutputColumn> outputs;
            const QString sub = select(*e.query, &scope, outputs);
            return {u'(' + sub + u')', outputs.empty() ? DataType::Unknown : outputs.front().type};
        }
    }
    fail(e.offset, QStringLiteral("expression"));
}

Generator::Typed Generator::column(const Expr& e, const Scope& scope) {
    if (const std::optional<Resolved> r = resolve(e.name, scope))
        return {r->source->columnSql(r->column->name), r->column->type};
    if (e.name.size() == 1 && !e.name[0].quoted) {
        const QString& word = e.name[0].text;
        if (word == u"SYSDATE") return {QStringLiteral("ora_sysdate()"), DataType::DateTime};
        if (word == u"USER") return {QStringLiteral("ora_user()"), DataType::String};
        if (word == u"ROWNUM") {
            // In a select list: the row's number in the order the FROM delivers it.
            if (!scope.rownumAllowed) fail(e.offset, QStringLiteral("ROWNUM in this place"));
            return {QStringLiteral("ROW_NUMBER() OVER ()"), DataType::Integer};
        }
    }
    return routineCall(e.name, nullptr, scope);
}

Generator::Typed Generator::binary(const Expr& e, const Scope& scope) {
    const QString& op = e.op;
    if (op == u"||") return concat(e, scope);
    const Typed left = expr(*e.args[0], scope);
    const Typed right = expr(*e.args[1], scope);
    if (op == u"AND" || op == u"OR")
        return {QStringLiteral("(%1 %2 %3)").arg(left.sql, op, right.sql), DataType::Unknown};
    if (op == u"/")
        return {QStringLiteral("ora_div(%1, %2)").arg(left.sql, right.sql), DataType::Float};
    if (op == u"+" || op == u"-" || op == u"*") {
        if (left.type == DataType::DateTime && op == u"-" && right.type == DataType::DateTime)
            return {QStringLiteral("ora_date_diff(%1, %2)").arg(left.sql, right.sql),
                    DataType::Float};
        if (left.type == DataType::DateTime && op != u"*")
            return {QStringLiteral("ora_date_add(%1, %2%3)")
                        .arg(left.sql, op == u"-" ? QStringLiteral("-") : QString(), right.sql),
                    DataType::DateTime};
        if (right.type == DataType::DateTime && op == u"+")
            return {QStringLiteral("ora_date_add(%1, %2)").arg(right.sql, left.sql),
                    DataType::DateTime};
        return {QStringLiteral("(%1 %2 %3)").arg(left.sql, op, right.sql),
                arithmeticType(left.type, right.type)};
    }
    return comparison(op, left, right);
}

// A comparison: a number against a text compares as numbers, as on the
// host. With an empty `op` only the converted right side is returned.
Generator::Typed Generator::comparison(const QString& op, Typed left, Typed right) {
    if (isNumeric(left.type) && right.type == DataType::String)
        right.sql = QStringLiteral("ora_text_num(%1)").arg(right.sql);
    if (isNumeric(right.type) && left.type == DataType::String)
        left.sql = QStringLiteral("ora_text_num(%1)").arg(left.sql);
    if (op.isEmpty()) return right;
    return {QStringLiteral("(%1 %2 %3)").arg(left.sql, op, right.sql), DataType::Unknown};
}

// a || b || c: one call that treats NULL as empty and writes numbers and
// dates as the host does.
Generator::Typed Generator::concat(const Expr& e, const Scope& scope) {
    std::vector<const Expr*> operands;
    std::vector<const Expr*> pending{&e};
    while (!pending.empty()) {
        const Expr* x = pending.back();
        pending.pop_back();
        if (x->kind == Expr::Kind::Binary && x->op == u"||") {
            pending.push_back(x->args[1].get());
            pending.push_back(x->args[0].get());
        } else {
            operands.push_back(x);
        }
    }
    std::vector<QString> parts;
    for (const Expr* x : operands) {
        const Typed t = expr(*x, scope);
        parts.push_back(t.type == DataType::DateTime
                            ? QStringLiteral("ora_date_to_char(%1)").arg(t.sql)
                            : t.sql);
    }
    return {QStringLiteral("ora_concat(%1)").arg(joined(parts)), DataType::String};
}

std::vector<Generator::Typed> Generator::arguments(const Expr& e, const Scope& scope) {
    std::vector<Typed> args;
    for (const ExprPtr& a : e.args)
        args.push_back(expr(*a, scope));
    return args;
}

Generator::Typed Generator::call(const Expr& e, const Scope& scope) {
    if (e.name.size() == 1 && !e.name[0].quoted && isBuiltin(e.name[0].text))
        return builtin(e.name[0].text, e, scope);
    if (e.star || e.distinct) fail(e.offset, QStringLiteral("* or DISTINCT in a routine call"));
    return routineCall(e.name, &e, scope);
}

Generator::Typed Generator::routineCall(const QualifiedName& name, const Expr* call,
                                        const Scope& scope) {
    QStringList parts;
    for (const Name& n : name)
        parts << n.text;
    const Routine* routine = routines_.find(parts.join(u'.'));
    if (!routine) throw invalidIdentifier(hostQuotedName(name));
    std::vector<QString> args;
    if (call)
        for (const Typed& a : arguments(*call, scope))
            args.push_back(a.sql);
    return {QStringLiteral("%1(%2)").arg(routine->sqliteFunction, joined(args)), routine->result};
}

// The host's built-in functions, by name.
Generator::Typed Generator::builtin(const QString& name, const Expr& e, const Scope& scope) {
    const size_t n = e.args.size();
    const auto need = [&](size_t least, size_t most) {
        if (n < least || n > most) throw wrongArguments();
    };

    if (name == u"COUNT") {
        if (e.star) return {QStringLiteral("COUNT(*)"), DataType::Integer};
        need(1, 1);
        return {QStringLiteral("COUNT(%1%2)")
                    .arg(e.distinct ? QStringLiteral("DISTINCT ") : QString(),
                         expr(*e.args[0], scope).sql),
                DataType::Integer};
    }
    if (name == u"SUM" || name == u"MAX" || name == u"MIN" || name == u"AVG") {
        need(1, 1);
        const Typed a = expr(*e.args[0], scope);
        const DataType type = name == u"AVG" ? DataType::Float : a.type;
        return {QStringLiteral("%1(%2%3)")
                    .arg(name, e.distinct ? QStringLiteral("DISTINCT ") : QString(), a.sql),
                type};
    }
    if (e.star || e.distinct) fail(e.offset, QStringLiteral("* or DISTINCT in ") + name);

    const std::vector<Typed> args = arguments(e, scope);
    std::vector<QString> sqlArgs;
    for (const Typed& a : args)
        sqlArgs.push_back(a.sql);
    const auto host = [&](const char* function, DataType type) -> Typed {
        return {QStringLiteral("%1(%2)").arg(QLatin1String(function), joined(sqlArgs)), type};
    };

    if (name == u"NVL") {
        need(2, 2);
        return {QStringLiteral("COALESCE(%1, %2)").arg(args[0].sql, args[1].sql),
                firstKnown({args[0].type, args[1].type})};
    }
    if (name == u"COALESCE") {
        need(1, 255);
        DataType type = DataType::Unknown;
        for (const Typed& a : args)
            type = firstKnown({type, a.type});
        return {QStringLiteral("COALESCE(%1)").arg(joined(sqlArgs)), type};
    }
    if (name == u"NVL2") {
        need(3, 3);
        return {QStringLiteral("CASE WHEN %1 IS NOT NULL THEN %2 ELSE %3 END")
                    .arg(args[0].sql, args[1].sql, args[2].sql),
                firstKnown({args[1].type, args[2].type})};
    }
    if (name == u"DECODE") {
        // DECODE(x, s1, r1, ..., [default]): NULL matches NULL.
        need(3, 255);
        QString sql = QStringLiteral("CASE");
        DataType type = DataType::Unknown;
        size_t i = 1;
        for (; i + 1 < n; i += 2) {
            sql += QStringLiteral(" WHEN %1 IS %2 THEN %3")
                       .arg(args[0].sql, comparison({}, args[0], args[i]).sql, args[i + 1].sql);
            type = firstKnown({type, args[i + 1].type});
        }
        if (i < n) sql += QStringLiteral(" ELSE ") + args[i].sql;
        return {sql + QStringLiteral(" END"), type};
    }
    if (name == u"TO_CHAR") {
        need(1, 2);
        return host(args[0].type == DataType::DateTime ? "ora_date_to_char" : "ora_to_char",
                    DataType::String);
    }
    if (name == u"TRUNC" || name == u"ROUND") {
        need(1, 2);
        if (args[0].type == DataType::DateTime) {
            if (name == u"ROUND") fail(e.offset, QStringLiteral("ROUND of a date"));
            return host("ora_date_trunc", DataType::DateTime);
        }
        return host(name == u"TRUNC" ? "ora_trunc" : "ora_round", DataType::Float);
    }

    for (const Simple& s : simple) {
        if (name != QStringView(s.name)) continue;
        need(s.least, s.most);
        DataType type = s.type;
        if (type == DataType::Unknown) type = args[0].type;
        if ((name == u"ABS") && args[0].type == DataType::Integer) type = DataType::Integer;
        return host(s.function, type);
    }
    fail(e.offset, name);
}

}  // namespace db::sqlite::dialect

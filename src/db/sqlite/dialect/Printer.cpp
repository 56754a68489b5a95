/*
 * Renders a parsed statement tree back into SQL text. printStatement() hands the root to
 * statement(), which builds the clauses from select(), tableRef() and expr(); these call one
 * another to follow subqueries. Operands whose binding matters go through operand(), which
 * compares precedence() with what the place needs and adds parentheses, since the tree does not
 * record them. The functions share no state and return finished strings, but they depend on the
 * order in which the parser fills args, ops and cores. The text is normalised: words the parser
 * drops, such as ASC, do not come back.
 */
#include "Printer.h"

#include <QStringList>

namespace db::sqlite::dialect {
namespace {

// A quoted name is held without its quotes, so inner ones are doubled again here: `a"b` prints as
// `"a""b"`. Unquoted names go out as stored.
QString name(const Name& n) {
    if (!n.quoted) return n.text;
    QString escaped = n.text;
    escaped.replace(u'"', QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

QString qualified(const QualifiedName& parts) {
    QStringList list;
    for (const Name& n : parts)
        list << name(n);
    return list.join(u'.');
}

// Declared ahead because expressions can hold queries and queries hold expressions.
QString select(const Select& s);
QString expr(const Expr& e);

// Doubles each single quote, so the text `it's` prints as `'it''s'`.
QString stringLiteral(const QString& text) {
    QString escaped = text;
    escaped.replace(u'\'', QStringLiteral("''"));
    return u'\'' + escaped + u'\'';
}

// Scale and unit are printed only inside the parentheses that a size opens, as in `NUMBER(10,2)`
// or `VARCHAR2(20 CHAR)`.
QString typeName(const TypeName& t) {
    if (!t.size) return t.name;
    QString sizes = QString::number(*t.size);
    if (t.scale) sizes += u',' + QString::number(*t.scale);
    if (!t.unit.isEmpty()) sizes += u' ' + t.unit;
    return t.name + u'(' + sizes + u')';
}

// `from` skips leading arguments: IN lists and quantified comparisons keep the tested value in
// args[0] and pass 1.
QString list(const std::vector<ExprPtr>& items, size_t from = 0) {
    QStringList parts;
    for (size_t i = from; i < items.size(); ++i)
        parts << expr(*items[i]);
    return parts.join(QStringLiteral(", "));
}

// The blank after NOT belongs to the result, so a pattern such as `%1 %2IN` has single blanks
// whether or not NOT is there.
QString notWord(const Expr& e) {
    return e.negated ? QStringLiteral("NOT ") : QString();
}

// Binding strength of each kind of expression, as the parser reads them:
// OR, AND, NOT, comparisons and predicates, + - ||, * /, unary signs, primaries.
enum Precedence { Or = 1, And, Not, Comparison, Additive, Multiplicative, Sign, Primary };

// Must agree with the levels of the parser, or printed text would read back as a different tree.
int precedence(const Expr& e) {
    switch (e.kind) {
        case Expr::Kind::Chain: {
            // The first operator is enough, since the parser never mixes levels in one chain, and
            // a chain always has at least one operator.
            const QString& op = e.ops.front();
            if (op == u"OR") return Or;
            if (op == u"AND") return And;
            if (op == u"*" || op == u"/") return Multiplicative;
            return Additive;
        }
        case Expr::Kind::Binary:
            return Comparison;
        case Expr::Kind::Unary:
            return e.op == u"NOT" ? Not : Sign;
        case Expr::Kind::Exists:
        case Expr::Kind::InList:
        case Expr::Kind::InSelect:
        case Expr::Kind::Between:
        case Expr::Kind::Like:
        case Expr::Kind::IsNull:
        case Expr::Kind::Quantified:
            return Comparison;
        // The rest are names, literals or forms closed by their own parentheses or END, so they
        // never need an extra pair.
        default:
            return Primary;
    }
}

QString operand(const Expr& e, int least);

// Parentheses only where the tree needs them, so that reading the print back
// nests no deeper than the statement it came from.
QString expr(const Expr& e) {
    switch (e.kind) {
        case Expr::Kind::Null:
            return QStringLiteral("NULL");
        case Expr::Kind::Number:
            return e.text;
        case Expr::Kind::String:
            return stringLiteral(e.text);
        case Expr::Kind::Parameter:
            // The colon is added here, so `text` has to hold the parameter without it.
            return u':' + e.text;
        case Expr::Kind::Column:
            return qualified(e.name) + (e.outerJoin ? QStringLiteral("(+)") : QString());
        case Expr::Kind::Star:
            return e.name.empty() ? QStringLiteral("*") : qualified(e.name) + QStringLiteral(".*");
        // The operand may be of the same level, so `NOT NOT a` needs no parentheses, while `- (a +
        // b)` keeps them because Additive is below Sign.
        case Expr::Kind::Unary:
            // A blank after the sign: "- -1" must not read as a comment.
            return e.op + u' ' + operand(*e.args[0], e.op == u"NOT" ? Not : Sign);
        case Expr::Kind::Binary:
            // The strings are passed in one arg() call because Qt then replaces all the markers in
            // a single pass. With chained calls, a literal such as '%2' inside the first operand
            // would be taken for a marker. A comparison within a comparison falls below Comparison
            // + 1 and gets parentheses.
            return QStringLiteral("%1 %2 %3")
                .arg(operand(*e.args[0], Comparison + 1), e.op,
                     operand(*e.args[1], Comparison + 1));
        case Expr::Kind::Chain: {
            // An operand of the same precedence is a chain of its own: it
            // came in parentheses and keeps them.
            const int p = precedence(e) + 1;
            // In `a - (b - c)` the inner chain has precedence 5 and p is 6, so the parentheses
            // stay; without them the result would change. In `a + b * c` the product has 6 and
            // goes without.
            QString sql = operand(*e.args[0], p);
            for (size_t i = 1; i < e.args.size(); ++i)
                sql += u' ' + e.ops[i - 1] + u' ' + operand(*e.args[i], p);
            return sql;
        }
        // The parentheses are printed even with no arguments. Names written without them arrive as
        // columns and stay bare.
        case Expr::Kind::Call: {
            QString args = e.star ? QStringLiteral("*") : list(e.args);
            if (e.distinct) args = QStringLiteral("DISTINCT ") + args;
            return qualified(e.name) + u'(' + args + u')';
        }
        case Expr::Kind::Case: {
            QString sql = QStringLiteral("CASE");
            size_t i = 0;
            if (e.hasOperand) sql += u' ' + expr(*e.args[i++]);
            // With {x, 1, 'a', 'b'} and both flags set, i starts at 1 and pairsEnd is 3: one pair
            // at 1 and 2, then the last argument as ELSE. The keywords separate the parts, so
            // expr() is enough.
            const size_t pairsEnd = e.args.size() - (e.hasElse ? 1 : 0);
            for (; i < pairsEnd; i += 2)
                sql +=
                    QStringLiteral(" WHEN %1 THEN %2").arg(expr(*e.args[i]), expr(*e.args[i + 1]));
            if (e.hasElse) sql += QStringLiteral(" ELSE ") + expr(*e.args.back());
            return sql + QStringLiteral(" END");
        }
        case Expr::Kind::Exists:
            return QStringLiteral("EXISTS (%1)").arg(select(*e.query));
        case Expr::Kind::InList:
            return QStringLiteral("%1 %2IN (%3)")
                .arg(operand(*e.args[0], Additive), notWord(e), list(e.args, 1));
        case Expr::Kind::InSelect:
            return QStringLiteral("%1 %2IN (%3)")
                .arg(operand(*e.args[0], Additive), notWord(e), select(*e.query));
        // Each bound must bind at least as tightly as Additive. An AND chain inside a bound
        // therefore gets parentheses, and its AND cannot be mistaken for the one between the
        // bounds.
        case Expr::Kind::Between:
            return QStringLiteral("%1 %2BETWEEN %3 AND %4")
                .arg(operand(*e.args[0], Additive), notWord(e), operand(*e.args[1], Additive),
                     operand(*e.args[2], Additive));
        case Expr::Kind::Like: {
            QString sql =
                QStringLiteral("%1 %2LIKE %3")
                    .arg(operand(*e.args[0], Additive), notWord(e), operand(*e.args[1], Additive));
            // A third argument exists only when ESCAPE was written.
            if (e.args.size() > 2)
                sql += QStringLiteral(" ESCAPE ") + operand(*e.args[2], Additive);
            return sql;
        }
        case Expr::Kind::IsNull:
            return QStringLiteral("%1 IS %2NULL").arg(operand(*e.args[0], Additive), notWord(e));
        case Expr::Kind::Subquery:
            return u'(' + select(*e.query) + u')';
        case Expr::Kind::Extract:
            return QStringLiteral("EXTRACT(%1 FROM %2)").arg(e.text, expr(*e.args[0]));
        // args[0] is the string to trim and args[1] the character, although the character is
        // written first. `TRIM(LEADING '0' FROM code)` is held as op LEADING with args {code,
        // '0'}.
        case Expr::Kind::Trim: {
            QStringList parts;
            if (!e.op.isEmpty()) parts << e.op;
            if (e.args.size() > 1) parts << expr(*e.args[1]);
            parts << QStringLiteral("FROM") << expr(*e.args[0]);
            return QStringLiteral("TRIM(%1)").arg(parts.join(u' '));
        }
        case Expr::Kind::Cast:
            return QStringLiteral("CAST(%1 AS %2)").arg(expr(*e.args[0]), typeName(e.type));
        case Expr::Kind::Datetime:
            return e.op + u' ' + stringLiteral(e.text);
        case Expr::Kind::Quantified:
            // Either `query` is set or the list follows the left operand in args.
            return QStringLiteral("%1 %2 %3 (%4)")
                .arg(operand(*e.args[0], Comparison + 1), e.op, e.text,
                     e.query ? select(*e.query) : list(e.args, 1));
    }
    return {};
}

// `e` where the grammar wants at least precedence `least`.
QString operand(const Expr& e, int least) {
    // Inside an AND chain `least` is 3, so an OR chain, with 1, is wrapped, while a comparison,
    // with 4, is not.
    const QString text = expr(e);
    return precedence(e) < least ? u'(' + text + u')' : text;
}

// The alias follows without AS, because the parser refuses AS before a table alias.
QString tableRef(const TableRef& t) {
    QString sql = t.subquery ? u'(' + select(*t.subquery) + u')' : qualified(t.table);
    if (!t.alias.text.isEmpty()) sql += u' ' + name(t.alias);
    return sql;
}

// Prints the expression tree, not the stored sourceText. A column alias also goes without AS,
// which optionalAlias() reads back the same way.
QString core(const SelectCore& c) {
    QStringList items;
    for (const SelectItem& item : c.items)
        items << expr(*item.expr) +
                     (item.alias.text.isEmpty() ? QString() : u' ' + name(item.alias));
    QStringList from;
    for (const TableRef& t : c.from)
        from << tableRef(t);
    QString sql = QStringLiteral("SELECT ") +
                  (c.distinct ? QStringLiteral("DISTINCT ") : QString()) +
                  items.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                  from.join(QStringLiteral(", "));
    // The clause order has to match the order in which selectCore() accepts them.
    if (c.where) sql += QStringLiteral(" WHERE ") + expr(*c.where);
    if (!c.groupBy.empty()) sql += QStringLiteral(" GROUP BY ") + list(c.groupBy);
    if (c.having) sql += QStringLiteral(" HAVING ") + expr(*c.having);
    return sql;
}

QString select(const Select& s) {
    // Needs at least one core, which the parser's loop guarantees. Each later core is preceded by
    // the operator at the index before its own.
    QString sql = core(s.cores.front());
    for (size_t i = 1; i < s.cores.size(); ++i)
        sql += u' ' + s.setOperators[i - 1] + u' ' + core(s.cores[i]);
    if (s.orderBy.empty()) return sql;
    QStringList terms;
    for (const OrderItem& o : s.orderBy) {
        QString term = expr(*o.expr);
        if (o.descending) term += QStringLiteral(" DESC");
        // Any other value prints nothing and leaves the place of nulls to the database's default.
        if (o.nulls == 1) term += QStringLiteral(" NULLS FIRST");
        if (o.nulls == 2) term += QStringLiteral(" NULLS LAST");
        terms << term;
    }
    return sql + QStringLiteral(" ORDER BY ") + terms.join(QStringLiteral(", "));
}

QString statement(const Statement& s) {
    switch (s.kind) {
        case Statement::Kind::Select:
            return select(*s.select);
        case Statement::Kind::Insert: {
            QString sql = QStringLiteral("INSERT INTO ") + tableRef(s.target);
            if (!s.columns.empty()) {
                QStringList columns;
                for (const Name& c : s.columns)
                    columns << name(c);
                sql += QStringLiteral(" (") + columns.join(QStringLiteral(", ")) + u')';
            }
            // A query takes the place of VALUES; `values` is used only when `select` is null.
            if (s.select) return sql + u' ' + select(*s.select);
            return sql + QStringLiteral(" VALUES (") + list(s.values) + u')';
        }
        case Statement::Kind::Update: {
            QStringList sets;
            for (const Assignment& a : s.assignments)
                sets << name(a.column) + QStringLiteral(" = ") + expr(*a.value);
            QString sql = QStringLiteral("UPDATE ") + tableRef(s.target) + QStringLiteral(" SET ") +
                          sets.join(QStringLiteral(", "));
            if (s.where) sql += QStringLiteral(" WHERE ") + expr(*s.where);
            return sql;
        }
        case Statement::Kind::Delete: {
            QString sql = QStringLiteral("DELETE FROM ") + tableRef(s.target);
            if (s.where) sql += QStringLiteral(" WHERE ") + expr(*s.where);
            return sql;
        }
        case Statement::Kind::Block: {
            // Each inner statement gets its semicolon here, as in `BEGIN COMMIT; END`. A nested
            // block gets the one after its END from the loop of the block around it.
            QString sql = QStringLiteral("BEGIN ");
            for (const StatementPtr& inner : s.body)
                sql += statement(*inner) + QStringLiteral("; ");
            return sql + QStringLiteral("END");
        }
        case Statement::Kind::Call:
            return expr(*s.call);
        case Statement::Kind::SetRole:
            // The password is wrapped as a quoted name, so it prints in double quotes with inner
            // ones doubled.
            return QStringLiteral("SET ROLE %1 IDENTIFIED BY %2")
                .arg(name(s.role), name({s.password, true}));
        case Statement::Kind::Commit:
            return QStringLiteral("COMMIT");
        case Statement::Kind::Rollback:
            return QStringLiteral("ROLLBACK");
        case Statement::Kind::Null:
            return QStringLiteral("NULL");
    }
    return {};
}

}  // namespace

// The only function here visible outside this source file. It adds no semicolon after the
// statement.
QString printStatement(const Statement& s) {
    return statement(s);
}

}  // namespace db::sqlite::dialect

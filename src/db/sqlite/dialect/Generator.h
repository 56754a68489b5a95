#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "Ast.h"
#include "Catalog.h"
#include "SqlPiece.h"
#include "Target.h"
#include "db/sqlite/Routines.h"
#include "db/sqlite/SqlTranslator.h"

namespace db::sqlite::dialect {

// Writes SQL for a parsed host statement, for SQLite or another engine as
// its target says (Target.h), with the host's semantics:
// (+) outer joins become LEFT JOINs in an order where each join refers only
// to tables before it; names resolve against the catalog; operators and
// functions that differ go through the host functions (ora_*). Anything it
// cannot express is an error naming the construct, never passed through.
// It writes only the parentheses SQLite's precedence needs, and what SQLite
// could not read (nested too deeply, too many of something) is the host's
// error with the position instead. Its parts live in Generator.cpp
// (statements, names), GeneratorQuery.cpp, GeneratorExpression.cpp,
// GeneratorChain.cpp (operator chains), GeneratorFilter.cpp (filters that
// DECODE switches off), GeneratorForms.cpp (EXTRACT, TRIM, CAST, datetime
// literals), GeneratorChecks.cpp (the host's checks) and GeneratorSql.cpp
// (writing SQL).
class Generator {
public:
    Generator(QStringView sql, Catalog& catalog, const RoutineRegistry& routines,
              const Target& target = sqliteTarget());

    Translation generate(const Statement& statement);

    // The first group function in `e`, not looking into sub-selects.
    static const Expr* aggregateIn(const Expr& e);

private:
    struct OutputColumn {
        QString name;
        DataType type = DataType::Unknown;
        // A table's column: how SQLite converts what is compared with it.
        std::optional<Affinity> affinity;
        bool fixedWidth = false;
        bool timestamp = false;
    };
    // A table or sub-select of a FROM list, under the name the statement uses for it.
    struct Source {
        QString name;
        QString fullName;  // the table's "SCHEMA.TABLE"; empty for a sub-select
        QString tableSql;
        std::vector<OutputColumn> columns;
        const TableRef* ref = nullptr;
        int position = 0;
        // Where its columns are read once the rows are cut by rownum: the
        // derived table and the prefix of the column names there.
        QString readFrom;
        QString columnPrefix;

        QString columnSql(const QString& column) const;
    };
    struct Scope {
        std::vector<Source> sources;
        const Scope* outer = nullptr;
        const std::vector<OutputColumn>* outputs = nullptr;  // for ORDER BY aliases
        bool rownumAllowed = false;
    };
    struct Resolved {
        const Source* source;
        const OutputColumn* column;
        bool local;  // in the innermost scope
    };

    // statements (Generator.cpp)
    void statement(const Statement& s, Translation& out);
    Typed insert(const Statement& s);
    Typed update(const Statement& s);
    Typed deleteStatement(const Statement& s);
    Typed procedureCall(const Expr& call, const Scope& scope);
    Source tableSource(const TableRef& ref);
    static const OutputColumn* columnNamed(const Source& source, const QString& name);

    // queries (GeneratorQuery.cpp)
    Typed select(const Select& s, const Scope* outer, std::vector<OutputColumn>& outputs);
    Typed core(const SelectCore& c, const Scope* outer, std::vector<OutputColumn>& outputs,
               const std::vector<OrderItem>* orderBy);
    Piece fromClause(const SelectCore& c, Scope& scope, std::vector<const Expr*>& where);
    void selectList(Piece& query, const SelectCore& c, const Scope& scope,
                    std::vector<OutputColumn>& outputs);
    void orderByClause(Piece& query, int prefix, const std::vector<OrderItem>& items,
                       const Scope* scope, const std::vector<OutputColumn>& outputs);
    std::optional<int> rownumLimit(const Expr& e);
    Piece limitedRows(Scope& scope, const Piece& from, std::vector<Typed> conditions, int limit,
                      int offset);
    Typed conjunction(std::vector<Typed> conditions, int offset);
    Typed ungrouped(const Expr& e, const Scope& scope);
    Typed notPosition(Typed term, const Expr& e) const;

    // expressions (GeneratorExpression.cpp)
    Typed expr(const Expr& e, const Scope& scope);
    Typed column(const Expr& e, const Scope& scope);
    Typed unary(const Expr& e, const Scope& scope);
    Typed caseExpression(const Expr& e, const Scope& scope);
    Typed predicate(const Expr& e, const Scope& scope);
    Typed subquery(const Expr& e, const Scope& scope);
    Typed comparison(const QString& op, Typed left, Typed right, int offset);
    std::optional<Typed> wildcardFilter(const Expr& e, const Scope& scope);
    std::optional<Typed> wildcardFilter(const Expr& column, const Expr& decode, const Scope& scope,
                                        int offset);
    Typed converted(const Typed& left, Typed right, int offset);
    Typed coerced(const Typed& like, Typed value, int offset);
    Typed textOf(Typed value, int offset) const;
    Typed readAs(char kind, Typed value, int offset);
    Typed call(const Expr& e, const Scope& scope);
    Typed builtin(const QString& name, const Expr& e, const Scope& scope);
    Typed aggregate(const QString& name, const Expr& e, const Scope& scope);
    Typed isTest(const Typed& value, const Typed* other, bool negated, int offset) const;
    Typed caseOf(const Typed* operand, const std::vector<std::pair<Typed, Typed>>& pairs,
                 const Typed* otherwise, int offset) const;
    Typed routineCall(const QualifiedName& name, const Expr* call, const Scope& scope, int offset);
    std::vector<Typed> arguments(const Expr& e, const Scope& scope);
    std::optional<Resolved> resolve(const QualifiedName& name, const Scope& scope) const;
    const Source* rowIdSource(const QualifiedName& name, const Scope& scope) const;

    // syntax forms that are not plain calls (GeneratorForms.cpp)
    Typed extract(const Expr& e, const Scope& scope);
    Typed trim(const Expr& e, const Scope& scope);
    Typed trimCharacter(const Expr& e, const Scope& scope);
    Typed cast(const Expr& e, const Scope& scope);
    Typed castToNumber(Typed value, const TypeName& type, int offset) const;
    Typed castToText(Typed value, const TypeName& type, int offset) const;
    Typed castToDate(Typed value, bool timestamp, int offset) const;
    Typed datetime(const Expr& e) const;
    Typed quantified(const Expr& e, const Scope& scope);
    Typed sqliteCast(const Typed& value, QStringView sqliteType, DataType type, int offset) const;

    // the host's checks where SQLite answers silently (GeneratorChecks.cpp)
    void checkGrouping(const SelectCore& c, const Scope& scope,
                       const std::vector<OrderItem>* orderBy) const;
    void checkGrouped(const Expr& e, const SelectCore& c, const Scope& scope,
                      const QString& error) const;
    bool sameExpression(const Expr& a, const Expr& b, const Scope& scope) const;
    bool atMostOneRow(const Select& s);
    Typed singleRow(const Typed& query, const OutputColumn& column, int offset) const;
    static void checkSetTypes(const std::vector<OutputColumn>& first,
                              const std::vector<OutputColumn>& branch);
    Typed blankPadded(Typed value) const;
    Typed assigned(const OutputColumn& column, Typed value, int offset);
    Typed typedParameter(const Typed& context, Typed parameter) const;

    // operator chains (GeneratorChain.cpp)
    Typed chain(const Expr& e, const Scope& scope);
    Typed additive(std::vector<Typed> operands, const std::vector<QString>& ops, int offset);
    Typed multiplicative(std::vector<Typed> operands, const std::vector<QString>& ops, int offset);
    Typed dateArithmetic(Typed left, const QString& op, Typed right, int offset);
    Typed concat(std::vector<Typed> parts, int offset);
    Typed run(std::vector<Typed> terms, std::vector<QString> ops, Prec prec, DataType type,
              int offset);
    Typed runOf(const std::vector<Typed>& terms, const std::vector<QString>& ops, Prec prec,
                DataType type, int offset) const;

    // writing SQL (GeneratorSql.cpp)
    static Typed leaf(QString sql, DataType type, int offset, int stack = 1, int height = 1);
    static Typed parenthesised(Typed e);
    static Typed operand(Typed e, Prec least);
    Typed node(const Piece& piece, DataType type, Prec prec) const;
    Typed function(QStringView name, const std::vector<Typed>& args, DataType type,
                   int offset) const;
    Typed foldedFunction(QStringView name, std::vector<Typed> args, DataType type,
                         int offset) const;
    size_t argumentLimit(QStringView name) const;
    Typed prefixed(QStringView op, Typed operand, Prec prec, DataType type, int offset) const;
    void clause(Piece& query, const Typed& e, int prefix) const;
    static void fromItem(Piece& query, const QString& sql, const Reach& reach, int prefix);
    static Typed query(const Piece& piece);
    QString statementText(const Typed& statement, int prefix) const;

    [[noreturn]] void fail(int offset, const QString& construct) const;
    [[noreturn]] void nestedTooDeeply(int offset) const;

    QStringView sql_;
    Catalog& catalog_;
    const RoutineRegistry& routines_;
    const Target& target_;
    int subqueryCount_ = 0;
    int insideAggregate_ = 0;  // group functions around the expression being written
};

// "name" with embedded quotes doubled, as SQLite quotes an identifier.
QString quoteIdentifier(const QString& name);
// 'text' with embedded quotes doubled.
QString quoteString(const QString& text);
// The host's reading of a name: "A"."B" as in its messages.
QString hostQuotedName(const QualifiedName& name);

}  // namespace db::sqlite::dialect

#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "Ast.h"
#include "Catalog.h"
#include "db/sqlite/Routines.h"
#include "db/sqlite/SqlTranslator.h"

namespace db::sqlite::dialect {

// Writes SQLite SQL for a parsed host statement, with the host's semantics:
// (+) outer joins become LEFT JOINs in an order where each join refers only
// to tables before it; names resolve against the catalog; operators and
// functions that differ go through the host functions (ora_*). Anything it
// cannot express is an error naming the construct, never passed through.
// Its parts live in Generator.cpp (statements, names), GeneratorQuery.cpp
// and GeneratorExpression.cpp.
class Generator {
public:
    Generator(QStringView sql, Catalog& catalog, const RoutineRegistry& routines);

    Translation generate(const Statement& statement);

private:
    struct OutputColumn {
        QString name;
        DataType type = DataType::Unknown;
    };
    // A table or sub-select of a FROM list, under the name the statement uses for it.
    struct Source {
        QString name;
        QString sqliteTable;  // empty for a sub-select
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
    struct Typed {
        QString sql;
        DataType type = DataType::Unknown;
    };
    struct Resolved {
        const Source* source;
        const OutputColumn* column;
        bool local;  // in the innermost scope
    };

    // statements (Generator.cpp)
    void statement(const Statement& s, Translation& out);
    QString insert(const Statement& s);
    QString update(const Statement& s);
    QString deleteStatement(const Statement& s);
    QString procedureCall(const Expr& call, const Scope& scope);
    Source tableSource(const TableRef& ref);

    // queries (GeneratorQuery.cpp)
    QString select(const Select& s, const Scope* outer, std::vector<OutputColumn>& outputs);
    QString core(const SelectCore& c, const Scope* outer, std::vector<OutputColumn>& outputs,
                 const std::vector<OrderItem>* orderBy);
    QString fromClause(const SelectCore& c, Scope& scope, std::vector<const Expr*>& where);
    QString selectList(const SelectCore& c, const Scope& scope, std::vector<OutputColumn>& outputs);
    QString orderByClause(const std::vector<OrderItem>& items, const Scope* scope,
                          const std::vector<OutputColumn>& outputs);
    std::optional<int> rownumLimit(const Expr& e);
    QString limitedRows(Scope& scope, const QString& from, const QStringList& conditions,
                        int limit);

    // expressions (GeneratorExpression.cpp)
    Typed expr(const Expr& e, const Scope& scope);
    Typed column(const Expr& e, const Scope& scope);
    Typed binary(const Expr& e, const Scope& scope);
    Typed comparison(const QString& op, Typed left, Typed right);
    Typed concat(const Expr& e, const Scope& scope);
    Typed call(const Expr& e, const Scope& scope);
    Typed builtin(const QString& name, const Expr& e, const Scope& scope);
    Typed routineCall(const QualifiedName& name, const Expr* call, const Scope& scope);
    std::vector<Typed> arguments(const Expr& e, const Scope& scope);
    std::optional<Resolved> resolve(const QualifiedName& name, const Scope& scope) const;

    [[noreturn]] void fail(int offset, const QString& construct) const;

    QStringView sql_;
    Catalog& catalog_;
    const RoutineRegistry& routines_;
    int subqueryCount_ = 0;
};

// "name" with embedded quotes doubled, as SQLite quotes an identifier.
QString quoteIdentifier(const QString& name);
// 'text' with embedded quotes doubled.
QString quoteString(const QString& text);
// The host's reading of a name: "A"."B" as in its messages.
QString hostQuotedName(const QualifiedName& name);

}  // namespace db::sqlite::dialect

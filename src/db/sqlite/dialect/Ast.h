#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace db::sqlite::dialect {

// The syntax tree of a host statement. Names keep whether they were quoted:
// an unquoted name is held upper-cased, a quoted one as written.

struct Name {
    QString text;
    bool quoted = false;
    bool operator==(const Name&) const = default;
};
using QualifiedName = std::vector<Name>;

// A data type as CAST names it: NUMBER(10,2), VARCHAR2(20 CHAR), DATE.
struct TypeName {
    QString name;              // upper case
    std::optional<int> size;   // precision or length
    std::optional<int> scale;  // after the comma
    QString unit;              // "CHAR" or "BYTE" after a length, else empty
    bool operator==(const TypeName&) const = default;
};

struct Select;
struct Expr;
using ExprPtr = std::unique_ptr<Expr>;
using SelectPtr = std::unique_ptr<Select>;

struct Expr {
    enum class Kind {
        Null,        // NULL
        Number,      // text: as written
        String,      // text: the literal's value
        Column,      // name: one to three parts; outerJoin: followed by (+)
        Parameter,   // text: the name
        Star,        // name: the qualifier, empty for a bare *
        Unary,       // op: "-", "+", "NOT"; args[0]
        Binary,      // op: "=", "<>", "<", ">", "<=", ">="; args[0], args[1]
        Chain,       // args[0] ops[0] args[1] ops[1] ... read left to right, ops of one
                     // precedence: "OR"; "AND"; "+", "-", "||"; "*", "/"
        Call,        // name: the function; args; distinct; star for COUNT(*)
        Case,        // args: [operand] WHEN THEN ... [ELSE]; hasOperand, hasElse
        Exists,      // query; negated
        InList,      // args[0] IN (args[1..]); negated
        InSelect,    // args[0] IN (query); negated
        Between,     // args[0] BETWEEN args[1] AND args[2]; negated
        Like,        // args[0] LIKE args[1] [ESCAPE args[2]]; negated
        IsNull,      // args[0] IS [NOT] NULL; negated
        Subquery,    // (query) as a value
        Extract,     // EXTRACT(text FROM args[0]); text: the field, upper case
        Trim,        // TRIM(op [args[1]] FROM args[0]); op: LEADING, TRAILING, BOTH or empty
        Cast,        // CAST(args[0] AS type)
        Datetime,    // op: DATE or TIMESTAMP; text: the literal's value
        Quantified,  // args[0] op ANY|ALL (args[1..]) or (query); text: ANY or ALL
    };

    Kind kind = Kind::Null;
    int offset = 0;
    QString text;
    QString op;
    QualifiedName name;
    bool outerJoin = false;
    bool negated = false;
    bool distinct = false;
    bool star = false;
    bool hasOperand = false;
    bool hasElse = false;
    std::vector<ExprPtr> args;
    std::vector<QString> ops;  // Chain: the operator before each of args[1..]
    SelectPtr query;
    TypeName type;  // Cast
};

struct SelectItem {
    ExprPtr expr;
    Name alias;          // empty text when none
    QString sourceText;  // as written, for naming an unaliased expression
};

struct TableRef {
    QualifiedName table;  // schema and table, or empty for a sub-select
    SelectPtr subquery;
    Name alias;
    int offset = 0;
};

struct OrderItem {
    ExprPtr expr;
    bool descending = false;
    int nulls = 0;  // 0: the default, 1: NULLS FIRST, 2: NULLS LAST
};

struct SelectCore {
    bool distinct = false;
    std::vector<SelectItem> items;
    std::vector<TableRef> from;
    ExprPtr where;
    std::vector<ExprPtr> groupBy;
    ExprPtr having;
    int offset = 0;
};

struct Select {
    std::vector<SelectCore> cores;
    std::vector<QString> setOperators;  // between cores: "UNION ALL", "UNION", "MINUS", "INTERSECT"
    std::vector<OrderItem> orderBy;
};

struct Assignment {
    Name column;
    ExprPtr value;
};

struct Statement;
using StatementPtr = std::unique_ptr<Statement>;

struct Statement {
    enum class Kind {
        Select,
        Insert,
        Update,
        Delete,
        Block,
        Call,
        SetRole,
        Commit,
        Rollback,
        Null
    };
    Kind kind = Kind::Select;
    int offset = 0;
    SelectPtr select;                     // Select; Insert ... SELECT
    TableRef target;                      // Insert, Update, Delete
    std::vector<Name> columns;            // Insert
    std::vector<ExprPtr> values;          // Insert ... VALUES
    std::vector<Assignment> assignments;  // Update
    ExprPtr where;                        // Update, Delete
    ExprPtr call;                         // Call: a Call or Column expression
    Name role;                            // SetRole
    QString password;                     // SetRole
    std::vector<StatementPtr> body;       // Block
};

}  // namespace db::sqlite::dialect

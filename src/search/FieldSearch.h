#pragma once

#include <QString>
#include <QStringList>

namespace db {
class Query;
}
namespace ui {
class DataGrid;
}

// The field search of the operator dialogs: the caller's SELECT wrapped in an
// outer query whose WHERE and ORDER BY sections the dialog rewrites, each
// marked by a comment entry so that a search keeps the ordering and a title
// click keeps the filter. What the user types is bound as the parameter
// SearchValueParam, never written into the statement.

// The style of the operator dialogs: a plain pick list, or one with the
// search panel.
enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

inline const QString WhereMarker = QStringLiteral("/* Clausula WHERE */");
inline const QString OrderByMarker = QStringLiteral("/* Clausula ORDER BY */");
// The parameter that carries the searched value.
inline const QString SearchValueParam = QStringLiteral("VALOR_PESQUISA");

// How the searched column and the typed value are compared.
enum class CaseMode { Upper, Lower, Identical };

// The comparison of a search condition: `text` names the operator and the
// parameter, `value` is what the parameter carries.
struct Predicate {
    QString text;
    QString value;
};

// "Contendo", "Iniciado" and "Finalizado" compare by LIKE with the value
// wrapped in wildcards; any other operator text compares with the value as
// it is. The value loses blanks and control characters at both ends.
Predicate Predicado(const QString& op, const QString& value);

// Replaces the query's text by `head`, the caller's SELECT as one entry,
// `tail` and the two section marks.
void wrapQuery(db::Query& query, const QString& sql,
               const QString& head = QStringLiteral("SELECT * FROM ("),
               const QString& tail = QStringLiteral(")"));

// Replaces the WHERE section by its mark and one condition on the result
// column `column` (its name), compared by `op` with `typed` in `mode`, and
// binds the value; the ORDER BY section stays.
void replaceWhereSection(db::Query& query, const QString& column, CaseMode mode, const QString& op,
                         const QString& typed);

// Replaces the ORDER BY section by its mark and an ascending order of the
// result column `column`; the WHERE section stays.
void replaceOrderBySection(db::Query& query, const QString& column);

// Closes and opens the grid's query; the grid shows what came of it either
// way, and a failure reaches the caller.
void reopenGrid(ui::DataGrid& grid);

// The names of the open query's result columns, in result order.
QStringList resultColumnNames(db::Query& query);

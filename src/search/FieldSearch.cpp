/*
 * Builds and edits the text of a search query as a list of entries, in which two markers divide
 * the wrapped SELECT from its WHERE and ORDER BY sections. wrapQuery lays the entries down and
 * must come first; the replace functions then find the markers and exchange what follows them. The
 * typed value travels as a parameter, not as part of the text.
 */
#include "FieldSearch.h"

#include "SearchText.h"
#include "db/Field.h"
#include "db/Query.h"
#include "ui/DataGrid.h"

namespace {

// Only a to z change case: the host's search compares the rest as typed.
QString asciiCase(const QString& text, CaseMode mode) {
    switch (mode) {
        case CaseMode::Upper:
            return asciiUpper(text);
        case CaseMode::Lower:
            return asciiLower(text);
        case CaseMode::Identical:
            break;
    }
    return text;
}

// Has to use the same mode as asciiCase does for the value, or the two sides of the comparison
// would differ in case.
QString columnExpression(const QString& column, CaseMode mode) {
    const QString quoted = quotedIdentifier(column);
    switch (mode) {
        case CaseMode::Upper:
            return QStringLiteral("Upper(") + quoted + u')';
        case CaseMode::Lower:
            return QStringLiteral("Lower(") + quoted + u')';
        case CaseMode::Identical:
            break;
    }
    return quoted;
}

// The index of the last entry holding `marker`; 0 when none does.
int lastEntryWith(const db::Query& query, const QString& marker) {
    // Goes backwards, so a marker text inside the caller's SELECT does not hide the real one
    // further down.
    for (int i = query.sqlLineCount() - 1; i >= 0; --i)
        if (query.sqlLine(i).contains(marker)) return i;
    return 0;
}

}  // namespace

// Contendo with abc gives LIKE and the value %abc%, Iniciado abc% and Finalizado %abc. Other
// operators go into the text as they are, with the trimmed value unchanged.
Predicate Predicado(const QString& op, const QString& value) {
    const QString v = trimmedOfControls(value);
    const QString param = QStringLiteral(":") + SearchValueParam + u' ';
    if (op == u"Contendo") return {QStringLiteral("LIKE ") + param, u'%' + v + u'%'};
    if (op == u"Iniciado") return {QStringLiteral("LIKE ") + param, v + u'%'};
    if (op == u"Finalizado") return {QStringLiteral("LIKE ") + param, u'%' + v};
    return {op + u' ' + param, v};
}

void wrapQuery(db::Query& query, const QString& sql, const QString& head, const QString& tail) {
    query.close();
    query.clearSql();
    for (const QString& entry : {head, sql, tail, WhereMarker, OrderByMarker})
        query.addSql(entry);
}

void replaceWhereSection(db::Query& query, const QString& column, CaseMode mode, const QString& op,
                         const QString& typed) {
    const int where = lastEntryWith(query, WhereMarker);
    const int orderBy = lastEntryWith(query, OrderByMarker);
    // Deletes at the same index because the later entries move up. After wrapQuery the markers are
    // entries 3 and 4: entry 3 goes, the marker returns at 3, the condition becomes 4 and the
    // order marker 5.
    for (int i = where; i < orderBy; ++i)
        query.deleteSql(where);
    const Predicate predicate = Predicado(op, asciiCase(typed, mode));
    query.insertSql(where, WhereMarker);
    query.insertSql(where + 1, QStringLiteral("WHERE ") + columnExpression(column, mode) + u' ' +
                                   predicate.text);
    query.paramByName(SearchValueParam).setString(predicate.value);
}

void replaceOrderBySection(db::Query& query, const QString& column) {
    const int orderBy = lastEntryWith(query, OrderByMarker);
    // Removes everything from the marker to the end, conditions appended there included. The test
    // for 0 keeps the whole text from being deleted when there is no marker.
    while (orderBy > 0 && query.sqlLineCount() > orderBy)
        query.deleteSql(orderBy);
    query.addSql(OrderByMarker);
    query.addSql(QStringLiteral("ORDER BY ") + quotedIdentifier(column));
}

void reopenGrid(ui::DataGrid& grid) {
    db::Query& query = grid.tableModel().query();
    try {
        query.close();
        query.open();
    } catch (...) {
        // Refreshed on failure too, so the grid follows the query's state before the error goes
        // on.
        grid.refresh();
        throw;
    }
    grid.refresh();
}

// Names keep the query's order, so an index in the list is also the field's index.
QStringList resultColumnNames(db::Query& query) {
    QStringList names;
    for (int i = 0; i < query.fieldCount(); ++i)
        names << query.field(i).name();
    return names;
}

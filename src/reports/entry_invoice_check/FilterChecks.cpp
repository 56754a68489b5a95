/*
 * Decides whether the report may run with the chosen filters and, if not, which message to show
 * and which field to focus. checkFilters tests the dates first, which needs no database, then runs
 * an existence query for each of supplier, invoice and category that is not 0. The first failure
 * ends the checks, so later queries are not run. Each helper builds its own short-lived query and
 * passes it to returnsRow.
 */
#include "FilterChecks.h"

#include <QCoreApplication>

#include "ReportFilters.h"
#include "db/Query.h"

namespace {

const QString alias = QStringLiteral("Data_Base");

// Expects the SQL text and every parameter to be set already, since it opens the query straight
// away.
bool returnsRow(db::Query& q) {
    q.open();
    return !q.isEmpty();
}

bool supplierExists(int supplier) {
    db::Query q(alias);
    q.addSql(QStringLiteral("SELECT codigo_fornecedor FORNECEDOR FROM KORVA_MAT.Fornecedor "));
    q.addSql(QStringLiteral("WHERE (codigo_fornecedor = :fornecedor)"));
    q.paramByName(QStringLiteral("fornecedor")).setInteger(supplier);
    return returnsRow(q);
}

bool invoiceExists(const ReportFilters& filters) {
    db::Query q(alias);
    q.addSql(QStringLiteral("SELECT * FROM KORVA_MAT.Nota_Entrada "));
    // With supplier 0, DECODE returns the column itself, so the condition compares it with itself
    // and holds for every row where it is not null; with supplier 12 it returns 12. The company
    // condition below works the same way.
    q.addSql(QStringLiteral(
        "  WHERE (CODIGO_FORNECEDOR = DECODE(:fornecedor,0,codigo_fornecedor,:fornecedor) )"));
    q.addSql(QStringLiteral("  AND (Nota_Entrada = :nota_entrada) "));
    q.addSql(
        QStringLiteral("  AND (Codigo_empresa = DECODE(:Empresa, 0, Codigo_Empresa, :Empresa))"));
    q.paramByName(QStringLiteral("fornecedor")).setInteger(filters.supplier);
    q.paramByName(QStringLiteral("nota_entrada")).setFloat(filters.invoice);
    // A company that does not convert to a number becomes 0, which the DECODE above treats as no
    // company filter.
    q.paramByName(QStringLiteral("empresa")).setInteger(filters.company.toLongLong());
    return returnsRow(q);
}

bool categoryExists(int category) {
    db::Query q(alias);
    q.addSql(QStringLiteral("SELECT * FROM KORVA_MAT.Categoria_Nota_Entrada e"));
    q.addSql(QStringLiteral("WHERE e.sequencial_categoria_entrada = :categoria "));
    q.paramByName(QStringLiteral("categoria")).setInteger(category);
    return returnsRow(q);
}

}  // namespace

std::optional<FilterFailure> checkFilters(const ReportFilters& filters) {
    if (filters.start.isNull() || filters.end.isNull())
        return FilterFailure{
            QCoreApplication::translate("FilterChecks", "Período inicial e/ou final inválido"),
            FilterField::DateEdit1};
    // Equal dates pass, so a period of a single day is accepted. The null test above has to come
    // first, as this comparison means nothing without both dates.
    if (filters.end < filters.start)
        return FilterFailure{QCoreApplication::translate(
                                 "FilterChecks", "Período inicial não pode ser maior que o final"),
                             FilterField::DateEdit1};
    if (filters.supplier != 0 && !supplierExists(filters.supplier))
        return FilterFailure{
            QCoreApplication::translate("FilterChecks", "Fornecedor inexistente !"),
            FilterField::Edit1};
    // The supplier and company filters take part here: invoice 500 of supplier 7 is reported as
    // nonexistent when the supplier filter is 12.
    if (filters.invoice != 0 && !invoiceExists(filters))
        return FilterFailure{QCoreApplication::translate("FilterChecks", "Nota inexistente !"),
                             FilterField::Edit2};
    if (filters.category != 0 && !categoryExists(filters.category))
        return FilterFailure{QCoreApplication::translate("FilterChecks", "Categoria inexistente !"),
                             FilterField::Edit3};
    return std::nullopt;
}

#pragma once

#include <QStringList>

// The statements behind the report window's company list and its three
// lookups, as lines for a query's SQL. The lookups' column titles (quoted
// aliases, which the lookup dialog shows as headings) are in the active
// language.
namespace lookupqueries {

// The companies the connected account works for (through its employee
// record), each as "( 01) Razão social", and the row (0, :TODAS), the
// caller binding the text that stands for all companies; ordered by the
// shown text. Columns CODIGO_EMPRESA and RAZAO_SOCIAL.
QStringList companyList();
// Suppliers by name (":wordsearch"); the code is the second column.
QStringList supplierLookup();
// Entry categories by description (":wordsearch"); the key is the second column.
QStringList categoryLookup();
// The item lines of the entry invoices of :FORNECEDOR and :CODIGO_EMPRESA
// (0 standing for all), purchases and customer returns, by invoice number;
// the number is the first column. With `period`, only those entered
// between :DATA_INICIAL and :DATA_FINAL, both included.
QStringList invoiceLookup(bool period);

}  // namespace lookupqueries

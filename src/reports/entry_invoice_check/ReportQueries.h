#pragma once

#include <QStringList>

struct ReportFilters;

namespace db {
class Query;
}

// The report's main data set: one row per item line of each entry invoice
// the filters select (purchase items, or customer-return items with the
// customer in the supplier columns), each carrying the whole invoice.

// The text that lists invoices by their items only (Q_RelatorioBackup).
QStringList relatorioBackupSql();
// The text that also keeps purchase invoices without items, and items in no
// warehouse, with null item columns (Q_RelatorioSemItens).
QStringList relatorioSemItensSql();

// Closes `Q_Relatorio`, puts in `text` (one of the two above), makes it
// unidirectional and binds the filters; opening is the caller's.
void loadReportQuery(db::Query& Q_Relatorio, const QStringList& text, const ReportFilters& filters);
// Closes `Q_Relatorio`, puts in the text the filters ask for, binds them and
// opens it. It opens unidirectional: the report reads its rows once, front
// to back, and a large report never holds them all.
void openReportQuery(db::Query& Q_Relatorio, const ReportFilters& filters);
// Binds the six filters to the parameters of either text.
void bindReportParams(db::Query& Q_Relatorio, const ReportFilters& filters);

// Q_Relatorio's after-open handler: the display formats of the money and
// rate columns. A missing column is the data set's error.
void setReportDisplayFormats(db::Query& Q_Relatorio);

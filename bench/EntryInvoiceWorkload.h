#pragma once

#include <QTemporaryDir>
#include <memory>

#include "EntryInvoiceReport.h"
#include "ReportFilters.h"
#include "db/Database.h"
#include "db/Query.h"

class ServerDemo;

// The entry-invoice report's SQL workload on the database logged in under
// "Data_Base", whichever engine holds it, and the demo databases it runs on.
namespace entry_invoice_workload {

// The report as its window holds it.
struct ReportWindow {
    db::Query Q_Relatorio{QStringLiteral("Data_Base")};
    EntryInvoiceReport report{Q_Relatorio};

    ReportWindow();
};

// All filters 0 over the demo's year of entries.
ReportFilters wholePeriod();

struct SqlRun {
    double seconds = 0;
    int invoices = 0;
    int rows = 0;
    // Spent in the invoice's and the item's handlers with their rows read;
    // the rest of `seconds` is the main query's.
    double invoiceSeconds = 0;
    double itemSeconds = 0;
};

// The queries the report runs, without the report: the main query read to
// the end, and for each invoice and item the band handlers that reopen the
// sub-report queries, whose rows are then read to the end as the
// sub-reports would. With `invoiceLimit`, only that many invoices.
SqlRun runSqlWorkload(int invoiceLimit = 0);

// A demo database logged in under "Data_Base" with the application role,
// with passwords made for this run only; the login's key stretching is no
// part of any measure (the host hands over a connection already logged in).
class Demo {
public:
    // An embedded database file of `invoices` in a temporary folder.
    static std::unique_ptr<Demo> embedded(int invoices);
    // A database of its own on the server `adminUrl` names (its superuser).
    static std::unique_ptr<Demo> onServer(const QString& adminUrl, int invoices);
    ~Demo();

    // Making the database: generating the demo data, loading it, the accounts.
    double createSeconds() const { return createSeconds_; }

private:
    Demo() = default;
    void logIn(const QString& driver, const QString& server, const QString& user,
               const QString& password, const QString& rolePassword);

    QTemporaryDir dir_;
    std::unique_ptr<ServerDemo> server_;
    db::Database database_;
    double createSeconds_ = 0;
};

}  // namespace entry_invoice_workload

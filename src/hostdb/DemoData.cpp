#include "DemoData.h"

#include <sqlite3.h>

#include <algorithm>

#include "DemoEdgeCases.h"
#include "DemoInvoiceWriter.h"
#include "DemoInvoices.h"
#include "DemoRandom.h"
#include "DemoRegisters.h"
#include "DemoSettings.h"
#include "DemoTaxes.h"
#include "db/sqlite/ErrorMapping.h"

namespace hostdb {
namespace {

void execute(sqlite3* db, const char* sql) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) throw db::sqlite::mapError(db, rc);
}

// Everything is written in one transaction: fast, and all or nothing.
class Transaction {
public:
    explicit Transaction(sqlite3* db) : db_(db) { execute(db_, "BEGIN"); }
    ~Transaction() {
        if (!committed_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    void commit() {
        execute(db_, "COMMIT");
        committed_ = true;
    }

private:
    sqlite3* db_;
    bool committed_ = false;
};

// Entry dates of the bulk, in order, over the year up to `reference` (a
// weekend moves back to its Friday, still within the year).
std::vector<QDate> bulkDates(demo::Random& random, QDate reference, int count) {
    std::vector<QDate> dates;
    dates.reserve(size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        dates.push_back(demo::workday(reference.addDays(-qint64(random.below(363)))));
    std::sort(dates.begin(), dates.end());
    return dates;
}

}  // namespace

QDate demoReferenceDate() {
    return QDate(2025, 6, 30);
}

void generateDemoData(sqlite3* db, const DemoOptions& options) {
    Transaction transaction(db);
    demo::Random random(options.seed);
    const int invoices = std::max(options.invoices, 0);
    const demo::Registers registers = demo::writeRegisters(db, random, invoices);
    demo::writeTaxTables(db);
    demo::writeSettings(db);

    demo::InvoicePlanner planner(random, registers);
    demo::InvoiceWriter writer(db);
    std::vector<demo::Invoice> edgeCases = demo::edgeCaseInvoices(planner, demoReferenceDate());
    edgeCases.resize(std::min(edgeCases.size(), size_t(invoices)));
    for (const demo::Invoice& invoice : edgeCases)
        writer.write(invoice);

    int key = int(edgeCases.size());
    for (QDate entered : bulkDates(random, demoReferenceDate(), invoices - key))
        writer.write(planner.any(++key, entered));
    transaction.commit();
}

}  // namespace hostdb

/*
 * Runs the whole generation inside one transaction, in a fixed order: registers, tax tables,
 * settings, then invoices, which are planned from the registers and written as the planner hands
 * them over. The registers and the planner draw from the same seeded random source, so moving or
 * adding a draw changes the data that follows it.
 */
#include "DemoData.h"

#include <sqlite3.h>

#include <algorithm>

#include "DemoInvoiceWriter.h"
#include "DemoInvoices.h"
#include "DemoPlan.h"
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
        // The result is ignored here: a destructor that throws while another exception is passing
        // would end the program.
        if (!committed_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    void commit() {
        execute(db_, "COMMIT");
        // Set only once COMMIT has succeeded, so a failed commit is still rolled back.
        committed_ = true;
    }

private:
    sqlite3* db_;
    bool committed_ = false;
};

}  // namespace

QDate demoReferenceDate() {
    return QDate(2025, 6, 30);
}

void generateDemoData(sqlite3* db, const DemoOptions& options) {
    Transaction transaction(db);
    demo::Random random(options.seed);
    const demo::Registers registers =
        demo::writeRegisters(db, random, std::max(options.invoices, 0));
    demo::writeTaxTables(db);
    demo::writeSettings(db);

    demo::InvoicePlanner planner(random, registers);
    demo::InvoiceWriter writer(db);
    demo::planDemoInvoices(planner, options.invoices, demoReferenceDate(),
                           [&](const demo::Invoice& invoice) { writer.write(invoice); });
    transaction.commit();
}

}  // namespace hostdb

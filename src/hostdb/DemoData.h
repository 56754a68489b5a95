#pragma once

#include <QDate>
#include <QtGlobal>

struct sqlite3;

namespace hostdb {

struct DemoOptions {
    quint32 seed = 1;
    int invoices = 1000;
};

// Fills a database just made by createSchema with realistic demo data, the
// same for the same options, in one transaction. The invoices that show each
// case the report treats apart come first (keys from 1, entered in the last
// 30 days); the rest follow in order of entry. Throws db::Error on failure,
// having written nothing.
void generateDemoData(sqlite3* db, const DemoOptions& options);

// The last day the demo's invoices are entered on; they spread over the
// twelve months before it.
QDate demoReferenceDate();

}  // namespace hostdb

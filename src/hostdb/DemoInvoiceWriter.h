#pragma once

#include "DemoCosts.h"
#include "DemoInsert.h"
#include "DemoModel.h"

namespace hostdb::demo {

// Writes planned invoices: the header with its totals, the purchase or
// customer-return items, the customer return itself, the tax lines, and
// through CostWriter what the invoice costs and owes.
class InvoiceWriter {
public:
    explicit InvoiceWriter(sqlite3* db);

    void write(const Invoice& invoice);

private:
    void writeHeader(const Invoice& invoice, const Totals& totals);
    void writeItem(const Invoice& invoice, const Item& item);
    void writeReturn(const Invoice& invoice);
    void writeTaxLines(const Invoice& invoice, const Totals& totals);

    Insert invoice_;
    Insert item_;
    Insert returnItem_;
    Insert customerReturn_;
    Insert taxLine_;
    CostWriter costs_;
    int items_ = 0;
    int returnItems_ = 0;
    int customerReturns_ = 0;
    int taxLines_ = 0;
};

}  // namespace hostdb::demo

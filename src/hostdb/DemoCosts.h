#pragma once

#include "DemoInsert.h"
#include "DemoModel.h"

namespace hostdb::demo {

// Writes what an invoice costs and owes: its payable titles and their cost
// lines, its own cost lines, its items' cost objects and the purchase orders
// it delivered.
class CostWriter {
public:
    explicit CostWriter(sqlite3* db);

    void write(const Invoice& invoice, const Totals& totals);

private:
    void writeTitles(const Invoice& invoice, qint64 total);
    void writeInvoiceCosts(const Invoice& invoice, qint64 total);
    void writeItemCosts(const Invoice& invoice);
    void writeOrders(const Invoice& invoice);

    Insert title_;
    Insert titleCost_;
    Insert invoiceCost_;
    Insert itemCost_;
    Insert order_;
    int titles_ = 0;
    int titleCosts_ = 0;
    int invoiceCosts_ = 0;
    int itemCosts_ = 0;
};

}  // namespace hostdb::demo

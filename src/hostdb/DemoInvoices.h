#pragma once

#include <array>
#include <vector>

#include "DemoModel.h"

namespace hostdb::demo {

class Random;

// Plans invoices as the bulk of the demo goes: each part drawn from the seed
// and the registers, in the proportions of a mid-sized company's entries.
class InvoicePlanner {
public:
    InvoicePlanner(Random& random, const Registers& registers);

    // A purchase or, now and then, a customer return.
    Invoice any(int key, QDate entered);
    // A purchase of a drawn category, from this state or another.
    Invoice purchase(int key, QDate entered);
    Invoice purchase(int key, QDate entered, int category, bool interstate);
    // A customer's return of products sold to it.
    Invoice customerReturn(int key, QDate entered);

    // An item of `material` as `invoice` would carry it.
    Item item(const Invoice& invoice, const Material& material);
    // A material that suits the invoice's category.
    const Material& materialFor(int category);
    std::vector<ItemCost> itemCosts(const Invoice& invoice);
    std::vector<CostShare> distribution(const Invoice& invoice);
    std::vector<QDate> dueDates(QDate issued, int count);
    std::vector<PurchaseOrder> purchaseOrders(QDate entered, int count);

    Random& random() { return random_; }
    const Registers& registers() const { return registers_; }

private:
    int company();
    int accountingItem(int category);
    std::optional<int> warehouse(int category);
    qint64 quantity(const Material& material);

    Random& random_;
    const Registers& registers_;
    std::array<std::vector<const Material*>, 6> materials_;  // by MaterialKind
};

// Works out the items' values, spreads the invoice's freight and expenses
// over them in proportion, then their taxes. Run again after any change.
void settle(Invoice& invoice);
Totals totalsOf(const Invoice& invoice);

}  // namespace hostdb::demo

/*
 * Draws invoices at random and works out their money. InvoicePlanner picks the header fields
 * first, because the items, costs and taxes drawn after them depend on the category, on whether
 * the invoice is interstate and on its cost object. Every plan ends in settle, which turns
 * quantities and prices into totals, shares and taxes, and totalsOf later adds those stored values
 * up. All draws come from one shared Random, so adding, dropping or reordering a draw changes
 * everything drawn after it for the same seed. Quantities and unit prices are in ten-thousandths,
 * totals in cents, rates in hundredths of a percent.
 */
#include "DemoInvoices.h"

#include "DemoRandom.h"
#include "DemoTaxes.h"

namespace hostdb::demo {
namespace {

constexpr qint64 unit = 10000;  // one, in ten-thousandths

const std::array notes{
    "MERCADORIA CONFERIDA NO RECEBIMENTO",
    "ENTREGA PARCIAL DO PEDIDO",
    "PAGAMENTO VIA BOLETO BANCÁRIO",
    "FRETE POR CONTA DO FORNECEDOR (CIF)",
    "Preço divergente do pedido - conferido com Compras",
};

// Only a transfer uses up a draw here. No category leads to MaterialKind::rebate, so such
// materials do not reach an invoice through materialFor.
MaterialKind kindFor(Random& random, int category) {
    switch (category) {
        case category::industrial:
            return MaterialKind::raw;
        case category::consumption:
            return MaterialKind::consumption;
        case category::assets:
            return MaterialKind::asset;
        case category::services:
            return MaterialKind::service;
        case category::transfer:
            return random.percent(50) ? MaterialKind::raw : MaterialKind::resale;
        default:
            return MaterialKind::resale;
    }
}

const char* drawnOrigin(Random& random) {
    static constexpr std::array origins{"M", "D", "I", "E"};
    // Weights pair with origins by position and add up to 100, so each reads as a percentage. The
    // two tables below are built the same way.
    static constexpr std::array weights{55, 38, 4, 3};
    return origins[size_t(random.weighted(weights))];
}

int drawnCategory(Random& random) {
    static constexpr std::array categories{category::industrial, category::consumption,
                                           category::assets,     category::resale,
                                           category::services,   category::transfer};
    static constexpr std::array weights{25, 27, 5, 27, 10, 6};
    return categories[size_t(random.weighted(weights))];
}

// One invoice in a hundred gets no items, a case that split and totalsOf have to cope with.
int drawnItemCount(Random& random) {
    static constexpr std::array counts{0, 1, 2, 3, 4, 5, 6, 8, 12, 20};
    static constexpr std::array weights{1, 20, 20, 18, 14, 10, 7, 5, 4, 1};
    return counts[size_t(random.weighted(weights))];
}

}  // namespace

InvoicePlanner::InvoicePlanner(Random& random, const Registers& registers)
    : random_(random), registers_(registers) {
    // Keeps pointers into registers.materials. The register must be complete before the planner is
    // built and must not grow or go away while it lives, or the pointers dangle.
    for (const Material& m : registers.materials)
        materials_[size_t(m.kind)].push_back(&m);
}

Invoice InvoicePlanner::any(int key, QDate entered) {
    return random_.percent(3) ? customerReturn(key, entered) : purchase(key, entered);
}

Invoice InvoicePlanner::purchase(int key, QDate entered) {
    const int category = drawnCategory(random_);
    const bool interstate = random_.percent(category == category::transfer ? 50 : 30);
    return purchase(key, entered, category, interstate);
}

Invoice InvoicePlanner::purchase(int key, QDate entered, int category, bool interstate) {
    Random& r = random_;
    Invoice invoice;
    invoice.key = key;
    invoice.category = category;
    invoice.interstate = interstate;
    invoice.entered = entered;
    invoice.issued = entered.addDays(-r.between(0, 8));
    invoice.company = company();
    invoice.supplier = int(r.between(1, registers_.suppliers));
    invoice.number = int(r.between(1, 250000));
    // Services are tested first, so they use up no draw for the old form or the series. The last
    // branch sets a series and leaves kind as Invoice initializes it.
    if (category == category::services) {
        invoice.kind = "NFSE";
        invoice.series = "A";
    } else if (r.percent(4)) {
        invoice.kind = "NF";
        invoice.series = "U";
    } else {
        invoice.series = std::array{"1", "2", "3"}[size_t(r.weighted(std::array{88, 8, 4}))];
    }
    invoice.origin = drawnOrigin(r);
    if (r.percent(75)) invoice.costObject = r.pick(registers_.costObjects);
    if (r.percent(80)) invoice.accountingItem = accountingItem(category);
    if (r.percent(15)) invoice.note = r.pick(notes);
    if (category != category::services && r.percent(30)) invoice.freight = r.between(1500, 60000);
    if (r.percent(10)) invoice.expenses = r.between(500, 15000);

    // Assets come one to three at a time.
    const int items = category == category::assets ? int(r.between(1, 3)) : drawnItemCount(r);
    // Items come after the header fields because item() reads the category and the interstate flag
    // from the invoice.
    for (int i = 0; i < items; ++i)
        invoice.items.push_back(item(invoice, materialFor(category)));
    // Costs are drawn for all items of an invoice or for none. They follow the header's
    // costObject, which itemCosts may copy.
    if (!invoice.items.empty() && r.percent(60))
        for (Item& item : invoice.items)
            item.costs = itemCosts(invoice);
    if (category == category::services) invoice.otherTaxes = chooseOtherTaxes(r);
    if (r.percent(92)) invoice.distribution = distribution(invoice);
    // The drawn index is itself the count: 5 in 100 invoices have no due date, 50 have one, and
    // the last weight stands for six. Purchase orders below work alike, from none to three.
    invoice.dueDates = dueDates(invoice.issued, r.weighted(std::array{5, 50, 20, 15, 6, 2, 2}));
    invoice.purchaseOrders = purchaseOrders(entered, r.weighted(std::array{40, 45, 10, 5}));
    settle(invoice);
    return invoice;
}

// Fills returnItems and leaves items empty, so no freight, discount or cost shares are planned for
// a return. The ICMS rate is 12% across states and 18% within one.
Invoice InvoicePlanner::customerReturn(int key, QDate entered) {
    Random& r = random_;
    Invoice invoice;
    invoice.key = key;
    invoice.category = category::customerReturn;
    invoice.interstate = r.percent(10);
    invoice.entered = entered;
    invoice.issued = entered.addDays(-r.between(0, 3));
    invoice.company = company();
    invoice.customer = int(r.between(1, registers_.customers));
    // Most returns are also filed under a supplier code; some are not.
    if (r.percent(90)) invoice.supplier = int(r.between(1, registers_.suppliers));
    invoice.number = int(r.between(1, 250000));
    invoice.origin = "M";
    invoice.customerReturn = true;
    if (r.percent(50)) invoice.accountingItem = accountingItem(category::customerReturn);
    const int items = int(r.between(1, 4));
    for (int i = 0; i < items; ++i) {
        const Product& product = r.pick(registers_.products);
        ReturnItem item;
        item.product = product.key;
        item.warehouse = int(r.between(1, registers_.warehouses));
        item.quantity = r.between(1, 12) * unit;
        item.unitPrice = product.price;
        item.icmsRate = invoice.interstate ? 1200 : 1800;
        if (r.percent(30)) item.ipiRate = 500;
        invoice.returnItems.push_back(item);
    }
    settle(invoice);
    return invoice;
}

// Plans quantity, price and choice of taxes; the amounts wait for settle. The price is cut to
// whole cents: 78900 at 93 percent is 73377, and dividing and multiplying by 100 leaves 73300, or
// 7.33.
Item InvoicePlanner::item(const Invoice& invoice, const Material& material) {
    Random& r = random_;
    Item item;
    item.material = material.code;
    item.warehouse = warehouse(invoice.category);
    item.quantity = quantity(material);
    // Unit prices of two places, within a tenth of the usual one.
    item.unitPrice = scaled(material.price, r.between(90, 110), 100) / 100 * 100;
    item.operation = operationFor(invoice.category, invoice.interstate);
    // A discount in percent or, now and then, a sum of at most a tenth.
    const qint64 total = scaled(item.quantity, item.unitPrice, 1000000);
    // An item gets a percentage (1% to 10%) or a fixed sum, not both. The second chance applies to
    // the 88 in 100 items left over, so about 3.5 in 100 get a sum.
    if (r.percent(12))
        item.discountPercent = int(r.between(100, 1000));
    else if (r.percent(4))
        item.discountValue = std::min(r.between(100, 5000), total / 10);
    if (r.percent(3)) item.surchargePercent = int(r.between(50, 300));
    item.tax = chooseTaxes(r, invoice.category, invoice.interstate);
    return item;
}

const Material& InvoicePlanner::materialFor(int category) {
    return *random_.pick(materials_[size_t(kindFor(random_, category))]);
}

std::vector<ItemCost> InvoicePlanner::itemCosts(const Invoice& invoice) {
    Random& r = random_;
    std::vector<ItemCost> costs(r.percent(85) ? 1 : 2);
    for (ItemCost& cost : costs) {
        // One cost in five names no cost object. Of the others, 60 in 100 repeat the header's
        // object if it has one; the rest draw their own.
        if (r.percent(80))
            cost.costObject = invoice.costObject && r.percent(60) ? *invoice.costObject
                                                                  : r.pick(registers_.costObjects);
        cost.accountingItem = accountingItem(invoice.category);
        if (invoice.category == category::assets && r.percent(90))
            cost.asset = int(r.between(1, registers_.assets));
        // Weights are drawn independently and add up to no fixed total, so they are proportions
        // and not percentages.
        cost.weight = int(r.between(1, 10));
    }
    return costs;
}

std::vector<CostShare> InvoicePlanner::distribution(const Invoice& invoice) {
    Random& r = random_;
    std::vector<CostShare> shares(size_t(r.between(1, 3)));
    for (CostShare& share : shares) {
        share.accountingItem = accountingItem(invoice.category);
        if (r.percent(75)) share.costObject = r.pick(registers_.costObjects);
        share.weight = int(r.between(1, 10));
    }
    return shares;
}

std::vector<QDate> InvoicePlanner::dueDates(QDate issued, int count) {
    // A single title falls due on one of the usual terms; several every 30 days.
    std::vector<QDate> dates;
    // Terms run from the issue date. Three titles fall due after 30, 60 and 90 days; a count of
    // zero makes no draw and returns an empty list.
    const int first = count == 1 ? random_.pick(std::array{14, 21, 28, 30, 45}) : 30;
    for (int i = 0; i < count; ++i)
        dates.push_back(issued.addDays(first + 30 * i));
    return dates;
}

std::vector<PurchaseOrder> InvoicePlanner::purchaseOrders(QDate entered, int count) {
    std::vector<PurchaseOrder> orders;
    int number = int(random_.between(100000, 990000));
    for (int i = 0; i < count; ++i) {
        // Adding at least 1 each time keeps the order numbers of one invoice distinct and rising.
        number += int(random_.between(1, 150));
        orders.push_back({number, entered.addDays(-random_.between(5, 60))});
    }
    return orders;
}

// The first companies, the larger ones, enter the most invoices.
int InvoicePlanner::company() {
    // With three companies the weights are 3, 2 and 1, so company 1 gets half of the invoices. The
    // drawn index starts at 0, hence the 1 added below.
    std::vector<int> weights;
    for (int c = registers_.companies; c > 0; --c)
        weights.push_back(c);
    return 1 + random_.weighted(weights);
}

int InvoicePlanner::accountingItem(int category) {
    // The category's value is the index, so each category in use needs a list of its own that is
    // not empty.
    return random_.pick(registers_.accountingItems[size_t(category)]);
}

// No value and 0 are different results: the first is stored as NULL, the second as the number 0.
std::optional<int> InvoicePlanner::warehouse(int category) {
    Random& r = random_;
    switch (category) {
        case category::services:
            // Services are stocked nowhere, or booked to the central warehouse.
            return r.percent(50) ? 0 : 1;
        case category::consumption:
            if (r.percent(8)) return std::nullopt;
            if (r.percent(4)) return 0;
            break;
        default:
            if (r.percent(2)) return std::nullopt;
            if (r.percent(1)) return 0;
            break;
    }
    return int(r.between(1, registers_.warehouses));
}

qint64 InvoicePlanner::quantity(const Material& material) {
    Random& r = random_;
    switch (material.kind) {
        case MaterialKind::asset:
            return r.between(1, 2) * unit;
        case MaterialKind::service:
        case MaterialKind::rebate:
            return unit;
        default:
            break;
    }
    // 12345 becomes 123450, which is 12.345; the factor of 10 keeps the fourth place at zero. The
    // range is 0.5 to 500.
    if (material.fractional) return r.between(500, 500000) * 10;  // to three places
    // Dear things are bought a few at a time, cheap ones by the hundred.
    const qint64 reais = material.price / unit;
    if (reais >= 1000) return r.between(1, 4) * unit;
    if (reais >= 100) return r.between(1, 20) * unit;
    static constexpr std::array lows{1, 10, 100};
    static constexpr std::array highs{10, 100, 1000};
    // The band picks a matching pair of lows and highs. From 10 reais up the third weight is 0, so
    // hundreds are bought only of things that cost less.
    const size_t band = size_t(r.weighted(std::array{60, 30, reais >= 10 ? 0 : 10}));
    return r.between(lows[band], highs[band]) * unit;
}

// Assigns each value afresh and adds to none, so it can run again after a change. The first loop
// must finish before split, which needs the totals of all items as weights.
void settle(Invoice& invoice) {
    std::vector<qint64> weights;
    for (Item& item : invoice.items) {
        // Two factors in ten-thousandths, divided by 1000000, give cents: 30000 (three units) at
        // 73300 (7.33) make 2199, or 21.99.
        item.total = scaled(item.quantity, item.unitPrice, 1000000);
        item.discount = percentOf(item.total, item.discountPercent) + item.discountValue;
        item.surcharge = percentOf(item.total, item.surchargePercent) + item.surchargeValue;
        weights.push_back(item.total);
    }
    const std::vector<qint64> freight = split(invoice.freight, weights);
    const std::vector<qint64> expenses = split(invoice.expenses, weights);
    for (size_t i = 0; i < invoice.items.size(); ++i) {
        Item& item = invoice.items[i];
        item.freight = freight[i];
        item.expenses = expenses[i];
        // Taxes come last, once the item's total, discount, surcharge, freight and expenses are
        // all set.
        settleTaxes(item);
    }
    for (ReturnItem& item : invoice.returnItems) {
        item.total = scaled(item.quantity, item.unitPrice, 1000000);
        item.ipiValue = percentOf(item.total, item.ipiRate);
    }
}

Totals totalsOf(const Invoice& invoice) {
    Totals t;
    qint64 added = 0;  // surcharges and taxes on top of the products
    for (const Item& item : invoice.items) {
        t.products += item.total;
        t.discounts += item.discount;
        t.freight += item.freight;
        t.expenses += item.expenses;
        added += item.surcharge + item.amounts.ipiValue + item.amounts.stValue;
    }
    for (const ReturnItem& item : invoice.returnItems) {
        t.products += item.total;
        added += item.ipiValue;
    }
    // Charges that no item took (an invoice without items) stay on the header.
    if (t.freight == 0) t.freight = invoice.freight;
    if (t.expenses == 0) t.expenses = invoice.expenses;
    // Products of 20000 cents, discounts of 1000, freight of 1500 and an IPI of 950 give 21450.
    t.total = t.products - t.discounts + t.freight + t.expenses + added;
    return t;
}

}  // namespace hostdb::demo

/*
 * Builds one invoice, or a pair, for each special case. Most builders take an ordinary purchase
 * from the helper below and then change only what their case needs; the customer returns start
 * from the planner's own return instead. The table of builders fixes the order, and with it the
 * keys, while the planner supplies the registers and the random draws. A builder that alters item
 * prices, item taxes or freight must settle the invoice again, so that its amounts follow the
 * change.
 */
#include "DemoEdgeCases.h"

#include "DemoInvoices.h"
#include "DemoRandom.h"
#include "DemoTaxes.h"

namespace hostdb::demo {
namespace {

using Planner = InvoicePlanner;

// A purchase of `category` from this state with `items` items of it, origin
// 'M', every item costed, one title and a distribution.
Invoice purchase(Planner& p, int key, QDate entered, int category, int items,
                 bool interstate = false) {
    Invoice invoice = p.purchase(key, entered, category, interstate);
    invoice.origin = "M";
    // The planner's own items are dropped so that a builder gets exactly the number it asked for
    // and can index them without checking.
    invoice.items.clear();
    for (int i = 0; i < items; ++i) {
        invoice.items.push_back(p.item(invoice, p.materialFor(category)));
        // Warehouses are dealt out in turn: with three of them, five items go to 1, 2, 3, 1 and 2.
        invoice.items.back().warehouse = 1 + i % p.registers().warehouses;
    }
    for (Item& item : invoice.items)
        item.costs = p.itemCosts(invoice);
    // The planner may leave the distribution or the due dates empty. Both are filled in here, so
    // that only the cases about their absence go without, by clearing them afterwards.
    if (invoice.distribution.empty()) invoice.distribution = p.distribution(invoice);
    if (invoice.dueDates.empty()) invoice.dueDates = p.dueDates(invoice.issued, 1);
    settle(invoice);
    return invoice;
}

// Reduction and ST are zeroed as well, so that whatever the item drew before cannot blur the rate
// under test. Rates are in hundredths of a percent: 1800 is 18%.
void setIcms(Item& item, int situation, int rate) {
    item.tax.icmsSituation = situation;
    item.tax.icmsRate = rate;
    item.tax.icmsReduction = 0;
    item.tax.stRate = 0;
    item.tax.taxType = taxType::icms;
}

// Goes back to the default choice as a whole, which also drops any differential the item had
// drawn.
void clearTaxes(Item& item) {
    item.tax = TaxChoice{};
}

Invoice withoutItems(Planner& p, int key, QDate entered) {
    // A freight bill: no items, its value all freight.
    Invoice invoice = purchase(p, key, entered, category::consumption, 0);
    invoice.kind = "CTE";
    invoice.origin = "D";
    // With no items to carry a value, the freight has to be set before settling.
    invoice.freight = 85000;
    invoice.note = "CONHECIMENTO DE TRANSPORTE - FRETE SOBRE COMPRAS";
    settle(invoice);
    return invoice;
}

Invoice warehouseZeroAndNone(Planner& p, int key, QDate entered) {
    Invoice invoice = purchase(p, key, entered, category::consumption, 4);
    invoice.supplier = 1;  // bank details with both check digits
    // Zero and no value are two different cases. The first and last items keep ordinary
    // warehouses, so the same invoice shows all three kinds side by side.
    invoice.items[1].warehouse = 0;
    invoice.items[2].warehouse = std::nullopt;
    settle(invoice);
    return invoice;
}

// The planner's return is used as it comes, without the helper's new items or origin. Its fixed
// supplier sets it apart from the next case, which has none.
Invoice customerReturn(Planner& p, int key, QDate entered) {
    Invoice invoice = p.customerReturn(key, entered);
    invoice.supplier = 5;
    return invoice;
}

Invoice returnWithoutSupplier(Planner& p, int key, QDate entered) {
    Invoice invoice = p.customerReturn(key, entered);
    invoice.supplier = std::nullopt;
    return invoice;
}

Invoice returnInPurchaseCategory(Planner& p, int key, QDate entered) {
    // Filed under a purchase category by mistake: only the customer return
    // that points at it tells it from a purchase without items.
    Invoice invoice = p.customerReturn(key, entered);
    invoice.supplier = 6;
    invoice.category = category::resale;
    return invoice;
}

Invoice purchaseInReturnCategory(Planner& p, int key, QDate entered) {
    Invoice invoice = purchase(p, key, entered, category::resale, 2);
    // The category is changed only after the purchase was built, so the materials are still those
    // of a resale purchase.
    invoice.category = category::customerReturn;
    invoice.supplier = 2;  // bank details without check digits
    invoice.note = "RETORNO DE MERCADORIA ENVIADA EM DEMONSTRAÇÃO";
    for (Item& item : invoice.items)
        item.operation = 1949;
    settle(invoice);
    return invoice;
}

Invoice assetsWithAndWithoutAsset(Planner& p, int key, QDate entered) {
    Invoice invoice = purchase(p, key, entered, category::assets, 3);
    invoice.supplier = 3;
    const int last = p.registers().assets;  // the asset without a description
    const std::array<std::optional<int>, 3> assets{1, last, std::nullopt};
    for (size_t i = 0; i < assets.size(); ++i) {
        // Each item is cut to a single cost line, so its whole cost falls on the one asset set
        // below, or on none for the third item.
        invoice.items[i].costs.resize(1);
        invoice.items[i].costs[0].asset = assets[i];
    }
    return invoice;
}

Invoice twoIcmsRates(Planner& p, int key, QDate entered) {
    // One operation code, ICMS at 18% and at 12%.
    Invoice invoice = purchase(p, key, entered, category::resale, 3);
    invoice.origin = "D";
    // The first and third items share a rate, so one rate covers two items and the other a single
    // one.
    const std::array rates{1800, 1200, 1800};
    for (size_t i = 0; i < rates.size(); ++i)
        setIcms(invoice.items[i], 0, rates[i]);
    settle(invoice);
    return invoice;
}

Invoice rateDifferential(Planner& p, int key, QDate entered) {
    // From another state: one item states its differential base, one does not.
    Invoice invoice = purchase(p, key, entered, category::consumption, 2, true);
    const std::array rates{700, 1200};
    for (size_t i = 0; i < rates.size(); ++i) {
        Item& item = invoice.items[i];
        setIcms(item, 90, rates[i]);
        // The differential is what is missing up to 18%: 1800 - 700 = 1100 for the first item and
        // 1800 - 1200 = 600 for the second.
        item.tax.differentialRate = 1800 - rates[i];
        item.tax.differentialBase = i == 0;
    }
    settle(invoice);
    return invoice;
}

Invoice otherTaxes(Planner& p, int key, QDate entered) {
    Invoice invoice = purchase(p, key, entered, category::services, 2);
    // These taxes belong to the invoice and not to its items, so the items stay as they were
    // settled. Three are taxed and one is exempt.
    invoice.otherTaxes = {{taxType::iss, taxation::taxed, 500},
                          {taxType::inss, taxation::taxed, 1100},
                          {taxType::irrf, taxation::taxed, 150},
                          {taxType::csll, taxation::exempt, 100}};
    return invoice;
}

Invoice withoutTaxRows(Planner& p, int key, QDate entered) {
    Invoice invoice = purchase(p, key, entered, category::consumption, 2);
    invoice.kind = "NF";
    invoice.series = "U";
    for (Item& item : invoice.items)
        clearTaxes(item);
    // Clearing the items is not enough for this case: the invoice's own flag for tax lines is
    // turned off too.
    invoice.taxLines = false;
    settle(invoice);
    return invoice;
}

Invoice withoutDistribution(Planner& p, int key, QDate entered) {
    Invoice invoice = purchase(p, key, entered, category::resale, 2);
    // Both levels are emptied, the invoice's distribution and the items' cost lines. The due dates
    // stay, so a title can still be written, without cost lines of its own.
    invoice.distribution.clear();
    for (Item& item : invoice.items)
        item.costs.clear();
    return invoice;
}

Invoice costLineVariety(Planner& p, int key, QDate entered) {
    // Cost lines with and without a cost object, and one whose accounting
    // item is in no register.
    Invoice invoice = purchase(p, key, entered, category::industrial, 3);
    const int item = p.registers().accountingItems[category::industrial].front();
    const int object = p.registers().costObjects.front();
    // Mind the order of the fields: a distribution line gives the accounting item before the cost
    // object, while the item cost lines below give the object first. The weights 5, 3 and 2 divide
    // a total of 100000 into 50000, 30000 and 20000.
    invoice.distribution = {
        {item, object, 5}, {item, std::nullopt, 3}, {missingAccountingItem, object, 2}};
    invoice.dueDates = p.dueDates(invoice.issued, 2);
    invoice.items[0].costs = {{object, item, std::nullopt, 1}};
    invoice.items[1].costs = {{std::nullopt, item, std::nullopt, 1}};
    invoice.items[2].costs = {{object, missingAccountingItem, std::nullopt, 1}};
    return invoice;
}

Invoice missingCostObjectCode(Planner& p, int key, QDate entered) {
    Invoice invoice = purchase(p, key, entered, category::resale, 2);
    // Only the invoice's own cost object is replaced; the distribution and the item cost lines
    // keep the ones they were planned with.
    invoice.costObject = missingCostObject;
    return invoice;
}

Invoice severalTitles(Planner& p, int key, QDate entered) {
    Invoice invoice = purchase(p, key, entered, category::industrial, 3);
    // Replaces the due dates the purchase came with. Nothing needs settling, because the total is
    // divided among the titles only when they are written.
    invoice.dueDates = p.dueDates(invoice.issued, 4);
    return invoice;
}

Invoice manyOrders(Planner& p, int key, QDate entered) {
    // Fifty orders of six digits: their list runs past 250 characters.
    Invoice invoice = purchase(p, key, entered, category::resale, 5);
    // Fifty times six digits make 300 characters even before any separator.
    invoice.purchaseOrders = p.purchaseOrders(entered, 50);
    return invoice;
}

Invoice numberWithComplement(Planner& p, int key, QDate entered) {
    Invoice invoice = purchase(p, key, entered, category::resale, 2);
    // The complement lies three above the number: 5000 gets 5003.
    invoice.complement = invoice.number + 3;
    return invoice;
}

Invoice codesSortedAsText(Planner& p, int key, QDate entered) {
    // Materials 20 and 100: "100" sorts before "20". Steel sheet by the
    // kilo, 2.5 and 3.5 of it: six in all.
    Invoice invoice = purchase(p, key, entered, category::industrial, 2);
    invoice.items[0].material = 20;
    // Quantities are in ten-thousandths: 25000 is 2.5 and 35000 is 3.5, together 60000 or 6. Only
    // material and quantity are replaced, so the price stays as drawn and settling works out the
    // new values.
    invoice.items[0].quantity = 25000;
    invoice.items[1].material = 100;
    invoice.items[1].quantity = 35000;
    settle(invoice);
    return invoice;
}

Invoice manyItems(Planner& p, int key, QDate entered) {
    // Enough items to fill several pages.
    return purchase(p, key, entered, category::resale, 45);
}

Invoice negativeItem(Planner& p, int key, QDate entered) {
    Invoice invoice = purchase(p, key, entered, category::resale, 3);
    Item& rebate = invoice.items.back();
    // Relies on the registers holding at least one rebate material.
    rebate.material = p.registers().materialsOf(MaterialKind::rebate).front()->code;
    rebate.quantity = 10000;
    // The price is negative, from -100000 to -900000 in steps of 100. With a quantity of exactly
    // one and no discount or surcharge, it is the whole value of the item.
    rebate.unitPrice = -p.random().between(1000, 9000) * 100;
    rebate.discountPercent = 0;
    rebate.discountValue = 0;
    rebate.surchargePercent = 0;
    clearTaxes(rebate);
    // Without cost lines of its own the rebate stays out of the item cost objects.
    rebate.costs.clear();
    settle(invoice);
    return invoice;
}

Invoice rebateOnly(Planner& p, int key, QDate entered) {
    // A rebate on its own: the invoice's total is negative and owes nothing.
    Invoice invoice = negativeItem(p, key, entered);
    // The last item is the rebate that negativeItem made, so everything before it goes.
    invoice.items.erase(invoice.items.begin(), invoice.items.end() - 1);
    // Freight or expenses left in place could lift the total back above zero.
    invoice.freight = invoice.expenses = 0;
    invoice.distribution.clear();
    invoice.dueDates.clear();
    invoice.note = "ABATIMENTO CONCEDIDO SOBRE COMPRAS ANTERIORES";
    settle(invoice);
    return invoice;
}

// Uses up two keys, this one and the next, and returns a pair, so it does not fit the table of
// builders and is called after it.
std::vector<Invoice> sameNumber(Planner& p, int key, QDate entered) {
    // Suppliers 3 and 4 both numbered an invoice alike.
    Invoice first = purchase(p, key, entered, category::resale, 2);
    Invoice second = purchase(p, key + 1, entered, category::resale, 2);
    first.supplier = 3;
    second.supplier = 4;
    second.number = first.number;
    return {first, second};
}

Invoice otherOrigin(Planner& p, int key, QDate entered) {
    Invoice invoice = purchase(p, key, entered, category::resale, 2);
    // Differs from the 'M' and 'D' that the other purchases here carry.
    invoice.origin = "I";
    return invoice;
}

using Builder = Invoice (*)(Planner&, int, QDate);

// The position sets the key: withoutItems gets 1 and otherOrigin 22, which leaves 23 and 24 for
// the pair with one number. A builder put in the middle moves the keys after it and changes their
// random draws; one added at the end moves only the pair.
const std::vector<Builder> builders{
    withoutItems,
    warehouseZeroAndNone,
    customerReturn,
    returnWithoutSupplier,
    returnInPurchaseCategory,
    purchaseInReturnCategory,
    assetsWithAndWithoutAsset,
    twoIcmsRates,
    rateDifferential,
    otherTaxes,
    withoutTaxRows,
    withoutDistribution,
    costLineVariety,
    missingCostObjectCode,
    severalTitles,
    manyOrders,
    numberWithComplement,
    codesSortedAsText,
    negativeItem,
    rebateOnly,
    manyItems,
    otherOrigin,
};

}  // namespace

QDate workday(QDate date) {
    const int weekday = date.dayOfWeek();  // Monday is 1
    // Saturday is 6 and goes back one day, Sunday is 7 and goes back two.
    return weekday > 5 ? date.addDays(5 - weekday) : date;
}

std::vector<Invoice> edgeCaseInvoices(InvoicePlanner& planner, QDate reference) {
    std::vector<Invoice> invoices;
    const auto entered = [&] {
        // The cast stands before the minus sign so that the negation is done in a signed type. The
        // draw covers 0 to 29 days back, before the step off a weekend.
        return workday(reference.addDays(-qint64(planner.random().below(30))));
    };
    for (const Builder& build : builders) {
        const int key = int(invoices.size()) + 1;
        invoices.push_back(build(planner, key, entered()));
    }
    // The key is worked out once, before the loop adds anything to the list.
    for (Invoice& invoice : sameNumber(planner, int(invoices.size()) + 1, entered()))
        invoices.push_back(std::move(invoice));
    return invoices;
}

}  // namespace hostdb::demo

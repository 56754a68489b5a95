#pragma once

#include <QDate>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

// What the demo generator plans before it writes: the register codes that
// invoices draw from, and each invoice with its items, taxes and costs.
// Money is in cents, rates in hundredths of a percent (1800 is 18%),
// quantities and unit prices in ten-thousandths.
namespace hostdb::demo {

// Entry categories (KORVA_MAT.CATEGORIA_NOTA_ENTRADA).
namespace category {
constexpr int industrial = 1;
constexpr int consumption = 2;
constexpr int assets = 3;          // asks for the asset of each item
constexpr int customerReturn = 4;  // the one return category
constexpr int resale = 5;
constexpr int services = 6;
constexpr int transfer = 7;
constexpr int count = 7;
}  // namespace category

// Tax types (KORVA_FIS.TIPO_IMPOSTO); those above pisCofins are the "other taxes".
namespace taxType {
constexpr int icms = 1;
constexpr int ipi = 2;
constexpr int icmsSt = 3;
constexpr int pisCofins = 4;
constexpr int iss = 5;
constexpr int inss = 6;
constexpr int irrf = 7;
constexpr int csll = 8;
constexpr int pisWithheld = 9;
constexpr int cofinsWithheld = 10;
}  // namespace taxType

// CODIGO_TIPO_TRIBUTACAO of a tax situation.
namespace taxation {
constexpr int taxed = 1;
constexpr int exempt = 2;
constexpr int other = 3;
}  // namespace taxation

// Codes no register holds, for lines that point nowhere.
constexpr int missingAccountingItem = 9999;
constexpr int missingCostObject = 999;

enum class MaterialKind { raw, consumption, resale, asset, service, rebate };

struct Material {
    int code = 0;
    MaterialKind kind = MaterialKind::raw;
    qint64 price = 0;         // usual unit price
    bool fractional = false;  // sold by weight or length
};

struct Product {
    int key = 0;  // SEQUENCIAL_PRODUTO
    qint64 price = 0;
};

// The register rows the invoices refer to. Companies, suppliers, customers,
// warehouses and assets are numbered from 1 up to their count.
struct Registers {
    int companies = 0;
    int suppliers = 0;
    int customers = 0;
    int warehouses = 0;
    int assets = 0;
    std::vector<Material> materials;
    std::vector<Product> products;
    std::vector<int> costObjects;
    // Accounting items that suit each category (index: category code).
    std::array<std::vector<int>, category::count + 1> accountingItems;

    const Material& material(int code) const;
    std::vector<const Material*> materialsOf(MaterialKind kind) const;
};

// The tax treatment chosen for an item, before any amount is worked out.
struct TaxChoice {
    std::optional<int> icmsSituation;  // KORVA_FIS.SITUACAO_TRIBUTARIA
    std::optional<int> ipiSituation;
    std::optional<int> pisCofinsSituation;  // PIS and COFINS share it
    int taxType = taxType::icms;
    int icmsRate = 0;       // the supplier's rate, whether or not it is credited
    int icmsReduction = 0;  // of the ICMS base, situation 20
    int stRate = 0;
    int stMargin = 0;  // added to the ICMS ST base
    int ipiRate = 0;
    int differentialRate = 0;       // 0 when no rate differential applies
    bool differentialBase = false;  // whether the item states its own base
};

// The amounts of an item's taxes, worked out from its value and its choice.
struct TaxAmounts {
    int icmsRate = 0;
    int icmsReduction = 0;
    qint64 icmsBase = 0;
    qint64 icmsValue = 0;
    int ipiRate = 0;
    qint64 ipiBase = 0;
    qint64 ipiValue = 0;
    int stRate = 0;
    qint64 stBase = 0;
    qint64 stValue = 0;
    int pisRate = 0;
    qint64 pisBase = 0;
    qint64 pisValue = 0;
    int cofinsRate = 0;
    qint64 cofinsBase = 0;
    qint64 cofinsValue = 0;
    std::optional<qint64> differentialBase;
    qint64 differentialValue = 0;
};

// One cost line of an item (KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA): its share
// of the item's value by weight.
struct ItemCost {
    std::optional<int> costObject;
    std::optional<int> accountingItem;
    std::optional<int> asset;
    int weight = 1;
};

struct Item {
    int material = 0;
    std::optional<int> warehouse;
    qint64 quantity = 0;
    qint64 unitPrice = 0;
    int operation = 0;  // CFOP
    int discountPercent = 0;
    qint64 discountValue = 0;
    int surchargePercent = 0;
    qint64 surchargeValue = 0;
    TaxChoice tax;
    std::vector<ItemCost> costs;

    // Set by settling the invoice.
    qint64 total = 0;  // quantity x unit price
    qint64 discount = 0;
    qint64 surcharge = 0;
    qint64 freight = 0;
    qint64 expenses = 0;
    TaxAmounts amounts;

    // What the item adds to the invoice before taxes.
    qint64 net() const { return total - discount + surcharge + freight + expenses; }
};

struct ReturnItem {
    int product = 0;  // SEQUENCIAL_PRODUTO
    int warehouse = 0;
    qint64 quantity = 0;
    qint64 unitPrice = 0;
    int icmsRate = 0;
    int ipiRate = 0;
    qint64 total = 0;  // set by settling
    qint64 ipiValue = 0;
};

// A tax of the invoice's tax lines that no item column holds (type above 4).
struct OtherTax {
    int type = 0;
    int taxation = taxation::taxed;
    int rate = 0;
};

// A share of the invoice's financial distribution, by weight: one line of
// KORVA_MAT.NOTA_ENTRADA_CUSTO and of each payable title's cost lines.
struct CostShare {
    std::optional<int> accountingItem;
    std::optional<int> costObject;
    int weight = 1;
};

struct PurchaseOrder {
    int number = 0;
    QDate date;
};

struct Invoice {
    int key = 0;  // SEQUENCIAL_NOTA_ENTRADA
    int number = 0;
    std::optional<int> complement;  // last number of a range of invoices
    const char* series = "1";
    const char* kind = "NFE";
    QDate issued;
    QDate entered;
    int company = 1;
    std::optional<int> supplier;
    std::optional<int> customer;
    int category = category::resale;
    bool interstate = false;
    std::optional<int> costObject;
    std::optional<int> accountingItem;
    const char* origin = "M";
    const char* note = nullptr;
    qint64 freight = 0;  // spread over the items in proportion to their value
    qint64 expenses = 0;

    std::vector<Item> items;
    std::vector<ReturnItem> returnItems;
    bool customerReturn = false;  // a row of KORVA_VEN.DEVOLUCAO_CLIENTE points here
    bool taxLines = true;         // whether KORVA_MAT.TRIBUTACAO_ENTRADA gets its lines
    std::vector<OtherTax> otherTaxes;
    std::vector<QDate> dueDates;  // one payable title each
    bool titleCosts = true;       // whether the titles get cost lines
    std::vector<CostShare> distribution;
    std::vector<PurchaseOrder> purchaseOrders;
};

// `amount` x numerator / denominator, rounded half away from zero.
inline qint64 scaled(qint64 amount, qint64 numerator, qint64 denominator) {
    const qint64 product = amount * numerator;
    const qint64 half = denominator / 2;
    return product >= 0 ? (product + half) / denominator : (product - half) / denominator;
}

// `hundredths` hundredths of a percent of `amount`.
inline qint64 percentOf(qint64 amount, int hundredths) {
    return scaled(amount, hundredths, 10000);
}

// `amount` shared out in proportion to `weights` (negative weights count as
// 0), the rounding left on the last share that has weight.
inline std::vector<qint64> split(qint64 amount, const std::vector<qint64>& weights) {
    qint64 whole = 0;
    for (qint64 w : weights)
        whole += std::max<qint64>(w, 0);
    std::vector<qint64> shares(weights.size(), 0);
    if (whole == 0) return shares;
    qint64 given = 0;
    size_t last = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0) continue;
        shares[i] = scaled(amount, weights[i], whole);
        given += shares[i];
        last = i;
    }
    shares[last] += amount - given;
    return shares;
}

// The header totals of an invoice, from its settled items.
struct Totals {
    qint64 products = 0;
    qint64 discounts = 0;
    qint64 freight = 0;
    qint64 expenses = 0;
    qint64 total = 0;
};

}  // namespace hostdb::demo

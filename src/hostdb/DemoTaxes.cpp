/*
 * Chooses tax treatments for invoice items, works out the amounts and adds them up into the
 * invoice's tax lines. chooseTaxes picks situations and rates into a TaxChoice without touching
 * money; settleTaxes turns that choice and the item's net value into TaxAmounts; taxLinesOf then
 * groups the amounts of the settled items. They must run in that order, since each reads what the
 * one before left. The situation tables serve both the database registers and the calculation, so
 * the two agree on what counts as taxed.
 */
#include "DemoTaxes.h"

#include <algorithm>
#include <array>
#include <map>
#include <tuple>

#include "DemoInsert.h"
#include "DemoRandom.h"

namespace hostdb::demo {
namespace {

// The taxation is what the calculation looks at: a value is worked out only for taxed, while
// exempt and other keep a base with no tax.
struct Situation {
    int code;
    const char* description;
    int taxation;
};

using taxation::exempt;
using taxation::other;
using taxation::taxed;

// Changing a taxation here changes both the register row and the amounts of the items that use the
// code. Situation 20 goes with a base reduction and 10 with ICMS ST in chooseGoodsTaxes.
const std::array icmsSituations{
    Situation{0, "TRIBUTADA INTEGRALMENTE", taxed},
    Situation{10, "TRIBUTADA E COM COBRANÇA DO ICMS POR ST", taxed},
    Situation{20, "COM REDUÇÃO DE BASE DE CÁLCULO", taxed},
    Situation{30, "ISENTA OU NÃO TRIBUTADA E COM COBRANÇA POR ST", exempt},
    Situation{40, "ISENTA", exempt},
    Situation{41, "NÃO TRIBUTADA", exempt},
    Situation{50, "SUSPENSÃO", other},
    Situation{51, "DIFERIMENTO", other},
    Situation{60, "ICMS COBRADO ANTERIORMENTE POR ST", other},
    Situation{70, "COM REDUÇÃO DE BASE E COBRANÇA DO ICMS POR ST", taxed},
    Situation{90, "OUTRAS", other},
};

const std::array ipiSituations{
    Situation{0, "ENTRADA COM RECUPERAÇÃO DE CRÉDITO", taxed},
    Situation{1, "ENTRADA TRIBUTADA COM ALÍQUOTA ZERO", exempt},
    Situation{2, "ENTRADA ISENTA", exempt},
    Situation{3, "ENTRADA NÃO TRIBUTADA", exempt},
    Situation{4, "ENTRADA IMUNE", exempt},
    Situation{5, "ENTRADA COM SUSPENSÃO", other},
    Situation{49, "OUTRAS ENTRADAS", other},
};

const std::array pisCofinsSituations{
    Situation{50, "COM DIREITO A CRÉDITO - MERCADO INTERNO", taxed},
    Situation{70, "AQUISIÇÃO SEM DIREITO A CRÉDITO", other},
    Situation{71, "AQUISIÇÃO COM ISENÇÃO", exempt},
    Situation{72, "AQUISIÇÃO COM SUSPENSÃO", other},
    Situation{73, "AQUISIÇÃO A ALÍQUOTA ZERO", exempt},
    Situation{74, "AQUISIÇÃO SEM INCIDÊNCIA DA CONTRIBUIÇÃO", exempt},
    Situation{75, "AQUISIÇÃO POR SUBSTITUIÇÃO TRIBUTÁRIA", other},
    Situation{98, "OUTRAS OPERAÇÕES DE ENTRADA", other},
    Situation{99, "OUTRAS OPERAÇÕES", other},
};

// The "other taxes" are written in mixed case: the report capitalises them.
const std::array taxTypes{
    std::pair{taxType::icms, "ICMS"},
    std::pair{taxType::ipi, "IPI"},
    std::pair{taxType::icmsSt, "ICMS ST"},
    std::pair{taxType::pisCofins, "PIS/COFINS"},
    std::pair{taxType::iss, "Imposto sobre Serviços - ISS"},
    std::pair{taxType::inss, "INSS retido"},
    std::pair{taxType::irrf, "IRRF - Imposto de Renda Retido"},
    std::pair{taxType::csll, "CSLL retida"},
    std::pair{taxType::pisWithheld, "PIS retido"},
    std::pair{taxType::cofinsWithheld, "COFINS retida"},
};

// Also the rate that the differential is measured against and grossed up by in settleTaxes.
constexpr int internalRate = 1800;  // ICMS within the state, and its ST rate
// 1.65% for PIS and 7.60% for COFINS, which appear as one rate of 925 in the tax lines.
constexpr int pisRate = 165;
constexpr int cofinsRate = 760;

// A code missing from the table counts as other, so it produces a base but no tax value, and no
// error.
template <typename Situations>
int taxationIn(const Situations& situations, int code) {
    for (const Situation& s : situations)
        if (s.code == code) return s.taxation;
    return other;
}

// The three situation tables differ only in their name and key column, which the caller supplies.
template <typename Situations>
void writeSituations(sqlite3* db, const char* table, const char* key,
                     const Situations& situations) {
    Insert insert(db, table, {key, "DESCRICAO", "CODIGO_TIPO_TRIBUTACAO"});
    for (const Situation& s : situations)
        insert.row(s.code, s.description, s.taxation);
}

// Rates and weights are parallel arrays, so an entry added to one needs its partner in the other.
// Either branch uses exactly one draw.
int drawnRate(Random& random, bool interstate) {
    static constexpr std::array local{1800, 1200, 700};
    static constexpr std::array localWeights{75, 15, 10};
    static constexpr std::array away{1200, 700, 400};
    static constexpr std::array awayWeights{60, 30, 10};
    return interstate ? away[size_t(random.weighted(awayWeights))]
                      : local[size_t(random.weighted(localWeights))];
}

// Goods bought to be made into products, resold or moved between branches:
// ICMS mostly credited, IPI credited when they go into production.
void chooseGoodsTaxes(Random& random, int category, TaxChoice& tax) {
    static constexpr std::array situations{0, 20, 10, 40, 90};
    // ICMS ST is open only to resale; elsewhere its weight of 0 can never be hit. The weights need
    // not add up to 100. For resale, a roll of 85 loses 72 and then 10, and the remaining 3 is
    // below 8, giving situation 10.
    const std::array weights{72, 10, category == category::resale ? 8 : 0, 5, 5};
    tax.icmsSituation = situations[size_t(random.weighted(weights))];
    if (tax.icmsSituation == 20) tax.icmsReduction = random.pick(std::array{3333, 4167, 6111});
    // A positive stRate is what makes settleTaxes work out the ST amounts, so the rate and the
    // margin are set together with the situation.
    if (tax.icmsSituation == 10) {
        tax.taxType = taxType::icmsSt;
        tax.stRate = internalRate;
        tax.stMargin = random.pick(std::array{3500, 4000, 7100});
    }
    if (category == category::industrial) {
        tax.ipiSituation = 0;
        tax.ipiRate = random.pick(std::array{325, 500, 1000, 1500});
    } else {
        // Neither 49 nor 3 is taxed, so ipiRate can stay at 0.
        tax.ipiSituation = random.percent(80) ? 49 : 3;
    }
    tax.pisCofinsSituation = random.percent(90) ? 50 : 73;
}

// Goods for the company's own use: consumption takes no credit, assets take
// the ICMS and sometimes the IPI; both owe the rate differential when they
// come from another state at a rate below the internal one.
void chooseOwnUseTaxes(Random& random, int category, bool interstate, TaxChoice& tax) {
    // An IPI rate is drawn only when the credit is taken, so the number of draws varies from item
    // to item.
    if (category == category::assets) {
        tax.icmsSituation = random.percent(80) ? 0 : 90;
        const bool ipiCredit = random.percent(50);
        tax.ipiSituation = ipiCredit ? 0 : 49;
        if (ipiCredit) tax.ipiRate = random.pick(std::array{500, 1000});
        tax.pisCofinsSituation = random.percent(60) ? 50 : 70;
    } else {
        static constexpr std::array situations{90, 0, 60, 40};
        static constexpr std::array weights{60, 25, 10, 5};
        tax.icmsSituation = situations[size_t(random.weighted(weights))];
        tax.ipiSituation = random.percent(80) ? 49 : 3;
        tax.pisCofinsSituation = random.percent(85) ? 70 : 98;
    }
    // Depends on icmsRate having been drawn already. The interstate rates are 1200, 700 and 400,
    // giving differentials of 600, 1100 and 1400. The second draw decides which base the
    // differential falls on.
    if (interstate && tax.icmsRate < internalRate) {
        tax.differentialRate = internalRate - tax.icmsRate;
        tax.differentialBase = random.percent(50);
    }
}

}  // namespace

void writeTaxTables(sqlite3* db) {
    writeSituations(db, "KORVA_FIS.SITUACAO_TRIBUTARIA", "CODIGO_SITUACAO_TRIBUTARIA",
                    icmsSituations);
    writeSituations(db, "KORVA_FIS.SITUACAO_TRIBUTARIA_IPI", "CODIGO_SITUACAO_IPI", ipiSituations);
    writeSituations(db, "KORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS", "CODIGO_SITUACAO_PIS_COFINS",
                    pisCofinsSituations);
    Insert insert(db, "KORVA_FIS.TIPO_IMPOSTO", {"CODIGO_TIPO_IMPOSTO", "DESCRICAO"});
    for (const auto& [code, description] : taxTypes)
        insert.row(code, description);
}

// Used by settleTaxes to decide whether there is a value and by taxLinesOf to label the line, so
// the two cannot disagree. The same holds for the IPI and PIS/COFINS versions below.
int icmsTaxation(int situation) {
    return taxationIn(icmsSituations, situation);
}

int ipiTaxation(int situation) {
    return taxationIn(ipiSituations, situation);
}

int pisCofinsTaxation(int situation) {
    return taxationIn(pisCofinsSituations, situation);
}

// Codes are listed for operations within the state; adding 1000 gives the interstate counterpart,
// so consumption is 1556 or 2556. Resale and unknown categories fall to 1102.
int operationFor(int category, bool interstate) {
    int local = 1102;
    switch (category) {
        case category::industrial:
            local = 1101;
            break;
        case category::consumption:
            local = 1556;
            break;
        case category::assets:
            local = 1551;
            break;
        case category::customerReturn:
            local = 1202;
            break;
        case category::services:
            local = 1933;
            break;
        case category::transfer:
            local = 1152;
            break;
        default:
            break;
    }
    return interstate ? local + 1000 : local;
}

TaxChoice chooseTaxes(Random& random, int category, bool interstate) {
    TaxChoice tax;
    // Drawn before the switch because the own-use branch derives the differential from it. It is
    // kept even when the situation gives no credit.
    tax.icmsRate = drawnRate(random, interstate);
    switch (category) {
        case category::consumption:
        case category::assets:
            chooseOwnUseTaxes(random, category, interstate, tax);
            break;
        case category::services:
            // Both 41 and 3 are exempt, so a service shows ICMS and IPI bases without value, while
            // 50 still yields PIS and COFINS. The ISS itself comes from chooseOtherTaxes, not from
            // an item amount.
            tax.taxType = taxType::iss;
            tax.icmsSituation = 41;
            tax.ipiSituation = 3;
            tax.pisCofinsSituation = 50;
            break;
        default:
            chooseGoodsTaxes(random, category, tax);
            break;
    }
    return tax;
}

// There is always one ISS entry, and the others are drawn independently, except that the PIS and
// COFINS withholdings come together. An exempt ISS keeps its drawn rate here; taxLinesOf turns it
// to 0.
std::vector<OtherTax> chooseOtherTaxes(Random& random) {
    std::vector<OtherTax> taxes;
    const int iss = random.pick(std::array{200, 300, 500});
    taxes.push_back({taxType::iss, random.percent(90) ? taxed : exempt, iss});
    if (random.percent(50)) taxes.push_back({taxType::inss, taxed, 1100});
    if (random.percent(40)) taxes.push_back({taxType::irrf, taxed, 150});
    if (random.percent(30)) taxes.push_back({taxType::csll, taxed, 100});
    if (random.percent(30)) {
        taxes.push_back({taxType::pisWithheld, taxed, 65});
        taxes.push_back({taxType::cofinsWithheld, taxed, 300});
    }
    return taxes;
}

// The item's total, discount, surcharge, freight and expenses must be set first, as net() reads
// them. A negative net value counts as 0, so no tax becomes negative. Amounts are gathered in a
// fresh TaxAmounts and stored at the end, so settling again leaves nothing from the earlier
// result.
void settleTaxes(Item& item) {
    const TaxChoice& tax = item.tax;
    const qint64 base = std::max<qint64>(item.net(), 0);
    TaxAmounts a;
    // No situation leaves the base at 0, whereas an untaxed one keeps the full base. Taxed
    // example: 100000 cents with a reduction of 3333 gives a base of 66670, and 18% of that is
    // 12001.
    if (tax.icmsSituation) {
        a.icmsBase = base;
        if (icmsTaxation(*tax.icmsSituation) == taxed) {
            a.icmsRate = tax.icmsRate;
            a.icmsReduction = tax.icmsReduction;
            a.icmsBase = base - percentOf(base, a.icmsReduction);
            a.icmsValue = percentOf(a.icmsBase, a.icmsRate);
        }
    }
    if (tax.ipiSituation) {
        a.ipiBase = base;
        if (ipiTaxation(*tax.ipiSituation) == taxed) {
            a.ipiRate = tax.ipiRate;
            a.ipiValue = percentOf(base, a.ipiRate);
        }
    }
    // Comes after ICMS and IPI because it uses both values. With a base of 100000, no IPI and a
    // margin of 4000, the ST base is 140000 and 18% of it is 25200; less an ICMS of 12000, 13200
    // remains. The floor at 0 covers an own ICMS larger than the tax on the ST base.
    if (tax.stRate > 0) {
        a.stRate = tax.stRate;
        a.stBase = base + a.ipiValue + percentOf(base + a.ipiValue, tax.stMargin);
        // The substitute pays the ICMS of the whole chain less the supplier's own.
        a.stValue = std::max<qint64>(percentOf(a.stBase, a.stRate) - a.icmsValue, 0);
    }
    if (tax.pisCofinsSituation) {
        a.pisBase = a.cofinsBase = base;
        if (pisCofinsTaxation(*tax.pisCofinsSituation) == taxed) {
            a.pisRate = pisRate;
            a.cofinsRate = cofinsRate;
            a.pisValue = percentOf(base, pisRate);
            a.cofinsValue = percentOf(base, cofinsRate);
        }
    }
    if (tax.differentialRate > 0) {
        // A base of its own is the value less the supplier's ICMS, grossed up
        // by the internal rate; without one the differential falls on the
        // ICMS base.
        if (tax.differentialBase)
            a.differentialBase = scaled(base + a.ipiValue - percentOf(base, tax.icmsRate), 10000,
                                        10000 - internalRate);
        // At a supplier rate of 12% on 100000 without IPI, the item's own base is 88000 / 0.82 =
        // 107317 and a differential of 600 gives 6439. Without an own base it is 6% of the ICMS
        // base, here 6000. An item with neither base owes 0.
        a.differentialValue =
            percentOf(a.differentialBase.value_or(a.icmsBase), tax.differentialRate);
    }
    item.amounts = a;
}

// Works on a settled invoice: it adds up stored item amounts and does not recalculate them. The
// base parameter serves only the other taxes, which have no item amounts to add up.
std::vector<TaxLine> taxLinesOf(const Invoice& invoice, qint64 base) {
    using Key = std::tuple<int, int, int, int>;  // operation, type, taxation, rate
    // The map merges equal keys and also sorts them, so the lines come out by operation, type,
    // taxation and rate whatever the order of the items.
    std::map<Key, std::pair<qint64, qint64>> sums;
    const auto add = [&](const Key& key, qint64 amount, qint64 tax) {
        // A new key starts with both sums at 0.
        auto& sum = sums[key];
        sum.first += amount;
        sum.second += tax;
    };
    for (const Item& item : invoice.items) {
        const TaxAmounts& a = item.amounts;
        const int op = item.operation;
        // The key holds the taxation, not the situation, so items in situations 40 and 41 with the
        // same operation share one exempt line at rate 0.
        if (item.tax.icmsSituation)
            add({op, taxType::icms, icmsTaxation(*item.tax.icmsSituation), a.icmsRate}, a.icmsBase,
                a.icmsValue);
        if (item.tax.ipiSituation)
            add({op, taxType::ipi, ipiTaxation(*item.tax.ipiSituation), a.ipiRate}, a.ipiBase,
                a.ipiValue);
        // Tests the base and not the value, so a line remains when the ST value was cut to 0.
        if (a.stBase > 0) add({op, taxType::icmsSt, taxed, a.stRate}, a.stBase, a.stValue);
        // PIS and COFINS share one line: rates and values are added, but the base is counted once
        // because both fall on the same amount.
        if (item.tax.pisCofinsSituation)
            add({op, taxType::pisCofins, pisCofinsTaxation(*item.tax.pisCofinsSituation),
                 a.pisRate + a.cofinsRate},
                a.pisBase, a.pisValue + a.cofinsValue);
    }
    // Return items and other taxes carry no operation of their own, so they take the one that fits
    // the invoice's category.
    const int operation = operationFor(invoice.category, invoice.interstate);
    for (const ReturnItem& item : invoice.returnItems) {
        // Tax is rounded per item before adding: two items of 3 cents at 18% give 1 + 1 = 2, where
        // 18% of 6 would round to 1. ICMS gets a line even at rate 0, IPI only at a positive rate.
        add({operation, taxType::icms, taxed, item.icmsRate}, item.total,
            percentOf(item.total, item.icmsRate));
        if (item.ipiRate > 0)
            add({operation, taxType::ipi, taxed, item.ipiRate}, item.total, item.ipiValue);
    }
    for (const OtherTax& tax : invoice.otherTaxes) {
        // An untaxed entry keeps its base but goes in at rate 0, so an exempt ISS drawn at 500
        // adds no value.
        const int rate = tax.taxation == taxed ? tax.rate : 0;
        add({operation, tax.type, tax.taxation, rate}, base, percentOf(base, rate));
    }

    std::vector<TaxLine> lines;
    for (const auto& [key, sum] : sums) {
        const auto& [op, type, kind, rate] = key;
        lines.push_back({op, type, kind, rate, sum.first, sum.second});
    }
    return lines;
}

}  // namespace hostdb::demo

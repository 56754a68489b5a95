/*
 * Turns one finished invoice into rows of five cost tables, through inserts prepared once and kept
 * as long as the writer. Titles and the invoice's own cost lines share out the total the caller
 * passes in, item cost lines share out each item's own cost, and purchase orders are copied as
 * they stand. Row keys come from counters held in the writer, so one writer must serve all the
 * invoices of a database: a second one would start again from 1.
 */
#include "DemoCosts.h"

namespace hostdb::demo {
namespace {

std::vector<qint64> weightsOf(const std::vector<CostShare>& shares) {
    std::vector<qint64> weights;
    for (const CostShare& share : shares)
        weights.push_back(share.weight);
    return weights;
}

std::vector<qint64> weightsOf(const std::vector<ItemCost>& costs) {
    std::vector<qint64> weights;
    for (const ItemCost& cost : costs)
        weights.push_back(cost.weight);
    return weights;
}

}  // namespace

CostWriter::CostWriter(sqlite3* db)
    : title_(db, "KORVA_FIN.TITULO_PAGAR",
             {"SEQUENCIAL_TITULO_PAGAR", "SEQUENCIAL_NOTA_ENTRADA", "NUMERO_TITULO",
              "DATA_VENCIMENTO", "VALOR"}),
      titleCost_(db, "KORVA_FIN.CUSTO_TITULO_PAGAR",
                 {"SEQUENCIAL_CUSTO_TITULO", "SEQUENCIAL_TITULO_PAGAR", "CODIGO_OBJETO_CUSTO",
                  "CODIGO_EMPENHO", "VALOR"}),
      invoiceCost_(db, "KORVA_MAT.NOTA_ENTRADA_CUSTO",
                   {"SEQUENCIAL_NOTA_ENTRADA_CUSTO", "SEQUENCIAL_NOTA_ENTRADA",
                    "CODIGO_OBJETO_CUSTO", "CODIGO_EMPENHO", "VALOR"}),
      itemCost_(
          db, "KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA",
          {"SEQUENCIAL_OBJETO_CUSTO_ITEM", "SEQUENCIAL_NOTA_ENTRADA", "CODIGO_MATERIAL",
           "CODIGO_ALMOXARIFADO", "CODIGO_OBJETO_CUSTO", "CODIGO_EMPENHO", "ID_BEM", "VALOR"}),
      order_(db, "KORVA_MAT.ORDEM_COMPRA_ENTREGUE",
             {"SEQUENCIAL_NOTA_ENTRADA", "NUMERO_ORDEM_COMPRA", "DATA_ORDEM_COMPRA"}) {
}

void CostWriter::write(const Invoice& invoice, const Totals& totals) {
    writeTitles(invoice, totals.total);
    writeInvoiceCosts(invoice, totals.total);
    writeItemCosts(invoice);
    writeOrders(invoice);
}

// Equal instalments of the invoice's total, each with its share of every
// line of the distribution.
void CostWriter::writeTitles(const Invoice& invoice, qint64 total) {
    // A total of zero or less owes nothing, so a rebate gets no titles even if it has due dates.
    // The title cost lines are written in the loop below and fall away with them.
    if (total <= 0 || invoice.dueDates.empty()) return;
    const std::vector<qint64> values =
        split(total, std::vector<qint64>(invoice.dueDates.size(), 1));
    const std::vector<qint64> weights = weightsOf(invoice.distribution);
    for (size_t i = 0; i < values.size(); ++i) {
        // Titles count from 1 within their invoice: number 4711 with two due dates gives 4711/1
        // and 4711/2.
        const QString number = QStringLiteral("%1/%2").arg(invoice.number).arg(i + 1);
        title_.row(++titles_, invoice.key, number, invoice.dueDates[i], money(values[i]));
        if (!invoice.titleCosts) continue;
        const std::vector<qint64> shares = split(values[i], weights);
        for (size_t s = 0; s < shares.size(); ++s) {
            const CostShare& share = invoice.distribution[s];
            // titles_ still holds the key of the title inserted just above, which is what ties
            // these lines to it.
            titleCost_.row(++titleCosts_, titles_, share.costObject, share.accountingItem,
                           money(shares[s]));
        }
    }
}

void CostWriter::writeInvoiceCosts(const Invoice& invoice, qint64 total) {
    // Unlike the titles, these lines are written for a negative total too. The loop finds the
    // distribution line by the position of its share, so split must give one value for each
    // weight, in the same order.
    const std::vector<qint64> shares = split(total, weightsOf(invoice.distribution));
    for (size_t s = 0; s < shares.size(); ++s) {
        const CostShare& share = invoice.distribution[s];
        invoiceCost_.row(++invoiceCosts_, invoice.key, share.costObject, share.accountingItem,
                         money(shares[s]));
    }
}

// Each item's cost (its value with its taxes on top) shared out by weight.
void CostWriter::writeItemCosts(const Invoice& invoice) {
    for (const Item& item : invoice.items) {
        // A net value of 10000 with 500 of IPI and 300 of ST makes a cost of 10800, which the
        // weights then divide.
        const qint64 cost = item.net() + item.amounts.ipiValue + item.amounts.stValue;
        const std::vector<qint64> values = split(cost, weightsOf(item.costs));
        for (size_t c = 0; c < values.size(); ++c) {
            const ItemCost& line = item.costs[c];
            itemCost_.row(++itemCosts_, invoice.key, item.material, item.warehouse, line.costObject,
                          line.accountingItem, line.asset, money(values[c]));
        }
    }
}

void CostWriter::writeOrders(const Invoice& invoice) {
    for (const PurchaseOrder& order : invoice.purchaseOrders)
        order_.row(invoice.key, order.number, order.date);
}

}  // namespace hostdb::demo

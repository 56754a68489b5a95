/*
 * Turns one settled invoice at a time into rows of the host's tables, through inserts prepared
 * once in the constructor. The totals are added up once and handed to the header, the tax lines
 * and the cost writer, so all three work from the same figures. The header goes in first; the rows
 * written after it here carry invoice.key and take their own keys from counters that run on from
 * invoice to invoice. Amounts stay scaled integers until they are bound, when money, rate and
 * fourPlaces attach the scale.
 */
#include "DemoInvoiceWriter.h"

#include "DemoInvoices.h"
#include "DemoTaxes.h"

namespace hostdb::demo {

// Each list fixes the order in which the matching row call passes its values. Binding goes by
// position, so a column moved here without its value would put amounts under the wrong names.
InvoiceWriter::InvoiceWriter(sqlite3* db)
    : invoice_(db, "KORVA_MAT.NOTA_ENTRADA",
               {"SEQUENCIAL_NOTA_ENTRADA",
                "NOTA_ENTRADA",
                "SERIE",
                "ESPECIE",
                "DATA_EMISSAO",
                "DATA_ENTRADA",
                "CODIGO_EMPRESA",
                "CODIGO_FORNECEDOR",
                "CODIGO_CLIENTE",
                "SEQUENCIAL_CATEGORIA_ENTRADA",
                "CODIGO_OBJETO_CUSTO",
                "CODIGO_EMPENHO",
                "ORIGEM",
                "NUMERO_COMPLEMENTO",
                "TOTAL_PRODUTOS",
                "DESCONTOS",
                "FRETE",
                "DESPESAS_ACESSORIAS",
                "VALOR_TOTAL",
                "OBSERVACAO"}),
      item_(db, "KORVA_MAT.ITEM_ENTRADA",
            {"SEQUENCIAL_ITEM_ENTRADA",
             "SEQUENCIAL_NOTA_ENTRADA",
             "CODIGO_MATERIAL",
             "CODIGO_ALMOXARIFADO",
             "QUANTIDADE",
             "VALOR_UNITARIO",
             "VALOR_UNITARIO_ITEM",
             "VALOR_TOTAL",
             "PERCENTUAL_DESCONTO",
             "VALOR_DESCONTO",
             "PERCENTUAL_ACRESCIMO",
             "VALOR_ACRESCIMO",
             "VALOR_FRETE",
             "DESPESAS_ACESSORIAS",
             "ICMS",
             "IPI",
             "VALOR_IPI",
             "CODIGO_NATUREZA_OPERACAO",
             "CODIGO_TIPO_IMPOSTO",
             "CODIGO_SITUACAO_TRIBUTARIA",
             "SITUACAO_TRIBUTARIA_ICMS",
             "ALIQUOTA_ICMS_NFE",
             "REDUCAO_ICMS",
             "BASE_CALCULO_ICMS",
             "VALOR_ICMS_NFE",
             "SITUACAO_TRIBUTARIA_IPI",
             "ALIQUOTA_IPI_NFE",
             "BASE_CALCULO_IPI",
             "ALIQUOTA_ICMS_ST",
             "ALIQUOTA_REDUCAO_ICMS_ST",
             "BASE_CALCULO_ICMS_ST",
             "VALOR_ICMS_ST",
             "SITUACAO_TRIBUTARIA_PIS",
             "ALIQUOTA_PIS",
             "BASE_CALCULO_PIS",
             "VALOR_PIS_NFE",
             "SITUACAO_TRIBUTARIA_COFINS",
             "ALIQUOTA_COFINS",
             "BASE_CALCULO_COFINS",
             "VALOR_COFINS_NFE",
             "DIFERENCIAL_ALIQUOTA",
             "BASE_DIFERENCIAL_ALIQUOTA",
             "VALOR_DIFERENCIAL_ALIQUOTA"}),
      returnItem_(db, "KORVA_VEN.ITEM_DEVOLUCAO_PRODUTO",
                  {"SEQUENCIAL_ITEM_DEVOLUCAO", "SEQUENCIAL_NOTA_ENTRADA", "SEQUENCIAL_PRODUTO",
                   "CODIGO_ALMOXARIFADO", "QUANTIDADE", "VALOR_UNITARIO", "VALOR_TOTAL", "ICMS",
                   "IPI", "VALOR_IPI"}),
      customerReturn_(
          db, "KORVA_VEN.DEVOLUCAO_CLIENTE",
          {"SEQUENCIAL_DEVOLUCAO", "SEQUENCIAL_NOTA_ENTRADA", "CODIGO_CLIENTE", "DATA_DEVOLUCAO"}),
      taxLine_(db, "KORVA_MAT.TRIBUTACAO_ENTRADA",
               {"SEQUENCIAL_TRIBUTACAO_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA",
                "CODIGO_NATUREZA_OPERACAO", "CODIGO_TIPO_IMPOSTO", "CODIGO_TIPO_TRIBUTACAO",
                "BASE_CALCULO", "ALIQUOTA", "IMPOSTO_CREDITADO"}),
      costs_(db) {
}

// Needs an invoice that settle has run on since its last change: totalsOf adds up the stored item
// values and does not work them out again.
void InvoiceWriter::write(const Invoice& invoice) {
    const Totals totals = totalsOf(invoice);
    writeHeader(invoice, totals);
    for (const Item& item : invoice.items)
        writeItem(invoice, item);
    writeReturn(invoice);
    writeTaxLines(invoice, totals);
    costs_.write(invoice, totals);
}

// Freight and expenses are taken from the totals and not from the invoice's own fields, so the
// header matches the shares its items carry.
void InvoiceWriter::writeHeader(const Invoice& invoice, const Totals& totals) {
    invoice_.row(invoice.key, invoice.number, invoice.series, invoice.kind, invoice.issued,
                 invoice.entered, invoice.company, invoice.supplier, invoice.customer,
                 invoice.category, invoice.costObject, invoice.accountingItem, invoice.origin,
                 invoice.complement, money(totals.products), money(totals.discounts),
                 money(totals.freight), money(totals.expenses), money(totals.total), invoice.note);
}

void InvoiceWriter::writeItem(const Invoice& invoice, const Item& item) {
    const TaxAmounts& a = item.amounts;
    const qint64 cost = item.net() + a.ipiValue + a.stValue;
    // Cents times 1000000 over ten-thousandths of a unit gives a price in ten-thousandths: 10500
    // cents for a quantity of 20000 (two units) make 525000, or 52.5000 each. A quantity of zero
    // gives 0 and avoids the division.
    const qint64 unitCost = item.quantity > 0 ? scaled(cost, 1000000, item.quantity) : 0;
    // icmsSituation, icmsRate, ipiRate and pisCofinsSituation each fill two columns. Discount and
    // surcharge go in as planned, percent and fixed sum apart; the amount worked out from both
    // reaches the header through totalsOf. A missing differentialBase becomes NULL, distinct from
    // a base of 0.
    item_.row(++items_, invoice.key, item.material, item.warehouse, fourPlaces(item.quantity),
              fourPlaces(item.unitPrice), fourPlaces(unitCost), money(item.total),
              rate(item.discountPercent), money(item.discountValue), rate(item.surchargePercent),
              money(item.surchargeValue), money(item.freight), money(item.expenses),
              rate(a.icmsRate), rate(a.ipiRate), money(a.ipiValue), item.operation,
              item.tax.taxType, item.tax.icmsSituation, item.tax.icmsSituation, rate(a.icmsRate),
              rate(a.icmsReduction), money(a.icmsBase), money(a.icmsValue), item.tax.ipiSituation,
              rate(a.ipiRate), money(a.ipiBase), rate(a.stRate), rate(0), money(a.stBase),
              money(a.stValue), item.tax.pisCofinsSituation, rate(a.pisRate), money(a.pisBase),
              money(a.pisValue), item.tax.pisCofinsSituation, rate(a.cofinsRate),
              money(a.cofinsBase), money(a.cofinsValue), rate(item.tax.differentialRate),
              a.differentialBase ? std::optional(money(*a.differentialBase)) : std::nullopt,
              money(a.differentialValue));
}

void InvoiceWriter::writeReturn(const Invoice& invoice) {
    // Counters grow before the row is bound, so keys start at 1. A second InvoiceWriter would
    // start at 1 again.
    for (const ReturnItem& item : invoice.returnItems)
        returnItem_.row(++returnItems_, invoice.key, item.product, item.warehouse,
                        fourPlaces(item.quantity), fourPlaces(item.unitPrice), money(item.total),
                        rate(item.icmsRate), rate(item.ipiRate), money(item.ipiValue));
    // One row per returned invoice, however many items it has, dated by the entry and not the
    // issue.
    if (invoice.customerReturn)
        customerReturn_.row(++customerReturns_, invoice.key, invoice.customer, invoice.entered);
}

void InvoiceWriter::writeTaxLines(const Invoice& invoice, const Totals& totals) {
    if (!invoice.taxLines) return;
    // The base leaves out freight, expenses and surcharges: products of 100000 cents with
    // discounts of 5000 give 95000.
    for (const TaxLine& line : taxLinesOf(invoice, totals.products - totals.discounts))
        taxLine_.row(++taxLines_, invoice.key, line.operation, line.type, line.taxation,
                     money(line.base), rate(line.rate), money(line.value));
}

}  // namespace hostdb::demo

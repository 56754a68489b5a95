// The item line, under the headings of the invoice's header, with the
// item's cost objects underneath.
#include "EntryInvoiceReport.h"
#include "ReportElements.h"
#include "reporting/Band.h"
#include "reporting/SubReport.h"

using namespace reporting;
using namespace report_elements;

namespace {

// One printed field of the item line: the element's name, the dataset field, its place in
// millimetres and whether it takes the money format.
struct Column {
    const char* name;
    const char* field;
    double left, width;
    // Set for the quantity as well as for amounts, which gives them two decimals and brackets
    // around negatives. Codes and tax rates leave it false and get an empty format.
    bool money;
};

// Left to right, as the headings run; all right-aligned but the name, the
// warehouse and the unit.
const Column columns[] = {
    {"ppDBText15", "CODIGO_MATERIAL", 1.1, 11.1, false},
    {"ppDBText16", "NOME_MATERIAL", 12.7, 25.9, false},
    {"ppDBText17", "CODIGO_ALMOXARIFADO", 39.1, 10.3, false},
    {"ppDBText18", "QUANTIDADE", 49.9, 10.8, true},
    {"ppDBText19", "CODIGO_UNIDADE_MEDIDA", 61.5, 6.6, false},
    {"ppDBText20", "VALOR_UNITARIO_ITEM", 68.4, 15.9, true},
    {"ppDBText24", "DESCONTO_ITEM", 85.0, 14.0, true},
    {"ppDBText23", "ITEM_IPI", 99.4, 13.5, true},
    {"ppDBText28", "VALOR_FRETE_ITEM", 113.5, 11.6, true},
    {"ppDBText29", "DESPESAS_ACESSORIAS_ITEM", 125.6, 17.2, true},
    {"ppDBText49", "DESCONTOS", 143.4, 15.6, true},  // the invoice's, on every line
    {"ppDBText26", "VALOR_TOTAL_ITEM", 159.4, 16.4, true},
    {"ppDBText21", "CODIGO_NATUREZA_OPERACAO", 176.4, 8.2, false},
    {"ppDBText22", "SITUACAO_TRIBUTARIA_ICMS", 185.5, 6.6, false},
    {"ppDBText25", "ALIQUOTA_ICMS_NFE", 191.8, 8.5, false},
    {"ppDBText50", "REDUCAO_ICMS", 200.8, 13.0, false},
    {"ppDBText52", "SITUACAO_TRIBUTARIA_IPI", 214.3, 7.1, false},
    {"ppDBText53", "ALIQUOTA_IPI_NFE", 222.0, 8.5, false},
    {"ppDBText54", "ALIQUOTA_ICMS_ST", 231.0, 8.5, false},
    {"ppDBText51", "ALIQUOTA_REDUCAO_ICMS_ST", 240.0, 12.4, false},
    {"ppDBText56", "SITUACAO_TRIBUTARIA_PIS", 253.2, 6.1, false},
    {"ppDBText57", "ALIQUOTA_PIS", 259.6, 9.3, false},
    {"ppDBText58", "SITUACAO_TRIBUTARIA_COFINS", 269.1, 6.9, false},
    {"ppDBText59", "ALIQUOTA_COFINS", 276.5, 6.6, false},
};

// Decides by field name, not by position, so rows of the table may be reordered freely. A field
// renamed in the table has to be renamed here too, or its text moves to the right edge.
bool leftAligned(const Column& c) {
    const QLatin1StringView field(c.field);
    return field == QLatin1String("NOME_MATERIAL") ||
           field == QLatin1String("CODIGO_ALMOXARIFADO") ||
           field == QLatin1String("CODIGO_UNIDADE_MEDIDA");
}

}  // namespace

// Prints one row of fields at the top of the band and hangs the cost objects below it. The band
// may grow past its 10.3 mm, since the number of cost objects differs from item to item.
void EntryInvoiceReport::buildItemDetail() {
    Band* band = ppDetailBand1 =
        ppRelatorio.addBand(BandKind::Detail, QStringLiteral("ppDetailBand1"), 10.3);
    band->printHeight = PrintHeight::Dynamic;
    // One point smaller than the headings, which use 8.
    const TextStyle font = arial(7);
    for (const Column& c : columns) {
        // ALIQUOTA_REDUCAO_ICMS_ST's box is a little lower than the others'.
        const double height = c.name == QLatin1String("ppDBText51") ? 3.4 : 3.7;
        // The top is 0.0 for the whole row; only the left edge and the width come from the table.
        text(band, c.name, c.field, {c.left, 0.0, c.width, height}, font,
             leftAligned(c) ? Align::Left : Align::Right, c.money ? money : QString());
    }
    // Starts at 4.0 mm, just under the 3.7 mm high fields. The member is assigned before
    // buildCostObjects, which receives no argument.
    ppSubReport3 = band->add<SubReport>(QStringLiteral("ppSubReport3"));
    ppSubReport3->setBounds(0.0, 4.0, 284.3, 5.0);
    buildCostObjects();
}

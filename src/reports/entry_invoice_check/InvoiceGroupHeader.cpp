// The invoice group and its header: supplier and bank details, the
// invoice's header values and category, the tax summary, the purchase
// orders and due dates, and the item column headings.
#include <QCoreApplication>

#include "EntryInvoiceReport.h"
#include "ReportElements.h"
#include "reporting/Band.h"
#include "reporting/Group.h"
#include "reporting/Region.h"
#include "reporting/SubReport.h"

using namespace reporting;
using namespace report_elements;

namespace {

// Both styles are built once and shared by the builders below: bold for captions and headings,
// plain for field values and the dashes before the check digits.
const TextStyle plain = arial(8);
const TextStyle bold = arial(8, "b");

// Lays out two rows, the supplier at the top and the bank account from 4.8 mm down. In the bank
// row two gaps are left on purpose for the dashes that buildInvoiceGroupHeader adds after this
// call. The agency ends at 140.0 + 7.9 = 147.9, the dash runs from 148.7 to 151.3, and the digit
// starts at 152.1. Moving one of these boxes means moving the dash with it.
void supplierLines(Band* band) {
    label(band, "ppLabel7", QCoreApplication::translate("EntryInvoiceReport", "Fornecedor:"),
          {1.3, 0.3, 18.3, 3.7}, bold, Align::Right);
    text(band, "ppDBText2", "FORNECEDOR", {20.9, 0.5, 101.3, 3.7}, plain);
    label(band, "ppLabel8", QCoreApplication::translate("EntryInvoiceReport", "Endereço:"),
          {124.1, 0.3, 15.1, 3.7}, bold, Align::Right);
    text(band, "ppDBText1", "ENDERECO_FORNECEDOR", {140.2, 0.5, 79.9, 3.7}, plain);
    label(band, "ppLabel9", QCoreApplication::translate("EntryInvoiceReport", "Fone:"),
          {222.5, 0.3, 8.7, 4.2}, bold, Align::Right);
    text(band, "ppDBText3", "FONE_FORNECEDOR", {232.3, 0.5, 23.5, 3.7}, plain);

    label(band, "ppLabel114", QCoreApplication::translate("EntryInvoiceReport", "Banco:"),
          {10.1, 4.8, 9.5, 3.4}, bold, Align::Right);
    text(band, "ppDBText43", "BANCO", {20.4, 4.8, 17.2, 3.2}, plain);
    label(band, "ppLabel115", QCoreApplication::translate("EntryInvoiceReport", "Agência:"),
          {127.3, 4.8, 11.9, 3.4}, bold, Align::Right);
    // The agency code is right-aligned so that its last digit stands next to the dash, however
    // short the code is.
    text(band, "ppDBText44", "CODIGO_AGENCIA", {140.0, 4.8, 7.9, 3.2}, plain, Align::Right);
    text(band, "ppDBText46", "DIGITO_AGENCIA", {152.1, 4.8, 5.3, 3.2}, plain);
    label(band, "ppLabel116", QCoreApplication::translate("EntryInvoiceReport", "Conta:"),
          {222.2, 4.8, 9.0, 3.4}, bold);
    // The account box ends at 247.3 and the digit starts at 251.6; the second dash stands between
    // them, from 248.2 to 250.8.
    text(band, "ppDBText45", "CONTA_CORRENTE_FORNECEDOR", {232.0, 4.8, 15.3, 3.2}, plain,
         Align::Center);
    text(band, "ppDBText47", "DIGITO_CONTA_CORRENTE", {251.6, 4.8, 4.8, 3.2}, plain);
}

// Prints the header values as pairs driven by one table, the caption at 9.5 mm and its value under
// it at 14.0 mm, and then the category on a row of its own. To add a value, add a row to the
// table; the loop needs no change.
void invoiceValues(Band* band) {
    struct Column {
        const char* label;
        const char* caption;
        Box labelBox;
        Align labelAlign;
        const char* text;
        const char* field;
        Box textBox;
        Align textAlign;
        // Points at one of the shared formats of ReportElements.h, or is null for codes and plain
        // text, which are printed with an empty format.
        const QString* format;
    };
    const Align L = Align::Left;
    const Align R = Align::Right;
    // Captions and values have separate boxes because amounts need more width than their titles.
    // What has to agree for the amounts is the right edge: Desconto ends at 175.7 + 14.3 = 190.0
    // and its value at 167.7 + 22.2 = 189.9, so the figures line up under the caption.
    const Column columns[] = {
        {"ppLabel11",
         QT_TRANSLATE_NOOP("EntryInvoiceReport", "Empresa"),
         {1.3, 9.5, 14.3, 3.7},
         L,
         "ppDBText4",
         "CODIGO_EMPRESA",
         {1.3, 14.0, 14.3, 3.7},
         Align::Center,
         nullptr},
        {"ppLabel14",
         QT_TRANSLATE_NOOP("EntryInvoiceReport", "Nota Entrada"),
         {28.8, 9.5, 20.4, 3.7},
         R,
         "ppDBText7",
         "NOTA_ENTRADA",
         {17.7, 14.0, 33.1, 3.7},
         R,
         nullptr},
        {"ppLabel12",
         QT_TRANSLATE_NOOP("EntryInvoiceReport", "Espécie"),
         {53.2, 9.5, 15.1, 3.7},
         L,
         "ppDBText5",
         "ESPECIE",
         {53.2, 14.0, 17.7, 3.7},
         L,
         nullptr},
        {"ppLabel15",
         QT_TRANSLATE_NOOP("EntryInvoiceReport", "Série"),
         {73.3, 9.5, 9.8, 3.7},
         L,
         "ppDBText8",
         "SERIE",
         {73.3, 14.0, 13.8, 3.7},
         L,
         nullptr},
        {"ppLabel13",
         QT_TRANSLATE_NOOP("EntryInvoiceReport", "Emissão"),
         {89.7, 9.5, 14.3, 3.7},
         L,
         "ppDBText6",
         "DATA_EMISSAO",
         {89.7, 14.0, 23.5, 3.7},
         L,
         &date},
        {"ppLabel16",
         QT_TRANSLATE_NOOP("EntryInvoiceReport", "Entrada"),
         {116.4, 9.5, 14.3, 3.7},
         L,
         "ppDBText9",
         "DATA_ENTRADA",
         {116.4, 14.0, 23.5, 3.7},
         L,
         &date},
        {"ppLabel17",
         QT_TRANSLATE_NOOP("EntryInvoiceReport", "Total Produtos"),
         {142.9, 9.5, 23.3, 3.7},
         R,
         "ppDBText10",
         "TOTAL_PRODUTOS",
         {142.6, 14.0, 23.5, 3.7},
         R,
         &money},
        {"ppLabel19",
         QT_TRANSLATE_NOOP("EntryInvoiceReport", "Desconto"),
         {175.7, 9.5, 14.3, 3.7},
         R,
         "ppDBText12",
         "DESCONTOS",
         {167.7, 14.0, 22.2, 3.7},
         R,
         &money},
        {"ppLabel20",
         QT_TRANSLATE_NOOP("EntryInvoiceReport", "Frete"),
         {200.8, 9.5, 14.3, 3.7},
         R,
         "ppDBText13",
         "FRETE",
         {191.6, 14.0, 23.5, 3.7},
         R,
         &money},
        {"ppLabel18",
         QT_TRANSLATE_NOOP("EntryInvoiceReport", "Desp. Acessórias"),
         {217.2, 9.5, 26.7, 4.0},
         R,
         "ppDBText11",
         "DESPESAS_ACESSORIAS",
         {220.4, 14.0, 23.5, 3.7},
         R,
         &money},
        {"ppLabel21",
         QT_TRANSLATE_NOOP("EntryInvoiceReport", "Valor Total"),
         {253.2, 9.5, 16.4, 3.7},
         R,
         "ppDBText14",
         "VALOR_TOTAL",
         {246.1, 14.0, 23.5, 3.7},
         R,
         &money},
    };
    // QT_TRANSLATE_NOOP in the table only marks a caption for the translation tools and leaves the
    // literal as it is. The lookup in the active language happens here, and its context must be
    // the same "EntryInvoiceReport" or the translation is not found.
    for (const Column& c : columns) {
        label(band, c.label, QCoreApplication::translate("EntryInvoiceReport", c.caption),
              c.labelBox, bold, c.labelAlign);
        text(band, c.text, c.field, c.textBox, plain, c.textAlign,
             c.format ? *c.format : QString());
    }
    // The category row ends at 18.8 + 3.7 = 22.5 mm, which keeps it clear of the tax summary that
    // starts at 24.3.
    label(band, "ppLabel39", QCoreApplication::translate("EntryInvoiceReport", "Categoria:"),
          {1.3, 18.8, 15.9, 3.7}, bold);
    text(band, "ppDBText27", "CATEGORIA", {18.3, 18.8, 81.0, 3.7}, plain);
}

// The frame of the tax columns over the item headings.
void taxColumnFrame(Region* region) {
    // Draws a box of five tax groups whose dividers must follow the columns of itemHeadings. ICMS
    // spans 184.9 to 213.5 and holds CST, Aliq. and Redução, the last ending at 200.5 + 13.0 =
    // 213.5. IPI runs to 230.7, ICMS ST to 252.4, PIS to 268.6 and COFINS to 283.1. If a heading
    // is moved or widened across one of these edges, the bar has to move too.
    rule(region, "ppLine6", {0.0, 52.4, 284.4, 0.8});
    bar(region, "ppShape1", {184.9, 55.0, 0.2, 8.2});
    rule(region, "ppLine8", {185.1, 55.0, 98.0, 0.3});
    // The tax names are plain literals, not passed to translate, so they read the same in all
    // languages.
    label(region, "ppLabel63", QStringLiteral("ICMS"), {193.9, 55.3, 10.8, 3.7}, bold,
          Align::Center);
    bar(region, "ppShape5", {213.5, 55.3, 0.2, 7.7});
    label(region, "ppLabel65", QStringLiteral("IPI"), {216.4, 55.3, 10.8, 3.7}, bold,
          Align::Center);
    bar(region, "ppShape4", {230.7, 55.3, 0.2, 7.7});
    label(region, "ppLabel68", QStringLiteral("ICMS ST"), {234.7, 55.3, 14.3, 3.7}, bold,
          Align::Center);
    bar(region, "ppShape3", {252.4, 55.0, 0.2, 8.2});
    label(region, "ppLabel71", QStringLiteral("PIS"), {255.4, 55.3, 10.8, 3.7}, bold,
          Align::Center);
    bar(region, "ppShape6", {268.6, 55.3, 0.2, 8.2});
    label(region, "ppLabel74", QStringLiteral("COFINS"), {270.2, 55.3, 10.8, 3.7}, bold,
          Align::Center);
    bar(region, "ppShape7", {283.1, 55.0, 0.3, 8.5});
}

// Prints the column titles on one line at 59.3 mm, under the group names of taxColumnFrame. CST,
// Aliq. and Redução occur several times and can be told apart only by the tax group above them, so
// the order of the rows matters to the reader of the report.
void itemHeadings(Region* region) {
    struct Heading {
        const char* name;
        const char* caption;
        double left, width;
        Align align;
    };
    const Align R = Align::Right;
    // The rows run in the same order as the columns table of ItemDetail.cpp and nearly match its
    // positions. Material, for example, ends here at 0.3 + 11.9 = 12.2 and there at 1.1 + 11.1 =
    // 12.2. A column changed in one table must be changed in the other, or the values drift away
    // from their titles.
    const Heading headings[] = {
        {"ppLabel53", QT_TRANSLATE_NOOP("EntryInvoiceReport", "Material"), 0.3, 11.9, R},
        {"ppLabel54", QT_TRANSLATE_NOOP("EntryInvoiceReport", "Nome"), 12.7, 25.9, Align::Left},
        {"ppLabel55", QT_TRANSLATE_NOOP("EntryInvoiceReport", "Almox."), 39.1, 10.3, Align::Left},
        {"ppLabel56", QT_TRANSLATE_NOOP("EntryInvoiceReport", "Qtde."), 49.9, 10.8, R},
        {"ppLabel57", QT_TRANSLATE_NOOP("EntryInvoiceReport", "Und."), 61.5, 6.6, Align::Left},
        {"ppLabel58", QT_TRANSLATE_NOOP("EntryInvoiceReport", "Valor Unit."), 68.4, 15.9, R},
        {"ppLabel62", QT_TRANSLATE_NOOP("EntryInvoiceReport", "Desconto"), 85.0, 14.0, R},
        {"ppLabel61", QT_TRANSLATE_NOOP("EntryInvoiceReport", "Valor IPI"), 99.4, 13.5, R},
        {"ppLabel35", QT_TRANSLATE_NOOP("EntryInvoiceReport", "Frete"), 113.5, 11.6, R},
        {"ppLabel36", QT_TRANSLATE_NOOP("EntryInvoiceReport", "Desp. Aces."), 125.6, 17.2, R},
        {"ppLabel37", QT_TRANSLATE_NOOP("EntryInvoiceReport", "Desc. Nota"), 143.4, 15.6, R},
        {"ppLabel64", QT_TRANSLATE_NOOP("EntryInvoiceReport", "Total"), 159.2, 16.4, R},
        {"ppLabel40", QT_TRANSLATE_NOOP("EntryInvoiceReport", "CFOP"), 176.4, 8.2, R},
        {"ppLabel41", QT_TRANSLATE_NOOP("EntryInvoiceReport", "CST"), 185.4, 6.1, R},
        {"ppLabel59", QT_TRANSLATE_NOOP("EntryInvoiceReport", "Aliq."), 191.7, 8.5, R},
        {"ppLabel60", QT_TRANSLATE_NOOP("EntryInvoiceReport", "Redução"), 200.5, 13.0, R},
        {"ppLabel66", QT_TRANSLATE_NOOP("EntryInvoiceReport", "CST"), 214.3, 7.1, R},
        {"ppLabel67", QT_TRANSLATE_NOOP("EntryInvoiceReport", "Aliq."), 222.0, 8.5, R},
        {"ppLabel69", QT_TRANSLATE_NOOP("EntryInvoiceReport", "Aliq."), 231.0, 8.5, R},
        {"ppLabel70", QT_TRANSLATE_NOOP("EntryInvoiceReport", "Redução"), 239.9, 12.4, R},
        {"ppLabel72", QT_TRANSLATE_NOOP("EntryInvoiceReport", "CST"), 253.0, 6.3, R},
        {"ppLabel73", QT_TRANSLATE_NOOP("EntryInvoiceReport", "Aliq."), 259.6, 8.5, R},
        {"ppLabel75", QT_TRANSLATE_NOOP("EntryInvoiceReport", "CST"), 269.1, 6.9, R},
        {"ppLabel76", QT_TRANSLATE_NOOP("EntryInvoiceReport", "Aliq."), 276.5, 6.6, Align::Left},
    };
    // Top and height are common to the whole row, so the table carries only left and width.
    for (const Heading& h : headings)
        label(region, h.name, QCoreApplication::translate("EntryInvoiceReport", h.caption),
              {h.left, 59.3, h.width, 3.7}, bold, h.align);
    // The rule lies at 63.2 mm, just below the headings, which end at 59.3 + 3.7 = 63.0, and
    // closes the block above the first item line.
    rule(region, "ppLine7", {0.0, 63.2, 283.1, 0.8});
}

}  // namespace

// Builds the header from top to bottom and stores the parts needed later in members. The order
// matters from the tax summary on: the regions below it are anchored to the element above them,
// which must already exist when its pointer is assigned.
void EntryInvoiceReport::buildInvoiceGroupHeader() {
    // The group is keyed on SEQUENCIAL_NOTA_ENTRADA and not on the printed NOTA_ENTRADA, so two
    // invoices that carry the same number still get separate headers.
    ppGroup1 =
        ppRelatorio.addGroup(QStringLiteral("ppGroup1"), QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
    ppGroup1->newPage = true;
    ppGroup1->reprintHeader = false;
    ppGroup1->outlineNode = true;
    Band* band = ppGroupHeaderBand1 =
        ppGroup1->addHeader(QStringLiteral("ppGroupHeaderBand1"), 63.8);
    // The 63.8 mm is only the design height. The tax summary and the memos below vary in length,
    // so the band's height has to follow its contents.
    band->printHeight = PrintHeight::Dynamic;

    supplierLines(band);
    // The separators before the check digits; shown only with a digit.
    ppLabel30 = label(band, "ppLabel30", QStringLiteral(" - "), {148.7, 4.8, 2.6, 3.2}, plain);
    ppLabel31 = label(band, "ppLabel31", QStringLiteral(" - "), {248.2, 4.8, 2.6, 3.2}, plain);
    invoiceValues(band);

    // The member is set before buildTaxSummary runs, because that method takes no argument and can
    // reach the sub-report only through the object.
    ppSubReport2 = band->add<SubReport>(QStringLiteral("ppSubReport2"));
    ppSubReport2->setBounds(0.0, 24.3, 284.3, 5.0);
    buildTaxSummary();

    // Purchase orders and due dates, under the tax summary however long it is.
    ppRegion1 = band->add<Region>(QStringLiteral("ppRegion1"));
    // The coordinates inside the region are on the band's scale, not offsets from the region: it
    // starts at 31.2 and its captions stand at 33.1. The anchor is the tax summary, which ends by
    // design at 24.3 + 5.0 = 29.3.
    ppRegion1->setBounds(1.1, 31.2, 284.4, 18.0);
    ppRegion1->shiftRelativeTo = ppSubReport2;
    label(ppRegion1, "ppLabel46", QCoreApplication::translate("EntryInvoiceReport", "Ordem Compra"),
          {2.4, 33.1, 23.8, 3.7}, bold);
    label(ppRegion1, "ppLabel22", QCoreApplication::translate("EntryInvoiceReport", "Vencimento"),
          {108.9, 33.1, 23.8, 3.7}, bold);
    ppDBMemo1 = memo(ppRegion1, "ppDBMemo1", "DESC_ORDEM_COMPRA", {2.3, 37.8, 105.6, 3.7}, plain);
    // A break is allowed inside a word, so a long run of order numbers without spaces still stays
    // in its 105.6 mm. The box ends at 107.9, just short of the due dates at 108.9.
    ppDBMemo1->wrap = WrapMode::Anywhere;
    ppDBMemo1->stretch = true;
    // The due dates grow too: a list of several titles is wider than the
    // box, and a memo held to one line would drop the later dates.
    ppDBMemo2 = memo(ppRegion1, "ppDBMemo2", "VENCIMENTO", {108.9, 37.8, 61.4, 3.7}, plain);
    ppDBMemo2->stretch = true;

    // The item column headings, under the orders however many lines they take.
    ppRegion2 = band->add<Region>(QStringLiteral("ppRegion2"));
    // This is the last link of the chain: the tax summary pushes ppRegion1, and ppRegion1 pushes
    // this region. By design the orders end at 31.2 + 18.0 = 49.2 and the headings start at 50.0.
    // Anchoring it to ppSubReport2 instead would ignore the growth of the memos.
    ppRegion2->setBounds(0.0, 50.0, 284.4, 14.3);
    ppRegion2->shiftRelativeTo = ppRegion1;
    // The frame and the titles go into the same region, so they move down together and the bars
    // stay between their columns.
    taxColumnFrame(ppRegion2);
    itemHeadings(ppRegion2);
}

// The tax summary of an invoice ("Tributações"): a line per operation code,
// tax and rate, the operation code on the first line of each code.
#include <QCoreApplication>

#include "EntryInvoiceReport.h"
#include "ReportElements.h"
#include "reporting/Band.h"
#include "reporting/Group.h"
#include "reporting/SubReport.h"

using namespace reporting;
using namespace report_elements;

namespace {

const TextStyle plain = arial(8);
const TextStyle bold = arial(8, "b");

// Lays out one row's fields from left to right on the band it is given. Positions are left, top,
// width, height. Each caption is right-aligned and stops just short of its value: "Base:" starts
// at 46.0 and is 8.7 wide, so it ends at 54.7, and its amount starts at 55.8. Widening a caption
// or moving a value means checking the neighbours on both sides.
void taxLine(Band* band) {
    text(band, "ppDBText34", "DESCRICAO", {21.5, 0.8, 14.9, 3.7}, plain);
    text(band, "ppDBText55", "CODIGO_SITUACAO_TRIBUTARIA", {37.9, 0.8, 6.6, 3.7}, plain);
    label(band, "ppLabel48", QCoreApplication::translate("EntryInvoiceReport", "Base:"),
          {46.0, 0.8, 8.7, 3.7}, bold, Align::Right);
    text(band, "ppDBText35", "BASE_TRIBUTADA", {55.8, 0.8, 22.5, 3.7}, plain, Align::Right, money);
    label(band, "ppLabel49", QCoreApplication::translate("EntryInvoiceReport", "Alíquota:"),
          {80.7, 0.8, 13.2, 3.7}, bold, Align::Right);
    // The rate as stored (18 is eighteen percent), not scaled.
    text(band, "ppDBText36", "ALIQUOTA_TRIBUTADA", {94.7, 0.8, 13.0, 3.7}, plain, Align::Right,
         QStringLiteral("0.00 %"));
    label(band, "ppLabel50", QCoreApplication::translate("EntryInvoiceReport", "Imposto:"),
          {109.3, 0.8, 13.5, 3.7}, bold, Align::Right);
    text(band, "ppDBText37", "IMPOSTO_TRIBUTADA", {124.1, 0.8, 22.5, 3.7}, plain, Align::Right,
         money);
    label(band, "ppLabel51", QCoreApplication::translate("EntryInvoiceReport", "Isentas:"),
          {147.9, 0.8, 12.4, 3.7}, bold, Align::Right);
    text(band, "ppDBText38", "BASE_ISENTAS", {161.9, 0.8, 22.5, 3.7}, plain, Align::Right, money);
    label(band, "ppLabel52", QCoreApplication::translate("EntryInvoiceReport", "Outras:"),
          {186.5, 0.8, 10.3, 3.7}, bold, Align::Right);
    text(band, "ppDBText39", "BASE_OUTRAS", {198.7, 0.8, 22.5, 3.7}, plain, Align::Right, money);
}

}  // namespace

// Fills ppSubReport2, which must already exist because it is used at once. Rows come from
// ppBDEPipeline3 and are printed through group headers, not through the detail band.
void EntryInvoiceReport::buildTaxSummary() {
    SubReport* sub = ppSubReport2;
    sub->pipeline = &ppBDEPipeline3;
    sub->outlineCaption = QCoreApplication::translate("EntryInvoiceReport", "Tributações");
    label(sub->addBand(BandKind::Title, QStringLiteral("ppTitleBand2"), 5.6), "ppLabel47",
          QCoreApplication::translate("EntryInvoiceReport", "Tributações"), {1.3, 0.8, 76.2, 4.2},
          bold);
    // Height 0: the detail band adds no space of its own, as the header of ppGroup3 already prints
    // a line for each row.
    sub->addBand(BandKind::Detail, QStringLiteral("ppDetailBand3"), 0);
    sub->addBand(BandKind::Summary, QStringLiteral("ppSummaryBand3"), 0);

    // Added before ppGroup3, so it is the outer group. Its header and footer have no height; it
    // marks where the operation code changes.
    ppGroup2 =
        sub->addGroup(QStringLiteral("ppGroup2"), QStringLiteral("CODIGO_NATUREZA_OPERACAO"));
    ppGroup2->keepTogether = true;
    ppGroupHeaderBand2 = ppGroup2->addHeader(QStringLiteral("ppGroupHeaderBand2"), 0);
    ppGroup2->addFooter(QStringLiteral("ppGroupFooterBand2"), 0);

    // ORDEM2 differs on every row: its header is the tax line.
    ppGroup3 = sub->addGroup(QStringLiteral("ppGroup3"), QStringLiteral("ORDEM2"));
    ppGroup3->keepTogether = true;
    // The fields end at 0.8 + 3.7 = 4.5, so they fit within the height of 5.0.
    ppGroupHeaderBand3 = ppGroup3->addHeader(QStringLiteral("ppGroupHeaderBand3"), 5.0);
    ppGroup3->addFooter(QStringLiteral("ppGroupFooterBand3"), 0);
    // Kept in a member, unlike the fields of taxLine, so that the rest of the report can reach it.
    // It ends at 20.9, just before DESCRICAO at 21.5.
    ppDBText33 = text(ppGroupHeaderBand3, "ppDBText33", "DESC_CFOP", {4.0, 0.8, 16.9, 3.7}, plain);
    taxLine(ppGroupHeaderBand3);
}

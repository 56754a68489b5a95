// The cost objects of an item line: accounting item, cost object, asset
// (for categories that ask for one) and value.
#include <QCoreApplication>

#include "EntryInvoiceReport.h"
#include "ReportElements.h"
#include "reporting/Band.h"
#include "reporting/SubReport.h"

using namespace reporting;
using namespace report_elements;

// Fills ppSubReport3, which must already exist because it is dereferenced at once. The asset
// heading and text are kept in members, since ppDetailBand1BeforePrint shows or hides them
// together for each item.
void EntryInvoiceReport::buildCostObjects() {
    const TextStyle plain = arial(8);
    const TextStyle bold = arial(8, "b");
    SubReport* sub = ppSubReport3;
    // This pipeline reads Q_Objeto_Custo_Empenho, which ppDetailBand1BeforePrint reopens for each
    // item, hiding the whole sub-report when it is empty.
    sub->pipeline = &ppBDEPipeline4;
    sub->outlineCaption = QCoreApplication::translate("EntryInvoiceReport", "Objetos de Custo");

    Band* title = sub->addBand(BandKind::Title, QStringLiteral("ppTitleBand3"), 3.7);
    label(title, "ppLabel28", QCoreApplication::translate("EntryInvoiceReport", "Objeto de Custo"),
          {12.4, 0.0, 24.3, 3.7}, bold);
    label(title, "ppLabel26", QCoreApplication::translate("EntryInvoiceReport", "Conta Contábil"),
          {84.1, 0.0, 21.4, 3.7}, bold, Align::Right);
    ppLabel32 = label(title, "ppLabel32", QCoreApplication::translate("EntryInvoiceReport", "Bem"),
                      {155.6, 0.0, 14.3, 3.7}, bold);
    // The right edge, 218.8 + 34.4 = 253.2, keeps this heading over the right-aligned amounts,
    // which end at 230.5 + 22.5 = 253.0.
    label(title, "ppLabel29",
          QCoreApplication::translate("EntryInvoiceReport", "Valor da Conta Contábil"),
          {218.8, 0.0, 34.4, 3.7}, bold, Align::Right);
    sub->addBand(BandKind::PageHeader, QStringLiteral("ppHeaderBand2"), 0);

    Band* detail = sub->addBand(BandKind::Detail, QStringLiteral("ppDetailBand4"), 5.6);
    // Each column ends before the next begins: 12.4 + 69.8 = 82.2 against 84.1, then 84.1 + 69.8 =
    // 153.9 against 155.6. Widening one means moving its neighbours and their headings.
    text(detail, "ppDBText40", "Objeto de Custo", {12.4, 0.3, 69.8, 3.7}, plain);
    text(detail, "ppDBText41", "Empenho", {84.1, 0.3, 69.8, 3.7}, plain);
    ppDBText48 = text(detail, "ppDBText48", "BEM", {155.6, 0.3, 61.6, 3.7}, plain);
    text(detail, "ppDBText42", "Valor do Empenho", {230.5, 0.0, 22.5, 3.7}, plain, Align::Right,
         money);
    sub->addBand(BandKind::PageFooter, QStringLiteral("ppFooterBand2"), 0);
}

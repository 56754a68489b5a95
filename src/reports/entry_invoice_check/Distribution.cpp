// The invoice's financial distribution ("Distribuição Financeira"): a line
// per accounting item and cost object with its value.
#include <QCoreApplication>

#include "EntryInvoiceReport.h"
#include "ReportElements.h"
#include "reporting/Band.h"
#include "reporting/SubReport.h"

using namespace reporting;
using namespace report_elements;

// Runs from buildInvoiceGroupFooter, right after that method creates ppSubReport1; called earlier
// it would dereference a null pointer.
void EntryInvoiceReport::buildDistribution() {
    const TextStyle plain = arial(8);
    const TextStyle bold = arial(8, "b");
    SubReport* sub = ppSubReport1;
    // The query behind this pipeline gets its text for each invoice from Q_Nota_Entrada_Custo or
    // Q_Custo_Titulo_Pagar, so both must return the columns the detail band names.
    sub->pipeline = &ppBDEPipeline2;
    sub->outlineCaption =
        QCoreApplication::translate("EntryInvoiceReport", "Distribuição Financeira");

    Band* title = sub->addBand(BandKind::Title, QStringLiteral("ppTitleBand1"), 14.8);
    label(title, "ppLabel42",
          QCoreApplication::translate("EntryInvoiceReport", "Distribuição Financeira"),
          {1.6, 2.4, 76.2, 4.2}, bold);
    rule(title, "ppLine5", {0.0, 9.5, 168.5, 0.8});
    label(title, "ppLabel43", QCoreApplication::translate("EntryInvoiceReport", "Conta Contábil"),
          {1.3, 10.1, 21.7, 3.7}, bold, Align::Right);
    label(title, "ppLabel44", QCoreApplication::translate("EntryInvoiceReport", "Objeto de Custo"),
          {73.0, 10.1, 24.3, 3.7}, bold);
    label(title, "ppLabel45", QCoreApplication::translate("EntryInvoiceReport", "Valor"),
          {156.1, 10.1, 11.4, 3.7}, bold, Align::Right);
    // The lower rule ends at 14.0 + 0.8 = 14.8, exactly the height of the title band; moving it
    // down means raising that height too.
    rule(title, "ppLine3", {0.0, 14.0, 168.5, 0.8});

    Band* detail = sub->addBand(BandKind::Detail, QStringLiteral("ppDetailBand2"), 4.0);
    // The field Empenho stands under the heading "Conta Contábil"; both start at 1.3.
    text(detail, "ppDBText30", "Empenho", {1.3, 0.3, 69.8, 3.7}, plain);
    text(detail, "ppDBText31", "Objeto de Custo", {73.0, 0.3, 69.8, 3.7}, plain);
    // Amounts end at 145.0 + 22.5 = 167.5, the same edge as their heading (156.1 + 11.4), so the
    // two must move together.
    text(detail, "ppDBText32", "Valor", {145.0, 0.3, 22.5, 3.7}, plain, Align::Right, money);
    sub->addBand(BandKind::Summary, QStringLiteral("ppSummaryBand2"), 0);
}

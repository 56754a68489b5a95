// The invoice's closing: the item totals and the financial distribution.
#include <QCoreApplication>

#include "EntryInvoiceReport.h"
#include "ReportElements.h"
#include "reporting/Band.h"
#include "reporting/Group.h"
#include "reporting/SubReport.h"

using namespace reporting;
using namespace report_elements;

namespace {

// A sum over the invoice's item lines, in line with its column.
void invoiceSum(Band* band, const char* name, const char* field, double left, Group* group) {
    auto* sum = band->add<DBCalc>(QString::fromLatin1(name));
    sum->dataField = QString::fromLatin1(field);
    sum->displayFormat = total;
    sum->resetGroup = group;
    sum->setBounds(left, 0.5, 18.0, 2.9);
    sum->font = arial(7);
    sum->alignment = Align::Right;
}

}  // namespace

void EntryInvoiceReport::buildInvoiceGroupFooter() {
    Band* band = ppGroupFooterBand1 =
        ppGroup1->addFooter(QStringLiteral("ppGroupFooterBand1"), 10.1);
    band->printHeight = PrintHeight::Dynamic;
    // The totals stay under the last item line; a distribution without room
    // under them goes on to the next page.
    band->staysWithRows = true;
    rule(band, "ppLine1", {0.3, 0.0, 282.8, 0.3});
    label(band, "ppLabel33", QCoreApplication::translate("EntryInvoiceReport", "Total"),
          {1.3, 0.5, 5.8, 2.9}, arial(7, "b"));
    invoiceSum(band, "ppDBCalc1", "QUANTIDADE", 42.7, ppGroup1);
    invoiceSum(band, "ppDBCalc2", "VALOR_TOTAL_ITEM", 157.8, ppGroup1);
    ppSubReport1 = band->add<SubReport>(QStringLiteral("ppSubReport1"));
    ppSubReport1->setBounds(0.0, 5.0, 284.3, 5.0);
    buildDistribution();
}

// The page header: logo, title, the filters of the run and the report code.
#include <QCoreApplication>

#include "EntryInvoiceReport.h"
#include "ReportElements.h"
#include "reporting/Band.h"

using namespace reporting;
using namespace report_elements;

namespace {

// A caption of the filter block: bold italic, right-aligned against its value.
void caption(Band* band, const char* name, const QString& text, Box box) {
    label(band, name, text, box, arial(8, "bi"), Align::Right);
}

// A filter value, as wide as the text the run writes into it.
Label* value(Band* band, const char* name, double top) {
    Label* value = label(band, name, {}, {29.4, top, 0.8, 3.7}, arial(8, "i"));
    value->autoSize = true;
    return value;
}

}  // namespace

void EntryInvoiceReport::buildPageHeader() {
    Band* band = ppHeaderBand1 =
        ppRelatorio.addBand(BandKind::PageHeader, QStringLiteral("ppHeaderBand1"), 41.8);

    // The company logo, stretched to the box and centred; loaded while printing.
    ppImage1 = band->add<Image>(QStringLiteral("ppImage1"));
    ppImage1->setBounds(1.1, 0.5, 47.9, 16.1);
    ppImage1->stretch = true;
    ppImage1->maintainAspectRatio = false;
    ppImage1->center = true;

    label(band, "ppLabel10",
          QCoreApplication::translate("EntryInvoiceReport", "Conferência Notas Entrada"),
          {207.2, 10.3, 69.8, 5.8}, arial(14, "b"), Align::Right);
    rule(band, "ppLine4", {0.0, 16.9, 284.3, 0.8});

    caption(band, "ppLabel23", QCoreApplication::translate("EntryInvoiceReport", "Empresa:"),
            {6.1, 18.0, 20.3, 3.7});
    ppLabel2 = value(band, "ppLabel2", 18.0);
    caption(band, "ppLabel24", QCoreApplication::translate("EntryInvoiceReport", "Fornecedor:"),
            {0.3, 22.5, 26.2, 3.7});
    ppLabel3 = value(band, "ppLabel3", 22.5);
    caption(band, "ppLabel25", QCoreApplication::translate("EntryInvoiceReport", "Categoria:"),
            {1.1, 27.0, 25.4, 3.7});
    ppLabel4 = value(band, "ppLabel4", 27.0);
    caption(band, "ppLabel27", QCoreApplication::translate("EntryInvoiceReport", "Nota:"),
            {13.8, 31.5, 12.7, 3.7});
    ppLabel5 = value(band, "ppLabel5", 31.5);
    caption(band, "ppLabel1", QCoreApplication::translate("EntryInvoiceReport", "Período:"),
            {6.1, 36.0, 20.3, 3.7});
    ppLabel6 = value(band, "ppLabel6", 36.0);

    // The report code on a light grey plate.
    auto* plate = band->add<Shape>(QStringLiteral("ppShape2"));
    plate->setBounds(270.8, 36.0, 13.8, 4.7);
    plate->filled = true;
    plate->fillColor = qRgb(215, 215, 215);
    plate->outlineWeight = 0;
    label(band, "ppLabel145", QStringLiteral("SUP055"), {271.1, 36.5, 12.6, 3.7}, arial(9, "b"),
          Align::Right);
    rule(band, "ppLine2", {0.0, 41.3, 284.3, 0.8});
}

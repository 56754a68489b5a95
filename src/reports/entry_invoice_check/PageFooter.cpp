// The page footer: the maker, the user, the time of printing and the page.
#include <QCoreApplication>

#include "EntryInvoiceReport.h"
#include "ReportElements.h"
#include "reporting/Band.h"

using namespace reporting;
using namespace report_elements;

void EntryInvoiceReport::buildPageFooter() {
    Band* band = ppFooterBand1 =
        ppRelatorio.addBand(BandKind::PageFooter, QStringLiteral("ppFooterBand1"), 13.0);
    const TextStyle italic = arial(10, "i");
    rule(band, "ppLine21", {0.0, 0.5, 284.3, 0.8});
    label(band, "ppLabel34", QStringLiteral("TAVORENE Software"), {0.8, 1.3, 32.3, 4.2}, arial(10));
    // Rewritten with the user's name before each run: as wide as its text.
    ppNomeUsuario =
        label(band, "ppNomeUsuario", QCoreApplication::translate("EntryInvoiceReport", "Usuário"),
              {68.5, 1.3, 11.6, 4.2}, italic);
    ppNomeUsuario->autoSize = true;
    label(band, "ppLabel38",
          QCoreApplication::translate("EntryInvoiceReport", "Emissão", "when the page was printed"),
          {162.2, 1.3, 14.0, 4.2}, italic);

    auto* printed = band->add<SystemVariable>(QStringLiteral("ppSystemVariable1"));
    printed->variable = SystemVariable::Variable::PrintDateTime;
    printed->displayFormat = QStringLiteral("dd/mm/yyyy hh:nn");
    // Wide enough for the date and the time in this font.
    printed->setBounds(177.3, 1.3, 40.0, 4.2);
    printed->font = italic;

    label(band, "ppLabel77", QCoreApplication::translate("EntryInvoiceReport", "Página"),
          {264.4, 1.3, 11.1, 4.2}, italic);
    // The page number alone; its box reaches the margin so that numbers of
    // several digits are not cut.
    auto* page = band->add<SystemVariable>(QStringLiteral("ppSystemVariable2"));
    page->variable = SystemVariable::Variable::PageNumber;
    page->setBounds(278.4, 1.3, 5.9, 4.2);
    page->font = italic;
}

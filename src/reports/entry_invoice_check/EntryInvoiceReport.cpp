#include "EntryInvoiceReport.h"

#include "reporting/Band.h"
#include "reporting/GraphicElements.h"
#include "reporting/TextElements.h"

using namespace reporting;

namespace {

TextStyle arial(double points, bool bold, bool italic) {
    return TextStyle{QStringLiteral("Arial"), points, bold, italic};
}

struct Box {
    double left, top, width, height;
};

Label* addLabel(Band* band, const QString& name, const QString& caption, Box box,
                const TextStyle& font, Align align = Align::Left) {
    auto* label = band->add<Label>(name);
    label->caption = caption;
    label->setBounds(box.left, box.top, box.width, box.height);
    label->font = font;
    label->alignment = align;
    return label;
}

// A caption of the filter block: bold italic, right-aligned against its value.
Label* addCaption(Band* band, const QString& name, const QString& caption, Box box) {
    return addLabel(band, name, caption, box, arial(8, true, true), Align::Right);
}

// A filter value, as wide as the text the run writes into it.
Label* addValue(Band* band, const QString& name, double top) {
    Label* label = addLabel(band, name, {}, {29.4, top, 0.8, 3.7}, arial(8, false, true));
    label->autoSize = true;
    return label;
}

Line* addRule(Band* band, const QString& name, double top) {
    auto* line = band->add<Line>(name);
    line->setBounds(0.0, top, 284.3, 0.8);
    line->weight = 0.75;
    return line;
}

}  // namespace

EntryInvoiceReport::EntryInvoiceReport(db::Query& Q_Relatorio)
    : ppBDEPipeline1(QStringLiteral("ppBDEPipeline1"), &Q_Relatorio) {
    setUpPage();
    buildHeader();
    ppDetailBand1 = ppRelatorio.addBand(BandKind::Detail, QStringLiteral("ppDetailBand1"), 10.3);
    ppDetailBand1->printHeight = PrintHeight::Dynamic;
}

void EntryInvoiceReport::setUpPage() {
    ppRelatorio.setObjectName(QStringLiteral("ppRelatorio"));
    ppRelatorio.setA4(Orientation::Landscape);
    ppRelatorio.marginLeft = ppRelatorio.marginTop = 6.35;
    ppRelatorio.marginRight = ppRelatorio.marginBottom = 6.35;
    ppRelatorio.pipeline = &ppBDEPipeline1;
    ppRelatorio.setDeviceType(ScreenDevice);
    ppRelatorio.cachePages = true;
    ppRelatorio.allowPrintToFile = true;
    ppRelatorio.textFileType = PdfDevice;
    ppRelatorio.textFileName = QStringLiteral("($MyDocuments)\\Report.pdf");
    ppRelatorio.allowPrintToArchive = true;
    ppRelatorio.archiveFileName = QStringLiteral("($MyDocuments)\\ReportArchive.raf");
    ppRelatorio.outlineEnabled = true;
    ppRelatorio.outlineVisible = true;
}

void EntryInvoiceReport::buildHeader() {
    Band* band = ppHeaderBand1 =
        ppRelatorio.addBand(BandKind::PageHeader, QStringLiteral("ppHeaderBand1"), 41.8);

    // The company logo, stretched to the box and centred; loaded while printing.
    ppImage1 = band->add<Image>(QStringLiteral("ppImage1"));
    ppImage1->setBounds(1.1, 0.5, 47.9, 16.1);
    ppImage1->stretch = true;
    ppImage1->maintainAspectRatio = false;
    ppImage1->center = true;

    ppLabel10 =
        addLabel(band, QStringLiteral("ppLabel10"), QStringLiteral("Conferência Notas Entrada"),
                 {207.2, 10.3, 69.8, 5.8}, arial(14, true, false), Align::Right);
    ppLine4 = addRule(band, QStringLiteral("ppLine4"), 16.9);

    ppLabel23 = addCaption(band, QStringLiteral("ppLabel23"), QStringLiteral("Empresa:"),
                           {6.1, 18.0, 20.3, 3.7});
    ppLabel2 = addValue(band, QStringLiteral("ppLabel2"), 18.0);
    ppLabel24 = addCaption(band, QStringLiteral("ppLabel24"), QStringLiteral("Fornecedor:"),
                           {0.3, 22.5, 26.2, 3.7});
    ppLabel3 = addValue(band, QStringLiteral("ppLabel3"), 22.5);
    ppLabel25 = addCaption(band, QStringLiteral("ppLabel25"), QStringLiteral("Categoria:"),
                           {1.1, 27.0, 25.4, 3.7});
    ppLabel4 = addValue(band, QStringLiteral("ppLabel4"), 27.0);
    ppLabel27 = addCaption(band, QStringLiteral("ppLabel27"), QStringLiteral("Nota:"),
                           {13.8, 31.5, 12.7, 3.7});
    ppLabel5 = addValue(band, QStringLiteral("ppLabel5"), 31.5);
    ppLabel1 = addCaption(band, QStringLiteral("ppLabel1"), QStringLiteral("Período:"),
                          {6.1, 36.0, 20.3, 3.7});
    ppLabel6 = addValue(band, QStringLiteral("ppLabel6"), 36.0);

    // The report code on a light grey plate.
    ppShape2 = band->add<Shape>(QStringLiteral("ppShape2"));
    ppShape2->setBounds(270.8, 36.0, 13.8, 4.7);
    ppShape2->filled = true;
    ppShape2->fillColor = qRgb(215, 215, 215);
    ppShape2->outlineWeight = 0;
    ppLabel145 = addLabel(band, QStringLiteral("ppLabel145"), QStringLiteral("SUP055"),
                          {271.1, 36.5, 12.6, 3.7}, arial(9, true, false), Align::Right);
    ppLine2 = addRule(band, QStringLiteral("ppLine2"), 41.3);
}

void EntryInvoiceReport::setHeaderTexts(const HeaderTexts& texts) {
    ppLabel2->caption = texts.company;
    ppLabel3->caption = texts.supplier;
    ppLabel4->caption = texts.category;
    ppLabel5->caption = texts.invoice;
    ppLabel6->caption = texts.period;
}

/*
 * Assembles the entry-invoice report once, at construction: page settings, query texts, bands from
 * top to bottom, then the event connections. After that the work is driven by events: as the
 * report prints, its bands raise signals, and the handlers rebind the sub-report queries to the
 * main data set's current row. The pipelines carry those rows to the bands. The filter texts are
 * the one part supplied from outside, through setHeaderTexts.
 */
#include "EntryInvoiceReport.h"

#include "ReportElements.h"
#include "SubReportQueries.h"
#include "reporting/Band.h"
#include "reporting/Group.h"
#include "reporting/TextElements.h"

using namespace reporting;

// The pipelines take the addresses of queries declared before them in the class, so those are
// already constructed. The order of the body matters too: the footer is added to ppGroup1, which
// must be set by then, fitCaptions needs the captions in place, and bindHandlers connects to bands
// that must no longer be null.
EntryInvoiceReport::EntryInvoiceReport(db::Query& Q_Relatorio)
    : ppBDEPipeline1(QStringLiteral("ppBDEPipeline1"), &Q_Relatorio),
      ppBDEPipeline2(QStringLiteral("ppBDEPipeline2"), &Q_Resumo_Distribuicao),
      ppBDEPipeline3(QStringLiteral("ppBDEPipeline3"), &Q_Tributacao),
      ppBDEPipeline4(QStringLiteral("ppBDEPipeline4"), &Q_Objeto_Custo_Empenho),
      Q_Relatorio_(Q_Relatorio) {
    setUpPage();
    setUpQueries();
    buildPageHeader();
    buildInvoiceGroupHeader();
    buildItemDetail();
    buildInvoiceGroupFooter();
    buildPageFooter();
    ppSummaryBand1 = ppRelatorio.addBand(BandKind::Summary, QStringLiteral("ppSummaryBand1"), 0);
    ppSummaryBand1->printHeight = PrintHeight::Dynamic;
    report_elements::fitCaptions(ppRelatorio);
    bindHandlers();
}

EntryInvoiceReport::~EntryInvoiceReport() = default;

void EntryInvoiceReport::setUpPage() {
    ppRelatorio.setObjectName(QStringLiteral("ppRelatorio"));
    ppRelatorio.setA4(Orientation::Landscape);
    // A4 landscape is 297 mm wide, so these margins leave 297 - 2 × 6.35 = 284.3 mm, the width
    // given to ppSubReport1. Changing them calls for new element bounds.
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

// Q_Resumo_Distribuicao gets no text here: ppGroupHeaderBand1BeforePrint copies it from one of the
// two cost queries, which serve only as holders of SQL.
void EntryInvoiceReport::setUpQueries() {
    Q_Tributacao.setSqlText(tributacaoSql().join(u'\n'));
    Q_Nota_Entrada_Custo.setSqlText(notaEntradaCustoSql().join(u'\n'));
    Q_Custo_Titulo_Pagar.setSqlText(custoTituloPagarSql().join(u'\n'));
    Q_Objeto_Custo_Empenho.setSqlText(objetoCustoEmpenhoSql().join(u'\n'));
}

void EntryInvoiceReport::bindHandlers() {
    connect(&ppRelatorio, &Report::beforePrint, this,
            [this] { ppRelatorioBeforePrint(&ppRelatorio); });
    connect(ppHeaderBand1, &Band::beforePrint, this,
            [this] { ppHeaderBand1BeforePrint(ppHeaderBand1); });
    connect(ppGroupHeaderBand1, &Band::beforePrint, this,
            [this] { ppGroupHeaderBand1BeforePrint(ppGroupHeaderBand1); });
    connect(ppDetailBand1, &Band::beforePrint, this,
            [this] { ppDetailBand1BeforePrint(ppDetailBand1); });
    connect(ppGroupHeaderBand2, &Band::beforePrint, this,
            [this] { ppGroupHeaderBand2BeforePrint(ppGroupHeaderBand2); });
    // This pairs with the connection above: header band 2 makes ppDBText33 visible and the end of
    // each band 3 hides it, so it stays hidden until band 2 prints again.
    connect(ppGroupHeaderBand3, &Band::afterPrint, this,
            [this] { ppGroupHeaderBand3AfterPrint(ppGroupHeaderBand3); });
}

void EntryInvoiceReport::setHeaderTexts(const HeaderTexts& texts) {
    ppLabel2->caption = texts.company;
    ppLabel3->caption = texts.supplier;
    ppLabel4->caption = texts.category;
    ppLabel5->caption = texts.invoice;
    ppLabel6->caption = texts.period;
}

#pragma once

#include <QObject>
#include <QString>

#include "db/Query.h"
#include "reporting/Pipeline.h"
#include "reporting/Report.h"

namespace reporting {
class Band;
class DBMemo;
class DBText;
class Group;
class Image;
class Label;
class Region;
class SubReport;
}  // namespace reporting

// The printed entry-invoice check: a landscape A4 report over the main data
// set, one group per invoice starting on a new page. The page header shows
// the logo, the title, the filters of the run and the report code; each
// invoice opens with its supplier, bank details, header values, category,
// tax summary, purchase orders and due dates and the item column headings;
// each item line has its cost objects underneath; the invoice closes with
// the item totals and its financial distribution; the page footer names
// the user, the time of printing and the page.
//
// The report owns the queries of its three sub-reports and reopens them from
// its band handlers for every invoice and item, on the main data set's
// current row. Element names are their component names: those not kept
// below are found with ppRelatorio.findElement().
class EntryInvoiceReport : public QObject {
    Q_OBJECT

public:
    // The filter texts the page header shows for a run.
    struct HeaderTexts {
        QString company;
        QString supplier;
        QString category;
        QString invoice;
        QString period;
    };

    // `Q_Relatorio` feeds the main pipeline; it belongs to the caller and
    // must outlive the report. The report lives as long as its window: the
    // logo is read once in that life.
    explicit EntryInvoiceReport(db::Query& Q_Relatorio);
    ~EntryInvoiceReport() override;
    EntryInvoiceReport(const EntryInvoiceReport&) = delete;
    EntryInvoiceReport& operator=(const EntryInvoiceReport&) = delete;

    // Writes the texts into ppLabel2 to ppLabel6, which size themselves to them.
    void setHeaderTexts(const HeaderTexts& texts);

    // Band handlers, bound to their events when the report is built.
    // The footer's user line.
    void ppRelatorioBeforePrint(QObject* sender);
    // The company logo, on the first page header in the life of the report.
    void ppHeaderBand1BeforePrint(QObject* sender);
    // Places the due dates, prepares the distribution and the tax summary of
    // the invoice and shows the bank separators its digits need.
    void ppGroupHeaderBand1BeforePrint(QObject* sender);
    // Prepares the item's cost objects and shows the asset column when the
    // category asks for assets.
    void ppDetailBand1BeforePrint(QObject* sender);
    // The operation code stands on the first tax line of each code only.
    void ppGroupHeaderBand2BeforePrint(QObject* sender);
    void ppGroupHeaderBand3AfterPrint(QObject* sender);

    // The sub-reports' data: the tax summary of the invoice, its financial
    // distribution (its text copied from one of the two holders, never
    // opened themselves) and the cost objects of the item.
    db::Query Q_Tributacao{QStringLiteral("Data_Base")};
    db::Query Q_Resumo_Distribuicao{QStringLiteral("Data_Base")};
    db::Query Q_Nota_Entrada_Custo{QStringLiteral("Data_Base")};
    db::Query Q_Custo_Titulo_Pagar{QStringLiteral("Data_Base")};
    db::Query Q_Objeto_Custo_Empenho{QStringLiteral("Data_Base")};

    reporting::Report ppRelatorio;
    reporting::Pipeline ppBDEPipeline1;
    reporting::Pipeline ppBDEPipeline2;
    reporting::Pipeline ppBDEPipeline3;
    reporting::Pipeline ppBDEPipeline4;

    // Page header.
    reporting::Band* ppHeaderBand1 = nullptr;
    reporting::Image* ppImage1 = nullptr;
    reporting::Label* ppLabel2 = nullptr;
    reporting::Label* ppLabel3 = nullptr;
    reporting::Label* ppLabel4 = nullptr;
    reporting::Label* ppLabel5 = nullptr;
    reporting::Label* ppLabel6 = nullptr;

    // One group per invoice and its header.
    reporting::Group* ppGroup1 = nullptr;
    reporting::Band* ppGroupHeaderBand1 = nullptr;
    reporting::Label* ppLabel30 = nullptr;         // " - " before the agency's digit
    reporting::Label* ppLabel31 = nullptr;         // " - " before the account's digit
    reporting::SubReport* ppSubReport2 = nullptr;  // tax summary
    reporting::Region* ppRegion1 = nullptr;        // purchase orders and due dates
    reporting::DBMemo* ppDBMemo1 = nullptr;
    reporting::DBMemo* ppDBMemo2 = nullptr;
    reporting::Region* ppRegion2 = nullptr;  // item column headings

    // Tax summary: a group per operation code, one per tax line.
    reporting::Group* ppGroup2 = nullptr;
    reporting::Group* ppGroup3 = nullptr;
    reporting::Band* ppGroupHeaderBand2 = nullptr;
    reporting::Band* ppGroupHeaderBand3 = nullptr;
    reporting::DBText* ppDBText33 = nullptr;  // "CFOP " and the operation code

    // Item line and its cost objects.
    reporting::Band* ppDetailBand1 = nullptr;
    reporting::SubReport* ppSubReport3 = nullptr;
    reporting::Label* ppLabel32 = nullptr;    // "Bem"
    reporting::DBText* ppDBText48 = nullptr;  // the asset

    // Item totals and financial distribution.
    reporting::Band* ppGroupFooterBand1 = nullptr;
    reporting::SubReport* ppSubReport1 = nullptr;

    reporting::Band* ppFooterBand1 = nullptr;
    reporting::Label* ppNomeUsuario = nullptr;
    reporting::Band* ppSummaryBand1 = nullptr;

private:
    void setUpPage();
    void buildPageHeader();
    void buildInvoiceGroupHeader();
    void buildTaxSummary();
    void buildItemDetail();
    void buildCostObjects();
    void buildInvoiceGroupFooter();
    void buildDistribution();
    void buildPageFooter();
    void setUpQueries();
    void bindHandlers();

    // Closes `query`, binds the invoice key and opens it on its first row.
    void reopenForInvoice(db::Query& query);

    db::Query& Q_Relatorio_;
};

#pragma once

#include <QString>

#include "reporting/Pipeline.h"
#include "reporting/Report.h"

namespace db {
class Query;
}

namespace reporting {
class Band;
class Image;
class Label;
class Line;
class Shape;
}  // namespace reporting

// The printed entry-invoice check: a landscape A4 report over the main data
// set, with its page header (logo, title, the filters of the run, the report
// code) on every page.
class EntryInvoiceReport {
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
    // must outlive the report.
    explicit EntryInvoiceReport(db::Query& Q_Relatorio);
    EntryInvoiceReport(const EntryInvoiceReport&) = delete;
    EntryInvoiceReport& operator=(const EntryInvoiceReport&) = delete;

    // Writes the texts into ppLabel2 to ppLabel6, which size themselves to them.
    void setHeaderTexts(const HeaderTexts& texts);

    reporting::Report ppRelatorio;
    reporting::Pipeline ppBDEPipeline1;

    reporting::Band* ppHeaderBand1;
    reporting::Image* ppImage1;
    reporting::Label* ppLabel10;
    reporting::Line* ppLine4;
    reporting::Label* ppLabel23;
    reporting::Label* ppLabel2;
    reporting::Label* ppLabel24;
    reporting::Label* ppLabel3;
    reporting::Label* ppLabel25;
    reporting::Label* ppLabel4;
    reporting::Label* ppLabel27;
    reporting::Label* ppLabel5;
    reporting::Label* ppLabel1;
    reporting::Label* ppLabel6;
    reporting::Shape* ppShape2;
    reporting::Label* ppLabel145;
    reporting::Line* ppLine2;

    reporting::Band* ppDetailBand1;

private:
    void setUpPage();
    void buildHeader();
};

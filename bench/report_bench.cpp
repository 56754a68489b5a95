// The layout engine on a report shaped like the entry-invoice check: a group
// per invoice starting a page (header with a growing purchase-order memo in
// a region, and a region shifted under it), 10 to 20 item lines of 25
// formatted columns, each with a cost-object sub-report of 1 to 3 rows whose
// query the item's band reopens, group totals, page header and footer.
//
//   report_bench [google-benchmark options]
//
// Measured at about 100, 1,000 and 10,000 pages:
// - FirstPage: printToDevices on the screen device, until the first page is
//   out (opening the main query included). Goal: under 300 ms at any size.
// - Layout: the whole run to the end (no device), as pages per second.
// - peak_rss_mb (Layout): the process's peak resident memory during the run,
//   with the run's pages held. Goal: under 200 MB at 10,000 pages.
//   pages_mb: what the pages themselves hold.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <cmath>
#include <map>
#include <memory>
#include <random>

#include "PeakMemory.h"
#include "ReportLabReplay.h"
#include "db/Database.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/sqlite/OracleDriver.h"
#include "reporting/Band.h"
#include "reporting/Document.h"
#include "reporting/GraphicElements.h"
#include "reporting/Group.h"
#include "reporting/PdfFileDevice.h"
#include "reporting/Pipeline.h"
#include "reporting/Region.h"
#include "reporting/Report.h"
#include "reporting/SubReport.h"
#include "reporting/TextElements.h"

namespace {

using namespace reporting;

// ---- data ---------------------------------------------------------------------

void exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    // sqlite3_exec runs the statements of the string in turn and stops at the first that fails.
    // The process then ends, so createData goes on only with its tables made and its transaction
    // open.
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", error);
        std::exit(1);
    }
}

// The seed is fixed and the draws follow one sequence, invoice by invoice, so the same count gives
// the same rows and a larger set begins with the rows of a smaller one. The tables must exist
// before the inserts are prepared, and one transaction spans the inserts, which spares a commit
// per row.
void createData(const QString& path, int invoices) {
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    // The index on CUSTO serves the cost query, which runs again for each item line. Without it
    // each run would scan the whole table, and the layout timings would mostly measure that.
    exec(db,
         "CREATE TABLE NOTA (NOTA NUMBER(10), FORNECEDOR VARCHAR2(80), EMISSAO DATE,"
         " TOTAL NUMBER(15,2), ORDEM_COMPRA VARCHAR2(250));"
         "CREATE TABLE ITEM (NOTA NUMBER(10), ITEM NUMBER(10), MATERIAL VARCHAR2(20),"
         " NOME VARCHAR2(100), QTDE NUMBER(15,4), VALOR NUMBER(15,2));"
         "CREATE TABLE CUSTO (NOTA NUMBER(10), ITEM NUMBER(10), OBJETO VARCHAR2(60),"
         " EMPENHO VARCHAR2(60), VALOR NUMBER(15,2));"
         "CREATE INDEX CUSTO_ITEM ON CUSTO (NOTA, ITEM); BEGIN;");
    sqlite3_stmt *nota = nullptr, *item = nullptr, *custo = nullptr;
    // The issue date is a literal, so placeholder 3 is TOTAL and placeholder 4 is ORDEM_COMPRA,
    // although they are the fourth and fifth columns.
    sqlite3_prepare_v2(db, "INSERT INTO NOTA VALUES (?,?,'2026-03-05 00:00:00',?,?)", -1, &nota,
                       nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO ITEM VALUES (?,?,?,?,?,?)", -1, &item, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO CUSTO VALUES (?,?,?,?,?)", -1, &custo, nullptr);
    std::mt19937 random(7);
    auto text = [](sqlite3_stmt* s, int column, const QByteArray& value) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once. The callers pass temporaries that
        // are gone before sqlite3_step reads the value.
        sqlite3_bind_text(s, column, value.constData(), int(value.size()), SQLITE_TRANSIENT);
    };
    for (int n = 1; n <= invoices; ++n) {
        QByteArray orders;
        // Gives 3 to 14 orders of 16 characters each, so the memo text runs from 48 to 224
        // characters and fits the 250 of the column. The varying length is what makes the group
        // header grow by different amounts.
        for (int o = 0, count = 3 + int(random() % 12); o < count; ++o)
            orders += "OC " + QByteArray::number(100000 + int(random() % 900000)) + "/2026; ";
        sqlite3_bind_int(nota, 1, n);
        text(nota, 2, "12.345.678/0001-" + QByteArray::number(n % 100) + " - FORNECEDOR DE TESTE");
        // Drawn apart from the items, from 0 to 99,999.99, so the invoice total in the group
        // header does not match the sum in the group footer.
        sqlite3_bind_double(nota, 3, double(random() % 10000000) / 100);
        text(nota, 4, orders);
        sqlite3_step(nota);
        // A statement must be reset before it can be stepped again. Reset keeps the old bindings,
        // so the loops bind every placeholder anew for each row.
        sqlite3_reset(nota);
        for (int i = 1, items = 10 + int(random() % 11); i <= items; ++i) {
            sqlite3_bind_int(item, 1, n);
            sqlite3_bind_int(item, 2, i);
            text(item, 3, QByteArray::number(1000 + int(random() % 9000)));
            text(item, 4, "MATERIAL DE CONSUMO NUMERO " + QByteArray::number(int(random() % 5000)));
            sqlite3_bind_double(item, 5, double(random() % 10000) / 4);
            // Ranges from -1,000.00 to 8,999.99. About one value in ten is negative, which brings
            // the parenthesised half of the money format into use.
            sqlite3_bind_double(item, 6, double(random() % 1000000) / 100 - 1000);
            sqlite3_step(item);
            sqlite3_reset(item);
            // At least one cost row per item, so with this data the sub-report has something to
            // print under each line.
            for (int c = 1, costs = 1 + int(random() % 3); c <= costs; ++c) {
                sqlite3_bind_int(custo, 1, n);
                sqlite3_bind_int(custo, 2, i);
                text(custo, 3,
                     QByteArray::number(c) + " - CENTRO DE CUSTO " + QByteArray::number(c));
                text(custo, 4, "2026/" + QByteArray::number(i) + " - EMPENHO");
                sqlite3_bind_double(custo, 5, double(random() % 100000) / 100);
                sqlite3_step(custo);
                sqlite3_reset(custo);
            }
        }
    }
    // The statements are finalized before the close, because sqlite3_close refuses a connection
    // that still has prepared statements.
    sqlite3_finalize(nota);
    sqlite3_finalize(item);
    sqlite3_finalize(custo);
    exec(db, "COMMIT;");
    sqlite3_close(db);
}

// ---- the report -----------------------------------------------------------------

const QString money = QStringLiteral("#,0.00;(#,0.00)");

// Works for a band or a region alike, as both can be passed as the list. List depends on the
// template argument, so the call needs the word template before add.
template <class T, class List>
T* add(List* into, const QString& name, double left, double top, double width, double height,
       double points) {
    T* e = into->template add<T>(name);
    e->setBounds(left, top, width, height);
    e->font.points = points;
    return e;
}

// The name serves as both element name and data field, so it must match a column of the pipeline's
// query, spaces included. A caller may rename the returned element afterwards without changing the
// column it reads.
DBText* field(ElementList* into, const QString& name, double left, double top, double width,
              double points, const QString& format = {}, Align align = Align::Left) {
    auto* t = add<DBText>(into, name, left, top, width, 3.7, points);
    t->dataField = name;
    t->displayFormat = format;
    t->alignment = align;
    return t;
}

Label* label(ElementList* into, const QString& caption, double left, double top, double width,
             double points, bool bold = true) {
    auto* l = add<Label>(into, caption, left, top, width, 3.7, points);
    l->caption = caption;
    l->font.bold = bold;
    return l;
}

// The members are declared in the order they depend on each other: queries, the pipelines pointing
// to them, then the report. Destruction runs backwards, so the report goes while its pipelines and
// queries still exist. The beforePrint handler captures this, so an instance must stay where it
// was built. Both queries name the alias Data_Base, which a living DataSet has to provide before
// they are opened.
struct CheckReport {
    db::Query main{QStringLiteral("Data_Base")};
    db::Query costs{QStringLiteral("Data_Base")};
    Pipeline mainPipeline{QStringLiteral("ppBDEPipeline1"), &main};
    Pipeline costPipeline{QStringLiteral("ppBDEPipeline4"), &costs};
    Report report;
    SubReport* costReport = nullptr;

    CheckReport() {
        // The main query is read forwards, which is why layOut and firstPage close and reopen it
        // to start again from the first invoice.
        main.setUniDirectional(true);
        // One row per item, with the invoice's columns repeated. The group breaks when NOTA
        // changes, so the rows must come sorted by it; otherwise one invoice would open several
        // groups and pages.
        main.setSqlText(QStringLiteral(
            "SELECT N.NOTA, N.FORNECEDOR, N.EMISSAO, N.TOTAL, N.ORDEM_COMPRA, I.ITEM, I.MATERIAL,"
            " I.NOME, I.QTDE, I.VALOR, I.QTDE * I.VALOR TOTAL_ITEM"
            " FROM NOTA N, ITEM I WHERE I.NOTA = N.NOTA ORDER BY N.NOTA, I.ITEM"));
        // The quoted aliases are the exact field names the sub-report's detail band asks for. The
        // two parameters are filled in the handler set by buildDetail.
        costs.setSqlText(QStringLiteral(
            "SELECT OBJETO \"Objeto de Custo\", EMPENHO \"Empenho\", VALOR \"Valor do Empenho\""
            " FROM CUSTO WHERE NOTA = :NOTA AND ITEM = :ITEM"));
        report.setA4(Orientation::Landscape);
        report.pipeline = &mainPipeline;
        buildPageFrame();
        buildGroup();
        buildDetail();
    }

    void buildPageFrame() {
        Band* header = report.addBand(BandKind::PageHeader, QStringLiteral("ppHeaderBand1"), 41.8);
        // The picture is made in memory, so no image file is needed. A new QImage has undefined
        // pixels until it is filled. At 480 by 160 it has nearly the proportions of its 47.9 by
        // 16.1 frame.
        QImage logo(480, 160, QImage::Format_RGB32);
        logo.fill(Qt::darkBlue);
        auto* image = add<Image>(header, QStringLiteral("ppImage1"), 1.1, 0.5, 47.9, 16.1, 10);
        image->picture = logo;
        label(header, QStringLiteral("Conferência Notas Entrada"), 207.2, 10.3, 69.8, 14)
            ->alignment = Align::Right;
        add<Line>(header, QStringLiteral("ppLine4"), 0, 16.9, 284.3, 0.8, 10);
        // Five filter rows 4.5 apart, with tops from 18 to 36; the last ends at 39.7, above the
        // line at 41.3 that closes the header.
        for (int i = 0; i < 5; ++i) {
            label(header, QStringLiteral("Filtro %1:").arg(i), 6.1, 18 + 4.5 * i, 20.3, 8)
                ->alignment = Align::Right;
            auto* value = label(header, QStringLiteral("< Todos > %1").arg(i), 29.4, 18 + 4.5 * i,
                                0.8, 8, false);
            // The frame is 0.8 wide, far too narrow for the caption, so the width has to come from
            // the text.
            value->autoSize = true;
        }
        auto* box = add<Shape>(header, QStringLiteral("ppShape2"), 270.8, 36, 13.8, 4.7, 10);
        box->fillColor = qRgb(215, 215, 215);
        label(header, QStringLiteral("SUP055"), 271.1, 36.5, 12.6, 9)->alignment = Align::Right;
        add<Line>(header, QStringLiteral("ppLine2"), 0, 41.3, 284.3, 0.8, 10);

        Band* footer = report.addBand(BandKind::PageFooter, QStringLiteral("ppFooterBand1"), 13);
        add<Line>(footer, QStringLiteral("ppLine21"), 0, 0.5, 284.3, 0.8, 10);
        label(footer, QStringLiteral("TAVORENE Software"), 0.8, 1.3, 32.3, 10, false);
        label(footer, QStringLiteral("Usuário: DEMO"), 68.5, 1.3, 11.6, 10, false)->autoSize = true;
        auto* printed = add<SystemVariable>(footer, QStringLiteral("ppSystemVariable1"), 177.3, 1.3,
                                            26.5, 4.2, 10);
        printed->displayFormat = QStringLiteral("dd/mm/yyyy hh:nn");
        auto* page = add<SystemVariable>(footer, QStringLiteral("ppSystemVariable2"), 278.4, 1.3,
                                         2.1, 4.2, 10);
        page->variable = SystemVariable::Variable::PageNumber;
    }

    // The header's growth passes along a chain: the memo stretches with its text, region1 grows
    // around it, region2 shifts down by that growth, and the band, being dynamic, takes the new
    // height. Breaking one link would let the column headings overlap the memo or run out of the
    // band. Tops inside a region count from the band: region2 is 14.3 high, yet its labels sit at
    // 40.3.
    void buildGroup() {
        Group* group = report.addGroup(QStringLiteral("ppGroup1"), QStringLiteral("NOTA"));
        group->newPage = true;
        Band* header = group->addHeader(QStringLiteral("ppGroupHeaderBand1"), 50);
        header->printHeight = PrintHeight::Dynamic;
        label(header, QStringLiteral("Fornecedor:"), 1.3, 0.3, 18.3, 8)->alignment = Align::Right;
        field(header, QStringLiteral("FORNECEDOR"), 20.9, 0.5, 101.3, 8);
        for (int i = 0; i < 8; ++i)
            label(header, QStringLiteral("Coluna %1").arg(i), 1.3 + 33 * i, 9.5, 30, 8);
        field(header, QStringLiteral("NOTA"), 1.3, 14, 30, 8, {}, Align::Right);
        field(header, QStringLiteral("EMISSAO"), 40, 14, 23.5, 8, QStringLiteral("dd/mm/yyyy"));
        field(header, QStringLiteral("TOTAL"), 70, 14, 23.5, 8, money, Align::Right);
        auto* region1 = add<Region>(header, QStringLiteral("ppRegion1"), 1.1, 20, 284.4, 10, 8);
        label(region1, QStringLiteral("Ordem Compra"), 2.4, 21, 23.8, 8);
        auto* memo = add<DBMemo>(region1, QStringLiteral("ppDBMemo1"), 2.3, 25.5, 105.6, 3.7, 8);
        memo->dataField = QStringLiteral("ORDEM_COMPRA");
        memo->wrap = WrapMode::Anywhere;
        memo->stretch = true;
        auto* region2 = add<Region>(header, QStringLiteral("ppRegion2"), 0, 31, 284.4, 14.3, 8);
        region2->shiftRelativeTo = region1;
        add<Line>(region2, QStringLiteral("ppLine6"), 0, 33.4, 284.4, 0.8, 8);
        // 24 headings, for the 2 text and 22 number columns of the detail band. The last starts at
        // 0.3 + 11.8 * 23 = 271.7 and ends at 282.7, inside the region's 284.4.
        for (int i = 0; i < 24; ++i)
            label(region2, QStringLiteral("Col%1").arg(i), 0.3 + 11.8 * i, 40.3, 11, 8)->alignment =
                Align::Right;
        add<Line>(region2, QStringLiteral("ppLine7"), 0, 44.2, 283.1, 0.8, 8);

        Band* footer = group->addFooter(QStringLiteral("ppGroupFooterBand1"), 5);
        add<Line>(footer, QStringLiteral("ppLine1"), 0.3, 0, 282.8, 0.3, 7);
        label(footer, QStringLiteral("Total"), 1.3, 0.5, 5.8, 7);
        // The first letter picks the position: QTDE goes to 42.7, TOTAL_ITEM to 157.8. Resetting
        // on the group makes each sum start again with the next invoice.
        for (const char* column : {"QTDE", "TOTAL_ITEM"}) {
            auto* sum = add<DBCalc>(footer, QLatin1String(column), column[0] == 'Q' ? 42.7 : 157.8,
                                    0.5, 18, 2.9, 7);
            sum->dataField = QLatin1String(column);
            sum->displayFormat = QStringLiteral("#,0.00;-#,0.00");
            sum->resetGroup = group;
            sum->alignment = Align::Right;
        }
    }

    void buildDetail() {
        Band* detail = report.addBand(BandKind::Detail, QStringLiteral("ppDetailBand1"), 10.3);
        detail->printHeight = PrintHeight::Dynamic;
        field(detail, QStringLiteral("MATERIAL"), 1.1, 0, 11.1, 7, {}, Align::Right);
        field(detail, QStringLiteral("NOME"), 12.7, 0, 25.9, 7);
        // The item's numbers, as many as the real line has.
        const QStringList numbers{QStringLiteral("QTDE"), QStringLiteral("VALOR"),
                                  QStringLiteral("TOTAL_ITEM")};
        // Cycles through the three columns: 0 is QTDE, 1 VALOR, 2 TOTAL_ITEM, 3 QTDE again, up to
        // 21. The rename gives the 22 elements distinct names, while dataField keeps the column.
        // The last ends at 49.9 + 10.4 * 21 + 10 = 278.3.
        for (int i = 0; i < 22; ++i)
            field(detail, numbers[i % 3], 49.9 + 10.4 * i, 0, 10, 7, money, Align::Right)->name =
                QStringLiteral("ppDBText%1").arg(i);
        costReport = add<SubReport>(detail, QStringLiteral("ppSubReport3"), 0, 4, 284.3, 5, 8);
        costReport->pipeline = &costPipeline;
        Band* title = costReport->addBand(BandKind::Title, QStringLiteral("ppTitleBand3"), 3.7);
        label(title, QStringLiteral("Objeto de Custo"), 12.4, 0, 24.3, 8);
        label(title, QStringLiteral("Conta Contábil"), 84.1, 0, 21.4, 8)->alignment = Align::Right;
        label(title, QStringLiteral("Valor da Conta Contábil"), 218.8, 0, 34.4, 8)->alignment =
            Align::Right;
        Band* rows = costReport->addBand(BandKind::Detail, QStringLiteral("ppDetailBand4"), 5.6);
        field(rows, QStringLiteral("Objeto de Custo"), 12.4, 0.3, 69.8, 8);
        field(rows, QStringLiteral("Empenho"), 84.1, 0.3, 69.8, 8);
        field(rows, QStringLiteral("Valor do Empenho"), 230.5, 0, 22.5, 8, money, Align::Right);
        // Runs before each item line is laid out, while main stands on that item's row. The order
        // matters: close the previous item's result, set both parameters from the current row,
        // then open. The sub-report reads through costPipeline and so gets the rows of this item.
        QObject::connect(detail, &Band::beforePrint, [this] {
            costs.close();
            costs.paramByName(QStringLiteral("NOTA"))
                .setFloat(main.fieldByName(QStringLiteral("NOTA")).asFloat());
            costs.paramByName(QStringLiteral("ITEM"))
                .setInteger(main.fieldByName(QStringLiteral("ITEM")).asInteger());
            costs.open();
            // Set both ways for each item, so a line without costs would not leave the sub-report
            // hidden for the lines after it.
            costReport->visible = !costs.isEmpty();
        });
    }

    // Lays the whole report out; returns its page count.
    int layOut() {
        main.close();
        main.open();
        report.setDeviceType(PdfDevice);
        report.printToDevices();
        // The pages stay in the report's document after the run. Layout and PdfOutput rely on this
        // when they measure or write them.
        return report.document()->pageCount();
    }

    // Until the first page is out on the screen.
    void firstPage() {
        main.close();
        main.open();
        report.setDeviceType(ScreenDevice);
        report.printToDevices();
        // Drops the rest of the run, so the next call can reopen main and start from the first
        // page.
        report.cancel();
    }
};

// ---- one database per size ------------------------------------------------------

struct DataSet {
    // Declared before the database, so it is destroyed after it: the database object is gone
    // before the folder and its file are deleted.
    QTemporaryDir dir;
    db::Database database;
    explicit DataSet(int invoices) {
        const QString path = dir.filePath(QStringLiteral("bench.db"));
        // The file is filled and closed before the alias points to it. The alias must have the
        // name the queries of CheckReport use.
        createData(path, invoices);
        database.setDatabaseName(QStringLiteral("Data_Base"));
        database.setDriverName(QStringLiteral("ORACLE"));
        database.setParamsText(QStringLiteral("SERVER NAME=") + path);
    }
};

double pagesPerInvoice() {
    // Measured once, by laying out 40 invoices, and kept for the process. The pilot data set is
    // destroyed when the lambda returns, which frees the alias before dataFor makes its own. If
    // the 40 invoices took 100 pages, the ratio would be 2.5.
    static const double ratio = [] {
        DataSet pilot(40);
        CheckReport report;
        return report.layOut() / 40.0;
    }();
    return ratio;
}

// The data set of about `pages` pages, one at a time (each owns the alias).
DataSet& dataFor(int pages) {
    static std::map<int, std::unique_ptr<DataSet>> sets;
    const double perInvoice = pagesPerInvoice();
    auto found = sets.find(pages);
    if (found != sets.end()) return *found->second;
    // The old set must go before the new one is built, as two would claim the same alias. The map
    // therefore holds at most one set, and a reference returned earlier is invalid once another
    // size is asked for.
    sets.clear();
    // With a ratio of 2.5, 1,000 pages would need 400 invoices. The real page count comes close to
    // the request but need not equal it, so the benchmarks report the count they got.
    const int invoices = std::max(1, int(std::lround(pages / perInvoice)));
    return *sets.emplace(pages, std::make_unique<DataSet>(invoices)).first->second;
}

void FirstPage(benchmark::State& state) {
    // Building the data stays outside the timed loop. The report is declared after this call and
    // destroyed on return, before another size can replace the data set under it.
    dataFor(int(state.range(0)));
    CheckReport report;
    for (auto _ : state)
        report.firstPage();
}

void Layout(benchmark::State& state) {
    dataFor(int(state.range(0)));
    int pages = 0;
    long peakKb = 0;
    std::size_t pageBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto report = std::make_unique<CheckReport>();
        // Reset after the report is built, so the peak covers the layout and not the making of the
        // data. The memory already in use still counts, as the figure is for the whole process.
        resetPeakRss();
        state.ResumeTiming();
        pages = report->layOut();
        state.PauseTiming();
        // VmHWM is the high-water mark of resident memory that Linux keeps, in kB. It is read
        // before the pages are walked and freed.
        peakKb = std::max(peakKb, statusKb("VmHWM:"));
        pageBytes = 0;
        const Document& document = *report->report.document();
        for (int i = 0; i < document.pageCount(); ++i)
            pageBytes += document.page(i)->memoryUsed();
        // Freed while the clock is paused, so releasing thousands of pages does not count as
        // layout time.
        report.reset();
        state.ResumeTiming();
    }
    state.counters["pages"] = pages;
    // kIsRate divides the value by the measured time, so it has to be the pages of all iterations
    // together: 1,000 pages in one iteration of 2 s give 500 a second.
    state.counters["pages_per_s"] =
        benchmark::Counter(double(pages) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["peak_rss_mb"] = double(peakKb) / 1024;
    state.counters["pages_mb"] = double(pageBytes) / (1024 * 1024);
}

// The laid-out report written as PDF by the PDF device, and the same pages
// drawn by ReportLab (from the engine's dump; only its drawing and saving
// are timed), one round each.
void PdfOutput(benchmark::State& state) {
    dataFor(int(state.range(0)));
    CheckReport report;
    // Laid out before the loop, so the timing covers the writing of finished pages and not their
    // layout.
    const int pages = report.layOut();
    Document& document = *report.report.document();
    QTemporaryDir folder;
    const QString ours = folder.filePath(QStringLiteral("device.pdf"));
    double device = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        PdfFileDevice pdf(ours);
        pdf.begin(document);
        for (int i = 0; i < pages; ++i)
            pdf.pageReady(document, i);
        pdf.end(document, true);
        // Read after end, so finishing the document is included. Each iteration overwrites the
        // value; with the single iteration registered below, it is the time of that one.
        device = timer.nsecsElapsed() / 1e9;
    }
    const QString dump = folder.filePath(QStringLiteral("pages.txt"));
    const QString theirs = folder.filePath(QStringLiteral("reportlab.pdf"));
    // A failed dump gives -1 and ReportLab is not run. The check for a positive time below then
    // leaves its counters out and also keeps the division valid.
    const double reportlab =
        writeDumpFile(document, dump) < 0 ? -1 : writeWithReportLab(dump, theirs);
    state.counters["pages"] = pages;
    state.counters["pdf_pages_per_s"] = pages / device;
    state.counters["pdf_kb_per_page"] = QFileInfo(ours).size() / 1024.0 / pages;
    if (reportlab > 0) {
        state.counters["reportlab_pages_per_s"] = pages / reportlab;
        state.counters["reportlab_kb_per_page"] = QFileInfo(theirs).size() / 1024.0 / pages;
        // Above 1 means the PDF device was faster: 6 s against 2 s gives 3.
        state.counters["reportlab_over_device"] = reportlab / device;
    }
}

// The iteration counts are fixed, so the library does not repeat the large sizes to reach its
// minimum time. In a full run each size differs from the one before, so dataFor builds a new set
// for each entry.
BENCHMARK(FirstPage)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Layout)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(PdfOutput)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    // Must be set before QApplication is constructed, which picks the platform then. A platform
    // already chosen in the environment is kept; otherwise no display is needed.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // Must come before the first DataSet, which asks for the driver by the name ORACLE while its
    // data lies in a SQLite file.
    db::sqlite::registerOracleDriver();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

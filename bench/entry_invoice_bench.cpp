// The entry-invoice check report end to end on a generated demo database,
// made once per run in a temporary folder (10,000 invoices by default).
//
//   entry_invoice_bench [--invoices N] [google-benchmark options]
//
// The size also comes from the environment variable
// ENTRY_INVOICE_BENCH_INVOICES; the option wins. Every run covers the
// demo's whole year with all other filters 0, as the window sends them.
//
// - FullReport: one round of the whole report laid out into a PDF file through
//   the report's PDF device, and in the same round its SQL workload alone:
//   the main query read to the end, the sub-report queries reopened by the
//   report's own band handlers for each invoice and item and read to the
//   end (after the report, on the connection's cache that it warmed).
//   report_over_sql: goal at most 2. peak_rss_mb: the process's peak
//   resident memory during the report; goal under 250 MB.
//   group_headers / items: how often the report fired its invoice and item
//   handlers, to set against invoices / rows of the SQL workload.
// - FirstPage: "Visualiza" as far as the first page on the screen: the main
//   query opened and page 1 laid out through a viewer's screen device.
//   Goal: under 300 ms. open_ms and page1_ms split it.
// - HandlerQueries/N: the SQL workload on the first N invoices only;
//   invoice_ms and item_ms: one invoice's and one item's handler queries.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <cstdio>

#include "EntryInvoiceReport.h"
#include "EntryInvoiceWorkload.h"
#include "PeakMemory.h"
#include "ReportQueries.h"
#include "db/Field.h"
#include "db/Query.h"
#include "reporting/Band.h"
#include "reporting/Document.h"
#include "reporting/Group.h"
#include "reporting/Page.h"
#include "reporting/PdfFileDevice.h"
#include "reporting/Viewer.h"

namespace {

using namespace reporting;
using entry_invoice_workload::Demo;
using entry_invoice_workload::ReportWindow;
using entry_invoice_workload::runSqlWorkload;
using entry_invoice_workload::SqlRun;
using entry_invoice_workload::wholePeriod;

constexpr int defaultInvoices = 10000;
const char* const sizeVariable = "ENTRY_INVOICE_BENCH_INVOICES";

int invoiceCount = defaultInvoices;
Demo* demo = nullptr;

// ---- measures -------------------------------------------------------------------

double seconds(const QElapsedTimer& clock) {
    return double(clock.nsecsElapsed()) / 1e9;
}

// ---- the whole report -----------------------------------------------------------

struct ReportRun {
    double seconds = 0;
    int pages = 0;
    int groupHeaders = 0;
    int items = 0;
    long peakKb = 0;
    double pagesMb = 0;
    double pdfMb = 0;
};

// The whole report into a PDF file, from opening the main query on.
ReportRun runReport(const QString& pdfFile) {
    ReportWindow window;
    Report& report = window.report.ppRelatorio;
    ReportRun run;
    QObject::connect(window.report.ppGroupHeaderBand1, &Band::beforePrint,
                     [&run] { ++run.groupHeaders; });
    QObject::connect(window.report.ppDetailBand1, &Band::beforePrint, [&run] { ++run.items; });
    PdfFileDevice pdf(pdfFile);
    report.attachDevice(&pdf);
    report.setDeviceType(PdfDevice);
    resetPeakRss();

    QElapsedTimer clock;
    clock.start();
    openReportQuery(window.Q_Relatorio, wholePeriod());
    report.printToDevices();
    window.Q_Relatorio.close();
    run.seconds = seconds(clock);

    run.peakKb = statusKb("VmHWM:");
    const Document& document = *report.document();
    run.pages = document.pageCount();
    std::size_t pageBytes = 0;
    for (int i = 0; i < document.pageCount(); ++i)
        pageBytes += document.page(i)->memoryUsed();
    run.pagesMb = double(pageBytes) / (1024 * 1024);
    run.pdfMb = double(QFileInfo(pdfFile).size()) / (1024 * 1024);
    report.detachDevice(&pdf);
    return run;
}

// ---- benchmarks -----------------------------------------------------------------

void FullReport(benchmark::State& state) {
    QTemporaryDir folder;
    const QString pdfFile = folder.filePath(QStringLiteral("report.pdf"));
    ReportRun report;
    SqlRun sql;
    for (auto _ : state) {
        report = runReport(pdfFile);
        sql = runSqlWorkload();
        state.SetIterationTime(report.seconds);
    }
    state.counters["invoices"] = sql.invoices;
    state.counters["rows"] = sql.rows;
    state.counters["group_headers"] = report.groupHeaders;
    state.counters["items"] = report.items;
    state.counters["pages"] = report.pages;
    state.counters["report_s"] = report.seconds;
    state.counters["sql_s"] = sql.seconds;
    state.counters["report_over_sql"] = report.seconds / sql.seconds;
    state.counters["peak_rss_mb"] = double(report.peakKb) / 1024;
    state.counters["pages_mb"] = report.pagesMb;
    state.counters["pdf_mb"] = report.pdfMb;
    state.counters["db_create_s"] = demo->createSeconds();
}

// "Visualiza" up to the first page: the main query opened, then the screen
// run the preview starts, which returns once page 1 is out.
void FirstPage(benchmark::State& state) {
    ReportWindow window;
    Report& report = window.report.ppRelatorio;
    Viewer viewer;
    viewer.setReport(&report);
    double openSeconds = 0;
    double pageSeconds = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        openReportQuery(window.Q_Relatorio, wholePeriod());
        const double opened = seconds(clock);
        report.setDeviceType(ScreenDevice);
        report.printToDevices();
        const double total = seconds(clock);
        state.SetIterationTime(total);
        openSeconds += opened;
        pageSeconds += total - opened;
        report.cancel();
        window.Q_Relatorio.close();
    }
    // Where the time goes: opening the main query, and page 1 (its
    // sub-report queries included).
    const double rounds = double(state.iterations());
    state.counters["open_ms"] = openSeconds * 1000 / rounds;
    state.counters["page1_ms"] = pageSeconds * 1000 / rounds;
    state.counters["pages_out"] = report.document()->pageCount();
}

// The band handlers' queries on the first invoices only: what one invoice
// and one item cost at this size, without the whole run.
void HandlerQueries(benchmark::State& state) {
    SqlRun sql;
    for (auto _ : state) {
        sql = runSqlWorkload(int(state.range(0)));
        state.SetIterationTime(sql.seconds);
    }
    state.counters["invoices"] = sql.invoices;
    state.counters["rows"] = sql.rows;
    state.counters["invoice_ms"] = sql.invoiceSeconds * 1000 / sql.invoices;
    state.counters["item_ms"] = sql.itemSeconds * 1000 / sql.rows;
}

BENCHMARK(FullReport)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
BENCHMARK(FirstPage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(HandlerQueries)->Arg(50)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// Takes "--invoices N" (or "--invoices=N") out of the arguments; false when
// its value is not a whole number from 1 on.
bool takeInvoices(int& argc, char** argv) {
    if (const QByteArray fromEnv = qgetenv(sizeVariable); !fromEnv.isEmpty()) {
        bool ok = false;
        invoiceCount = fromEnv.toInt(&ok);
        if (!ok || invoiceCount < 1) return false;
    }
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        QByteArray value;
        if (arg == "--invoices" && i + 1 < argc)
            value = argv[++i];
        else if (arg.startsWith("--invoices="))
            value = arg.mid(int(qstrlen("--invoices=")));
        else {
            argv[kept++] = argv[i];
            continue;
        }
        bool ok = false;
        invoiceCount = value.toInt(&ok);
        if (!ok || invoiceCount < 1) return false;
    }
    argc = kept;
    argv[argc] = nullptr;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    if (!takeInvoices(argc, argv)) {
        std::fputs(
            "entry_invoice_bench: --invoices (or ENTRY_INVOICE_BENCH_INVOICES) needs a "
            "whole number from 1 on\n",
            stderr);
        return 2;
    }
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    benchmark::Initialize(&argc, argv);
    const std::unique_ptr<Demo> database = Demo::embedded(invoiceCount);
    demo = database.get();
    std::fputs(qPrintable(QStringLiteral("demo database: %1 invoices made in %2 s\n")
                              .arg(invoiceCount)
                              .arg(database->createSeconds(), 0, 'f', 1)),
               stderr);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

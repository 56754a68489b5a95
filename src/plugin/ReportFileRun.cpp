/*
 * Writes one report to a file for a host by working a report window as a user would, without
 * putting it on the screen. checkRequest() has to accept the request first, because the run reads
 * its file name and kind without testing them again. runReportFile() then shows the window, fills
 * its fields, presets the print options and clicks the print button. The outcome comes back
 * through the report's signals, which set local variables that decide the result.
 */
#include "ReportFileRun.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QToolButton>
#include <cmath>
#include <stdexcept>

#include "EntryInvoiceReport.h"
#include "ReportFilters.h"
#include "TF_Relatorio_Conferencia_Nota_Entrada.h"
#include "db/DayNumber.h"
#include "reporting/Band.h"
#include "reporting/PrintOptions.h"
#include "ui/Application.h"

namespace library {
namespace {

// An infinite day gives a null date just as NaN does; the time of day is dropped, so 2.75 becomes
// 1 January 1900.
QDate dateOf(double day) {
    return std::isfinite(day) ? db::fromDayNumber(day).date() : QDate();
}

ReportFilters filtersOf(const ReportFileRequest& request) {
    ReportFilters f;
    f.start = dateOf(request.fromDay);
    f.end = dateOf(request.toDay);
    f.supplier = request.supplier;
    f.category = request.category;
    f.invoice = request.invoice;
    f.company = request.company;
    f.withoutItems = (request.flags & ReportFileWithoutItems) != 0;
    return f;
}

reporting::PrintOptions printOptionsOf(const ReportFileRequest& request) {
    reporting::PrintOptions options;
    // checkRequest() lets two kinds through, so whatever is not an archive here is a PDF.
    options.target = request.fileKind == ReportFileArchive
                         ? reporting::PrintOptions::Target::Archive
                         : reporting::PrintOptions::Target::Pdf;
    options.fileName = QString::fromUtf8(request.fileName);
    options.replaceExisting = (request.flags & ReportFileReplace) != 0;
    return options;
}

void tell(const QString& text) {
    if (ui::Application* app = ui::Application::instance()) app->showError(text);
}

// The fields take the filters; what their exit handlers raise is reported.
// The window's own checks (a company its list does not offer among them)
// run when its button is pressed.
bool fillFields(TF_Relatorio_Conferencia_Nota_Entrada& window, const ReportFileRequest& request) {
    try {
        window.setFilters(filtersOf(request));
    } catch (...) {
        if (ui::Application* app = ui::Application::instance())
            app->handleException(&window, std::current_exception());
        return false;
    }
    return true;
}

}  // namespace

void checkRequest(const ReportFileRequest& request) {
    // Tested before any other field is read: with a shorter struct from the host, the later fields
    // would lie past its end. A larger size is accepted.
    if (request.size < sizeof(ReportFileRequest))
        throw std::invalid_argument("pedido de gravação do relatório incompleto");
    if (!request.fileName || !*request.fileName)
        throw std::invalid_argument("pedido de gravação do relatório sem nome de arquivo");
    if (request.fileKind != ReportFilePdf && request.fileKind != ReportFileArchive)
        throw std::invalid_argument("pedido de gravação do relatório com tipo de arquivo inválido");
}

std::int32_t runReportFile(TF_Relatorio_Conferencia_Nota_Entrada& window,
                           const ReportFileRequest& request) {
    // Shown so that it opens as for a person (its company list, the print
    // right), but never put on the screen.
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    const auto hide = qScopeGuard([&window] { window.hide(); });
    if (!window.B_Imprime->isEnabled()) {
        tell(QCoreApplication::translate(
            "library", "O usuário não tem permissão para imprimir este relatório."));
        return ReportFileNotWritten;
    }
    if (!fillFields(window, request)) return ReportFileNotWritten;

    reporting::Report& report = window.Relatorio->ppRelatorio;
    report.presetPrintOptions = printOptionsOf(request);
    bool written = false;
    bool stopped = false;
    std::int32_t invoices = 0;
    // Context object of the three connections. It is declared after the variables their lambdas
    // write to, so it is destroyed first and disconnects them; the report outlives this call and
    // could otherwise signal into dead locals.
    QObject watch;
    QObject::connect(&report, &reporting::Report::afterPrint, &watch,
                     [&written] { written = true; });
    // Each invoice opens its group once; a header repeated on the next page
    // is a copy that fires nothing.
    QObject::connect(window.Relatorio->ppGroupHeaderBand1, &reporting::Band::beforePrint, &watch,
                     [&invoices] { ++invoices; });
    QObject::connect(&report, &reporting::Report::pagesLaidOut, &watch, [&](int pages) {
        // Without a callback, or on an answer of 0, the layout goes on.
        if (!request.progress || request.progress(request.context, pages) == 0) return;
        stopped = true;
        report.cancel();
    });
    // Keeps a later print through the same window from reusing this request's file.
    const auto forget = qScopeGuard([&report] { report.presetPrintOptions.reset(); });
    // The flags are read right after this, so the click must not return before the print is over.
    window.B_Imprime->click();
    // Tested before `stopped`: a file that was written counts as written even if a stop was asked
    // for too late.
    if (written) {
        if (request.invoices) request.invoices(request.context, invoices);
        return ReportFileWritten;
    }
    return stopped ? ReportFileStopped : ReportFileNotWritten;
}

}  // namespace library

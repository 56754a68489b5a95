/*
 * Runs one report export unattended and tells the outcome through stdout, stderr and the returned
 * status. exportReport packs the options into a request whose callbacks lead back here: onPage
 * feeds the page count to Progress and carries a stop wish to the plug-in, while onInvoices stores
 * the count that chooses the closing message. The signal handler and onPage share stopRequested.
 * Progress and the message sink share progressLineOpen, so that other text does not land on a
 * half-written progress line.
 */
#include "ExportRun.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <csignal>
#include <limits>

#include "PluginLoader.h"
#include "db/DayNumber.h"
#include "db/ShownPath.h"

namespace host {
namespace {

// A run shorter than this shows no progress at all.
constexpr qint64 quietMs = 1000;
// How often the progress line changes: on a terminal it is rewritten in place.
constexpr qint64 terminalIntervalMs = 200;
// Used when stderr is not a terminal: there each update adds a line, so updates come less often to
// keep a log short.
constexpr qint64 lineIntervalMs = 1000;

// Of this type because the signal handler writes it while ordinary code may be reading it.
volatile std::sig_atomic_t stopRequested = 0;
// A progress line on a terminal waits for its line end.
bool progressLineOpen = false;

// Sets a flag and does nothing else, since little more is allowed inside a signal handler. The run
// notices it at the next onPage call.
void requestStop(int) {
    stopRequested = 1;
}

// While a run lasts, an interrupt or a termination request stops it (the
// plug-in then writes nothing); a second one ends the process as usual.
class StopSignals {
public:
    StopSignals() {
        // Cleared before the handlers go in, so a stop left from an earlier run does not end this
        // one and a signal arriving right after is kept.
        stopRequested = 0;
        struct sigaction action {};
        action.sa_handler = requestStop;
        sigemptyset(&action.sa_mask);
        // SA_RESETHAND puts the default action back once the handler has been entered, separately
        // for SIGINT and SIGTERM. SA_RESTART lets many interrupted system calls resume instead of
        // failing with EINTR in the middle of the report.
        action.sa_flags = SA_RESETHAND | SA_RESTART;
        sigaction(SIGINT, &action, &interrupt_);
        sigaction(SIGTERM, &action, &terminate_);
    }
    // Puts back the actions saved by the constructor, whatever they were, even if the run leaves
    // by an exception.
    ~StopSignals() {
        sigaction(SIGINT, &interrupt_, nullptr);
        sigaction(SIGTERM, &terminate_, nullptr);
    }
    // A copy would restore the saved signal actions a second time.
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    struct sigaction interrupt_ {};
    struct sigaction terminate_ {};
};

// Does nothing when no line is open, so it may be called before any output to stderr.
void endProgressLine() {
    if (!progressLineOpen) return;
    progressLineOpen = false;
    QTextStream(stderr) << '\n';
}

// The pages laid out so far, on stderr once a run takes long.
class Progress {
public:
    Progress() { clock_.start(); }

    int pages() const { return pages_; }
    // The invoices the written report lists; -1 until the plug-in tells.
    int invoices() const { return invoices_; }
    void setInvoices(int invoices) { invoices_ = invoices; }

    // The count is stored before the time checks, because the closing message needs the last value
    // even when nothing was shown. On a terminal, calls at 900, 1000, 1100 and 1200 ms print at
    // 1000 and 1200.
    void pageLaidOut(int pages) {
        pages_ = pages;
        const qint64 now = clock_.elapsed();
        if (now < quietMs) return;
        const qint64 interval = terminal_ ? terminalIntervalMs : lineIntervalMs;
        // A negative shownAt_ means nothing was shown yet, so the first line waits for quietMs
        // alone.
        if (shownAt_ >= 0 && now - shownAt_ < interval) return;
        shownAt_ = now;
        QTextStream err(stderr);
        const QString text = QStringLiteral("erp-host: ") +
                             QCoreApplication::translate("host", "%1 páginas montadas").arg(pages);
        if (!terminal_) {
            err << text << '\n';
            return;
        }
        // The carriage return goes back to the line's start and no line end follows, which is why
        // the line is marked open.
        err << '\r' << text;
        progressLineOpen = true;
    }

private:
    QElapsedTimer clock_;
    qint64 shownAt_ = -1;
    int pages_ = 0;
    int invoices_ = -1;
    const bool terminal_ = isatty(STDERR_FILENO) == 1;
};

// The context is the Progress that exportReport put in the request. A return of 1 asks the plug-in
// to stop, so a stop takes effect between pages.
std::int32_t onPage(void* context, std::int32_t pages) {
    static_cast<Progress*>(context)->pageLaidOut(pages);
    return stopRequested ? 1 : 0;
}

void onInvoices(void* context, std::int32_t invoices) {
    static_cast<Progress*>(context)->setInvoices(invoices);
}

void toStderr(void*, std::int32_t, const char*, const char* text) {
    endProgressLine();
    QTextStream(stderr) << "erp-host: " << QString::fromUtf8(text) << '\n';
}

// NaN stands for a date that was not given, since any ordinary number could be read as a day.
double dayNumber(const QDate& date) {
    if (!date.isValid()) return std::numeric_limits<double>::quiet_NaN();
    return db::toDayNumber(db::naiveDateTime(date));
}

// What the host tells on stdout of a written file.
QString writtenText(const QString& shown, const Progress& progress) {
    // Compares with 0 exactly: the initial -1 means the count was not told and must fall through
    // to the page texts.
    if (progress.invoices() == 0)
        return QCoreApplication::translate(
                   "host", "Nenhuma nota de entrada atende aos filtros; %1 foi gravado sem notas.")
            .arg(shown);
    if (progress.pages() == 1)
        return QCoreApplication::translate("host", "Gravado %1 (1 página).").arg(shown);
    return QCoreApplication::translate("host", "Gravado %1 (%2 páginas).")
        .arg(shown)
        .arg(progress.pages());
}

}  // namespace

bool routeMessagesToStderr(PluginLoader& plugin) {
    if (!plugin.canRunUnattended()) {
        QTextStream(stderr) << "erp-host: "
                            << QCoreApplication::translate(
                                   "host",
                                   "O módulo de relatórios %1 não pode rodar sem uma pessoa: ele "
                                   "não exporta %2 e %3.")
                                   .arg(db::shownPath(plugin.path()), QLatin1String(messagesSymbol),
                                        QLatin1String(writeReportSymbol))
                            << '\n';
        return false;
    }
    return plugin.setMessageSink(nullptr, toStderr);
}

int exportReport(PluginLoader& plugin, const ExportOptions& options, int company) {
    // Kept in a named variable because the request holds a bare pointer into its bytes, which must
    // last until writeReport returns.
    const QByteArray file = options.file.toUtf8();
    Progress progress;
    ReportFileRequest request{};
    request.size = sizeof request;
    request.fileName = file.constData();
    request.fileKind = options.archive ? ReportFileArchive : ReportFilePdf;
    request.flags = (options.replace ? ReportFileReplace : 0u) |
                    (options.withoutItems ? ReportFileWithoutItems : 0u);
    request.fromDay = dayNumber(options.from);
    request.toDay = dayNumber(options.to);
    request.supplier = options.supplier;
    request.category = options.category;
    request.invoice = options.invoice;
    request.company = options.allCompanies ? 0 : company;
    request.context = &progress;
    request.progress = onPage;
    request.invoices = onInvoices;

    // Stays empty when the call gives no result. An empty optional equals neither status below, so
    // that case ends as not written.
    std::optional<std::int32_t> result;
    {
        // The inner block ends the signal handling with the run, so an interrupt during the
        // closing messages acts as it did before.
        const StopSignals stopSignals;
        result = plugin.writeReport(request);
    }
    endProgressLine();
    const QString shown = db::shownPath(options.file);
    if (result == ReportFileWritten) {
        QTextStream(stdout) << writtenText(shown, progress) << '\n';
        return exportWritten;
    }
    const QString notWritten =
        result == ReportFileStopped
            ? QCoreApplication::translate("host", "Interrompido: %1 não foi gravado.")
            : QCoreApplication::translate("host", "%1 não foi gravado.");
    QTextStream(stderr) << "erp-host: " << notWritten.arg(shown) << '\n';
    return exportNotWritten;
}

}  // namespace host

// The PDF device against ReportLab writing the same pages, measured side by
// side in one run (machines here are noisy: the two sides take turns, round
// after round, and each side's best round counts).
//
//   pdf_bench [pages] [--keep FOLDER]
//
// The pages are dense report pages: a title, a shaded heading, 45 rows of
// six columns in Arial 8 with a rule under every fifth row, and a footer.
// ReportLab draws them from the engine's own dump of the pages
// (reportlab_replay.py: only its drawing and saving are timed), cutting
// texts at their boxes and embedding Liberation Sans as subsets as the
// device does.
// Goals: the device at least 1.5 times as fast as ReportLab, and under
// 30 KB a page. --keep leaves both PDF files in FOLDER.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "ReportLabReplay.h"
#include "reporting/Document.h"
#include "reporting/PdfFileDevice.h"

namespace {

using namespace reporting;

constexpr int Rounds = 5;
constexpr int Rows = 45;

void addDensePage(Document& document, int number, int pageCount) {
    const auto title = document.styleIndex({QStringLiteral("Arial"), 14, true});
    const auto heading = document.styleIndex({QStringLiteral("Arial"), 8, true});
    const auto body = document.styleIndex({QStringLiteral("Arial"), 8});
    auto page = std::make_shared<Page>(number, fromMm(297), fromMm(210));
    page->addText(fromMm(213.5), fromMm(10), fromMm(77), fromMm(5.8),
                  QStringLiteral("Conferência Notas Entrada"), title, Align::Right);
    page->addLine(fromMm(6.35), fromMm(17), fromMm(290.65), fromMm(17), fromPoints(0.75),
                  0xff000000);
    page->addRect(fromMm(6.35), fromMm(19), fromMm(284.3), fromMm(4.5), qRgb(215, 215, 215), 0,
                  0xff000000);
    const double columns[] = {8, 30, 110, 160, 200, 245};
    const char* headings[] = {"Material",   "Descrição", "Almoxarifado",
                              "Quantidade", "Unitário",  "Valor Total"};
    for (int c = 0; c < 6; ++c)
        page->addText(fromMm(columns[c]), fromMm(19.3), fromMm(40), fromMm(3.7),
                      QString::fromUtf8(headings[c]), heading, c >= 3 ? Align::Right : Align::Left);
    for (int row = 0; row < Rows; ++row) {
        const double y = 25 + row * 3.7;
        const int item = (number - 1) * Rows + row + 1;
        const QString texts[] = {
            QString::number(100000 + item * 7),
            QStringLiteral("Parafuso sextavado M%1 aço inox c/ porca").arg(item % 20 + 4),
            QStringLiteral("Almoxarifado Central %1").arg(item % 9),
            QStringLiteral("%L1").arg(item * 1.5, 0, 'f', 4),
            QStringLiteral("%L1").arg(item * 0.37, 0, 'f', 2),
            QStringLiteral("%L1").arg(item * 0.555, 0, 'f', 2),
        };
        for (int c = 0; c < 6; ++c)
            page->addText(fromMm(columns[c]), fromMm(y), fromMm(c == 1 ? 78 : 40), fromMm(3.5),
                          texts[c], body, c >= 3 ? Align::Right : Align::Left);
        if (row % 5 == 4)
            page->addLine(fromMm(6.35), fromMm(y + 3.6), fromMm(290.65), fromMm(y + 3.6),
                          fromPoints(0.25), 0xff808080);
    }
    page->addText(fromMm(250), fromMm(200), fromMm(40), fromMm(3.5),
                  QStringLiteral("Página %1 de %2").arg(number).arg(pageCount), body, Align::Right);
    page->squeeze();
    document.addPage(page);
}

double writeWithDevice(Document& document, const QString& fileName) {
    QElapsedTimer timer;
    timer.start();
    PdfFileDevice device(fileName);
    device.begin(document);
    for (int i = 0; i < document.pageCount(); ++i)
        device.pageReady(document, i);
    device.end(document, true);
    return timer.nsecsElapsed() / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString folder;
    if (const auto keep = args.indexOf(QStringLiteral("--keep"));
        keep >= 0 && keep + 1 < args.size()) {
        folder = args[keep + 1];
        args.remove(keep, 2);
    }
    const int pages = args.isEmpty() ? 100 : args.first().toInt();
    QTemporaryDir temporary;
    if (folder.isEmpty()) folder = temporary.path();

    Document document;
    for (int number = 1; number <= pages; ++number)
        addDensePage(document, number, pages);
    document.finish();
    const QString dump = folder + QStringLiteral("/pages.txt");
    if (writeDumpFile(document, dump) < 0) return 1;

    const QString ours = folder + QStringLiteral("/device.pdf");
    const QString theirs = folder + QStringLiteral("/reportlab.pdf");
    double device = 1e9, reportlab = 1e9;
    for (int round = 0; round < Rounds && reportlab > 0; ++round) {
        device = std::min(device, writeWithDevice(document, ours));
        reportlab = std::min(reportlab, writeWithReportLab(dump, theirs));
    }
    const double kbPerPage = QFileInfo(ours).size() / 1024.0 / pages;
    std::printf("%d dense pages, best of %d rounds\n", pages, Rounds);
    std::printf("  PDF device  %8.3f s  %6.1f KB/page\n", device, kbPerPage);
    if (reportlab > 0) {
        std::printf("  ReportLab   %8.3f s  %6.1f KB/page\n", reportlab,
                    QFileInfo(theirs).size() / 1024.0 / pages);
        std::printf("  ReportLab / device: %.2f (goal >= 1.5)\n", reportlab / device);
    }
    std::printf("  size goal: under 30 KB/page: %s\n", kbPerPage < 30 ? "met" : "MISSED");
    return 0;
}

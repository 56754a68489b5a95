// A print job from the dialog to the file, and the report left as it was.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <memory>

#include "FakeReport.h"
#include "QtPrinters.h"
#include "reporting/ArchiveReader.h"
#include "reporting/FileError.h"
#include "reporting/PrintDialog.h"
#include "reporting/PrintJob.h"
#include "reporting/PrintOptions.h"
#include "reporting/Viewer.h"

namespace {

using namespace reporting;

// Each test gets its own folder, report and screen. Members are destroyed in reverse order, so
// `dir`, declared first, removes its files last.
class PrintJobTest : public ::testing::Test {
protected:
    PrintJobTest() {
        report.attachDevice(&screen);
        report.setDeviceType(ScreenDevice);
    }

    // The report is back on its screen, which saw nothing of the print run.
    void expectReportAsBefore() {
        EXPECT_EQ(report.deviceType(), ScreenDevice);
        // Comparing the whole list also catches an output device that the run attached and left
        // behind.
        EXPECT_EQ(report.devices(), std::vector<Device*>{&screen});
        EXPECT_EQ(screen.begun, 0);
    }

    // Fills the dialog in as a user: a file of the given kind (0 PDF,
    // 1 archive) named `fileName`, the given range, then OK.
    static void fillIn(PrintDialog& dialog, int kind, const QString& fileName, int from, int to) {
        dialog.findChild<QCheckBox*>(QStringLiteral("printToFile"))->setChecked(true);
        // The kind goes before the name, because changing the kind puts that kind's default name
        // in the box and would overwrite `fileName`.
        dialog.findChild<QComboBox*>(QStringLiteral("fileKind"))->setCurrentIndex(kind);
        dialog.findChild<QLineEdit*>(QStringLiteral("fileName"))->setText(fileName);
        // With `from` 0 the page choice stays as it is, either the dialog's default or one the
        // caller made before.
        if (from > 0) {
            dialog.findChild<QRadioButton*>(QStringLiteral("pageRange"))->setChecked(true);
            // `fromPage` goes first since it can push `toPage` up; the other way round, the end of
            // the range might not be the one asked for.
            dialog.findChild<QSpinBox*>(QStringLiteral("fromPage"))->setValue(from);
            dialog.findChild<QSpinBox*>(QStringLiteral("toPage"))->setValue(to);
        }
        dialog.findChild<QPushButton*>(QStringLiteral("ok"))->click();
    }

    // Only builds the path; nothing is created on disk.
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    FakeReport report;
    CountingDevice screen;
};

TEST_F(PrintJobTest, PrintsTheChosenPagesToAPdfFile) {
    const QString fileName = path(QStringLiteral("notas.pdf"));
    // Prepared before runPrintJob(), which returns only after the dialog has been answered. The
    // lambda can therefore hold locals by reference.
    whenShown<PrintDialog>([&](PrintDialog& dialog) { fillIn(dialog, 0, fileName, 2, 3); });

    EXPECT_TRUE(runPrintJob(report, nullptr));
    // The device type is back to the screen by now, so the fake's note from inside the run is what
    // shows that a PDF was made.
    EXPECT_EQ(report.typeDuringRun, PdfDevice);
    const QStringList pages = sample::pdfPages(fileName);
    // Both ends count: 2 to 3 is two pages. ASSERT keeps the indexing below within the list, and
    // the footers still give the full total of 3.
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Página 2 de 3")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Página 3 de 3")));
    expectReportAsBefore();
}

TEST_F(PrintJobTest, KeepsEveryPageInAnArchive) {
    const QString fileName = path(QStringLiteral("notas.raf"));
    whenShown<PrintDialog>([&](PrintDialog& dialog) { fillIn(dialog, 1, fileName, 0, 0); });

    // Passing 2 does not narrow the archive: all three pages are expected in the file.
    EXPECT_TRUE(runPrintJob(report, nullptr, 2));
    EXPECT_EQ(report.typeDuringRun, ArchiveDevice);
    EXPECT_EQ(readArchive(fileName)->pageCount(), 3);
    expectReportAsBefore();
}

TEST_F(PrintJobTest, PrintingFromTheViewerOffersAndPrintsThePageOnShow) {
    const std::unique_ptr<Document> shown = sample::document(3);
    Viewer viewer;
    viewer.setReport(&report);
    viewer.setDocument(shown.get());
    viewer.gotoPage(2);
    const QString fileName = path(QStringLiteral("pagina.pdf"));
    bool offered = false;
    whenShown<PrintDialog>([&](PrintDialog& dialog) {
        auto* current = dialog.findChild<QRadioButton*>(QStringLiteral("currentPage"));
        // Noted while the dialog is open, as its controls cannot be relied on after print()
        // returns.
        offered = current->isEnabled();
        // Chosen before fillIn(), whose range of 0 leaves this choice alone.
        current->setChecked(true);
        fillIn(dialog, 0, fileName, 0, 0);
    });

    viewer.print();
    EXPECT_TRUE(offered);
    const QStringList pages = sample::pdfPages(fileName);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Página 2 de 3")));
    EXPECT_EQ(viewer.absolutePageNo(), 2);
}

TEST_F(PrintJobTest, CancellingTheDialogPrintsNothing) {
    whenShown<PrintDialog>([](PrintDialog& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("cancel"))->click();
    });
    EXPECT_FALSE(runPrintJob(report, nullptr));
    // Cancelling stops the job before the report is generated at all, not just before the file is
    // written.
    EXPECT_EQ(report.runs, 0);
    expectReportAsBefore();
}

// However the run ends, the report goes back to its screen and device type.
TEST_F(PrintJobTest, RestoresTheReportWhateverTheRunDid) {
    // The options are filled in directly, so printReport() runs here without a dialog. The same
    // report goes through three endings, each starting from the state the last one restored.
    PrintOptions options;
    options.target = PrintOptions::Target::Pdf;
    options.fileName = path(QStringLiteral("broken.pdf"));

    report.ending = FakeReport::Ending::Cancelled;
    EXPECT_FALSE(printReport(report, options));
    expectReportAsBefore();

    report.ending = FakeReport::Ending::Throws;
    EXPECT_THROW(printReport(report, options), std::runtime_error);
    expectReportAsBefore();
    // The cancelled run and the throwing run shared this name, so neither may leave a partial
    // file.
    EXPECT_FALSE(QFile::exists(options.fileName));

    report.ending = FakeReport::Ending::Complete;
    // The folder "missing" is never created, so the file cannot be opened although the report
    // itself would run to its end.
    options.fileName = path(QStringLiteral("missing/broken.pdf"));
    try {
        printReport(report, options);
        // ADD_FAILURE lets the checks after the catch still run, where FAIL would return from the
        // test.
        ADD_FAILURE() << "no error for an unwritable file";
    } catch (const FileError& e) {
        EXPECT_EQ(e.fileName(), options.fileName);
    }
    expectReportAsBefore();
    EXPECT_EQ(report.typeDuringRun, PdfDevice);
}

}  // namespace

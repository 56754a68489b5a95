// Printing through QPrinter, pointed at a PDF file so the sheets can be read.
#include <gtest/gtest.h>

#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "QtPrinters.h"
#include "SampleDocument.h"
#include "reporting/Document.h"
#include "reporting/PrinterJobDevice.h"

namespace {

using namespace reporting;

// Gives one entry per page. A page without a footer yields an empty string, so the length still
// equals the page count. Each `\d` takes one digit, which suits documents of up to nine pages.
QStringList footersOf(const QString& fileName) {
    QStringList footers;
    for (const QString& page : sample::pdfPages(fileName))
        footers << QRegularExpression(QStringLiteral("Página \\d de \\d")).match(page).captured();
    return footers;
}

TEST(PrinterJobDeviceTest, PrintsTheRangeAsManyTimesAsCopiesAsk) {
    QTemporaryDir dir;
    auto document = sample::document(3);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
    PrinterJobDevice device(printer);
    device.setCopies(2);
    device.setPageRange({2, 3});
    sample::print(*document, device);

    // Two pages in two copies make 4. The footers below also fix the order: whole sets, 2 3 2 3,
    // and not 2 2 3 3.
    EXPECT_EQ(device.pagesPrinted(), 4);
    EXPECT_EQ(footersOf(printer.outputFileName()),
              QStringList({"Página 2 de 3", "Página 3 de 3", "Página 2 de 3", "Página 3 de 3"}));
    // The sheet must follow the landscape page: 297 mm / 25.4 * 72 is 841.9 points and 210 mm is
    // 595.3, which pdfinfo rounds.
    const QString info = sample::run(QStringLiteral("pdfinfo"), {printer.outputFileName()});
    EXPECT_TRUE(
        info.contains(QRegularExpression(QStringLiteral("Page size: +842 x 595 pts \\(A4\\)"))))
        << info.toStdString();
}

TEST(PrinterJobDeviceTest, SaysWhichPrinterCouldNotStart) {
    auto document = sample::document(1);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The folder does not exist, so printing cannot start. With PDF output the message names the
    // file where a printer's name would stand.
    printer.setOutputFileName(QStringLiteral("/no/such/folder/printed.pdf"));
    PrinterJobDevice device(printer);
    try {
        sample::print(*document, device);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "A impressora \"/no/such/folder/printed.pdf\" não pôde imprimir o relatório.");
    }
}

}  // namespace

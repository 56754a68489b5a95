// The report's page and its page header as laid out: the dump of the pages
// and a picture of the first one.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include "EntryInvoiceReport.h"
#include "PlannedDemo.h"
#include "QtPrinters.h"
#include "ReportFilters.h"
#include "ReportQueries.h"
#include "db/Query.h"
#include "reporting/Document.h"
#include "reporting/PageDump.h"
#include "reporting/PageRenderer.h"

namespace {

using namespace reporting;

// The values fill the struct by position, in the order the header prints its rows: company,
// supplier, category, invoice, period. Supplier, category and invoice hold the wording for no
// restriction.
const EntryInvoiceReport::HeaderTexts texts{
    QStringLiteral("( 01) KORVA DEMONSTRAÇÃO INDÚSTRIA E COMÉRCIO LTDA"),
    QStringLiteral("< Todos >"), QStringLiteral("< Todas >"), QStringLiteral("< Todas >"),
    QStringLiteral("01/06/2025 a 30/06/2025")};

// The fixed part of the header, on a page with 6.35 mm margins.
const QStringList fixedHeader{
    QStringLiteral(R"(T 213.550 16.650 69.800 5.800 R "Conferência Notas Entrada" Arial 14 b)"),
    QStringLiteral("L 6.350 23.250 290.650 23.250 pen 0.265 #000000"),
    QStringLiteral(R"(T 12.450 24.350 20.300 3.700 R "Empresa:" Arial 8 bi)"),
    QStringLiteral(R"(T 6.650 28.850 26.200 3.700 R "Fornecedor:" Arial 8 bi)"),
    QStringLiteral(R"(T 7.450 33.350 25.400 3.700 R "Categoria:" Arial 8 bi)"),
    QStringLiteral(R"(T 20.150 37.850 12.700 3.700 R "Nota:" Arial 8 bi)"),
    QStringLiteral(R"(T 12.450 42.350 20.300 3.700 R "Período:" Arial 8 bi)"),
    QStringLiteral("R 277.150 42.350 13.800 4.700 fill #d7d7d7 pen 0.000 #000000"),
    QStringLiteral(R"(T 277.450 42.850 12.600 3.700 R "SUP055" Arial 9 b)"),
    QStringLiteral("L 6.350 47.650 290.650 47.650 pen 0.265 #000000"),
};

// Prints one long invoice through the real query and report, so that the tests can read the page
// header on first and later pages alike.
class ReportHeaderTest : public PlannedDemoTest {
protected:
    // Declared before the report, which takes it in its constructor: members are built in this
    // order and destroyed in reverse.
    db::Query Q_Relatorio{QStringLiteral("Data_Base")};
    EntryInvoiceReport report{Q_Relatorio};

    // Lays out the 45 items of invoice 21 (an empty detail band each), to the
    // last page before returning.
    const Document& run() {
        ReportFilters filters;
        filters.start = demo().firstDay();
        filters.end = demo().lastDay();
        filters.invoice = demo().invoice(21).number;
        // Dereferenced without a check, so invoice 21 must have a supplier in the demo data.
        // Number and supplier go together because two suppliers can use the same number.
        filters.supplier = *demo().invoice(21).supplier;
        // The query has to be open before printing, since the report's pages come from its rows.
        openReportQuery(Q_Relatorio, filters);
        report.ppRelatorio.setDeviceType(PdfDevice);
        report.ppRelatorio.printToDevices();
        return *report.ppRelatorio.document();
    }
};

TEST_F(ReportHeaderTest, APageIsLandscapeA4WithTheHeaderOnEveryPage) {
    report.setHeaderTexts(texts);
    const Document& document = run();
    // With fewer pages the loop below would hardly test the header on continuation pages.
    ASSERT_GE(document.pageCount(), 3);
    EXPECT_EQ(report.ppRelatorio.pageWidth(), 297);
    EXPECT_EQ(report.ppRelatorio.pageHeight(), 210);

    // Listed from top to bottom, because the index gives each value's row on the page.
    const QStringList values{texts.company, texts.supplier, texts.category, texts.invoice,
                             texts.period};
    for (int i = 0; i < document.pageCount(); ++i) {
        SCOPED_TRACE(i + 1);
        const QString dump = dumpPage(document, *document.page(i));
        for (const QString& line : fixedHeader)
            EXPECT_TRUE(dump.contains(line)) << QString(line + u'\n' + dump).toStdString();
        // The filter texts, 8 pt italic, each as wide as its text.
        for (int row = 0; row < values.size(); ++row) {
            // Rows are 4.5 mm apart: row 0 is at 24.350 and row 3 at 24.35 + 13.5 = 37.850, level
            // with "Nota:". The dot and the values are escaped, as "( 01)" would otherwise be read
            // as a group.
            const QRegularExpression pattern(
                QStringLiteral(R"(T 35\.750 %1 (\S+) 3\.700 L "%2" Arial 8 i)")
                    .arg(QString::number(24.35 + 4.5 * row, 'f', 3).replace(u'.', "\\."),
                         QRegularExpression::escape(values[row])));
            const QRegularExpressionMatch found = pattern.match(dump);
            ASSERT_TRUE(found.hasMatch()) << QString(values[row] + u'\n' + dump).toStdString();
            // The width follows from the font's metrics, so it is held to a range instead of an
            // exact figure.
            EXPECT_GT(found.captured(1).toDouble(), 5) << values[row].toStdString();
            EXPECT_LT(found.captured(1).toDouble(), 120) << values[row].toStdString();
        }
    }
}

TEST_F(ReportHeaderTest, TheNextRunShowsTheTextsItWasGiven) {
    report.setHeaderTexts(texts);
    run();
    // Only supplier and period change; the same report object prints twice, so a text kept from
    // the first run would show up here.
    EntryInvoiceReport::HeaderTexts other = texts;
    other.supplier = QStringLiteral("FORNECEDOR ÚNICO LTDA");
    other.period = QStringLiteral("15/06/2025 a 15/06/2025");
    report.setHeaderTexts(other);
    const Document& document = run();
    const QString dump = dumpPage(document, *document.page(0));
    // The dump puts quotes around each text, so including them matches the whole text and not a
    // part of a longer one.
    EXPECT_TRUE(dump.contains(QStringLiteral("\"FORNECEDOR ÚNICO LTDA\"")));
    EXPECT_TRUE(dump.contains(QStringLiteral("\"15/06/2025 a 15/06/2025\"")));
    EXPECT_FALSE(dump.contains(QStringLiteral("\"01/06/2025 a 30/06/2025\"")));
}

TEST_F(ReportHeaderTest, TheFirstPageAsAPicture) {
    report.setHeaderTexts(texts);
    const Document& document = run();
    constexpr double pixelsPerMm = 5;
    // At 5 pixels per mm the A4 landscape page becomes 1485 by 1050 pixels.
    QImage image(int(297 * pixelsPerMm), int(210 * pixelsPerMm), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The block ends the painter before the image is saved and its pixels are read.
        QPainter painter(&image);
        PageRenderer(document).paint(painter, *document.page(0), {}, pixelsPerMm);
    }
    // Looked at by a person; kept out of the sources.
    const QString file =
        QDir(QStringLiteral(PICTURE_DIR)).filePath(QStringLiteral("entry_invoice_check_page1.png"));
    EXPECT_TRUE(image.save(file)) << file.toStdString();
    // The report code's plate is grey below its text.
    const QRgb plate = image.pixel(int(278 * pixelsPerMm), int(46.8 * pixelsPerMm));
    // The fill #d7d7d7 has 0xd7 = 215 in each channel, which is also its grey value.
    EXPECT_EQ(qGray(plate), 215);
}

}  // namespace

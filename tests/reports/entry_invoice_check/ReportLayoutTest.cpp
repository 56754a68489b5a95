#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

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

class ReportLayoutTest : public PlannedDemoTest {
protected:
    db::Query Q_Relatorio{QStringLiteral("Data_Base")};
    EntryInvoiceReport report{Q_Relatorio};

    const Document& run(ReportFilters filters) {
        if (filters.start.isNull()) filters.start = demo().firstDay();
        if (filters.end.isNull()) filters.end = demo().lastDay();
        openReportQuery(Q_Relatorio, filters);
        report.ppRelatorio.setDeviceType(PdfDevice);
        report.ppRelatorio.printToDevices();
        return *report.ppRelatorio.document();
    }
    const Document& runInvoice(int key, bool withoutItems = false) {
        ReportFilters filters;
        filters.invoice = demo().invoice(key).number;
        if (demo().invoice(key).supplier) filters.supplier = *demo().invoice(key).supplier;
        filters.withoutItems = withoutItems;
        return run(filters);
    }
};

void savePicture(const Document& document, int page, const QString& name) {
    constexpr double pixelsPerMm = 5;
    QImage image(int(297 * pixelsPerMm), int(210 * pixelsPerMm), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PageRenderer(document).paint(painter, *document.page(page), {}, pixelsPerMm);
    }
    image.save(QDir(QStringLiteral(PICTURE_DIR)).filePath(name));
}

TEST_F(ReportLayoutTest, Debug) {
    const int key = qEnvironmentVariableIntValue("KEY");
    const Document& document = runInvoice(key ? key : 21, qEnvironmentVariableIsSet("NOITEMS"));
    for (int i = 0; i < document.pageCount() && i < 3; ++i) {
        savePicture(document, i, QStringLiteral("layout_%1.png").arg(i + 1));
        if (qEnvironmentVariableIsSet("DUMP")) qInfo().noquote() << dumpPage(document, *document.page(i));
    }
}

}  // namespace

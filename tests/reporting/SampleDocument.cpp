/*
 * Builds small, predictable documents for the device tests and reads back the PDF files made from
 * them. document() lays out each page through addPage(), adds an outline node for it and finishes
 * the document; print() then feeds that to a device. On the way back, pdfPages() and
 * pdfPageCount() call external PDF tools through run() and parse their output, so those tools must
 * be installed.
 */
#include "SampleDocument.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>

#include "reporting/Device.h"
#include "reporting/Document.h"

namespace sample {

using namespace reporting;

namespace {

QImage logo() {
    QImage image(96, 32, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(4, 4, 40, 24, QColor(0, 0, 128));
    painter.fillRect(52, 4, 40, 24, QColor(200, 30, 30));
    return image;
}

}  // namespace

void addPage(Document& document, int number, int pageCount) {
    const auto title = document.styleIndex({QStringLiteral("Arial"), 14, true});
    const auto label = document.styleIndex({QStringLiteral("Arial"), 8, true});
    const auto value = document.styleIndex({QStringLiteral("Arial"), 8});
    const auto note = document.styleIndex({QStringLiteral("Arial"), 7, false, true, 0xff000080});
    // Only the first page adds the logo; every page then draws it as image 0. A document that
    // already held another image would show that one instead.
    if (document.imageCount() == 0) document.addImage(logo());
    auto page = std::make_shared<Page>(number, PageWidth, PageHeight);
    page->addImage(fromMm(7.4), fromMm(6.8), fromMm(47.9), fromMm(16.1), 0);
    page->addText(fromMm(213.5), fromMm(16.6), fromMm(69.8), fromMm(5.8),
                  QStringLiteral("Conferência Notas Entrada"), title, Align::Right);
    page->addLine(fromMm(6.35), fromMm(23.2), fromMm(290.65), fromMm(23.2), fromPoints(0.75),
                  0xff000000);
    page->addRect(fromMm(6.35), fromMm(26), fromMm(284.3), fromMm(5), qRgb(215, 215, 215), 0,
                  0xff000000);
    page->addText(fromMm(8), fromMm(26.5), fromMm(30), fromMm(4), QStringLiteral("Razão Social:"),
                  label, Align::Left);
    page->addText(fromMm(40), fromMm(26.5), fromMm(120), fromMm(4),
                  QStringLiteral("Fornecedor Ação & Cia %1").arg(number), value, Align::Left);
    // Rows are 6 mm apart: the last one starts at 36 + 19 * 6 = 150 mm, well above the footer's
    // box at 190 mm.
    for (int row = 0; row < 20; ++row)
        page->addText(
            fromMm(8), fromMm(36 + row * 6), fromMm(150), fromMm(4),
            QStringLiteral("Item %1.%2 Parafuso sextavado M8 aço inox").arg(number).arg(row + 1),
            value, Align::Left);
    page->addText(fromMm(160), fromMm(36), fromMm(60), fromMm(4),
                  QStringLiteral("observação em itálico"), note, Align::Center);
    // A fill with alpha 0 leaves just the outline.
    page->addRect(fromMm(6.35), fromMm(190), fromMm(284.3), fromMm(8), qRgba(0, 0, 0, 0),
                  fromPoints(0.5), 0xff000000);
    page->addText(fromMm(250), fromMm(192), fromMm(38), fromMm(4),
                  QStringLiteral("Página %1 de %2").arg(number).arg(pageCount), value,
                  Align::Right);
    page->squeeze();
    document.addPage(page);
}

std::unique_ptr<Document> document(int pageCount) {
    auto document = std::make_unique<Document>();
    for (int number = 1; number <= pageCount; ++number) {
        addPage(*document, number, pageCount);
        // The caption counts from 1 but the target is a page index: "Nota 1" points to 0.
        document->addOutline({QStringLiteral("Nota %1").arg(number), number - 1, 0});
    }
    document->finish();
    return document;
}

// An exception from the device goes straight to the caller, and end() is then not called.
void print(Document& document, Device& device, bool complete) {
    device.begin(document);
    for (int i = 0; i < document.pageCount(); ++i)
        device.pageReady(document, i);
    device.end(document, complete);
}

QString run(const QString& program, const QStringList& arguments, int* exitCode) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    if (exitCode) *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList pdfPages(const QString& fileName) {
    QStringList pages =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fileName, QStringLiteral("-")})
            .split(u'\f');
    // pdftotext ends each page with a form feed, so two pages split into three parts, the last one
    // empty. Only that one goes; blank pages before it still count. No output at all gives an
    // empty list.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

int pdfPageCount(const QString& fileName) {
    const QString info = run(QStringLiteral("pdfinfo"), {fileName});
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    // -1 means no count was found, for instance because pdfinfo could not read the file.
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

}  // namespace sample

// libFuzzer target for the report archive reader: no input may crash it,
// hang it or make it take memory without bound, and a document it accepts
// dumps and paints (each page at a small scale) without fault either.
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <cstdlib>

#include "reporting/ArchiveReader.h"
#include "reporting/Document.h"
#include "reporting/FileError.h"
#include "reporting/PageDump.h"
#include "reporting/PageRenderer.h"

namespace {

// Pages painted per input: enough to reach every operation kind, few
// enough to keep the runs fast.
constexpr int PagesPainted = 4;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    std::unique_ptr<reporting::Document> document;
    try {
        document = reporting::readArchive(buffer, QStringLiteral("fuzz.raf"));
    } catch (const reporting::FileError&) {
        return 0;
    }
    reporting::dumpDocument(*document);
    QImage canvas(64, 64, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    reporting::PageRenderer renderer(*document);
    for (int i = 0; i < document->pageCount() && i < PagesPainted; ++i)
        renderer.paint(painter, *document->page(i), QPointF(0, 0), 0.2);
    return 0;
}

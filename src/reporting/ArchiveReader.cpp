#include "ArchiveReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cerrno>
#include <cmath>

#include "ArchiveFormat.h"
#include "Document.h"
#include "FileError.h"

namespace reporting {
namespace {

// Deeper outlines are taken for damage, not for a report.
constexpr qint32 MaxOutlineLevel = 100;
// Larger fonts are taken for damage too: a glyph of a million points would
// ask the painter for a terabyte.
constexpr double MaxPoints = 1000;

// What the decoded images of one archive may take together, whatever sizes
// the file claims for them: far above any report's logos and stamps.
constexpr qint64 MaxImageBytes = qint64(256) << 20;

// What an image of `size` is counted to take decoded into `format`: at least
// 32 bits a pixel (the decoder may work in them whatever it delivers), the
// widest pixels when the header does not tell the format.
qint64 decodedBytes(QSize size, QImage::Format format) {
    const qint64 depth = format == QImage::Format_Invalid
                             ? 64
                             : std::max(32, int(QImage::toPixelFormat(format).bitsPerPixel()));
    return qint64(size.width()) * size.height() * depth / 8;
}

// What is wrong with the file, before the file name is put to it.
struct Problem {
    QString reason;
};

[[noreturn]] void damaged(const QString& detail) {
    throw Problem{QCoreApplication::translate("reporting::ArchiveReader", "está danificado (%1)")
                      .arg(detail)};
}

class Reader {
public:
    Reader(QIODevice& file, Document& document) : in_(&file), document_(document) {
        in_.setVersion(QDataStream::Qt_6_0);
    }

    void read();

private:
    void readHeader();
    // False once the end record is read.
    bool readRecord();
    void readStyle();
    void readImage();
    void readPage();
    void readOp(Page& page);
    void readOutline();
    void readEnd();
    // Every read goes through here: a short file is incomplete, not damaged.
    void check() {
        if (in_.status() != QDataStream::Ok)
            throw Problem{
                QCoreApplication::translate("reporting::ArchiveReader", "está incompleto")};
    }
    QString readText() {
        QByteArray utf8;
        in_ >> utf8;
        check();
        return QString::fromUtf8(utf8);
    }

    QDataStream in_;
    Document& document_;
    qint64 imageBytes_ = 0;  // decoded so far
};

// Whether the box (x, y, w, h) ends inside the coordinates a page has.
bool fits(qint32 x, qint32 y, qint32 w, qint32 h) {
    const qint64 right = qint64(x) + w, bottom = qint64(y) + h;
    return right == qint32(right) && bottom == qint32(bottom);
}

void Reader::read() {
    readHeader();
    while (readRecord()) {
    }
    if (!in_.atEnd())
        damaged(
            QCoreApplication::translate("reporting::ArchiveReader", "dados após o registro final"));
}

void Reader::readHeader() {
    QByteArray magic(archive::Magic.size(), '\0');
    if (in_.readRawData(magic.data(), int(magic.size())) != magic.size() || magic != archive::Magic)
        throw Problem{QCoreApplication::translate("reporting::ArchiveReader",
                                                  "não é um arquivo de relatório")};
    quint16 version = 0;
    in_ >> version;
    check();
    if (version == 0 || version > archive::Version)
        throw Problem{QCoreApplication::translate("reporting::ArchiveReader",
                                                  "está na versão %1 do formato, que este "
                                                  "programa não lê (lê até a versão %2)")
                          .arg(version)
                          .arg(archive::Version)};
}

bool Reader::readRecord() {
    quint8 tag = 0;
    in_ >> tag;
    check();
    switch (tag) {
        case archive::StyleRecord:
            readStyle();
            return true;
        case archive::ImageRecord:
            readImage();
            return true;
        case archive::PageRecord:
            readPage();
            return true;
        case archive::OutlineRecord:
            readOutline();
            return true;
        case archive::EndRecord:
            readEnd();
            return false;
    }
    damaged(QCoreApplication::translate("reporting::ArchiveReader", "registro desconhecido %1")
                .arg(tag));
}

void Reader::readStyle() {
    TextStyle style;
    style.family = readText();
    quint8 flags = 0;
    quint32 color = 0;
    in_ >> style.points >> flags >> color;
    check();
    if (!std::isfinite(style.points) || style.points < 0 || style.points > MaxPoints)
        damaged(QCoreApplication::translate("reporting::ArchiveReader", "tamanho de fonte %1")
                    .arg(style.points));
    style.bold = flags & archive::Bold;
    style.italic = flags & archive::Italic;
    style.color = color;
    if (document_.styleCount() > 0xffff)
        damaged(QCoreApplication::translate("reporting::ArchiveReader", "estilos demais"));
    // Equal styles are kept once by the document, but every record counts.
    const int before = document_.styleCount();
    if (document_.styleIndex(style) != before)
        damaged(QCoreApplication::translate("reporting::ArchiveReader", "estilo repetido"));
}

// The size is read from the image's header and checked before anything is
// decoded. (QImageReader's allocation limit is the process's, not ours to
// change; it bounds each image besides.)
void Reader::readImage() {
    QByteArray png;
    in_ >> png;
    check();
    const int index = document_.imageCount();
    QBuffer buffer(&png);
    QImageReader reader(&buffer, "PNG");
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size();
    if (!size.isValid())
        damaged(QCoreApplication::translate("reporting::ArchiveReader", "imagem %1 ilegível")
                    .arg(index));
    const qint64 counted = decodedBytes(size, reader.imageFormat());
    if (counted > MaxImageBytes - imageBytes_)
        damaged(QCoreApplication::translate("reporting::ArchiveReader",
                                            "imagem %1 grande demais (%2 × %3 pixels)")
                    .arg(index)
                    .arg(size.width())
                    .arg(size.height()));
    QImage image;
    if (!reader.read(&image))
        damaged(QCoreApplication::translate("reporting::ArchiveReader", "imagem %1 ilegível")
                    .arg(index));
    imageBytes_ += std::max(counted, qint64(image.sizeInBytes()));
    document_.addImage(image);
}

void Reader::readPage() {
    qint32 number = 0, width = 0, height = 0;
    quint32 ops = 0;
    in_ >> number >> width >> height >> ops;
    check();
    if (width <= 0 || height <= 0)
        damaged(QCoreApplication::translate("reporting::ArchiveReader", "página %1 sem tamanho")
                    .arg(document_.pageCount() + 1));
    auto page = std::make_shared<Page>(number, width, height);
    // The count is not trusted for reserving: a damaged one would ask for
    // gigabytes before the stream runs out.
    for (quint32 i = 0; i < ops; ++i)
        readOp(*page);
    page->squeeze();
    document_.addPage(std::move(page));
}

void Reader::readOp(Page& page) {
    quint8 kind = 0;
    in_ >> kind;
    check();
    if (kind == quint8(OpKind::Text)) {
        quint8 align = 0;
        quint16 style = 0;
        qint32 x, y, w, h;
        in_ >> align >> style >> x >> y >> w >> h;
        const QString text = readText();
        if (align > quint8(Align::Center))
            damaged(QCoreApplication::translate("reporting::ArchiveReader", "alinhamento %1")
                        .arg(align));
        if (style >= document_.styleCount())
            damaged(QCoreApplication::translate("reporting::ArchiveReader",
                                                "estilo de texto %1 inexistente")
                        .arg(style));
        if (!fits(x, y, w, h))
            damaged(
                QCoreApplication::translate("reporting::ArchiveReader", "texto fora da página"));
        page.addText(x, y, w, h, text, style, Align(align));
        return;
    }
    qint32 x, y, w, h;
    in_ >> x >> y >> w >> h;
    if (kind == quint8(OpKind::Line)) {
        qint32 pen;
        quint32 stroke;
        in_ >> pen >> stroke;
        check();
        if (!fits(x, y, w, h))
            damaged(
                QCoreApplication::translate("reporting::ArchiveReader", "linha fora da página"));
        page.addLine(x, y, x + w, y + h, pen, stroke);
        return;
    }
    if (kind == quint8(OpKind::Rect)) {
        quint32 fill, stroke;
        qint32 pen;
        in_ >> fill >> pen >> stroke;
        check();
        if (!fits(x, y, w, h))
            damaged(QCoreApplication::translate("reporting::ArchiveReader",
                                                "retângulo fora da página"));
        page.addRect(x, y, w, h, fill, pen, stroke);
        return;
    }
    if (kind == quint8(OpKind::Image)) {
        quint32 image;
        in_ >> image;
        check();
        if (image >= quint32(document_.imageCount()))
            damaged(QCoreApplication::translate("reporting::ArchiveReader", "imagem %1 inexistente")
                        .arg(image));
        if (!fits(x, y, w, h))
            damaged(
                QCoreApplication::translate("reporting::ArchiveReader", "imagem fora da página"));
        page.addImage(x, y, w, h, image);
        return;
    }
    damaged(QCoreApplication::translate("reporting::ArchiveReader", "operação desconhecida %1")
                .arg(kind));
}

void Reader::readOutline() {
    OutlineNode node;
    node.title = readText();
    qint32 page = 0, level = 0;
    in_ >> page >> level;
    check();
    if (page < 0 || page >= document_.pageCount())
        damaged(QCoreApplication::translate("reporting::ArchiveReader",
                                            "índice para a página inexistente %1")
                    .arg(qint64(page) + 1));
    if (level < 0 || level > MaxOutlineLevel)
        damaged(QCoreApplication::translate("reporting::ArchiveReader", "nível de índice %1")
                    .arg(level));
    node.page = page;
    node.level = level;
    document_.addOutline(std::move(node));
}

void Reader::readEnd() {
    quint32 pages = 0, styles = 0, images = 0;
    in_ >> pages >> styles >> images;
    check();
    if (pages != quint32(document_.pageCount()) || styles != quint32(document_.styleCount()) ||
        images != quint32(document_.imageCount()))
        damaged(QCoreApplication::translate("reporting::ArchiveReader",
                                            "contagens finais não conferem"));
}

}  // namespace

// Opened without waiting (a pipe with no writer would block the open), and
// taken only when it is a regular file: a pipe or a device never ends.
std::unique_ptr<Document> readArchive(const QString& fileName) {
    const int fd =
        ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw FileError(fileName, QCoreApplication::translate("reporting::ArchiveReader",
                                                              "não pode ser aberto (%1)")
                                      .arg(systemReason(errno)));
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        throw FileError(fileName, S_ISDIR(status.st_mode)
                                      ? QCoreApplication::translate("reporting::ArchiveReader",
                                                                    "é uma pasta, não um arquivo")
                                      : QCoreApplication::translate("reporting::ArchiveReader",
                                                                    "não é um arquivo comum"));
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw FileError(fileName, QCoreApplication::translate("reporting::ArchiveReader",
                                                              "não pode ser aberto (%1)")
                                      .arg(systemReason(errno)));
    }
    return readArchive(file, fileName);
}

std::unique_ptr<Document> readArchive(QIODevice& device, const QString& fileName) {
    auto document = std::make_unique<Document>();
    try {
        Reader(device, *document).read();
    } catch (const Problem& problem) {
        throw FileError(fileName, problem.reason);
    }
    document->finish();
    return document;
}

}  // namespace reporting

#include "ArchiveReader.h"

#include <QDataStream>
#include <QFile>
#include <QImage>

#include "ArchiveFormat.h"
#include "Document.h"
#include "FileError.h"

namespace reporting {
namespace {

// Deeper outlines are taken for damage, not for a report.
constexpr qint32 MaxOutlineLevel = 100;

// What is wrong with the file, before the file name is put to it.
struct Problem {
    QString reason;
};

[[noreturn]] void damaged(const QString& detail) {
    throw Problem{QStringLiteral("está danificado (%1)").arg(detail)};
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
        if (in_.status() != QDataStream::Ok) throw Problem{QStringLiteral("está incompleto")};
    }
    QString readText() {
        QByteArray utf8;
        in_ >> utf8;
        check();
        return QString::fromUtf8(utf8);
    }

    QDataStream in_;
    Document& document_;
};

void Reader::read() {
    readHeader();
    while (readRecord()) {
    }
}

void Reader::readHeader() {
    QByteArray magic(archive::Magic.size(), '\0');
    if (in_.readRawData(magic.data(), int(magic.size())) != magic.size() || magic != archive::Magic)
        throw Problem{QStringLiteral("não é um arquivo de relatório")};
    quint16 version = 0;
    in_ >> version;
    check();
    if (version == 0 || version > archive::Version)
        throw Problem{QStringLiteral("está na versão %1 do formato, que este programa não lê "
                                     "(lê até a versão %2)")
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
    damaged(QStringLiteral("registro desconhecido %1").arg(tag));
}

void Reader::readStyle() {
    TextStyle style;
    style.family = readText();
    quint8 flags = 0;
    quint32 color = 0;
    in_ >> style.points >> flags >> color;
    check();
    style.bold = flags & archive::Bold;
    style.italic = flags & archive::Italic;
    style.color = color;
    if (document_.styleCount() > 0xffff) damaged(QStringLiteral("estilos demais"));
    // Equal styles are kept once by the document, but every record counts.
    const int before = document_.styleCount();
    if (document_.styleIndex(style) != before) damaged(QStringLiteral("estilo repetido"));
}

void Reader::readImage() {
    QByteArray png;
    in_ >> png;
    check();
    QImage image;
    if (!image.loadFromData(png, "PNG"))
        damaged(QStringLiteral("imagem %1 ilegível").arg(document_.imageCount()));
    document_.addImage(image);
}

void Reader::readPage() {
    qint32 number = 0, width = 0, height = 0;
    quint32 ops = 0;
    in_ >> number >> width >> height >> ops;
    check();
    if (width <= 0 || height <= 0)
        damaged(QStringLiteral("página %1 sem tamanho").arg(document_.pageCount() + 1));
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
        if (align > quint8(Align::Center)) damaged(QStringLiteral("alinhamento %1").arg(align));
        if (style >= document_.styleCount())
            damaged(QStringLiteral("estilo de texto %1 inexistente").arg(style));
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
        const qint64 x2 = qint64(x) + w, y2 = qint64(y) + h;
        if (x2 != qint32(x2) || y2 != qint32(y2)) damaged(QStringLiteral("linha fora da página"));
        page.addLine(x, y, qint32(x2), qint32(y2), pen, stroke);
        return;
    }
    if (kind == quint8(OpKind::Rect)) {
        quint32 fill, stroke;
        qint32 pen;
        in_ >> fill >> pen >> stroke;
        check();
        page.addRect(x, y, w, h, fill, pen, stroke);
        return;
    }
    if (kind == quint8(OpKind::Image)) {
        quint32 image;
        in_ >> image;
        check();
        if (image >= quint32(document_.imageCount()))
            damaged(QStringLiteral("imagem %1 inexistente").arg(image));
        page.addImage(x, y, w, h, image);
        return;
    }
    damaged(QStringLiteral("operação desconhecida %1").arg(kind));
}

void Reader::readOutline() {
    OutlineNode node;
    node.title = readText();
    qint32 page = 0, level = 0;
    in_ >> page >> level;
    check();
    if (page < 0 || page >= document_.pageCount())
        damaged(QStringLiteral("índice para a página inexistente %1").arg(page + 1));
    if (level < 0 || level > MaxOutlineLevel)
        damaged(QStringLiteral("nível de índice %1").arg(level));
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
        damaged(QStringLiteral("contagens finais não conferem"));
}

}  // namespace

std::unique_ptr<Document> readArchive(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(fileName,
                        QStringLiteral("não pode ser aberto (%1)").arg(file.errorString()));
    auto document = std::make_unique<Document>();
    try {
        Reader(file, *document).read();
    } catch (const Problem& problem) {
        throw FileError(fileName, problem.reason);
    }
    document->finish();
    return document;
}

}  // namespace reporting

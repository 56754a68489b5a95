/*
 * Streams a report run into an archive file, page by page. begin() opens the file and writes the
 * header, pageReady() appends the styles and images not yet written and then the page, and end()
 * adds the outline and the closing counts before it commits the file. The state of the run sits in
 * run_; while that is null, pageReady() and end() do nothing. A failed write goes through fail(),
 * which drops the run and throws.
 */
#include "ArchiveFileDevice.h"

#include <QBuffer>
#include <QDataStream>
#include <cerrno>

#include "ArchiveFormat.h"
#include "Document.h"
#include "FileError.h"
#include "OutputFile.h"

namespace reporting {
namespace {

// Encoded in memory first, because the stream puts the length of a byte array ahead of its bytes.
QByteArray pngOf(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

void writeStyle(QDataStream& out, const TextStyle& style) {
    std::uint8_t flags = 0;
    if (style.bold) flags |= archive::Bold;
    if (style.italic) flags |= archive::Italic;
    out << std::uint8_t(archive::StyleRecord) << style.family.toUtf8() << style.points << flags
        << std::uint32_t(style.color);
}

void writeBox(QDataStream& out, const DrawOp& op) {
    out << qint32(op.x) << qint32(op.y) << qint32(op.w) << qint32(op.h);
}

// The numeric value of the kind goes into the file, so renumbering OpKind would break the reader.
// `style` and `image` are streamed without a cast: their declared types set their width in the
// file.
void writeOp(QDataStream& out, const Page& page, const DrawOp& op) {
    out << std::uint8_t(op.kind);
    switch (op.kind) {
        case OpKind::Text:
            out << std::uint8_t(op.align) << op.style;
            writeBox(out, op);
            out << page.textOf(op).toUtf8();
            return;
        case OpKind::Line:
            writeBox(out, op);
            out << qint32(op.pen) << std::uint32_t(op.stroke);
            return;
        case OpKind::Rect:
            writeBox(out, op);
            out << std::uint32_t(op.fill) << qint32(op.pen) << std::uint32_t(op.stroke);
            return;
        case OpKind::Image:
            writeBox(out, op);
            out << op.image;
            return;
    }
}

void writePage(QDataStream& out, const Page& page) {
    out << std::uint8_t(archive::PageRecord) << qint32(page.number()) << qint32(page.width())
        << qint32(page.height()) << std::uint32_t(page.ops().size());
    for (const DrawOp& op : page.ops())
        writeOp(out, page, op);
}

}  // namespace

// `file` comes before `out` so that the stream is destroyed before the device it writes to. The
// counters hold the records written so far, which makes `styles` and `images` also the index of
// the next one to write.
struct ArchiveFileDevice::Run {
    OutputFile file;
    QDataStream out;
    int styles = 0;
    int images = 0;
    int pages = 0;

    Run(const QString& fileName, bool replaceExisting) : file(fileName, replaceExisting) {}
};

ArchiveFileDevice::ArchiveFileDevice(const QString& fileName) : fileName_(fileName) {
}

ArchiveFileDevice::~ArchiveFileDevice() = default;

void ArchiveFileDevice::begin(Document&) {
    run_.reset();
    // Kept in a local until the header is out: if open() throws, run_ stays null.
    auto run = std::make_unique<Run>(fileName_, replaceExisting_);
    run->file.open();
    run->out.setDevice(&run->file.device());
    // Pins the encoding whatever Qt the program runs with; the reader sets the same version.
    run->out.setVersion(QDataStream::Qt_6_0);
    run->out.writeRawData(archive::Magic.constData(), int(archive::Magic.size()));
    run->out << archive::Version;
    run_ = std::move(run);
}

// Styles and images go out before the first page that may use them.
void ArchiveFileDevice::writeNewResources(const Document& document) {
    // With 3 styles in the document and 1 already written, this writes styles 1 and 2 and leaves
    // the counter at 3; a call with nothing new writes nothing.
    for (; run_->styles < document.styleCount(); ++run_->styles)
        writeStyle(run_->out, document.style(run_->styles));
    for (; run_->images < document.imageCount(); ++run_->images)
        run_->out << std::uint8_t(archive::ImageRecord) << pngOf(document.image(run_->images));
}

void ArchiveFileDevice::pageReady(const Document& document, int index) {
    if (!run_) return;
    errno = 0;  // a write that fails leaves its reason
    writeNewResources(document);
    writePage(run_->out, *document.page(index));
    ++run_->pages;
    // The stream keeps its first error, so one test covers all the writes of this page.
    if (run_->out.status() != QDataStream::Ok) fail();
}

void ArchiveFileDevice::end(const Document& document, bool complete) {
    if (!run_) return;
    if (!complete) {
        run_.reset();
        return;
    }
    errno = 0;
    writeNewResources(document);
    QDataStream& out = run_->out;
    // Follows the last page because the reader refuses an outline entry whose page it has not read
    // yet.
    for (const OutlineNode& node : document.outline())
        out << std::uint8_t(archive::OutlineRecord) << node.title.toUtf8() << qint32(node.page)
            << qint32(node.level);
    out << std::uint8_t(archive::EndRecord) << std::uint32_t(run_->pages)
        << std::uint32_t(run_->styles) << std::uint32_t(run_->images);
    if (out.status() != QDataStream::Ok) fail();
    // Moved out first, so that run_ is null even when commit() throws.
    const std::unique_ptr<Run> run = std::move(run_);
    run->file.commit();
}

void ArchiveFileDevice::fail() {
    // The system's error of the failed write, or a generic one.
    const int error = errno ? errno : EIO;
    // The error was copied before this, as closing the file can change errno.
    run_.reset();
    throw FileError::notWritten(fileName_, error);
}

}  // namespace reporting

// Report archives: written page by page, read back whole, and refused with
// a clear message when they are not what they should be.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>
#include <functional>
#include <limits>

#include "QtPrinters.h"
#include "SampleDocument.h"
#include "reporting/ArchiveFileDevice.h"
#include "reporting/ArchiveFormat.h"
#include "reporting/ArchiveReader.h"
#include "reporting/Document.h"
#include "reporting/FileError.h"
#include "reporting/PageDump.h"

namespace {

using namespace reporting;

// An archive of the records `write` puts after the header, closed by an end
// record with the given counts.
QByteArray archiveOf(const std::function<void(QDataStream&)>& write, quint32 pages, quint32 styles,
                     quint32 images) {
    // The counts are written as given, not compared with what `write` produced. A case must pass
    // the right ones, or it may be refused for its counts instead of for the fault it is about.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Pins the encoding, so the bytes do not change with the Qt library the test is built against.
    out.setVersion(QDataStream::Qt_6_0);
    // Raw, because streaming a QByteArray with << would put a 32-bit length before it.
    out.writeRawData(archive::Magic.constData(), int(archive::Magic.size()));
    out << archive::Version;
    write(out);
    // One byte of kind and three 4-byte counts make 13 bytes, the number the "no end" case cuts
    // off.
    out << quint8(archive::EndRecord) << pages << styles << images;
    return bytes;
}

// The size goes out unchecked, so NaN, infinity and negative values reach the reader as they are.
void writeStyle(QDataStream& out, double points) {
    out << quint8(archive::StyleRecord) << QByteArray("Arial") << points << quint8(0)
        << quint32(0xff000000);
}

// A page record with one operation, whose fields `op` writes after its kind.
void writePage(QDataStream& out, OpKind kind, const std::function<void(QDataStream&)>& op) {
    // Page 1, 210 × 297 mm in thousandths of a millimetre, then an operation count of 1. `op` must
    // therefore write the fields of exactly one operation, or the reader would take the rest for
    // the next record.
    out << quint8(archive::PageRecord) << qint32(1) << qint32(210000) << qint32(297000)
        << quint32(1) << quint8(kind);
    op(out);
}

QByteArray pngOf(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// A 1 × 1 PNG whose header claims `width` × `height` pixels (its CRC fixed).
QByteArray pngClaiming(quint32 width, quint32 height) {
    QImage pixel(1, 1, QImage::Format_ARGB32);
    pixel.fill(Qt::red);
    QByteArray png = pngOf(pixel);
    // Signature (8), length (4), "IHDR" (4), then width and height.
    qToBigEndian(width, png.data() + 16);
    // Width and height are big-endian in a PNG, at offsets 16 and 20; the pixel data still holds a
    // single pixel.
    qToBigEndian(height, png.data() + 20);
    quint32 crc = 0xffffffff;
    // A PNG chunk's CRC covers its type and data but not its length: 4 bytes of "IHDR" and 13 of
    // header, offsets 12 to 28. The checksum itself follows at 29. Left stale, it could get the
    // image rejected as corrupt before its size was looked at.
    for (qsizetype i = 12; i < 29; ++i) {
        crc ^= quint8(png[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
    }
    // CRC-32 starts from all ones and is inverted at the end.
    qToBigEndian(~crc, png.data() + 29);
    return png;
}

class ArchiveTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir_.filePath(name); }

    // A small archive of the sample pages; returns its bytes.
    QByteArray writeSample(const QString& fileName, int pages = 2) {
        // The device is still alive when the file is read back, so this also relies on the archive
        // being in place once printing ends, not when the device is destroyed.
        auto document = sample::document(pages);
        ArchiveFileDevice device(fileName);
        sample::print(*document, device);
        QFile file(fileName);
        // EXPECT, since ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // Opening for writing empties an existing file, so a test may reuse one name. The file is
    // closed on return, before a reader opens it. A failed ASSERT leaves only this helper, not the
    // calling test.
    static void writeBytes(const QString& fileName, const QByteArray& bytes) {
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The reason readArchive gives for `fileName`, after the file name.
    static QString refusal(const QString& fileName) {
        // Only FileError is caught: another exception type escapes and fails the test. A file that
        // reads without error gives "<read>", which matches no expected reason.
        try {
            readArchive(fileName);
        } catch (const FileError& e) {
            EXPECT_EQ(e.fileName(), fileName);
            const QString prefix = QStringLiteral("Arquivo \"%1\": ").arg(fileName);
            EXPECT_TRUE(e.message().startsWith(prefix)) << e.what();
            // With the prefix cut off, the cases can compare the bare reason, such as "está
            // incompleto", whatever the temporary folder is called.
            return e.message().mid(prefix.size());
        }
        return QStringLiteral("<read>");
    }

    QTemporaryDir dir_;
};

TEST_F(ArchiveTest, ReadsBackTheSamePagesStylesImagesAndOutline) {
    auto original = sample::document(3);
    // Styles and images that turn up only on later pages go out with them.
    auto late = std::make_shared<Page>(4, 210000, 297000);
    // The style, like the image below, is registered in the document first, because the page
    // refers to both by index.
    const auto bold = original->styleIndex({QStringLiteral("Arial"), 9, true, true, 0xffc00000});
    // Half transparent, so that a loss of the alpha channel on the way would show.
    QImage stamp(8, 4, QImage::Format_ARGB32);
    stamp.fill(qRgba(10, 200, 30, 128));
    late->addImage(1000, 1000, 8000, 4000, original->addImage(stamp));
    late->addText(1000, 6000, 50000, 4000, QStringLiteral("Nova \"linha\"\nçãé"), bold,
                  Align::Center);
    // A negative extent is legitimate for a line and must survive the round trip; only far larger
    // ones are refused as off the page.
    late->addLine(0, 0, -5000, 7000, 0, 0x80112233);
    original->addPage(late);
    // The outline counts pages from 0, so 3 is the fourth page, the one just added.
    original->addOutline({QStringLiteral("Resumo"), 3, 1});
    ArchiveFileDevice device(path(QStringLiteral("report.raf")));
    sample::print(*original, device);

    const auto copy = readArchive(device.fileName());
    EXPECT_TRUE(copy->isComplete());
    EXPECT_EQ(dumpDocument(*copy), dumpDocument(*original));
    // ASSERT, because image(1) is used below and would not exist with fewer.
    ASSERT_EQ(copy->imageCount(), 2);
    // QImage treats different pixel formats as unequal, and decoding a PNG may choose another
    // format than the original's, so both sides are converted first.
    EXPECT_EQ(copy->image(0).convertToFormat(QImage::Format_RGB32),
              original->image(0).convertToFormat(QImage::Format_RGB32));
    // The stamp has one colour throughout, so a single pixel stands for it, alpha included.
    EXPECT_EQ(copy->image(1).pixel(3, 2), stamp.pixel(3, 2));
    EXPECT_EQ(copy->page(3)->texts(), late->texts());
}

TEST_F(ArchiveTest, KeepsTheEarlierFileWhenTheRunIsCancelled) {
    const QString fileName = path(QStringLiteral("kept.raf"));
    const QByteArray earlier = writeSample(fileName, 1);
    auto document = sample::document(3);
    ArchiveFileDevice device(fileName);
    // Three pages are laid out against one in the earlier file, so the page count below tells
    // which of the two is on disk.
    sample::print(*document, device, /*complete=*/false);
    EXPECT_EQ(readArchive(fileName)->pageCount(), 1);
}

TEST_F(ArchiveTest, RefusesWhatIsNoCompleteArchiveOfItsVersion) {
    const QByteArray good = writeSample(path(QStringLiteral("good.raf")));
    QByteArray newer = good;
    // The version follows the magic as two big-endian bytes, so this offset is the low one: 00 01
    // becomes 00 02. Everything after it stays valid, which leaves the version as the only reason
    // to refuse.
    newer[archive::Magic.size() + 1] = char(archive::Version + 1);
    const QByteArray pdfLike = QByteArrayLiteral("%PDF-1.6\n%\xe2\xe3\xcf\xd3\n");

    // A page whose text refers to a style no record has given.
    QByteArray badStyle;
    {
        // Written by hand, without style or end record: the reader has to stop at the text's style
        // 3 before it could notice the missing end.
        QDataStream out(&badStyle, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        out.writeRawData(archive::Magic.constData(), int(archive::Magic.size()));
        out << archive::Version << quint8(archive::PageRecord) << qint32(1) << qint32(1000)
            << qint32(1000) << quint32(1) << quint8(OpKind::Text) << quint8(0) << quint16(3)
            << qint32(0) << qint32(0) << qint32(10) << qint32(10) << QByteArray("x");
    }
    struct Case {
        const char* name;
        QByteArray bytes;
        QString reason;
    };
    // The reasons differ by how far reading gets: wrong opening bytes are no report, a good
    // opening with a higher version is a newer format, and a good version that runs out of data is
    // incomplete.
    const Case cases[] = {
        {"empty", {}, QStringLiteral("não é um arquivo de relatório")},
        {"pdf", pdfLike, QStringLiteral("não é um arquivo de relatório")},
        {"newer", newer,
         QStringLiteral(
             "está na versão 2 do formato, que este programa não lê (lê até a versão 1)")},
        {"cut", good.left(good.size() / 2), QStringLiteral("está incompleto")},
        {"no end", good.left(good.size() - 13), QStringLiteral("está incompleto")},
        {"style", badStyle, QStringLiteral("está danificado (estilo de texto 3 inexistente)")},
    };
    for (const Case& c : cases) {
        const QString fileName = path(QString::fromLatin1(c.name));
        writeBytes(fileName, c.bytes);
        EXPECT_EQ(refusal(fileName), c.reason) << c.name;
    }
    // Only the start is compared; whatever follows it is left open.
    EXPECT_TRUE(refusal(path(QStringLiteral("absent.raf")))
                    .startsWith(QStringLiteral("não pode ser aberto")));
}

// What the format does not allow is refused, before anything is built from it.
TEST_F(ArchiveTest, RefusesWhatTheFormatDoesNotAllow) {
    // Fits in 32 bits alone, but not doubled: Far + Far is 4000000000, which wraps to -294967296
    // and would seem to lie left of a page edge at 210000. The bounds check has to add in a wider
    // type.
    constexpr qint32 Far = 2000000000;
    // The returned writer captures by value, since the parameters are gone by the time it runs.
    const auto box = [](qint32 x, qint32 y, qint32 w, qint32 h) {
        return [=](QDataStream& out) { out << x << y << w << h; };
    };
    // Zero pages, one style, zero images: the end record agrees with the content, so only the font
    // size can be at fault.
    const auto withStyle = [&](double points) {
        return archiveOf([&](QDataStream& out) { writeStyle(out, points); }, 0, 1, 0);
    };
    const QByteArray onePixel = pngOf(QImage(1, 1, QImage::Format_RGB32));
    struct Case {
        const char* name;
        QByteArray bytes;
        QString reason;
    };
    // Each case breaks one rule and is otherwise well formed, so the exact reason shows that the
    // intended check fired.
    const Case cases[] = {
        {"trailing bytes", writeSample(path(QStringLiteral("good.raf"))) + QByteArray(1, '\0'),
         QStringLiteral("dados após o registro final")},
        {"nan points", withStyle(std::nan("")), QStringLiteral("tamanho de fonte nan")},
        {"infinite points", withStyle(std::numeric_limits<double>::infinity()),
         QStringLiteral("tamanho de fonte inf")},
        {"negative points", withStyle(-8), QStringLiteral("tamanho de fonte -8")},
        // Found by fuzzing: painting 1.5e7 points asked for a terabyte.
        {"huge points", withStyle(1001), QStringLiteral("tamanho de fonte 1001")},
        {"text past the right",
         archiveOf(
             [&](QDataStream& out) {
                 // The style comes before the page that uses it, as index 0; otherwise the text
                 // would be refused for a missing style, not for its place.
                 writeStyle(out, 9);
                 writePage(out, OpKind::Text, [&](QDataStream& op) {
                     op << quint8(0) << quint16(0);
                     box(Far, 0, Far, 10)(op);
                     op << QByteArray("x");
                 });
             },
             1, 1, 0),
         QStringLiteral("texto fora da página")},
        {"rect past the bottom",
         archiveOf(
             [&](QDataStream& out) {
                 writePage(out, OpKind::Rect, [&](QDataStream& op) {
                     // The same overflow on the vertical axis: the top is at Far and the height is
                     // Far again.
                     box(0, Far, 10, Far)(op);
                     op << quint32(0) << qint32(0) << quint32(0);
                 });
             },
             1, 0, 0),
         QStringLiteral("retângulo fora da página")},
        {"image past the left",
         archiveOf(
             [&](QDataStream& out) {
                 // Given before the page, so that the image operation's index 0 exists and only
                 // its position is wrong.
                 out << quint8(archive::ImageRecord) << onePixel;
                 writePage(out, OpKind::Image, [&](QDataStream& op) {
                     // Both negative: the sum, -4000000000, would wrap to a positive 294967296.
                     box(-Far, 0, -Far, 10)(op);
                     op << quint32(0);
                 });
             },
             1, 0, 1),
         QStringLiteral("imagem fora da página")},
        {"line past the top",
         archiveOf(
             [&](QDataStream& out) {
                 writePage(out, OpKind::Line, [&](QDataStream& op) {
                     box(0, -Far, 0, -Far)(op);
                     op << qint32(0) << quint32(0);
                 });
             },
             1, 0, 0),
         QStringLiteral("linha fora da página")},
        // Found by fuzzing: naming the page after the largest index overflowed.
        {"outline past the last page",
         archiveOf(
             [&](QDataStream& out) {
                 // The index is stored from 0 and reported from 1, so the largest 32-bit value is
                 // named as 2147483648, one more than the type holds.
                 out << quint8(archive::OutlineRecord) << QByteArray("x")
                     << std::numeric_limits<qint32>::max() << qint32(0);
             },
             0, 0, 0),
         QStringLiteral("índice para a página inexistente 2147483648")},
        // A few hundred bytes that would decode to gigabytes.
        {"image claiming a size",
         archiveOf(
             [&](QDataStream& out) {
                 // 60000 × 60000 pixels at 4 bytes each are 14.4 GB, so the size has to be taken
                 // from the header before any decoding.
                 out << quint8(archive::ImageRecord) << pngClaiming(60000, 60000);
             },
             0, 0, 1),
         QStringLiteral("imagem 0 grande demais (60000 × 60000 pixels)")},
    };
    for (const Case& c : cases) {
        const QString fileName = path(QString::fromLatin1(c.name));
        writeBytes(fileName, c.bytes);
        // All of these count as damage, so the shared wording is added here and the table holds
        // just the detail.
        EXPECT_EQ(refusal(fileName), QStringLiteral("está danificado (%1)").arg(c.reason))
            << c.name;
    }
}

// Images that each fit are refused once together they would take more than
// the reader allows (256 MiB at 32 bits a pixel), counted before the next
// one is decoded.
TEST_F(ArchiveTest, BoundsWhatAllItsImagesTakeDecoded) {
    // One bit a pixel keeps this at 2 MiB in memory, yet it counts as 4096 × 4096 × 4 bytes, 64
    // MiB, whatever its own depth.
    QImage scan(4096, 4096, QImage::Format_Mono);  // 64 MiB counted
    scan.fill(0);
    const QByteArray png = pngOf(scan);
    const QString fileName = path(QStringLiteral("images.raf"));
    writeBytes(fileName, archiveOf(
                             [&](QDataStream& out) {
                                 // The same bytes five times: repeats are counted again, not
                                 // recognised as one image.
                                 for (int i = 0; i < 5; ++i)
                                     out << quint8(archive::ImageRecord) << png;
                             },
                             0, 0, 5));
    // Four images make exactly 256 MiB and are still accepted; the fifth, index 4, would bring the
    // total to 320 MiB. The limit itself is thus allowed.
    EXPECT_EQ(refusal(fileName),
              QStringLiteral("está danificado (imagem 4 grande demais (4096 × 4096 pixels))"));
}

// Whatever point a copy broke off at, reading it fails with a message and
// never crashes or hangs.
TEST_F(ArchiveTest, EveryTruncationIsRefused) {
    const QByteArray good = writeSample(path(QStringLiteral("good.raf")), 1);
    const QString fileName = path(QStringLiteral("cut.raf"));
    // Starts with an empty file and goes up in steps of 7 bytes, stopping short of the full size,
    // so no pass writes a complete archive.
    for (qsizetype size = 0; size < good.size(); size += 7) {
        writeBytes(fileName, good.left(size));
        const QString reason = refusal(fileName);
        // Which reason applies depends on where the cut falls, so any of the three will do. A cut
        // file that was accepted would give "<read>" and fail here, with its size printed.
        EXPECT_TRUE(reason == QStringLiteral("está incompleto") ||
                    reason == QStringLiteral("não é um arquivo de relatório") ||
                    reason.startsWith(QStringLiteral("está danificado")))
            << size << ": " << reason.toStdString();
    }
}

TEST_F(ArchiveTest, NamesTheFileItCannotWrite) {
    auto document = sample::document(1);
    const QString fileName = path(QStringLiteral("no/such/folder.raf"));
    // Outside the try block on purpose of the check: constructing the device must not throw, and
    // the error is expected from begin.
    ArchiveFileDevice device(fileName);
    try {
        device.begin(*document);
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.fileName(), fileName);
        EXPECT_TRUE(e.message().contains(QStringLiteral("não pode ser gravado"))) << e.what();
    }
}

TEST_F(ArchiveTest, ReportDumpPrintsTheArchiveOrSaysWhatIsWrong) {
    const QString fileName = path(QStringLiteral("dump.raf"));
    writeSample(fileName);
    // Starts at a value that is not success, so the 0 below must have come from the program.
    int exitCode = -1;
    // The program's output has to equal what the same dump function gives in this process.
    EXPECT_EQ(sample::run(QStringLiteral(REPORTDUMP_PATH), {fileName}, &exitCode),
              dumpDocument(*readArchive(fileName)));
    EXPECT_EQ(exitCode, 0);

    // Started directly, because the message is read from standard error.
    QProcess bad;
    bad.start(QStringLiteral(REPORTDUMP_PATH), {path(QStringLiteral("absent.raf"))});
    bad.waitForFinished();
    EXPECT_EQ(bad.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(bad.readAllStandardError())
                    .startsWith(QStringLiteral("reportdump: Arquivo \"%1\": não pode ser aberto")
                                    .arg(path(QStringLiteral("absent.raf")))));

    // Without a file name the exit code is 2, distinct from the 1 for a file that cannot be read.
    sample::run(QStringLiteral(REPORTDUMP_PATH), {}, &exitCode);
    EXPECT_EQ(exitCode, 2);
}

// A pipe would be waited on for ever and a device read without end.
TEST_F(ArchiveTest, ReportDumpRefusesWhatIsNoRegularFile) {
    const QString pipe = path(QStringLiteral("pipe.raf"));
    // Nothing ever opens the writing end, so a plain open for reading would block.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString folder = path(QStringLiteral("folder.raf"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const struct {
        QString file;
        QString says;
    } cases[] = {
        {pipe, QStringLiteral("não é um arquivo comum")},
        {QStringLiteral("/dev/zero"), QStringLiteral("não é um arquivo comum")},
        {folder, QStringLiteral("é uma pasta, não um arquivo")},
    };
    for (const auto& c : cases) {
        QProcess dump;
        dump.start(QStringLiteral(REPORTDUMP_PATH), {c.file});
        // The time limit turns a hang into a failure. The second wait lets the killed process end
        // before its QProcess is destroyed, and the remaining checks are skipped because it has no
        // exit code of its own.
        if (!dump.waitForFinished(30000)) {
            dump.kill();
            dump.waitForFinished();
            ADD_FAILURE() << "reportdump still waits on " << c.file.toStdString();
            continue;
        }
        EXPECT_EQ(dump.exitCode(), 1);
        // The whole of standard error is compared, line end included, so no additional output may
        // appear.
        EXPECT_EQ(QString::fromUtf8(dump.readAllStandardError()),
                  QStringLiteral("reportdump: Arquivo \"%1\": %2\n").arg(c.file, c.says));
    }
}

}  // namespace

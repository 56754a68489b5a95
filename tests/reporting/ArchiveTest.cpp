// Report archives: written page by page, read back whole, and refused with
// a clear message when they are not what they should be.
#include <gtest/gtest.h>

#include <QDataStream>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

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

class ArchiveTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir_.filePath(name); }

    // A small archive of the sample pages; returns its bytes.
    QByteArray writeSample(const QString& fileName, int pages = 2) {
        auto document = sample::document(pages);
        ArchiveFileDevice device(fileName);
        sample::print(*document, device);
        QFile file(fileName);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    static void writeBytes(const QString& fileName, const QByteArray& bytes) {
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The reason readArchive gives for `fileName`, after the file name.
    static QString refusal(const QString& fileName) {
        try {
            readArchive(fileName);
        } catch (const FileError& e) {
            EXPECT_EQ(e.fileName(), fileName);
            const QString prefix = QStringLiteral("Arquivo \"%1\": ").arg(fileName);
            EXPECT_TRUE(e.message().startsWith(prefix)) << e.what();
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
    const auto bold = original->styleIndex({QStringLiteral("Arial"), 9, true, true, 0xffc00000});
    QImage stamp(8, 4, QImage::Format_ARGB32);
    stamp.fill(qRgba(10, 200, 30, 128));
    late->addImage(1000, 1000, 8000, 4000, original->addImage(stamp));
    late->addText(1000, 6000, 50000, 4000, QStringLiteral("Nova \"linha\"\nçãé"), bold,
                  Align::Center);
    late->addLine(0, 0, -5000, 7000, 0, 0x80112233);
    original->addPage(late);
    original->addOutline({QStringLiteral("Resumo"), 3, 1});
    ArchiveFileDevice device(path(QStringLiteral("report.raf")));
    sample::print(*original, device);

    const auto copy = readArchive(device.fileName());
    EXPECT_TRUE(copy->isComplete());
    EXPECT_EQ(dumpDocument(*copy), dumpDocument(*original));
    ASSERT_EQ(copy->imageCount(), 2);
    EXPECT_EQ(copy->image(0).convertToFormat(QImage::Format_RGB32),
              original->image(0).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(copy->image(1).pixel(3, 2), stamp.pixel(3, 2));
    EXPECT_EQ(copy->page(3)->texts(), late->texts());
}

TEST_F(ArchiveTest, KeepsTheEarlierFileWhenTheRunIsCancelled) {
    const QString fileName = path(QStringLiteral("kept.raf"));
    const QByteArray earlier = writeSample(fileName, 1);
    auto document = sample::document(3);
    ArchiveFileDevice device(fileName);
    sample::print(*document, device, /*complete=*/false);
    EXPECT_EQ(readArchive(fileName)->pageCount(), 1);
}

TEST_F(ArchiveTest, RefusesWhatIsNoCompleteArchiveOfItsVersion) {
    const QByteArray good = writeSample(path(QStringLiteral("good.raf")));
    QByteArray newer = good;
    newer[archive::Magic.size() + 1] = char(archive::Version + 1);
    const QByteArray pdfLike = QByteArrayLiteral("%PDF-1.6\n%\xe2\xe3\xcf\xd3\n");

    // A page whose text refers to a style no record has given.
    QByteArray badStyle;
    {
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
    EXPECT_TRUE(refusal(path(QStringLiteral("absent.raf")))
                    .startsWith(QStringLiteral("não pode ser aberto")));
}

// Whatever point a copy broke off at, reading it fails with a message and
// never crashes or hangs.
TEST_F(ArchiveTest, EveryTruncationIsRefused) {
    const QByteArray good = writeSample(path(QStringLiteral("good.raf")), 1);
    const QString fileName = path(QStringLiteral("cut.raf"));
    for (qsizetype size = 0; size < good.size(); size += 7) {
        writeBytes(fileName, good.left(size));
        const QString reason = refusal(fileName);
        EXPECT_TRUE(reason == QStringLiteral("está incompleto") ||
                    reason == QStringLiteral("não é um arquivo de relatório") ||
                    reason.startsWith(QStringLiteral("está danificado")))
            << size << ": " << reason.toStdString();
    }
}

TEST_F(ArchiveTest, NamesTheFileItCannotWrite) {
    auto document = sample::document(1);
    const QString fileName = path(QStringLiteral("no/such/folder.raf"));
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
    int exitCode = -1;
    EXPECT_EQ(sample::run(QStringLiteral(REPORTDUMP_PATH), {fileName}, &exitCode),
              dumpDocument(*readArchive(fileName)));
    EXPECT_EQ(exitCode, 0);

    QProcess bad;
    bad.start(QStringLiteral(REPORTDUMP_PATH), {path(QStringLiteral("absent.raf"))});
    bad.waitForFinished();
    EXPECT_EQ(bad.exitCode(), 1);
    EXPECT_TRUE(QString::fromUtf8(bad.readAllStandardError())
                    .startsWith(QStringLiteral("reportdump: Arquivo \"%1\": não pode ser aberto")
                                    .arg(path(QStringLiteral("absent.raf")))));

    sample::run(QStringLiteral(REPORTDUMP_PATH), {}, &exitCode);
    EXPECT_EQ(exitCode, 2);
}

}  // namespace

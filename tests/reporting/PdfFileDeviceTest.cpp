// PDF files from laid-out pages, read back with poppler's tools.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "QtPrinters.h"
#include "SampleDocument.h"
#include "reporting/Document.h"
#include "reporting/FileError.h"
#include "reporting/NoPagesError.h"
#include "reporting/PdfFileDevice.h"

namespace {

using namespace reporting;

// GoogleTest builds a new fixture for each test, so every test works in its own empty folder,
// which QTemporaryDir removes together with its files afterwards.
class PdfFileDeviceTest : public ::testing::Test {
protected:
    // Only puts the name together; nothing is created, so a test can also name a file in a folder
    // that doesn't exist.
    QString path(const QString& name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
};

TEST_F(PdfFileDeviceTest, HoldsEveryPageWithItsTextsInReadingOrder) {
    auto document = sample::document(3);
    PdfFileDevice device(path(QStringLiteral("report.pdf")));
    sample::print(*document, device);

    EXPECT_EQ(device.pagesWritten(), 3);
    EXPECT_EQ(sample::pdfPageCount(device.fileName()), 3);
    const QStringList pages = sample::pdfPages(device.fileName());
    ASSERT_EQ(pages.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QString& text = pages[i];
        // Only %1 is replaced, so for the second page "Item %1.20" reads "Item 2.20". The page
        // number in these texts also shows that no page was repeated or swapped.
        const QStringList inOrder = {
            QStringLiteral("Conferência Notas Entrada"),
            QStringLiteral("Razão Social:"),
            QStringLiteral("Fornecedor Ação & Cia %1").arg(i + 1),
            QStringLiteral("Item %1.1 Parafuso sextavado M8 aço inox").arg(i + 1),
            QStringLiteral("observação em itálico"),
            QStringLiteral("Item %1.20 Parafuso").arg(i + 1),
            QStringLiteral("Página %1 de 3").arg(i + 1),
        };
        // The search for each text begins where the one before was found, so a text that stands
        // earlier on the page counts as missing. indexOf() then gives -1, which is below `from`
        // even when that is 0, and `from` stays put so that one missing text doesn't fail those
        // after it.
        qsizetype from = 0;
        for (const QString& expected : inOrder) {
            const qsizetype at = text.indexOf(expected, from);
            EXPECT_GE(at, from) << "page " << i + 1 << ": " << expected.toStdString()
                                << " missing or out of order in\n"
                                << text.toStdString();
            if (at >= 0) from = at;
        }
    }
}

TEST_F(PdfFileDeviceTest, EmbedsFontSubsetsAndCarriesTitleAndA4Sheets) {
    auto document = sample::document(1);
    // Sizes here are in thousandths of a millimetre: 210000 x 297000 is A4 upright, next to the
    // sample's landscape page, so each sheet must carry its own size.
    auto portrait = std::make_shared<Page>(2, 210000, 297000);
    // Style 0 is one the sample document already holds, so this page adds no further font to the
    // three expected below.
    portrait->addText(10000, 10000, 100000, 5000, QStringLiteral("Retrato"), 0, Align::Left);
    document->addPage(portrait);
    PdfFileDevice device(path(QStringLiteral("fonts.pdf")));
    device.setTitle(QStringLiteral("Conferência Notas Entrada"));
    device.setCreator(QStringLiteral("erp-host"));
    sample::print(*document, device);

    const QString fonts = sample::run(QStringLiteral("pdffonts"), {device.fileName()});
    // The first two lines of the pdffonts output are the column titles and the rule beneath them.
    const QStringList rows = fonts.split(u'\n', Qt::SkipEmptyParts).mid(2);
    EXPECT_EQ(rows.size(), 3) << fonts.toStdString();  // regular, bold, italic
    // name type encoding emb sub uni object ID: every font embedded.
    const QRegularExpression embedded(
        QStringLiteral("^LiberationSans\\S*\\s.*Identity-H\\s+yes\\b"));
    for (const QString& row : rows)
        EXPECT_TRUE(embedded.match(row).hasMatch()) << row.toStdString();
    // As subsets: tagged in their descriptors, and a fraction of the face
    // (Liberation Sans alone is over 300 KB).
    QFile file(device.fileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Latin-1 maps every byte to one character, so the binary streams do no harm and the plain
    // dictionaries can be searched as text.
    const QString pdf = QString::fromLatin1(file.readAll());
    EXPECT_EQ(pdf.count(QRegularExpression(QStringLiteral("/FontName /[A-Z]{6}\\+LiberationSans"))),
              3);
    // Length1 is the length of a font program before compression, so a whole face couldn't pass as
    // a subset merely by being packed well.
    auto programs = QRegularExpression(QStringLiteral("/Length1 (\\d+)")).globalMatch(pdf);
    int programCount = 0;
    for (; programs.hasNext(); ++programCount)
        EXPECT_LT(programs.next().captured(1).toInt(), 40000);
    EXPECT_EQ(programCount, 3);

    // Given a last page, pdfinfo lists the size of each page up to it instead of a single size for
    // the file.
    const QString info = sample::run(
        QStringLiteral("pdfinfo"), {QStringLiteral("-l"), QStringLiteral("2"), device.fileName()});
    EXPECT_TRUE(info.contains(QStringLiteral("Conferência Notas Entrada"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("erp-host")));
    // A4 is 841.9 x 595.3 points, and the pattern expects it in whole points, 842 x 595.
    EXPECT_TRUE(
        info.contains(QRegularExpression(QStringLiteral("Page +1 size: +842 x 595 pts \\(A4\\)"))))
        << info.toStdString();
    EXPECT_TRUE(
        info.contains(QRegularExpression(QStringLiteral("Page +2 size: +595 x 842 pts \\(A4\\)"))))
        << info.toStdString();
}

TEST_F(PdfFileDeviceTest, WritesOnlyThePagesInItsRange) {
    struct Case {
        PageRange range;
        QStringList footers;
    };
    // A 0 leaves that end of the range open: {3, 0} runs to the last page and {0, 1} starts at the
    // first. An end past the document, as in {3, 9}, stops at page 4.
    const Case cases[] = {
        {PageRange::all(), {"Página 1 de 4", "Página 2 de 4", "Página 3 de 4", "Página 4 de 4"}},
        {{2, 3}, {"Página 2 de 4", "Página 3 de 4"}},
        {PageRange::single(4), {"Página 4 de 4"}},
        {{3, 0}, {"Página 3 de 4", "Página 4 de 4"}},
        {{0, 1}, {"Página 1 de 4"}},
        {{3, 9}, {"Página 3 de 4", "Página 4 de 4"}},
    };
    auto document = sample::document(4);
    for (const Case& c : cases) {
        // Each case writes to the same name, so from the second case on the device replaces the
        // file of the case before, which it does here without setReplaceExisting() being called.
        PdfFileDevice device(path(QStringLiteral("range.pdf")));
        device.setPageRange(c.range);
        sample::print(*document, device);
        QStringList footers;
        // The footers keep the document's own numbering: a file holding pages 2 and 3 still says
        // "Página 2 de 4", not "1 de 2".
        for (const QString& page : sample::pdfPages(device.fileName()))
            footers << QRegularExpression(QStringLiteral("Página \\d de 4")).match(page).captured();
        EXPECT_EQ(footers, c.footers) << c.range.from << "-" << c.range.to;
    }
}

// A run that ends without a page to show, is cancelled, or cannot write
// leaves no broken file behind; the file that was there stays as it was.
TEST_F(PdfFileDeviceTest, KeepsTheEarlierFileWhenARunWritesNothing) {
    const QString fileName = path(QStringLiteral("kept.pdf"));
    {
        QFile earlier(fileName);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
    }
    auto document = sample::document(2);
    PdfFileDevice device(fileName);

    // The document has two pages, so nothing falls into this range and the run must end in
    // NoPagesError, with the range named in its message.
    device.setPageRange({5, 7});
    try {
        sample::print(*document, device);
        ADD_FAILURE() << "no error for an empty range";
    } catch (const NoPagesError& e) {
        EXPECT_STREQ(e.what(), "O relatório não tem páginas entre a página 5 e a 7.");
    }
    // The same device is used again after its failed run. The range has to be reset, or the second
    // run would fail for lack of pages instead of testing the cancelled case.
    device.setPageRange(PageRange::all());
    // A run that isn't complete ends without an exception, so only the unchanged content below
    // tells that nothing was published.
    sample::print(*document, device, /*complete=*/false);

    QFile kept(fileName);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "earlier");
}

// The reason is the system's error in our own words, never the C library's
// English text.
TEST_F(PdfFileDeviceTest, NamesTheFileItCannotWriteAndWhy) {
    // A folder takes the name of the report, so the target exists but can't be written as a file.
    // The other case fails because the folders above the file are missing.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("folder.pdf"))));
    const struct {
        QString name;
        QString reason;
    } cases[] = {
        {QStringLiteral("missing/folder/report.pdf"),
         QStringLiteral("arquivo ou pasta inexistente")},
        {QStringLiteral("folder.pdf"), QStringLiteral("é uma pasta")},
    };
    for (const auto& c : cases) {
        const QString fileName = path(c.name);
        auto document = sample::document(1);
        PdfFileDevice device(fileName);
        try {
            sample::print(*document, device);
            ADD_FAILURE() << "no error for " << c.name.toStdString();
        } catch (const FileError& e) {
            // The error carries the full path as it was given to the device, both as a field and
            // inside the message.
            EXPECT_EQ(e.fileName(), fileName);
            EXPECT_EQ(e.message(), QStringLiteral("Arquivo \"%1\": não pode ser gravado (%2)")
                                       .arg(fileName, c.reason));
        }
    }
    // Hidden files are listed too, so a temporary file with a leading dot would be noticed. The
    // folder made above doesn't count, since only files are asked for.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// A file that another run made while this one was writing is replaced only
// when replacing was allowed; otherwise it stays, and the run says so.
TEST_F(PdfFileDeviceTest, PublishesWithoutReplacingAFileThatAppearedMeanwhile) {
    // The flag becomes 0 or 1 in the file name, so the two passes don't meet each other's file.
    for (const bool replace : {false, true}) {
        const QString fileName = path(QStringLiteral("race-%1.pdf").arg(replace));
        auto document = sample::document(1);
        PdfFileDevice device(fileName);
        device.setReplaceExisting(replace);
        // The steps of the run are called one by one here, so that the other file can be created
        // after a page was handed over and before end() publishes the result.
        device.begin(*document);
        device.pageReady(*document, 0);
        {
            QFile other(fileName);
            // NewOnly fails if the file already exists, so this also proves that the device hasn't
            // yet put anything under the final name.
            ASSERT_TRUE(other.open(QIODevice::NewOnly));
            other.write("the other run's");
        }
        // Stays empty when end() doesn't throw, which is how the replacing pass is told from a
        // refused one.
        QString refusal;
        try {
            device.end(*document, true);
        } catch (const FileError& e) {
            refusal = e.message();
        }
        QFile published(fileName);
        ASSERT_TRUE(published.open(QIODevice::ReadOnly));
        if (replace) {
            EXPECT_EQ(refusal, QString());
            // Every PDF begins with this signature, so finding it shows that the other run's text
            // has been replaced.
            EXPECT_TRUE(published.readAll().startsWith("%PDF-"));
        } else {
            EXPECT_EQ(
                refusal,
                QStringLiteral("Arquivo \"%1\": já existe e não foi substituído").arg(fileName));
            EXPECT_EQ(published.readAll(), "the other run's");
        }
    }
    // No temporary file is left beside them.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"race-0.pdf", "race-1.pdf"}));
}

}  // namespace

// The page model and its text dump, which layout tests read.
#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "reporting/Document.h"
#include "reporting/PageDump.h"

namespace {

using namespace reporting;

TEST(PageDumpTest, WritesEveryOperationWithItsBoxInMillimetres) {
    Document document;
    // Registering the same style again gives back its first index, 0, so pages can refer to styles
    // by number; the dump turns that number back into "Arial 8 b", where the b stands for bold.
    const TextStyle arial8{QStringLiteral("Arial"), 8, true, false, 0xff000000};
    EXPECT_EQ(document.styleIndex(arial8), 0);
    EXPECT_EQ(document.styleIndex(TextStyle{QStringLiteral("Arial"), 10}), 1);
    EXPECT_EQ(document.styleIndex(arial8), 0);  // kept once
    QImage logo(48, 16, QImage::Format_RGB32);
    auto page = std::make_shared<Page>(1, fromMm(297), fromMm(210));
    page->addText(fromMm(1.3), fromMm(0.3), fromMm(18.3), fromMm(3.7),
                  QStringLiteral("Fornecedor: \"A\""), 0, Align::Right);
    // Three quarters of a point is 0.75 * 25.4 / 72 = 0.2646 mm, which the dump rounds to "pen
    // 0.265".
    page->addLine(0, fromMm(16.9), fromMm(284.3), fromMm(16.9), fromPoints(0.75), 0xff000000);
    page->addRect(fromMm(270.8), fromMm(36), fromMm(13.8), fromMm(4.7), qRgb(215, 215, 215), 0,
                  0xff000000);
    page->addImage(fromMm(1.1), fromMm(0.5), fromMm(47.9), fromMm(16.1), document.addImage(logo));
    document.addPage(page);
    document.addOutline({QStringLiteral("Nota 1"), 0, 1});
    // Operations must come out in the order they were added, with quotes inside a text escaped so
    // that each text stays readable as one quoted field.
    EXPECT_EQ(dumpDocument(document),
              QStringLiteral("page 1 (297.000 x 210.000)\n"
                             "T 1.300 0.300 18.300 3.700 R \"Fornecedor: \\\"A\\\"\" Arial 8 b\n"
                             "L 0.000 16.900 284.300 16.900 pen 0.265 #000000\n"
                             "R 270.800 36.000 13.800 4.700 fill #d7d7d7 pen 0.000 #000000\n"
                             "I 1.100 0.500 47.900 16.100 image 0 48x16\n"
                             "outline\n"
                             "  \"Nota 1\" -> page 1\n"));
    // Unlike the dump, texts() gives the text as it was stored, without escaping, and ends it with
    // a line feed.
    EXPECT_EQ(page->texts(), QStringLiteral("Fornecedor: \"A\"\n"));
}

}  // namespace

// Pages painted onto an image: where the ink lands tells whether texts are
// aligned and cut at their boxes and shapes drawn where the page says.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "reporting/Document.h"
#include "reporting/PageRenderer.h"
#include "reporting/TextMeasure.h"

namespace {

using namespace reporting;

// One pixel covers 0.25 mm, so a tolerance of 1 pixel in the tests below means a quarter of a
// millimetre.
constexpr double PixelsPerMm = 4;

// The threshold leaves out the palest edge pixels of smoothed glyphs. It also treats the light
// grey fill (215, 215, 215) as blank, while the dark red text, with a grey value of about 71,
// counts as ink.
bool isInk(QRgb pixel) {
    return qGray(pixel) < 200;
}

// The smallest rectangle holding every inked pixel of `image` inside `area`.
QRect inkIn(const QImage& image, QRect area) {
    // A null rectangle united with a pixel becomes that pixel, so no starting value is needed.
    // Without ink the result stays null: isEmpty() is true and the width is 0.
    QRect ink;
    // Areas may reach past the picture, and pixel() needs coordinates that lie inside it.
    area &= image.rect();
    // The right() and bottom() of a QRect are its last column and row, not one past them, hence <=
    // in both loops.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isInk(image.pixel(x, y))) ink |= QRect(x, y, 1, 1);
    return ink;
}

// The picture is twice the page's size at PixelsPerMm, so a page of 120 x 60 mm gets 960 x 480
// pixels. The spare room keeps a page shifted by `origin` inside the picture and lets ink that
// strays over the right or bottom edge be seen. The size doesn't follow `scale`.
QImage paint(Document& document, int pageIndex = 0, QPointF origin = {},
             double scale = PixelsPerMm) {
    const Page& page = *document.page(pageIndex);
    QImage image(int(toMm(page.width()) * PixelsPerMm * 2),
                 int(toMm(page.height()) * PixelsPerMm * 2), QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, which inkIn() could take for ink.
    image.fill(Qt::white);
    QPainter painter(&image);
    // The renderer needs the document as well as the page, because the page names its styles and
    // images only by their index there.
    PageRenderer(document).paint(painter, page, origin, scale);
    return image;
}

// Turns a box in millimetres into the pixels it should cover, using the same origin and scale as
// paint(). For example, (10, 5, 100, 10) becomes x 40, y 20, 400 wide and 40 high, so its last
// column is 439.
QRect pixels(double x, double y, double w, double h, QPointF origin = {},
             double scale = PixelsPerMm) {
    return QRectF(origin.x() + x * scale, origin.y() + y * scale, w * scale, h * scale).toRect();
}

TEST(PageRendererTest, AlignsTextsInTheirBoxesWithTheirTopsAtTheBoxTop) {
    Document document;
    const auto style = document.styleIndex({QStringLiteral("Arial"), 20, true});
    auto page = std::make_shared<Page>(1, fromMm(120), fromMm(60));
    page->addText(fromMm(10), fromMm(5), fromMm(100), fromMm(10), u"HHHH", style, Align::Left);
    page->addText(fromMm(10), fromMm(20), fromMm(100), fromMm(10), u"HHHH", style, Align::Right);
    page->addText(fromMm(10), fromMm(35), fromMm(100), fromMm(10), u"HHHH", style, Align::Center);
    document.addPage(page);

    // The second origin is in pixels and isn't a multiple of 4, so a renderer that ignored it or
    // scaled it like a page position would miss the expected boxes.
    for (const QPointF origin : {QPointF(0, 0), QPointF(37, 11)}) {
        const QImage image = paint(document, 0, origin);
        // The strips span the whole 120 mm of the page, not just the box, so ink that starts left
        // of the box or runs past it is found and fails the comparisons.
        const QRect left = inkIn(image, pixels(0, 5, 120, 10, origin));
        const QRect right = inkIn(image, pixels(0, 20, 120, 10, origin));
        const QRect centre = inkIn(image, pixels(0, 35, 120, 10, origin));
        // The three boxes share their left edge and width, so this one serves for the horizontal
        // checks of every row; the vertical checks use only the first row.
        const QRect box = pixels(10, 5, 100, 10, origin);
        // "H" has a little side bearing and a cap height below the ascent.
        EXPECT_NEAR(left.left(), box.left(), 1.5 * PixelsPerMm);
        EXPECT_GE(left.left(), box.left());
        EXPECT_NEAR(right.right(), box.right(), 1.5 * PixelsPerMm);
        EXPECT_LE(right.right(), box.right());
        EXPECT_NEAR(centre.center().x(), box.center().x(), 2);
        EXPECT_EQ(left.width(), right.width());
        EXPECT_GE(left.top(), box.top());
        EXPECT_NEAR(left.top(), box.top(), 2 * PixelsPerMm);
        // 20 points: "H" is about 0.72 em, 5 mm tall.
        EXPECT_NEAR(left.height(), 5.1 * PixelsPerMm, 0.5 * PixelsPerMm);
    }
}

// A text set right in a box exactly as wide as the layout measured it lands
// where the same text set left does: painter and layout agree on widths,
// ligature pairs and accents included.
TEST(PageRendererTest, TextTakesTheWidthTheLayoutMeasured) {
    Document document;
    const TextStyle textStyle{QStringLiteral("Arial"), 28};
    const auto style = document.styleIndex(textStyle);
    const QString text = QStringLiteral("Ficha fiscal: fluxo ffi Ação 1.234,56");
    // The measured width goes into the boxes unrounded, leaving no slack: if the painter's width
    // differed, the right-aligned copy would shift by that difference.
    const Micro width = TextMeasure().width(textStyle, text);
    auto page = std::make_shared<Page>(1, fromMm(280), fromMm(50));
    page->addText(fromMm(5), fromMm(5), width, fromMm(15), text, style, Align::Left);
    page->addText(fromMm(5), fromMm(25), width, fromMm(15), text, style, Align::Right);
    document.addPage(page);
    const QImage image = paint(document);

    const QRect left = inkIn(image, pixels(0, 0, 280, 22));
    const QRect right = inkIn(image, pixels(0, 22, 280, 25));
    // Two blank strips would compare as equal, so the test first makes sure that a real line of
    // text, over 600 pixels wide, was painted.
    ASSERT_GT(left.width(), 150 * PixelsPerMm);
    EXPECT_NEAR(right.left(), left.left(), 1);
    EXPECT_NEAR(right.right(), left.right(), 1);
}

TEST(PageRendererTest, CutsTextAtTheEdgesOfItsBox) {
    Document document;
    const auto style = document.styleIndex({QStringLiteral("Arial"), 12});
    const auto tall = document.styleIndex({QStringLiteral("Arial"), 30});
    auto page = std::make_shared<Page>(1, fromMm(120), fromMm(60));
    // Sixteen wide capitals at 12 points need far more than the 20 mm of this box, so the cut
    // falls within the text.
    page->addText(fromMm(10), fromMm(5), fromMm(20), fromMm(6), u"WWWWWWWWWWWWWWWW", style,
                  Align::Left);
    page->addText(fromMm(60), fromMm(20), fromMm(40), fromMm(20), u"Wxyz", style, Align::Right);
    // At 30 points the em is about 10.6 mm, so a box 3 mm high has to cut the letters vertically.
    page->addText(fromMm(10), fromMm(30), fromMm(40), fromMm(3), u"Ação", tall, Align::Left);
    document.addPage(page);
    const QImage image = paint(document);

    const QRect wide = inkIn(image, pixels(0, 0, 120, 15));
    EXPECT_LE(wide.right(), pixels(10, 5, 20, 6).right());
    // The box ends at column 119 and one of 19 mm would end at 115, so the last ink has to lie
    // within these final 4 pixels.
    EXPECT_GE(wide.right(), pixels(10, 5, 19, 6).right());  // ink up to the edge
    const QRect fitting = inkIn(image, pixels(55, 18, 60, 25));
    EXPECT_GT(fitting.width(), 5 * PixelsPerMm);
    // The strip reaches 5 mm above the box and well below it, so ink outside the box would show.
    const QRect cut = inkIn(image, pixels(0, 25, 60, 35));
    EXPECT_FALSE(cut.isEmpty());
    EXPECT_GE(cut.top(), pixels(10, 30, 40, 3).top());
    EXPECT_LE(cut.bottom(), pixels(10, 30, 40, 3).bottom());
}

TEST(PageRendererTest, DrawsStylesColoursBoxesLinesAndImagesWhereThePageSays) {
    Document document;
    const auto red = document.styleIndex({QStringLiteral("Arial"), 24, true, false, 0xffd00000});
    // The picture has 20 x 10 pixels and is placed on 40 x 20 mm, that is 160 x 80 pixels, so it
    // must be stretched to reach the sample point at (80, 15).
    QImage logo(20, 10, QImage::Format_RGB32);
    logo.fill(QColor(0, 0, 128));
    const auto image = document.addImage(logo);
    auto page = std::make_shared<Page>(1, fromMm(120), fromMm(60));
    // With a pen of 1 mm kept inside the box, the left outline runs from 10 to 11 mm: 10.4 mm
    // falls on it (column 41) and 9.6 mm is just outside (column 38).
    page->addRect(fromMm(10), fromMm(10), fromMm(30), fromMm(20), qRgb(215, 215, 215), fromMm(1),
                  qRgb(0, 128, 0));
    page->addLine(fromMm(50), fromMm(40), fromMm(110), fromMm(40), fromMm(0.5), qRgb(0, 0, 255));
    page->addImage(fromMm(60), fromMm(5), fromMm(40), fromMm(20), image);
    page->addText(fromMm(10), fromMm(45), fromMm(40), fromMm(10), u"Razão", red, Align::Left);
    document.addPage(page);
    const QImage painted = paint(document);
    auto at = [&](double x, double y) {
        return QColor(painted.pixel(int(x * PixelsPerMm), int(y * PixelsPerMm)));
    };

    EXPECT_EQ(at(25, 20), QColor(215, 215, 215));  // fill
    EXPECT_EQ(at(10.4, 20), QColor(0, 128, 0));    // outline, inside the box
    EXPECT_EQ(at(9.6, 20), QColor(Qt::white));     // nothing outside it
    EXPECT_EQ(at(80, 40), QColor(0, 0, 255));
    EXPECT_EQ(at(80, 39), QColor(Qt::white));
    EXPECT_EQ(at(80, 15), QColor(0, 0, 128));
    EXPECT_EQ(at(59, 15), QColor(Qt::white));
    const QRect text = inkIn(painted, pixels(5, 42, 50, 15));
    ASSERT_FALSE(text.isEmpty());
    // Counts along the middle row of the text only. Fully covered pixels are (208, 0, 0) and pass;
    // paler edge pixels and black ones don't, so text in the default colour would fail.
    int reddish = 0;
    for (int x = text.left(); x <= text.right(); ++x) {
        const QColor c = painted.pixel(x, text.center().y());
        reddish += c.red() > 150 && c.green() < 100 && c.blue() < 100;
    }
    EXPECT_GT(reddish, 5);
}

}  // namespace

// The one text measure: widths that do not depend on the screen, cutting
// to a box at the aligned edge, and wrapping at words or anywhere.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>

#include "QtPrinters.h"
#include "reporting/Fonts.h"
#include "reporting/Page.h"
#include "reporting/TextMeasure.h"

namespace {

using namespace reporting;

const TextStyle arial8{QStringLiteral("Arial"), 8};

QStringList strings(const std::vector<QStringView>& views) {
    QStringList list;
    for (QStringView v : views)
        list << v.toString();
    return list;
}

TEST(TextMeasureTest, WidthsFollowTheMetricCompatibleFace) {
    TextMeasure measure;
    // Arial's (and Liberation Sans') advance of a digit is 0.556 em: 8 pt
    // make 1.569 mm, whatever the screen.
    EXPECT_NEAR(measure.width(arial8, u"0000000000"), 15696, 5);
    EXPECT_GT(measure.width(TextStyle{QStringLiteral("Arial"), 8, true}, u"Fornecedor:"),
              measure.width(arial8, u"Fornecedor:"));
    EXPECT_NEAR(measure.lineHeight(TextStyle{QStringLiteral("Arial"), 10}), 4057, 60);
}

TEST(TextMeasureTest, WidthsAreThoseTheFontDrawsWith) {
    // What a device drawing with the same font at the same resolution takes.
    QImage device(1, 1, QImage::Format_ARGB32);
    device.setDotsPerMeterX(283465);  // 7200 dpi
    device.setDotsPerMeterY(283465);
    TextMeasure measure;
    for (const TextStyle& style : {arial8, TextStyle{QStringLiteral("Arial"), 14, true, true}})
        for (const QString& text : {QStringLiteral("Conferência Notas Entrada"),
                                    QStringLiteral("fi fl ffi AV To 1.234.567,89"),
                                    QStringLiteral("Ação — “OC 12/2026”")}) {
            SCOPED_TRACE(text.toStdString());
            const double pixels = QFontMetricsF(fontFor(style), &device).horizontalAdvance(text);
            EXPECT_NEAR(measure.width(style, text), pixels * 25400 / 7200, 1);
        }
}

TEST(TextMeasureTest, CutKeepsThePartTheAlignmentShows) {
    TextMeasure measure;
    const QString digits = QStringLiteral("0123456789");
    const Micro fiveDigits = measure.width(arial8, u"01234");
    struct Case {
        Align align;
        const char16_t* expected;
    };
    for (const Case& c : {Case{Align::Left, u"01234"}, Case{Align::Right, u"56789"},
                          Case{Align::Center, u"23456"}}) {
        SCOPED_TRACE(int(c.align));
        EXPECT_EQ(measure.cut(arial8, digits, fiveDigits + 10, c.align).toString(),
                  QString::fromUtf16(c.expected));
    }
    EXPECT_EQ(measure.cut(arial8, digits, 100000, Align::Right).toString(), digits);
    EXPECT_TRUE(measure.cut(arial8, digits, 100, Align::Left).isEmpty());
    // A letter and its combining accent go together or not at all.
    const QString accented = QStringLiteral("e\u0301e\u0301e\u0301");
    const QString cut =
        measure.cut(arial8, accented, measure.width(arial8, u"ee") + 50, Align::Left).toString();
    EXPECT_EQ(cut, QStringLiteral("e\u0301e\u0301"));
}

TEST(TextMeasureTest, WrapsAtWordsOrAnywhereAndKeepsEmptyLines) {
    TextMeasure measure;
    const Micro width = measure.width(arial8, u"Ordem 123 e 456");
    struct Case {
        QString text;
        WrapMode mode;
        bool dropEmpty;
        QStringList lines;
    };
    const Case cases[] = {
        {QStringLiteral("Ordem 123 e 456 e 789"),
         WrapMode::Words,
         false,
         {"Ordem 123 e 456", "e 789"}},
        {QStringLiteral("Ordem 123 e 456  e 789"),
         WrapMode::Anywhere,
         false,
         {"Ordem 123 e 456", "  e 789"}},
        {QStringLiteral("OC:0000000000000000000000000001"),
         WrapMode::Words,
         false,
         {}},  // filled below: one word wider than the line is cut at characters
        {QStringLiteral("um\r\n\ndois"), WrapMode::Words, false, {"um", "", "dois"}},
        {QStringLiteral("um\n\ndois\n"), WrapMode::Words, true, {"um", "dois"}},
        {QStringLiteral("um\n"), WrapMode::Words, false, {"um"}},
        {QString(), WrapMode::Words, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QStringList lines = strings(measure.wrap(arial8, c.text, width, c.mode, c.dropEmpty));
        if (c.text.startsWith(u"OC:")) {
            ASSERT_GE(lines.size(), 2);
            EXPECT_EQ(lines.join(QString()), c.text);
            for (const QString& line : lines)
                EXPECT_LE(measure.width(arial8, line), width);
            continue;
        }
        EXPECT_EQ(lines, c.lines);
    }
}

}  // namespace

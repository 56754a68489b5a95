// The toolbar strip of the library's windows, looked at as a picture.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

#include "ToolbarStrip.h"

namespace {

struct Ink {
    int navy = 0;  // pixels of the enabled caption's blue
    int grey = 0;  // dark pixels with no tint
};

// What the caption is painted with, pixel by pixel.
Ink inkOf(QWidget* button) {
    const QImage image = button->grab().toImage();
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() - std::max(c.red(), c.green()) > 60) ++ink.navy;
            const bool untinted = std::max({c.red(), c.green(), c.blue()}) -
                                      std::min({c.red(), c.green(), c.blue()}) <
                                  16;
            if (untinted && c.value() < 200) ++ink.grey;
        }
    return ink;
}

TEST(ToolbarStripTest, ADisabledButtonLooksDisabled) {
    QWidget form;
    const ToolbarStrip strip = makeToolbarStrip(&form);
    QToolButton* enabled = addToolbarButton(strip.ToolBar1, "B_Sair", QStringLiteral("&Sair"),
                                            QStringLiteral("Fechar"), QSize(65, 26));
    QToolButton* disabled = addToolbarButton(strip.ToolBar1, "B_Imprime",
                                             QStringLiteral("&Imprime"), {}, QSize(65, 26));
    disabled->setEnabled(false);
    form.resize(300, 40);

    const Ink on = inkOf(enabled);
    const Ink off = inkOf(disabled);
    EXPECT_GT(on.navy, 20);
    EXPECT_EQ(off.navy, 0) << "a disabled caption keeps the enabled navy";
    EXPECT_GT(off.grey, 20) << "a disabled caption is grey";

    disabled->setEnabled(true);
    EXPECT_GT(inkOf(disabled).navy, 20);
}

}  // namespace

#include "ErrorArtwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

constexpr QSize backgroundSize(479, 208);
constexpr QSize iconSize(53, 57);
constexpr int sideWidth = 146;  // the blue band on the left
constexpr int footerTop = 160;  // the strip that holds the button

// The blue band with its emblem: light circles over a navy gradient.
void paintSide(QPainter& p) {
    QLinearGradient navy(0, 0, sideWidth, backgroundSize.height());
    navy.setColorAt(0, QColor(0x1d, 0x3a, 0x6e));
    navy.setColorAt(1, QColor(0x3b, 0x6c, 0xb4));
    p.fillRect(QRect(0, 0, sideWidth, backgroundSize.height()), navy);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 22));
    p.drawEllipse(QPoint(-10, 196), 120, 120);
    p.setBrush(QColor(255, 255, 255, 16));
    p.drawEllipse(QPoint(120, 20), 70, 70);
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    p.drawLine(sideWidth - 1, 0, sideWidth - 1, backgroundSize.height());
}

void paintBody(QPainter& p) {
    const int right = backgroundSize.width();
    p.fillRect(QRect(sideWidth, 0, right - sideWidth, backgroundSize.height()), Qt::white);
    // The strip that holds the button.
    QLinearGradient strip(0, footerTop, 0, backgroundSize.height());
    strip.setColorAt(0, QColor(0xf4, 0xf6, 0xfa));
    strip.setColorAt(1, QColor(0xe6, 0xeb, 0xf3));
    p.fillRect(QRect(sideWidth, footerTop, right - sideWidth, backgroundSize.height() - footerTop),
               strip);
    p.setPen(QColor(0xd3, 0xdb, 0xe8));
    p.drawLine(sideWidth, footerTop, right, footerTop);
    // A rule under the heading, over the message. The heading itself is a
    // label of the dialog: its text follows the language.
    QLinearGradient rule(228, 0, right - 14, 0);
    rule.setColorAt(0, QColor(0x3b, 0x6c, 0xb4));
    rule.setColorAt(1, QColor(0x3b, 0x6c, 0xb4, 0));
    p.fillRect(QRect(228, 52, right - 14 - 228, 2), rule);
    // A thin frame, as the dialog has no border of its own.
    p.setPen(QColor(0x4a, 0x64, 0x8f));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(QPoint(0, 0), backgroundSize - QSize(1, 1)));
}

}  // namespace

QPixmap errorDialogBackground() {
    QPixmap picture(backgroundSize);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    paintSide(p);
    paintBody(p);
    return picture;
}

// A red disc with a white exclamation mark and a soft shadow below.
QPixmap errorDialogIcon() {
    QPixmap picture(iconSize);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(QRectF(6, 50, 41, 6));
    const QRectF disc(2, 1, 49, 49);
    QRadialGradient red(disc.center() - QPointF(8, 10), 38);
    red.setColorAt(0, QColor(0xf2, 0x6d, 0x5b));
    red.setColorAt(1, QColor(0xb0, 0x1e, 0x16));
    p.setBrush(red);
    p.setPen(QPen(QColor(0x8e, 0x16, 0x10), 1));
    p.drawEllipse(disc);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawEllipse(QRectF(10, 5, 33, 18));
    p.setBrush(Qt::white);
    QPainterPath bar;
    bar.addRoundedRect(QRectF(23, 11, 7, 24), 3.5, 3.5);
    p.drawPath(bar);
    p.drawEllipse(QRectF(22.5, 37, 8, 8));
    return picture;
}

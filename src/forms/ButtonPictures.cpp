/*
 * Draws three button icons in code, each on its own transparent 24 x 24 pixmap. Later shapes cover
 * earlier ones, so the order of the drawing calls makes the picture.
 */
#include "ButtonPictures.h"

#include <QPainter>
#include <QPixmap>

namespace {

const QColor Navy(0, 0, 128);
constexpr int PictureSize = 24;

// A new QPixmap has undefined content, so it is cleared before anyone paints on it.
QPixmap blankPicture() {
    QPixmap picture(PictureSize, PictureSize);
    picture.fill(Qt::transparent);
    return picture;
}

}  // namespace

QIcon closePicture() {
    QPixmap picture = blankPicture();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(170, 0, 0), 4, Qt::SolidLine, Qt::RoundCap));
    // The 4-wide round pen adds 2 on each side, so the cross spans 4 to 20.
    painter.drawLine(QPointF(6, 6), QPointF(18, 18));
    painter.drawLine(QPointF(18, 6), QPointF(6, 18));
    return QIcon(picture);
}

QIcon printerPicture() {
    QPixmap picture = blankPicture();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Navy, 1.5));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(7, 3, 10, 7));  // the sheet going in
    painter.setBrush(QColor(190, 190, 190));
    // Starts at 9 and hides the lower edge of the first sheet, which ends at 10.
    painter.drawRoundedRect(QRectF(3, 9, 18, 9), 2, 2);  // the body
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(7, 15, 10, 6));  // the sheet coming out
    return QIcon(picture);
}

QIcon previewPicture() {
    QPixmap picture = blankPicture();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Navy, 1.5));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(3, 2, 13, 17));  // the sheet
    painter.setPen(QPen(QColor(150, 150, 150), 1));
    for (const double y : {6.5, 9.5, 12.5})
        painter.drawLine(QPointF(6, y), QPointF(13, y));
    painter.setPen(QPen(Navy, 2));
    // Slightly transparent, so the page shows faintly through the glass.
    painter.setBrush(QColor(220, 235, 255, 220));
    painter.drawEllipse(QRectF(10, 9, 9, 9));  // the glass
    painter.setPen(QPen(QColor(64, 64, 64), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(18, 17), QPointF(22, 21));  // the handle
    return QIcon(picture);
}

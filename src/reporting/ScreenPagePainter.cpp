/*
 * Replays the drawing operations of a page on a QPainter, scaled so that the page's width fills
 * the target rectangle. The entry point clips the painter, moves its origin to the target's corner
 * and feeds the operations in stored order to a short-lived OpPainter, so later ones cover earlier
 * ones. One factor turns page units into pixels for positions, sizes, pens and fonts alike, while
 * styles and images are looked up in the document by index.
 */
#include "ScreenPagePainter.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <algorithm>

#include "Document.h"
#include "Fonts.h"
#include "Page.h"

namespace reporting {
namespace {

constexpr double MicrosPerInch = 25400.0;
constexpr double PointsPerInch = 72.0;

// Replays the operations of one page with `scale` pixels per thousandth of a
// millimetre, the page's top left corner at the painter's origin.
class OpPainter {
public:
    OpPainter(QPainter& painter, const Document& document, const Page& page, double scale)
        : painter_(painter), document_(document), page_(page), scale_(scale) {}

    void paint(const DrawOp& op) {
        switch (op.kind) {
            case OpKind::Text:
                return text(op);
            case OpKind::Line:
                return line(op);
            case OpKind::Rect:
                return rect(op);
            case OpKind::Image:
                return image(op);
        }
    }

private:
    QRectF box(const DrawOp& op) const {
        return QRectF(op.x * scale_, op.y * scale_, op.w * scale_, op.h * scale_);
    }

    // A pen never thinner than a pixel, so that hairlines stay visible at
    // every zoom.
    QPen pen(const DrawOp& op) const {
        // At 96 dpi and 100 % the scale is 96 / 25400, so a pen of 100 units comes to 0.38 pixels
        // and is raised to 1.
        QPen pen(QColor::fromRgba(op.stroke), std::max(1.0, op.pen * scale_));
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        return pen;
    }

    void text(const DrawOp& op) {
        // An operation whose style index lies outside the document's table draws nothing.
        if (op.style >= document_.styleCount()) return;
        const TextStyle& style = document_.style(op.style);
        QFont font = fontFor(style);
        // The style's size in pixels at this zoom, given as points of the device.
        const double pixels = style.points / PointsPerInch * MicrosPerInch * scale_;
        const int dpi = std::max(1, painter_.device()->logicalDpiY());
        // For 10 points at 200 % on 96 dpi, `pixels` is 26.7 and the font gets 20 points. Qt
        // accepts only sizes above zero, hence the lower bound.
        font.setPointSizeF(std::max(0.1, pixels * PointsPerInch / dpi));
        painter_.setFont(font);
        painter_.setPen(QColor::fromRgba(style.color));
        Qt::Alignment align = Qt::AlignLeft;
        if (op.align == Align::Right) align = Qt::AlignRight;
        if (op.align == Align::Center) align = Qt::AlignHCenter;
        // Without Qt::TextDontClip the text is cut at the box's edges.
        painter_.drawText(box(op), int(align | Qt::AlignTop | Qt::TextSingleLine),
                          page_.textOf(op).toString());
    }

    void line(const DrawOp& op) {
        painter_.setPen(pen(op));
        painter_.drawLine(QPointF(op.x * scale_, op.y * scale_),
                          QPointF((op.x + op.w) * scale_, (op.y + op.h) * scale_));
    }

    void rect(const DrawOp& op) {
        const QRectF area = box(op);
        if (qAlpha(op.fill) != 0) painter_.fillRect(area, QColor::fromRgba(op.fill));
        // A pen of zero means no outline here, whereas line() would still draw it one pixel wide.
        if (op.pen <= 0) return;
        painter_.setPen(pen(op));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(area);
    }

    void image(const DrawOp& op) {
        if (int(op.image) >= document_.imageCount()) return;
        painter_.drawImage(box(op), document_.image(int(op.image)));
    }

    QPainter& painter_;
    const Document& document_;
    const Page& page_;
    double scale_;
};

}  // namespace

void paintPageOnScreen(QPainter& painter, const Document& document, const Page& page,
                       const QRectF& target) {
    // Also keeps the division by the page's width below from meeting zero.
    if (page.width() <= 0 || target.isEmpty()) return;
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    painter.translate(target.topLeft());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The width alone sets the scale for both directions; the target's height only clips.
    OpPainter ops(painter, document, page, target.width() / page.width());
    for (const DrawOp& op : page.ops())
        ops.paint(op);
    painter.restore();
}

}  // namespace reporting

#include "PageRenderer.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <algorithm>

#include "Document.h"
#include "Fonts.h"
#include "Page.h"

namespace reporting {

// A style's face at the pixel size of the current scale. Texts are drawn as
// glyph runs straight from the face's character map, one glyph a character
// with the face's design advances: the measure the layout cut the lines by
// (no kerning, no hinting), without shaping every text again.
struct PageRenderer::StyleFont {
    QRawFont face;
    QColor color;
};

namespace {

constexpr double MmPerPoint = 25.4 / 72.0;
// Widths within this many device units of the box still count as fitting,
// so rounding in the layout's measurement does not cost a clip.
constexpr double FitTolerance = 0.5;

}  // namespace

PageRenderer::PageRenderer(const Document& document) : document_(document) {
}

PageRenderer::~PageRenderer() = default;

void PageRenderer::paint(QPainter& painter, const Page& page, QPointF origin, double unitsPerMm) {
    origin_ = origin;
    scale_ = unitsPerMm / 1000.0;
    prepareFonts(unitsPerMm);
    currentStyle_ = -1;
    textPen_ = false;
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.setBrush(Qt::NoBrush);
    for (const DrawOp& op : page.ops()) {
        switch (op.kind) {
            case OpKind::Text:
                paintText(painter, page, op);
                break;
            case OpKind::Line:
                paintLine(painter, op);
                break;
            case OpKind::Rect:
                paintRect(painter, op);
                break;
            case OpKind::Image:
                paintImage(painter, op);
                break;
        }
    }
}

void PageRenderer::prepareFonts(double unitsPerMm) {
    if (unitsPerMm == fontUnitsPerMm_) return;
    fonts_.clear();
    fontUnitsPerMm_ = unitsPerMm;
}

// Faces are sized in device units: a point of the page is unitsPerMm *
// 25.4 / 72 of them, whatever resolution the device claims.
const PageRenderer::StyleFont& PageRenderer::fontOf(int style) {
    while (int(fonts_.size()) <= style) {
        const TextStyle& textStyle = document_.style(int(fonts_.size()));
        QRawFont face = QRawFont::fromFont(fontFor(textStyle));
        face.setPixelSize(std::max(textStyle.points * MmPerPoint * fontUnitsPerMm_, 0.01));
        fonts_.push_back({face, QColor::fromRgba(textStyle.color)});
    }
    return fonts_[std::size_t(style)];
}

void PageRenderer::paintText(QPainter& painter, const Page& page, const DrawOp& op) {
    const QStringView text = page.textOf(op);
    if (text.isEmpty()) return;
    const StyleFont& style = fontOf(op.style);
    if (op.style != currentStyle_ || !textPen_) {
        painter.setPen(style.color);
        currentStyle_ = op.style;
        textPen_ = true;
    }
    // One glyph a UTF-16 unit at most; the buffers are kept between texts.
    glyphs_.resize(std::size_t(text.size()));
    positions_.resize(std::size_t(text.size()));
    int count = int(text.size());
    if (!style.face.glyphIndexesForChars(text.data(), int(text.size()), glyphs_.data(), &count))
        return;
    style.face.advancesForGlyphIndexes(glyphs_.data(), positions_.data(), count,
                                       QRawFont::UseDesignMetrics);
    double width = 0;
    for (int i = 0; i < count; ++i) {
        const double advance = positions_[std::size_t(i)].x();
        positions_[std::size_t(i)] = QPointF(width, 0);
        width += advance;
    }
    const QRectF box(x(op.x), y(op.y), length(op.w), length(op.h));
    double left = box.left();
    if (op.align == Align::Right) left = box.right() - width;
    if (op.align == Align::Center) left = box.left() + (box.width() - width) / 2;
    const double ascent = style.face.ascent();
    run_.setRawFont(style.face);
    run_.setRawData(glyphs_.data(), positions_.data(), count);
    const QPointF baseline(left, box.top() + ascent);
    const bool fits = width <= box.width() + FitTolerance &&
                      ascent + style.face.descent() <= box.height() + FitTolerance;
    if (fits) {
        painter.drawGlyphRun(baseline, run_);
        return;
    }
    // Only the rare text that overflows its box pays for a clip.
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.drawGlyphRun(baseline, run_);
    painter.restore();
}

// A pen of 0 is the thinnest line the device draws.
void PageRenderer::paintLine(QPainter& painter, const DrawOp& op) {
    painter.setPen(QPen(QColor::fromRgba(op.stroke), length(op.pen), Qt::SolidLine, Qt::FlatCap));
    textPen_ = false;
    painter.drawLine(QPointF(x(op.x), y(op.y)), QPointF(x(op.x + op.w), y(op.y + op.h)));
}

// The outline lies inside the box, so a framed box is as large as its
// layout says and touches its neighbours without overlapping them.
void PageRenderer::paintRect(QPainter& painter, const DrawOp& op) {
    const QRectF box(x(op.x), y(op.y), length(op.w), length(op.h));
    if (qAlpha(op.fill) != 0) painter.fillRect(box, QColor::fromRgba(op.fill));
    if (op.pen <= 0) return;
    const double pen = length(op.pen);
    const double inset = std::min({pen, box.width(), box.height()}) / 2;
    painter.setPen(
        QPen(QColor::fromRgba(op.stroke), pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    textPen_ = false;
    painter.drawRect(box.adjusted(inset, inset, -inset, -inset));
}

void PageRenderer::paintImage(QPainter& painter, const DrawOp& op) const {
    if (int(op.image) >= document_.imageCount()) return;
    const QRectF box(x(op.x), y(op.y), length(op.w), length(op.h));
    painter.drawImage(box, document_.image(int(op.image)));
}

}  // namespace reporting

/*
 * Collects a page's drawing as a list of operations in drawing order, with the characters of its
 * texts in one shared buffer. Text operations hold an offset and a length into that buffer, so
 * they can be read only through the page that made them, and the buffer may only grow at its end.
 */
#include "Page.h"

namespace reporting {

QStringView Page::textOf(const DrawOp& op) const {
    // Other kinds keep an image index or a colour in the same union, which would be misread as an
    // offset.
    if (op.kind != OpKind::Text) return {};
    return QStringView(texts_).mid(op.text, op.length);
}

void Page::addText(Micro x, Micro y, Micro w, Micro h, QStringView text, std::uint16_t style,
                   Align align) {
    DrawOp op;
    op.kind = OpKind::Text;
    op.align = align;
    op.style = style;
    op.x = x;
    op.y = y;
    op.w = w;
    op.h = h;
    // Taken before appending: "ab" then "cde" get offsets 0 and 3, the separator lying at 2 and
    // counting in neither length.
    op.text = std::uint32_t(texts_.size());
    op.length = std::uint32_t(text.size());
    texts_.append(text);
    // A separator keeps the texts of two runs apart when the page is searched.
    texts_.append(QLatin1Char('\n'));
    ops_.push_back(op);
}

void Page::addLine(Micro x1, Micro y1, Micro x2, Micro y2, Micro pen, QRgb stroke) {
    DrawOp op;
    op.kind = OpKind::Line;
    op.x = x1;
    op.y = y1;
    // Negative when the line runs leftwards.
    op.w = x2 - x1;
    op.h = y2 - y1;
    op.stroke = stroke;
    op.pen = pen;
    ops_.push_back(op);
}

void Page::addRect(Micro x, Micro y, Micro w, Micro h, QRgb fill, Micro pen, QRgb stroke) {
    DrawOp op;
    op.kind = OpKind::Rect;
    op.x = x;
    op.y = y;
    op.w = w;
    op.h = h;
    op.fill = fill;
    op.stroke = stroke;
    op.pen = pen;
    ops_.push_back(op);
}

void Page::addImage(Micro x, Micro y, Micro w, Micro h, std::uint32_t image) {
    DrawOp op;
    op.kind = OpKind::Image;
    op.x = x;
    op.y = y;
    op.w = w;
    op.h = h;
    op.image = image;
    ops_.push_back(op);
}

void Page::squeeze() {
    ops_.shrink_to_fit();
    texts_.squeeze();
}

std::size_t Page::memoryUsed() const {
    return sizeof(*this) + ops_.capacity() * sizeof(DrawOp) +
           std::size_t(texts_.capacity()) * sizeof(QChar);
}

}  // namespace reporting

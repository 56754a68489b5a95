#include "LayoutBlock.h"

#include <algorithm>

namespace reporting {
namespace {

Micro bottomOf(const DrawOp& op) {
    return op.y + std::max<Micro>(op.h, 0);
}

DrawOp box(OpKind kind, Micro x, Micro y, Micro w, Micro h) {
    DrawOp op;
    op.kind = kind;
    op.x = x;
    op.y = y;
    op.w = w;
    op.h = h;
    return op;
}

DrawOp rect(Micro x, Micro y, Micro w, Micro h, QRgb fill, Micro pen, QRgb stroke) {
    DrawOp op = box(OpKind::Rect, x, y, w, h);
    op.fill = fill;
    op.stroke = stroke;
    op.pen = pen;
    return op;
}

}  // namespace

void LayoutBlock::addText(Micro x, Micro y, Micro w, Micro h, QStringView text, std::uint16_t style,
                          Align align) {
    DrawOp op = box(OpKind::Text, x, y, w, h);
    op.align = align;
    op.style = style;
    op.text = std::uint32_t(texts_.size());
    op.length = std::uint32_t(text.size());
    texts_.append(text);
    ops_.push_back(op);
}

void LayoutBlock::addLine(Micro x1, Micro y1, Micro x2, Micro y2, Micro pen, QRgb stroke) {
    DrawOp op = box(OpKind::Line, x1, y1, x2 - x1, y2 - y1);
    op.stroke = stroke;
    op.pen = pen;
    ops_.push_back(op);
}

void LayoutBlock::addRect(Micro x, Micro y, Micro w, Micro h, QRgb fill, Micro pen, QRgb stroke) {
    ops_.push_back(rect(x, y, w, h, fill, pen, stroke));
}

void LayoutBlock::insertRect(std::size_t index, Micro x, Micro y, Micro w, Micro h, QRgb fill,
                             Micro pen, QRgb stroke) {
    ops_.insert(ops_.begin() + std::ptrdiff_t(std::min(index, ops_.size())),
                rect(x, y, w, h, fill, pen, stroke));
}

void LayoutBlock::addImage(Micro x, Micro y, Micro w, Micro h, std::uint32_t image) {
    DrawOp op = box(OpKind::Image, x, y, w, h);
    op.image = image;
    ops_.push_back(op);
}

void LayoutBlock::addKeep(Micro top, Micro bottom) {
    if (bottom > top) keeps_.push_back({top, bottom});
}

void LayoutBlock::addOutline(QString title, int level, Micro y) {
    outline_.push_back({std::move(title), level, y});
}

void LayoutBlock::append(const LayoutBlock& other, Micro dx, Micro dy) {
    const auto textBase = std::uint32_t(texts_.size());
    texts_.append(other.texts_);
    ops_.reserve(ops_.size() + other.ops_.size());
    for (DrawOp op : other.ops_) {
        op.x += dx;
        op.y += dy;
        if (op.kind == OpKind::Text) op.text += textBase;
        ops_.push_back(op);
    }
    for (const KeepRange& k : other.keeps_)
        keeps_.push_back({k.top + dy, k.bottom + dy});
    for (const OutlineMark& m : other.outline_)
        outline_.push_back({m.title, m.level, m.y + dy});
}

void LayoutBlock::drawOn(Page& page, Micro dx, Micro dy) const {
    for (const DrawOp& op : ops_) {
        const Micro x = op.x + dx, y = op.y + dy;
        switch (op.kind) {
            case OpKind::Text:
                page.addText(x, y, op.w, op.h, QStringView(texts_).mid(op.text, op.length),
                             op.style, op.align);
                break;
            case OpKind::Line:
                page.addLine(x, y, x + op.w, y + op.h, op.pen, op.stroke);
                break;
            case OpKind::Rect:
                page.addRect(x, y, op.w, op.h, op.fill, op.pen, op.stroke);
                break;
            case OpKind::Image:
                page.addImage(x, y, op.w, op.h, op.image);
                break;
        }
    }
}

Micro LayoutBlock::splitPoint(Micro room, Micro pageRoom) const {
    Micro cut = room;
    // Moving the split up may make it cross something else: repeat until
    // nothing that can be kept whole crosses it.
    for (bool moved = true; moved && cut > 0;) {
        moved = false;
        for (const DrawOp& op : ops_) {
            const Micro top = std::min(op.y, op.y + op.h), bottom = bottomOf(op);
            if (top < cut && bottom > cut && bottom - top <= pageRoom) {
                cut = top;
                moved = true;
            }
        }
        for (const KeepRange& k : keeps_)
            if (k.top < cut && k.bottom > cut && k.bottom - k.top <= pageRoom && k.top > 0) {
                cut = k.top;
                moved = true;
            }
    }
    return std::max<Micro>(cut, 0);
}

LayoutBlock LayoutBlock::takeTop(Micro cut) {
    LayoutBlock top, rest;
    top.height = cut;
    rest.height = std::max<Micro>(height - cut, 0);
    for (const DrawOp& op : ops_) {
        LayoutBlock& into = op.y < cut ? top : rest;
        DrawOp moved = op;
        if (&into == &rest) moved.y -= cut;
        if (op.kind == OpKind::Text) {
            moved.text = std::uint32_t(into.texts_.size());
            into.texts_.append(QStringView(texts_).mid(op.text, op.length));
        }
        into.ops_.push_back(moved);
    }
    for (const KeepRange& k : keeps_)
        if (k.bottom > cut)
            rest.keeps_.push_back({std::max<Micro>(k.top - cut, 0), k.bottom - cut});
    for (const OutlineMark& m : outline_) {
        if (m.y < cut)
            top.outline_.push_back(m);
        else
            rest.outline_.push_back({m.title, m.level, m.y - cut});
    }
    *this = std::move(rest);
    return top;
}

}  // namespace reporting

#pragma once

#include <QColor>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

#include "Units.h"

namespace reporting {

// A font of the document's texts. Documents keep each style once and draw
// operations refer to it by index.
struct TextStyle {
    QString family;
    double points = 10;
    bool bold = false;
    bool italic = false;
    QRgb color = 0xff000000;

    bool operator==(const TextStyle&) const = default;
};

enum class Align : std::uint8_t { Left, Right, Center };

enum class OpKind : std::uint8_t {
    // One line of text inside the box (x, y, w, h), aligned across it, its
    // top at y, cut at the box's edges. `text` and `length` locate it in
    // the page's text buffer; `style` is the document's text style.
    Text,
    // A segment from (x, y) to (x + w, y + h), `pen` wide, in `stroke`.
    Line,
    // The box, filled with `fill` unless its alpha is 0, outlined `pen` wide
    // in `stroke` unless `pen` is 0.
    Rect,
    // The document's image `image`, drawn into the box.
    Image,
};

// One compact draw operation of a laid-out page.
struct DrawOp {
    OpKind kind = OpKind::Text;
    Align align = Align::Left;
    std::uint16_t style = 0;
    Micro x = 0, y = 0, w = 0, h = 0;
    union {
        std::uint32_t text;   // Text: offset in the page's text buffer
        std::uint32_t image;  // Image: index of the document's image
        QRgb fill;            // Rect
    };
    union {
        std::uint32_t length;  // Text: length in UTF-16 units
        QRgb stroke;           // Line, Rect
    };
    Micro pen = 0;  // Line, Rect

    DrawOp() : text(0), length(0) {}
};

// A laid-out page: its size and what is drawn on it, in drawing order.
class Page {
public:
    Page(int number, Micro width, Micro height) : number_(number), width_(width), height_(height) {}

    // The absolute page number, from 1.
    int number() const { return number_; }
    Micro width() const { return width_; }
    Micro height() const { return height_; }

    const std::vector<DrawOp>& ops() const { return ops_; }
    // The page's texts, one after the other, for searching.
    const QString& texts() const { return texts_; }
    QStringView textOf(const DrawOp& op) const;

    void addText(Micro x, Micro y, Micro w, Micro h, QStringView text, std::uint16_t style,
                 Align align);
    void addLine(Micro x1, Micro y1, Micro x2, Micro y2, Micro pen, QRgb stroke);
    void addRect(Micro x, Micro y, Micro w, Micro h, QRgb fill, Micro pen, QRgb stroke);
    void addImage(Micro x, Micro y, Micro w, Micro h, std::uint32_t image);

    // Drops spare capacity once the page is complete.
    void squeeze();
    // Bytes held, for keeping many pages within bounds.
    std::size_t memoryUsed() const;

private:
    int number_;
    Micro width_;
    Micro height_;
    std::vector<DrawOp> ops_;
    QString texts_;
};

}  // namespace reporting

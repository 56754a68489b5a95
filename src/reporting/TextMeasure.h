#pragma once

#include <QImage>
#include <QStringView>
#include <memory>
#include <vector>

#include "Page.h"
#include "Units.h"

namespace reporting {

// Where a memo may break a line that is too wide.
enum class WrapMode : std::uint8_t { Words, Anywhere };

// The one place where layout measures text: widths, line heights, cutting a
// text to its box and wrapping it into lines. Fonts come from fontFor() and
// are measured at a fixed 7200 dpi without hinting, so that the same text
// takes the same room on every machine and every device; devices draw the
// lines as cut here and never wrap again.
class TextMeasure {
public:
    TextMeasure();
    ~TextMeasure();
    TextMeasure(const TextMeasure&) = delete;
    TextMeasure& operator=(const TextMeasure&) = delete;

    Micro width(const TextStyle& style, QStringView text);
    // The distance from one line of a memo to the next.
    Micro lineHeight(const TextStyle& style);

    // The part of `text` that fits `width`: its start for left-aligned text,
    // its end for right-aligned text, its middle for centred text. Never
    // splits a character (surrogate pairs, combining marks).
    QStringView cut(const TextStyle& style, QStringView text, Micro width, Align align);

    // `text` as lines no wider than `width` (a word or character wider than
    // the line stands on a line of its own, cut at characters). Line breaks
    // in the text start a new line; empty lines stay unless dropped. The
    // lines are views into `text`.
    std::vector<QStringView> wrap(const TextStyle& style, QStringView text, Micro width,
                                  WrapMode mode, bool dropEmptyLines = false);

private:
    struct Face;
    Face& face(const TextStyle& style);
    Micro width(Face& face, QStringView text) const;
    // How many UTF-16 units of `text`, from its start, fit `width`.
    qsizetype fitPrefix(Face& face, QStringView text, Micro width) const;
    void wrapParagraph(Face& face, QStringView paragraph, Micro width, WrapMode mode,
                       std::vector<QStringView>& lines) const;

    QImage device_;  // only for its resolution
    std::vector<std::unique_ptr<Face>> faces_;
};

}  // namespace reporting

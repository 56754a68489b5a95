/*
 * Measures text at a fixed high resolution and, from those widths, cuts it to a box or breaks it
 * into lines. The public calls first look up the Face of a style, which holds its font metrics and
 * a table of character widths filled on demand. Cutting and wrapping then search for the longest
 * run that fits, stepping over whole characters rather than UTF-16 units. Results are views into
 * the caller's text, which has to outlive them.
 */
#include "TextMeasure.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <cmath>

#include "Fonts.h"

namespace reporting {
namespace {

// A multiple of 72, so that a size in points with up to two decimals is a
// whole number of pixels and no font size is rounded.
constexpr double measuringDpi = 7200.0;
constexpr double microsPerPixel = 25400.0 / measuringDpi;

// Callers add up pixels first and convert once, so rounding does not build up over the characters
// of a line.
Micro toMicro(double pixels) {
    return Micro(std::lround(pixels * microsPerPixel));
}

// Tells whether the text holds surrogates or combining marks; without them graphemeEnds() takes
// each UTF-16 unit as a character and skips the slower boundary search.
bool needsGraphemes(QStringView text) {
    for (QChar c : text) {
        if (c.isSurrogate()) return true;
        const auto category = c.category();
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
            category == QChar::Mark_Enclosing)
            return true;
    }
    return false;
}

// The end of every character of `text` as a reader sees characters, in order.
std::vector<qsizetype> graphemeEnds(QStringView text) {
    std::vector<qsizetype> ends;
    ends.reserve(size_t(text.size()));
    if (!needsGraphemes(text)) {
        for (qsizetype i = 1; i <= text.size(); ++i)
            ends.push_back(i);
        return ends;
    }
    // The finder returns -1 once it is past the end, which stops the loop.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
        ends.push_back(at);
    return ends;
}

// Looks at eight units at most, so the cost does not grow with the length of the text.
qsizetype firstGraphemeLength(QStringView text) {
    if (text.isEmpty()) return 0;
    return graphemeEnds(text.left(8)).front();
}

QStringView chopSpaces(QStringView text) {
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

}  // namespace

// Below this code point, characters that are not marks take no shaping:
// their advances simply add up (the fonts are drawn without kerning or
// ligatures), and each is measured once.
constexpr char16_t cachedBelow = 0x0300;

// The metrics of one style. An advance of -1 marks a character not measured yet.
struct TextMeasure::Face {
    TextStyle style;
    QFontMetricsF metrics;
    std::vector<double> advances = std::vector<double>(cachedBelow, -1);

    // The index is not checked: callers must pass only characters below `cachedBelow`.
    double advance(char16_t c) {
        double& known = advances[c];
        if (known < 0) known = metrics.horizontalAdvance(QChar(c));
        return known;
    }
};

// 7200 dpi is 283465 dots per metre. The resolution has to be set before the first face is made,
// because the font metrics take it from the device when they are constructed.
TextMeasure::TextMeasure() : device_(1, 1, QImage::Format_ARGB32) {
    const int dotsPerMeter = int(std::lround(measuringDpi / 0.0254));
    device_.setDotsPerMeterX(dotsPerMeter);
    device_.setDotsPerMeterY(dotsPerMeter);
}

// Defined here because destroying the faces needs the complete Face type, which the header only
// declares.
TextMeasure::~TextMeasure() = default;

// Finds the face of a style or adds it. Only size, weight, slant and family are compared, so
// styles that differ in colour alone share a face. Faces are held by pointer, so a returned
// reference stays valid when the list grows.
TextMeasure::Face& TextMeasure::face(const TextStyle& style) {
    for (auto& f : faces_) {
        const TextStyle& s = f->style;
        if (s.points == style.points && s.bold == style.bold && s.italic == style.italic &&
            s.family == style.family)
            return *f;
    }
    faces_.push_back(std::make_unique<Face>(Face{style, QFontMetricsF(fontFor(style), &device_)}));
    return *faces_.back();
}

Micro TextMeasure::width(Face& face, QStringView text) const {
    double pixels = 0;
    for (QChar c : text) {
        // One such character sends the whole text to Qt for shaping, and the sum so far is
        // dropped.
        if (c.unicode() >= cachedBelow)
            return toMicro(face.metrics.horizontalAdvance(text.toString()));
        pixels += face.advance(c.unicode());
    }
    return toMicro(pixels);
}

Micro TextMeasure::width(const TextStyle& style, QStringView text) {
    return width(face(style), text);
}

Micro TextMeasure::lineHeight(const TextStyle& style) {
    return toMicro(face(style).metrics.lineSpacing());
}

qsizetype TextMeasure::fitPrefix(Face& face, QStringView text, Micro limit) const {
    // Settles the case where everything fits, so the search below may start with the full length
    // as failing.
    if (width(face, text) <= limit) return text.size();
    const std::vector<qsizetype> ends = graphemeEnds(text);
    // Invariant: the first `fits` characters fit, the first `fails` do not.
    size_t fits = 0, fails = ends.size();
    // With ten characters of 1000 units each and a limit of 3500, the search tries 5, 2, 3 and 4
    // and ends with three that fit. Zero means that not even the first one does.
    while (fails - fits > 1) {
        const size_t middle = (fits + fails) / 2;
        if (width(face, text.left(ends[middle - 1])) <= limit)
            fits = middle;
        else
            fails = middle;
    }
    return fits == 0 ? 0 : ends[fits - 1];
}

QStringView TextMeasure::cut(const TextStyle& style, QStringView text, Micro limit, Align align) {
    Face& f = face(style);
    if (width(f, text) <= limit) return text;
    const std::vector<qsizetype> ends = graphemeEnds(text);
    const size_t count = ends.size();
    // The run of `kept` characters that alignment leaves inside the box.
    auto run = [&](size_t kept) {
        // With ten characters of which three are kept, left alignment starts at 0, right at 7 and
        // centring at 3. A longer run contains the shorter ones in all three cases, which the
        // search below relies on.
        const size_t first = align == Align::Left    ? 0
                             : align == Align::Right ? count - kept
                                                     : (count - kept) / 2;
        const qsizetype from = first == 0 ? 0 : ends[first - 1];
        const qsizetype to = kept == 0 ? from : ends[first + kept - 1];
        return text.mid(from, to - from);
    };
    size_t fits = 0, fails = count;
    while (fails - fits > 1) {
        const size_t middle = (fits + fails) / 2;
        if (width(f, run(middle)) <= limit)
            fits = middle;
        else
            fails = middle;
    }
    return run(fits);
}

std::vector<QStringView> TextMeasure::wrap(const TextStyle& style, QStringView text, Micro limit,
                                           WrapMode mode, bool dropEmptyLines) {
    std::vector<QStringView> lines;
    // A line break at the very end opens no further line.
    if (text.endsWith(u'\n')) text.chop(1);
    if (text.isEmpty()) return lines;
    Face& f = face(style);
    for (QStringView paragraph : text.tokenize(u'\n')) {
        // Takes the carriage return off a CR LF line end, so that it is not measured and a blank
        // line counts as empty.
        if (paragraph.endsWith(u'\r')) paragraph.chop(1);
        if (paragraph.isEmpty()) {
            if (!dropEmptyLines) lines.push_back(paragraph);
            continue;
        }
        wrapParagraph(f, paragraph, limit, mode, lines);
    }
    return lines;
}

// Takes one line after another off the front of `rest`. A paragraph of blanks alone still gives
// one empty line in word mode when it fits.
void TextMeasure::wrapParagraph(Face& face, QStringView paragraph, Micro limit, WrapMode mode,
                                std::vector<QStringView>& lines) const {
    QStringView rest = paragraph;
    while (!rest.isEmpty()) {
        const qsizetype fit = fitPrefix(face, rest, limit);
        if (fit == rest.size()) {
            lines.push_back(mode == WrapMode::Words ? chopSpaces(rest) : rest);
            return;
        }
        // Zero stands for no break found. The search stops above index 0, so a blank at the very
        // start never makes a line of no length. In "hello world" with five units fitting, the
        // blank at index 5 is the break and "hello" stays whole.
        qsizetype lineEnd = 0, nextStart = 0;
        if (mode == WrapMode::Words) {
            // The last blank at or before the first character that does not fit.
            for (qsizetype i = fit; i > 0 && lineEnd == 0; --i)
                if (rest[i].isSpace()) lineEnd = nextStart = i;
        }
        // Cuts inside a word or, when the limit is narrower than a single character, takes that
        // character anyway; otherwise the loop would never advance.
        if (lineEnd == 0) lineEnd = nextStart = std::max(fit, firstGraphemeLength(rest));
        lines.push_back(mode == WrapMode::Words ? chopSpaces(rest.left(lineEnd))
                                                : rest.left(lineEnd));
        rest = rest.mid(nextStart);
        // Blanks around a break belong to neither line. Those that open the paragraph are kept,
        // since this runs only after a break.
        if (mode == WrapMode::Words)
            while (!rest.isEmpty() && rest.front().isSpace())
                rest = rest.mid(1);
    }
}

}  // namespace reporting

#pragma once

#include <QFont>

namespace reporting {

struct TextStyle;

// The font a text style is drawn and measured in, the same for layout and
// every device: sized in points, without hinting, kerning or ligatures, so
// that widths do not depend on the screen and a text is as wide as its
// characters. "Arial" and "MS Sans Serif" resolve to
// their metric-compatible free faces when the originals are missing.
QFont fontFor(const TextStyle& style);

}  // namespace reporting

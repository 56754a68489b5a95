#include "Fonts.h"

#include <QFontDatabase>

#include "Page.h"

namespace reporting {
namespace {

void registerSubstitutes() {
    static const bool once = [] {
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"),
                                  QStringLiteral("Liberation Sans"));
        return true;
    }();
    (void)once;
}

}  // namespace

QFont fontFor(const TextStyle& style) {
    registerSubstitutes();
    QFont font(style.family);
    font.setPointSizeF(style.points);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    // No shaping: no ligatures either, so a text is as wide as its characters.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::PreferNoShaping));
    return font;
}

}  // namespace reporting

/*
 * Builds the shared window font; the families are tried in listed order.
 */
#include "FormFont.h"

#include <QStringList>

QFont windowFont() {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial")});
    font.setPixelSize(11);
    return font;
}

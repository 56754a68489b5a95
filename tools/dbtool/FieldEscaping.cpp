/*
 * Escapes a value in one pass over its characters, so a backslash added for a tab or line feed is
 * not itself escaped again; a backslash followed by n becomes two backslashes and n.
 */
#include "FieldEscaping.h"

QString escapedField(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
            case u'\\':
                out += QLatin1String("\\\\");
                break;
            case u'\t':
                out += QLatin1String("\\t");
                break;
            case u'\n':
                out += QLatin1String("\\n");
                break;
            case u'\r':
                out += QLatin1String("\\r");
                break;
            default:
                out += c;
        }
    }
    return out;
}

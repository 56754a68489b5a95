/*
 * Puts the function schema, when there is one, before names starting with ora_, and holds the
 * shared SQLite target, built on first use.
 */
#include "Target.h"

namespace db::sqlite::dialect {

QString Target::functionName(QStringView name) const {
    if (functionSchema.isEmpty() || !name.startsWith(u"ora_")) return name.toString();
    return functionSchema + u'.' + name;
}

const Target& sqliteTarget() {
    static const Target target = [] {
        Target t;
        t.nullSafeEqual = QStringLiteral("IS");
        t.nullSafeNotEqual = QStringLiteral("IS NOT");
        return t;
    }();
    return target;
}

}  // namespace db::sqlite::dialect

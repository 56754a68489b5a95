#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QVariant>

#include "DataType.h"

namespace db {

// Display formats as the original platform reads its format strings. One
// formatter serves fields, grids and the report.
//
// Number formats: up to three sections "positive;negative;zero". `0` is a
// digit that always prints, `#` a digit that prints when significant, `.`
// the decimal point, a `,` before the point turns on thousands grouping, and
// everything else (quoted text included) is printed as it stands; `%` is
// literal and never scales. Values are rounded half away from zero. A value
// that rounds to zero takes the zero section (or the positive one, without a
// sign). Separators come from the locale.
QString formatFloat(QStringView format, double value, const QLocale& locale = QLocale());

// Date-time formats: d dd ddd dddd, m mm mmm mmmm (m after h means minutes),
// yy yyyy, h hh, n nn, s ss, z zzz, am/pm and a/p, quoted text literal.
QString formatDateTime(QStringView format, const QDateTime& value,
                       const QLocale& locale = QLocale());

// The default forms for values without a format: a number with up to 15
// significant digits and no trailing zeros; a date as "dd/mm/yyyy", with
// " hh:nn:ss" only when the time is not midnight.
QString floatToText(double value, const QLocale& locale = QLocale());
QString dateTimeToText(const QDateTime& value, const QLocale& locale = QLocale());

// The text of a value of the given type under `format` (empty: default form).
QString displayText(const QVariant& value, DataType type, const QString& format,
                    const QLocale& locale = QLocale());

}  // namespace db

#pragma once

#include <QDateTime>
#include <QStringView>

namespace db::sqlite {

// TRUNC and ROUND of a date to the unit a host format names: CC (century),
// YYYY and its synonyms, IYYY (ISO year), Q, MM, WW (weeks from 1 January),
// IW (ISO week), W (weeks from the 1st of the month), DD, DAY (the week
// from Sunday), HH and MI. Throws the host's error for another format.
QDateTime truncatedDate(const QDateTime& value, QStringView format);
// Rounds up from the middle of the unit, as the host counts it: 1 July of
// the year, the 16th day of the month, noon, half past the hour.
QDateTime roundedDate(const QDateTime& value, QStringView format);

}  // namespace db::sqlite

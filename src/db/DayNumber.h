#pragma once

#include <QDateTime>

namespace db {

// Day numbers: whole days since 30 Dec 1899 plus the fraction of the day, as
// the original platform holds a date-time. Only the calendar date and the
// wall-clock time of a QDateTime are used, never its time zone.
double toDayNumber(const QDateTime& value);
// The inverse, to the millisecond; the result carries Qt::UTC as a neutral
// spec so that no local-time rule (a daylight-saving gap) shifts it.
QDateTime fromDayNumber(double days);

// A naive date-time built from a date and a time of day (Qt::UTC spec, see above).
QDateTime naiveDateTime(QDate date, QTime time = QTime(0, 0));

}  // namespace db

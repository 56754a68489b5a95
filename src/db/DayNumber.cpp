#include "DayNumber.h"

#include <cmath>

namespace db {
namespace {

constexpr qint64 msPerDay = 24LL * 60 * 60 * 1000;

QDate epoch() {
    return QDate(1899, 12, 30);
}

}  // namespace

QDateTime naiveDateTime(QDate date, QTime time) {
    return QDateTime(date, time, Qt::UTC);
}

double toDayNumber(const QDateTime& value) {
    const double days = double(epoch().daysTo(value.date()));
    const double fraction = double(value.time().msecsSinceStartOfDay()) / double(msPerDay);
    // Before the epoch the fraction still counts forward within the day:
    // -1.25 is 29 Dec 1899 06:00.
    return days >= 0 ? days + fraction : days - fraction;
}

QDateTime fromDayNumber(double days) {
    const double whole = std::trunc(days);
    qint64 ms = std::llround(std::fabs(days - whole) * double(msPerDay));
    qint64 wholeDays = qint64(whole);
    if (ms >= msPerDay) {  // rounding reached the next midnight
        ms -= msPerDay;
        wholeDays += days >= 0 ? 1 : -1;
    }
    return naiveDateTime(epoch().addDays(wholeDays), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

}  // namespace db

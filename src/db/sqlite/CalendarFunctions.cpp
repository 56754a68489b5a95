// The host's calendar: months added, the last day of a month, months
// between two dates and the next day of a given name. The time of day is
// kept.
#include <algorithm>

#include "DateMask.h"
#include "HostFunctionTable.h"
#include "db/DateTimeText.h"
#include "db/DayNumber.h"

namespace db::sqlite {
namespace {

bool isLastDay(QDate date) {
    return date.day() == date.daysInMonth();
}

void setDate(HostCall& call, QDate date, QTime time) {
    call.setText(toStorageText(naiveDateTime(date, time)));
}

// A day past the end of the new month, or the last day of the old one,
// gives the last day of the new month: 31 January + 1 is 29 February.
void addMonths(HostCall& call) {
    if (call.anyNull()) return call.setNull();
    const QDateTime value = call.date(0);
    const QDate date = value.date();
    const qint64 index = qint64(date.year()) * 12 + date.month() - 1 + call.whole(1);
    if (index < 12 || index >= 10000 * 12) throw yearOutOfRange();
    const QDate first(int(index / 12), int(index % 12) + 1, 1);
    const int day =
        isLastDay(date) ? first.daysInMonth() : std::min(date.day(), first.daysInMonth());
    setDate(call, first.addDays(day - 1), value.time());
}

void lastDay(HostCall& call) {
    if (call.isNull(0)) return call.setNull();
    const QDateTime value = call.date(0);
    const QDate date = value.date();
    setDate(call, QDate(date.year(), date.month(), date.daysInMonth()), value.time());
}

// Whole months when the days of the month are the same or both last days;
// otherwise the rest counts in months of 31 days, the time of day included.
void monthsBetween(HostCall& call) {
    if (call.anyNull()) return call.setNull();
    const QDateTime later = call.date(0);
    const QDateTime earlier = call.date(1);
    const QDate a = later.date();
    const QDate b = earlier.date();
    const int months = (a.year() - b.year()) * 12 + a.month() - b.month();
    if (a.day() == b.day() || (isLastDay(a) && isLastDay(b)))
        return call.setNumber(Number::of(qint64(months)));
    const double seconds =
        (a.day() - b.day()) * 86400.0 +
        (later.time().msecsSinceStartOfDay() - earlier.time().msecsSinceStartOfDay()) / 1000.0;
    call.setNumber(cleaned(months + seconds / (31 * 86400.0)));
}

// The first day after the date with the given name.
void nextDay(HostCall& call) {
    if (call.anyNull()) return call.setNull();
    const QDateTime value = call.date(0);
    const int wanted = dayOfWeekNamed(call.text(1));
    const int ahead = (wanted - value.date().dayOfWeek() + 6) % 7 + 1;
    const QDate date = value.date().addDays(ahead);
    if (date.year() > 9999) throw yearOutOfRange();
    setDate(call, date, value.time());
}

constexpr HostFunction functions[] = {
    {"ora_add_months", 2, 2, addMonths},
    {"ora_last_day", 1, 1, lastDay},
    {"ora_months_between", 2, 2, monthsBetween},
    {"ora_next_day", 2, 2, nextDay},
};

}  // namespace

std::span<const HostFunction> calendarFunctions() {
    return functions;
}

}  // namespace db::sqlite

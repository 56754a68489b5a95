/*
 * Cuts a date to the start of the unit a format names, or rounds it to the nearer start. Both
 * entry points resolve the format to a Unit and get its start from start(), which leaves units of
 * a day or longer to startDate(). Rounding then asks inSecondHalf() about the value and steps on
 * with nextStart() if needed. Those two rely on a start computed for the same unit.
 */
#include "DateRounding.h"

#include <array>

#include "HostCall.h"
#include "db/DayNumber.h"
#include "db/Error.h"

namespace db::sqlite {
namespace {

enum class Unit {
    Century,
    Year,
    IsoYear,
    Quarter,
    Month,
    Week,
    IsoWeek,
    MonthWeek,
    WeekFromSunday,
    Day,
    Hour,
    Minute
};

struct UnitName {
    QStringView name;
    Unit unit;
};

// A spelling must match as a whole, so DAY (a week from Sunday) and DDD (a day) stay apart.
constexpr std::array<UnitName, 31> unitNames = {{
    {u"CC", Unit::Century},
    {u"SCC", Unit::Century},
    {u"SYYYY", Unit::Year},
    {u"YYYY", Unit::Year},
    {u"YEAR", Unit::Year},
    {u"SYEAR", Unit::Year},
    {u"YYY", Unit::Year},
    {u"YY", Unit::Year},
    {u"Y", Unit::Year},
    {u"IYYY", Unit::IsoYear},
    {u"IYY", Unit::IsoYear},
    {u"IY", Unit::IsoYear},
    {u"I", Unit::IsoYear},
    {u"Q", Unit::Quarter},
    {u"MONTH", Unit::Month},
    {u"MON", Unit::Month},
    {u"MM", Unit::Month},
    {u"RM", Unit::Month},
    {u"WW", Unit::Week},
    {u"IW", Unit::IsoWeek},
    {u"W", Unit::MonthWeek},
    {u"DDD", Unit::Day},
    {u"DD", Unit::Day},
    {u"J", Unit::Day},
    {u"DAY", Unit::WeekFromSunday},
    {u"DY", Unit::WeekFromSunday},
    {u"D", Unit::WeekFromSunday},
    {u"HH", Unit::Hour},
    {u"HH12", Unit::Hour},
    {u"HH24", Unit::Hour},
    {u"MI", Unit::Minute},
}};

Unit unitOf(QStringView format) {
    const QStringView name = format.trimmed();
    for (const UnitName& u : unitNames)
        if (name.compare(u.name, Qt::CaseInsensitive) == 0) return u.unit;
    throw Error(QStringLiteral("ORA-01821: date format not recognized"));
}

// The Monday that begins ISO week 1 of `isoYear`.
QDate isoYearStart(int isoYear) {
    // 4 January is in ISO week 1 of every year. In 2020 it is a Saturday (6), so 1 - 6 goes back
    // five days to Monday, 30 December 2019.
    const QDate fourth(isoYear, 1, 4);
    return fourth.addDays(1 - fourth.dayOfWeek());
}

// The week of seven days from `origin` that holds `date` starts here.
QDate weekFrom(QDate origin, QDate date) {
    // `origin` must not lie after `date`, or the negative remainder moves the result forward. From
    // 1 to 10 January is 9 days, 9 % 7 = 2, so the week starts on the 8th.
    return date.addDays(-(origin.daysTo(date) % 7));
}

QDate startDate(QDate date, Unit unit) {
    const int year = date.year();
    switch (unit) {
        case Unit::Century:
            // A century begins in a year ending in 01: 2000 gives 1999 / 100 * 100 + 1 = 1901,
            // while 2001 gives 2001.
            return QDate((year - 1) / 100 * 100 + 1, 1, 1);
        case Unit::Year:
            return QDate(year, 1, 1);
        case Unit::IsoYear: {
            int isoYear = year;
            // Stores the ISO year, which can differ from the calendar year around New Year: 1
            // January 2021 belongs to 2020.
            date.weekNumber(&isoYear);
            return isoYearStart(isoYear);
        }
        case Unit::Quarter:
            // Integer division finds the quarter's first month: August gives 7 / 3 * 3 + 1 = 7.
            return QDate(year, (date.month() - 1) / 3 * 3 + 1, 1);
        case Unit::Month:
            return QDate(year, date.month(), 1);
        case Unit::Week:
            return weekFrom(QDate(year, 1, 1), date);
        case Unit::IsoWeek:
            return date.addDays(1 - date.dayOfWeek());
        case Unit::MonthWeek:
            return weekFrom(QDate(year, date.month(), 1), date);
        case Unit::WeekFromSunday:
            // Qt numbers Sunday 7, and 7 % 7 = 0 leaves a Sunday in place; a Monday goes back one
            // day.
            return date.addDays(-(date.dayOfWeek() % 7));
        default:
            return date;
    }
}

QDateTime start(const QDateTime& value, Unit unit) {
    const QTime time = value.time();
    if (unit == Unit::Hour) return naiveDateTime(value.date(), QTime(time.hour(), 0));
    if (unit == Unit::Minute) return naiveDateTime(value.date(), QTime(time.hour(), time.minute()));
    return naiveDateTime(startDate(value.date(), unit));
}

// Whether `value` lies in the second half of its unit, which begins at `from`.
bool inSecondHalf(const QDateTime& value, const QDateTime& from, Unit unit) {
    const QDate date = value.date();
    const QTime time = value.time();
    switch (unit) {
        case Unit::Century:
            return date.year() - from.date().year() >= 50;
        case Unit::Year:
        case Unit::IsoYear:
            return date.month() >= 7;
        case Unit::Quarter: {
            const int monthOfQuarter = date.month() - from.date().month();
            // The middle is the 16th of the second month: 15 May goes back to 1 April, 16 May on
            // to 1 July.
            return monthOfQuarter == 2 || (monthOfQuarter == 1 && date.day() >= 16);
        }
        case Unit::Month:
            return date.day() >= 16;
        case Unit::Day:
            return time.hour() >= 12;
        case Unit::Hour:
            return time.minute() >= 30;
        case Unit::Minute:
            return time.second() >= 30;
        default:  // the weeks: from their middle, three and a half days in
            // This is 302400 seconds, so a week begun on a Monday rounds up from Thursday noon.
            return from.secsTo(value) >= 7 * 86400 / 2;
    }
}

QDateTime nextStart(const QDateTime& from, Unit unit) {
    const QDate date = from.date();
    switch (unit) {
        case Unit::Century:
            return naiveDateTime(date.addYears(100));
        case Unit::Year:
            return naiveDateTime(date.addYears(1));
        case Unit::IsoYear: {
            // The ISO year is read back from the start itself, which may fall in the calendar year
            // before: 30 December 2019 gives 2020, so the next start is that of 2021.
            int isoYear = date.year();
            date.weekNumber(&isoYear);
            return naiveDateTime(isoYearStart(isoYear + 1));
        }
        case Unit::Quarter:
            return naiveDateTime(date.addMonths(3));
        case Unit::Month:
            return naiveDateTime(date.addMonths(1));
        case Unit::Day:
            return naiveDateTime(date.addDays(1));
        case Unit::Hour:
            return from.addSecs(3600);
        case Unit::Minute:
            return from.addSecs(60);
        default:
            return naiveDateTime(date.addDays(7));
    }
}

}  // namespace

QDateTime truncatedDate(const QDateTime& value, QStringView format) {
    return start(value, unitOf(format));
}

QDateTime roundedDate(const QDateTime& value, QStringView format) {
    const Unit unit = unitOf(format);
    const QDateTime from = start(value, unit);
    if (!inSecondHalf(value, from, unit)) return from;
    const QDateTime next = nextStart(from, unit);
    // Rounding up can leave the supported years: noon on 31 December 9999 rounds by DD into the
    // year 10000.
    if (next.date().year() > 9999) throw yearOutOfRange();
    return next;
}

}  // namespace db::sqlite

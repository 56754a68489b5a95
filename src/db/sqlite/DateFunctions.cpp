// Dates: TO_CHAR and TO_DATE with masks, TRUNC, and date arithmetic in days.
#include <QStringList>
#include <cmath>

#include "DateMask.h"
#include "HostFunctionTable.h"
#include "db/DateTimeText.h"
#include "db/DayNumber.h"
#include "db/Error.h"

namespace db::sqlite {
namespace {

constexpr double secondsPerDay = 86400;

Error yearOutOfRange() {
    return Error(
        QStringLiteral("ORA-01841: (full) year must be between -4713 and +9999, and not be 0"));
}

// A date argument: the stored form, or a text the host converts with the
// session's date format.
QDateTime dateArgument(const HostCall& call, int i) {
    const QString text = call.text(i);
    const QDateTime stored = fromStorageText(text);
    if (stored.isValid()) return stored;
    return parseDate(text, sessionDateFormat, call.now().date());
}

QString maskArgument(const HostCall& call, int i) {
    return call.count() > i ? call.text(i) : sessionDateFormat.toString();
}

void dateToChar(HostCall& call) {
    if (call.anyNull()) return call.setNull();
    call.setText(formatDate(dateArgument(call, 0), maskArgument(call, 1)));
}

void toDate(HostCall& call) {
    if (call.anyNull()) return call.setNull();
    call.setText(toStorageText(parseDate(call.text(0), maskArgument(call, 1), call.now().date())));
}

// The first day of the unit a TRUNC format names; the host's synonyms included.
QDate truncatedDate(QDate date, const QString& format) {
    static const QStringList days = {QStringLiteral("DD"), QStringLiteral("DDD"),
                                     QStringLiteral("J")};
    static const QStringList months = {QStringLiteral("MM"), QStringLiteral("MON"),
                                       QStringLiteral("MONTH"), QStringLiteral("RM")};
    static const QStringList years = {QStringLiteral("YYYY"),  QStringLiteral("YEAR"),
                                      QStringLiteral("SYYYY"), QStringLiteral("SYEAR"),
                                      QStringLiteral("YYY"),   QStringLiteral("YY"),
                                      QStringLiteral("Y")};
    const QString unit = format.trimmed().toUpper();
    if (days.contains(unit)) return date;
    if (months.contains(unit)) return QDate(date.year(), date.month(), 1);
    if (years.contains(unit)) return QDate(date.year(), 1, 1);
    throw Error(QStringLiteral("ORA-01821: date format not recognized"));
}

void dateTrunc(HostCall& call) {
    if (call.anyNull()) return call.setNull();
    const QDate date = dateArgument(call, 0).date();
    const QString format = call.count() > 1 ? call.text(1) : QStringLiteral("DD");
    call.setText(toStorageText(naiveDateTime(truncatedDate(date, format))));
}

// Fractions of a day round to the nearest second, the host's precision.
void dateAdd(HostCall& call) {
    if (call.anyNull()) return call.setNull();
    const QDateTime date = dateArgument(call, 0);
    const double days = call.number(1).toDouble();
    constexpr double longestSpan = 10000 * 366.0;
    if (!(std::fabs(days) < longestSpan)) throw yearOutOfRange();
    const QDateTime result = date.addSecs(std::llround(days * secondsPerDay));
    if (result.date().year() < 1 || result.date().year() > 9999) throw yearOutOfRange();
    call.setText(toStorageText(result));
}

void dateDiff(HostCall& call) {
    if (call.anyNull()) return call.setNull();
    const qint64 seconds = dateArgument(call, 1).secsTo(dateArgument(call, 0));
    call.setNumber(double(seconds) / secondsPerDay);
}

// A date text that leaves out its year or month takes them from the clock;
// these still count as deterministic, since SQLite assumes that only within
// one run of a statement.
constexpr HostFunction functions[] = {
    {"ora_date_to_char", 1, 2, dateToChar}, {"ora_to_date", 1, 2, toDate},
    {"ora_date_trunc", 1, 2, dateTrunc},    {"ora_date_add", 2, 2, dateAdd},
    {"ora_date_diff", 2, 2, dateDiff},
};

}  // namespace

std::span<const HostFunction> dateFunctions() {
    return functions;
}

}  // namespace db::sqlite

// Dates: TO_CHAR and TO_DATE with masks, TRUNC and ROUND, and date arithmetic in days.
#include <cmath>

#include "DateMask.h"
#include "DateRounding.h"
#include "HostFunctionTable.h"
#include "db/DateTimeText.h"
#include "db/DayNumber.h"
#include "db/Error.h"

namespace db::sqlite {
namespace {

constexpr double secondsPerDay = 86400;

QString maskArgument(const HostCall& call, int i) {
    return call.count() > i ? call.text(i) : sessionDateFormat.toString();
}

void dateToChar(HostCall& call) {
    if (call.anyNull()) return call.setNull();
    call.setText(formatDate(call.date(0), maskArgument(call, 1)));
}

void toDate(HostCall& call) {
    if (call.anyNull()) return call.setNull();
    call.setText(toStorageText(parseDate(call.text(0), maskArgument(call, 1), call.now().date())));
}

QString unitArgument(const HostCall& call) {
    return call.count() > 1 ? call.text(1) : QStringLiteral("DD");
}

void dateTrunc(HostCall& call) {
    if (call.anyNull()) return call.setNull();
    call.setText(toStorageText(truncatedDate(call.date(0), unitArgument(call))));
}

void dateRound(HostCall& call) {
    if (call.anyNull()) return call.setNull();
    call.setText(toStorageText(roundedDate(call.date(0), unitArgument(call))));
}

// Fractions of a day round to the nearest second, the host's precision.
void dateAdd(HostCall& call) {
    if (call.anyNull()) return call.setNull();
    const QDateTime date = call.date(0);
    const double days = call.number(1).toDouble();
    constexpr double longestSpan = 10000 * 366.0;
    if (!(std::fabs(days) < longestSpan)) throw yearOutOfRange();
    const QDateTime result = date.addSecs(std::llround(days * secondsPerDay));
    if (result.date().year() < 1 || result.date().year() > 9999) throw yearOutOfRange();
    call.setText(toStorageText(result));
}

void dateDiff(HostCall& call) {
    if (call.anyNull()) return call.setNull();
    const qint64 seconds = call.date(1).secsTo(call.date(0));
    call.setNumber(double(seconds) / secondsPerDay);
}

// A date text that leaves out its year or month takes them from the clock;
// these still count as deterministic, since SQLite assumes that only within
// one run of a statement.
constexpr HostFunction functions[] = {
    {"ora_date_to_char", 1, 2, dateToChar}, {"ora_to_date", 1, 2, toDate},
    {"ora_date_trunc", 1, 2, dateTrunc},    {"ora_date_round", 1, 2, dateRound},
    {"ora_date_add", 2, 2, dateAdd},        {"ora_date_diff", 2, 2, dateDiff},
};

}  // namespace

std::span<const HostFunction> dateFunctions() {
    return functions;
}

}  // namespace db::sqlite

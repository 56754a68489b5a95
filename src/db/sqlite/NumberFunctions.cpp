// The host's arithmetic that SQLite does differently: division, MOD and
// REMAINDER, rounding on decimal digits, BITAND, GREATEST and LEAST.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "HostFunctionTable.h"
#include "db/Error.h"

namespace db::sqlite {
namespace {

constexpr qint64 minInteger = std::numeric_limits<qint64>::min();

Error divisorIsZero() {
    return Error(QStringLiteral("ORA-01476: divisor is equal to zero"));
}

int compare(const Number& a, const Number& b) {
    if (a.isInteger && b.isInteger) return (a.integer > b.integer) - (a.integer < b.integer);
    return (a.toDouble() > b.toDouble()) - (a.toDouble() < b.toDouble());
}

void divide(HostCall& call) {
    if (call.anyNull()) return call.setNull();
    const Number a = call.number(0);
    const Number b = call.number(1);
    if (b.toDouble() == 0) throw divisorIsZero();
    const bool exact = a.isInteger && b.isInteger &&
                       !(a.integer == minInteger && b.integer == -1) && a.integer % b.integer == 0;
    if (exact) return call.setNumber(Number::of(a.integer / b.integer));
    call.setNumber(a.toDouble() / b.toDouble());
}

// The remainder takes the sign of `a`; a zero divisor gives `a` back.
void modulo(HostCall& call) {
    if (call.anyNull()) return call.setNull();
    const Number a = call.number(0);
    const Number b = call.number(1);
    if (b.toDouble() == 0) return call.setNumber(a);
    if (a.isInteger && b.isInteger)
        return call.setNumber(Number::of(b.integer == -1 ? 0 : a.integer % b.integer));
    // With the quotient read decimally MOD(5.5, 1.1) is 0, where fmod gives 1.0999...
    const double quotient = std::trunc(cleaned(a.toDouble() / b.toDouble()));
    call.setNumber(a.toDouble() - b.toDouble() * quotient);
}

// a - b * N, N the whole number nearest a / b, the even one at a half.
void remainder(HostCall& call) {
    if (call.anyNull()) return call.setNull();
    const Number a = call.number(0);
    const Number b = call.number(1);
    if (b.toDouble() == 0) throw divisorIsZero();
    if (a.isInteger && b.isInteger) {
        if (b.integer == -1) return call.setNumber(Number::of(qint64(0)));
        const qint64 rest = a.integer % b.integer;
        // Magnitudes unsigned, so that the smallest integer has one.
        const quint64 divisor = b.integer < 0 ? 0 - quint64(b.integer) : quint64(b.integer);
        const quint64 twice = 2 * (rest < 0 ? 0 - quint64(rest) : quint64(rest));
        const bool oddQuotient = (a.integer / b.integer) % 2 != 0;
        if (twice < divisor || (twice == divisor && !oddQuotient))
            return call.setNumber(Number::of(rest));
        const quint64 moved = rest < 0 ? quint64(rest) + divisor : quint64(rest) - divisor;
        return call.setNumber(Number::of(qint64(moved)));
    }
    // The quotient read decimally, as in MOD; nearbyint rounds a half to even.
    const double nearest = std::nearbyint(cleaned(a.toDouble() / b.toDouble()));
    call.setNumber(cleaned(a.toDouble() - b.toDouble() * nearest));
}

void bitAnd(HostCall& call) {
    if (call.anyNull()) return call.setNull();
    call.setNumber(Number::of(call.whole(0) & call.whole(1)));
}

void sign(HostCall& call) {
    if (call.isNull(0)) return call.setNull();
    const double value = call.number(0).toDouble();
    call.setNumber(Number::of(qint64((value > 0) - (value < 0))));
}

void absolute(HostCall& call) {
    if (call.isNull(0)) return call.setNull();
    const Number n = call.number(0);
    if (!n.isInteger) return call.setNumber(std::fabs(n.real));
    if (n.integer == minInteger) return call.setNumber(-double(n.integer));
    call.setNumber(Number::of(n.integer < 0 ? -n.integer : n.integer));
}

void roundDown(HostCall& call) {
    if (call.isNull(0)) return call.setNull();
    const Number n = call.number(0);
    call.setNumber(n.isInteger ? n : Number::of(std::floor(cleaned(n.real))));
}

void roundUp(HostCall& call) {
    if (call.isNull(0)) return call.setNull();
    const Number n = call.number(0);
    call.setNumber(n.isInteger ? n : Number::of(std::ceil(cleaned(n.real))));
}

// ROUND and TRUNC work on the decimal digits: ROUND(2.675, 2) is 2.68.
template <Decimal (*onDecimal)(Decimal, int), double (*onDouble)(double, int)>
void toPlaces(HostCall& call) {
    if (call.anyNull()) return call.setNull();
    const Number n = call.number(0);
    // Past these counts every double is unchanged or zero.
    const qint64 places = call.count() > 1 ? std::clamp<qint64>(call.whole(1), -400, 400) : 0;
    if (!n.isInteger) return call.setNumber(onDouble(n.real, int(places)));
    if (places >= 0) return call.setNumber(n);
    call.setNumber(toNumber(onDecimal(toDecimal(n), int(places))));
}

void roundToPlaces(HostCall& call) {
    toPlaces<rounded, rounded>(call);
}

void truncateToPlaces(HostCall& call) {
    toPlaces<truncated, truncated>(call);
}

// The first argument decides how all compare: as numbers (a text that is
// not one fails) or as texts, by code point.
void pick(HostCall& call, int wanted) {
    if (call.anyNull()) return call.setNull();
    if (call.isNumber(0)) {
        Number best = call.number(0);
        for (int i = 1; i < call.count(); ++i) {
            const Number n = call.number(i);
            if (compare(n, best) == wanted) best = n;
        }
        return call.setNumber(best);
    }
    std::u32string best = call.text(0).toStdU32String();
    for (int i = 1; i < call.count(); ++i) {
        const std::u32string text = call.text(i).toStdU32String();
        if (text.compare(best) * wanted > 0) best = text;
    }
    call.setText(QString::fromStdU32String(best));
}

void greatest(HostCall& call) {
    pick(call, 1);
}

void least(HostCall& call) {
    pick(call, -1);
}

constexpr HostFunction functions[] = {
    {"ora_div", 2, 2, divide},          {"ora_mod", 2, 2, modulo},
    {"ora_sign", 1, 1, sign},           {"ora_abs", 1, 1, absolute},
    {"ora_floor", 1, 1, roundDown},     {"ora_ceil", 1, 1, roundUp},
    {"ora_round", 1, 2, roundToPlaces}, {"ora_trunc", 1, 2, truncateToPlaces},
    {"ora_greatest", 1, -1, greatest},  {"ora_least", 1, -1, least},
    {"ora_remainder", 2, 2, remainder}, {"ora_bitand", 2, 2, bitAnd},
};

}  // namespace

std::span<const HostFunction> numberFunctions() {
    return functions;
}

}  // namespace db::sqlite

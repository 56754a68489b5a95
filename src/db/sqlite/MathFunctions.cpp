// The host's powers, roots, logarithms and trigonometry. Results are read to
// 15 significant digits, all a double gives of the host's 38, so that
// LOG(10, 1000) is 3 and not 2.9999999999999996.
#include <cmath>

#include "HostFunctionTable.h"

namespace db::sqlite {
namespace {

void setResult(HostCall& call, double value) {
    // The host's numbers end below 1E+126; a double's far later.
    if (!std::isfinite(value) || std::fabs(value) >= 1e126)
        throw Error(QStringLiteral("ORA-01426: numeric overflow"));
    call.setNumber(cleaned(value));
}

// A function of one number defined where `inDomain` holds.
void unary(HostCall& call, double (*f)(double), bool (*inDomain)(double)) {
    if (call.isNull(0)) return call.setNull();
    const Number n = call.number(0);
    if (!inDomain(n.toDouble())) throw argumentOutOfRange(n);
    setResult(call, f(n.toDouble()));
}

bool anywhere(double) {
    return true;
}

bool positive(double x) {
    return x > 0;
}

bool notNegative(double x) {
    return x >= 0;
}

bool unitRange(double x) {
    return x >= -1 && x <= 1;
}

void squareRoot(HostCall& call) {
    unary(
        call, [](double x) { return std::sqrt(x); }, notNegative);
}

void exponential(HostCall& call) {
    unary(
        call, [](double x) { return std::exp(x); }, anywhere);
}

void naturalLog(HostCall& call) {
    unary(
        call, [](double x) { return std::log(x); }, positive);
}

void sine(HostCall& call) {
    unary(
        call, [](double x) { return std::sin(x); }, anywhere);
}

void cosine(HostCall& call) {
    unary(
        call, [](double x) { return std::cos(x); }, anywhere);
}

void tangent(HostCall& call) {
    unary(
        call, [](double x) { return std::tan(x); }, anywhere);
}

void arcSine(HostCall& call) {
    unary(
        call, [](double x) { return std::asin(x); }, unitRange);
}

void arcCosine(HostCall& call) {
    unary(
        call, [](double x) { return std::acos(x); }, unitRange);
}

void arcTangent(HostCall& call) {
    unary(
        call, [](double x) { return std::atan(x); }, anywhere);
}

void hyperbolicSine(HostCall& call) {
    unary(
        call, [](double x) { return std::sinh(x); }, anywhere);
}

void hyperbolicCosine(HostCall& call) {
    unary(
        call, [](double x) { return std::cosh(x); }, anywhere);
}

void hyperbolicTangent(HostCall& call) {
    unary(
        call, [](double x) { return std::tanh(x); }, anywhere);
}

// ATAN2(y, x); both zero is outside its domain.
void arcTangent2(HostCall& call) {
    if (call.anyNull()) return call.setNull();
    const Number y = call.number(0);
    const Number x = call.number(1);
    if (y.toDouble() == 0 && x.toDouble() == 0) throw argumentOutOfRange(x);
    setResult(call, std::atan2(y.toDouble(), x.toDouble()));
}

// LOG(base, n): the base positive and not 1, n positive.
void logarithm(HostCall& call) {
    if (call.anyNull()) return call.setNull();
    const Number base = call.number(0);
    const Number n = call.number(1);
    if (!(base.toDouble() > 0) || base.toDouble() == 1) throw argumentOutOfRange(base);
    if (!(n.toDouble() > 0)) throw argumentOutOfRange(n);
    setResult(call, std::log(n.toDouble()) / std::log(base.toDouble()));
}

// POWER(m, n): a negative m takes only a whole n; zero takes no negative n.
void power(HostCall& call) {
    if (call.anyNull()) return call.setNull();
    const Number m = call.number(0);
    const Number n = call.number(1);
    const double base = m.toDouble();
    const double exponent = n.toDouble();
    if (base < 0 && std::trunc(exponent) != exponent) throw argumentOutOfRange(m);
    if (base == 0 && exponent < 0)
        throw Error(QStringLiteral("ORA-01476: divisor is equal to zero"));
    setResult(call, std::pow(base, exponent));
}

constexpr HostFunction functions[] = {
    {"ora_sqrt", 1, 1, squareRoot},
    {"ora_exp", 1, 1, exponential},
    {"ora_ln", 1, 1, naturalLog},
    {"ora_log", 2, 2, logarithm},
    {"ora_power", 2, 2, power},
    {"ora_sin", 1, 1, sine},
    {"ora_cos", 1, 1, cosine},
    {"ora_tan", 1, 1, tangent},
    {"ora_asin", 1, 1, arcSine},
    {"ora_acos", 1, 1, arcCosine},
    {"ora_atan", 1, 1, arcTangent},
    {"ora_atan2", 2, 2, arcTangent2},
    {"ora_sinh", 1, 1, hyperbolicSine},
    {"ora_cosh", 1, 1, hyperbolicCosine},
    {"ora_tanh", 1, 1, hyperbolicTangent},
};

}  // namespace

std::span<const HostFunction> mathFunctions() {
    return functions;
}

}  // namespace db::sqlite

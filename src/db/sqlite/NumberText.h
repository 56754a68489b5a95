#pragma once

#include <QString>
#include <optional>
#include <string>

#include "db/Decimal.h"

namespace db::sqlite {

// A host number as SQLite holds it: an exact integer or a double.
struct Number {
    bool isInteger = true;
    qint64 integer = 0;
    double real = 0;

    static Number of(qint64 value) { return {true, value, 0}; }
    // Integral doubles that fit become integers, so 10.0 / 2 reads back as 5.
    static Number of(double value);
    double toDouble() const { return isInteger ? double(integer) : real; }
};

// The decimal engine the display formats use too.
using db::Decimal;
using db::rounded;
using db::toDecimal;
using db::truncated;

Decimal toDecimal(const Number& value);
// A double as its 15 significant digits, so that 2.0000000000000004 is 2.
double cleaned(double value);
Number toNumber(const Decimal& value);

// The host's text form (see hostNumberText in HostFunctions.h).
QString numberText(const Decimal& value);
QString numberText(const Number& value);

// The host's reading of a text as a number: blanks around it are ignored, a
// sign, digits with an optional point and an optional exponent. Nothing when
// the text is not a number.
std::optional<Number> parseNumber(QStringView text);

}  // namespace db::sqlite

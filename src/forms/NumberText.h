#pragma once

#include <QChar>
#include <QString>
#include <string_view>

// Numbers as the numeric edit writes and reads them: with the separators of
// the default QLocale, and never through the C library, whose number
// functions follow the locale Qt takes from LANG at start.
namespace numbertext {

// The default locale's decimal and thousands separators.
QChar decimalSeparator();
QChar thousandsSeparator();

// |value| with a leading minus when negative and exactly |decimals| digits
// after the decimal separator; the integer digits grouped in threes by the
// thousands separator when |grouped|. The value is first cut to 18
// significant digits, then rounded half away from zero (2.5 gives "3", 1.005
// with two decimals "1,01"). A value that rounds to zero has no sign. NaN
// is written as 0 and the infinities as the largest finite values, so the
// text is never longer than about 5000 digits.
QString fixed(long double value, int decimals, bool grouped);

// The value of |digits|: ASCII decimal digits with at most one '.' among
// them, as "0123.45". Beyond the range of long double the result saturates
// at the largest finite value; below its precision it is 0.
long double digitsValue(std::string_view digits);

}  // namespace numbertext

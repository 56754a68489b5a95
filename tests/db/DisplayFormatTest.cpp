// Display formats of numbers and dates in a Portuguese and an English locale.
#include <gtest/gtest.h>

#include "ScopedCLocale.h"
#include "QtPrinters.h"
#include "db/DayNumber.h"
#include "db/DisplayFormat.h"

namespace {

// Runs tables of formats and values through the display functions and compares the exact text in
// both locales. The number tables sit in two helpers, so that one test can run them as the process
// stands and another can repeat them with the C library's numeric locale switched. Dates and the
// choice of text by data type are checked directly in their own tests.
const QLocale pt(QLocale::Portuguese, QLocale::Brazil);
const QLocale en(QLocale::English, QLocale::UnitedStates);

// One value with its expected text in each locale. The table for numbers without a format leaves
// the format empty.
struct NumberCase {
    const char* format;
    double value;
    const char* portuguese;
    const char* english;
};

void checkNumbers() {
    // Semicolons split a format into positive, negative and zero sections, except inside quotes.
    // The section is settled after rounding: -0.001 at two decimals becomes 0.00, so it takes the
    // zero section and prints Zero rather than (0.00). A comma among the digit places turns on
    // grouping wherever it stands, which is why "#,0" groups by thousands and "##0.00" does not.
    const NumberCase cases[] = {
        // grouping and decimals
        {"##,###,##0.00", 1234567.891, "1.234.567,89", "1,234,567.89"},
        {"##,###,##0.00", 0.5, "0,50", "0.50"},
        {"##,###,##0.00", 123456789012.0, "123.456.789.012,00", "123,456,789,012.00"},
        {"##,###,##0.00", -1234.5, "-1.234,50", "-1,234.50"},
        {"##0.00", 1234567.0, "1234567,00", "1234567.00"},
        {"##0.00", 0, "0,00", "0.00"},
        // negative sections
        {"#,0.00;(#,0.00)", -1234.5, "(1.234,50)", "(1,234.50)"},
        {"#,0.00;(#,0.00)", 1234.5, "1.234,50", "1,234.50"},
        {"#,0.00;-#,0.00", -0.5, "-0,50", "-0.50"},
        {"#,0.00;(#,0.00)", -0.004, "0,00", "0.00"},  // rounds to zero: no sign
        {"#,0.00;(#,0.00);Zero", 0, "Zero", "Zero"},
        {"#,0.00;(#,0.00);Zero", -0.001, "Zero", "Zero"},
        {"0.00;;'nada'", 0, "nada", "nada"},
        {"0.00;", -3, "-3,00", "-3.00"},  // empty negative section: positive with a sign
        // rounding half away from zero, after 15 significant digits
        {"0.00", 2.675, "2,68", "2.68"},
        {"0.00", -2.675, "-2,68", "-2.68"},
        {"0.00", 0.125, "0,13", "0.13"},
        {"0", 2.5, "3", "3"},
        {"0", -2.5, "-3", "-3"},
        {"0", 999.5, "1000", "1000"},
        {"#,0", 999999.5, "1.000.000", "1,000,000"},
        // literals
        {"0.00 %", 12.345, "12,35 %", "12.35 %"},
        {"0.00 %", 0.5, "0,50 %", "0.50 %"},  // never scaled
        {"Total:,0", 1234567, "Total:1.234.567", "Total:1,234,567"},
        {"'R$ '#,0.00", 1500, "R$ 1.500,00", "R$ 1,500.00"},
        {"\"x;y\"0", 5, "x;y5", "x;y5"},
        // optional digits
        {"#.##", 0.5, ",5", ".5"},
        {"0.0#", 1.5, "1,5", "1.5"},
        {"0.0#", 1.256, "1,26", "1.26"},
        {"0.##", 3, "3", "3"},
        {"000", 7, "007", "007"},
        {"#", 0, "", ""},
    };
    for (const NumberCase& c : cases) {
        const QString format = QString::fromUtf8(c.format);
        // The double 2.675 lies slightly below its decimal value, so plain binary rounding would
        // give 2.67. Cutting it to 15 significant digits first restores the half, which then
        // rounds to 2.68.
        EXPECT_EQ(db::formatFloat(format, c.value, pt), QString::fromUtf8(c.portuguese))
            << c.format << " " << c.value;
        EXPECT_EQ(db::formatFloat(format, c.value, en), QString::fromUtf8(c.english))
            << c.format << " " << c.value;
    }
}

void checkNumbersWithoutAFormat() {
    // Up to 15 significant digits are kept, so 0.1 + 0.2 shows as 0.3. 999999999999999.9 rounds up
    // at the fifteenth digit to a 16-digit number and turns to exponent form, while
    // 123456789012345 stays plain. On the small side 0.00001234 is still plain and 0.000001 is
    // not.
    const NumberCase cases[] = {
        {"", 0, "0", "0"},
        {"", 3, "3", "3"},
        {"", -2.25, "-2,25", "-2.25"},
        {"", 0.1 + 0.2, "0,3", "0.3"},
        {"", 1.0 / 3, "0,333333333333333", "0.333333333333333"},
        {"", 123456789012345.0, "123456789012345", "123456789012345"},
        {"", 1e20, "1E20", "1E20"},
        {"", 1.5e-7, "1,5E-7", "1.5E-7"},
        {"", 999999999999999.9, "1E15", "1E15"},
        {"", -0.00001234, "-0,00001234", "-0.00001234"},
        {"", -0.000001, "-1E-6", "-1E-6"},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(db::floatToText(c.value, pt), QString::fromUtf8(c.portuguese)) << c.value;
        EXPECT_EQ(db::floatToText(c.value, en), QString::fromUtf8(c.english)) << c.value;
        // An empty format must give the same text as floatToText.
        EXPECT_EQ(db::formatFloat(u"", c.value, pt), QString::fromUtf8(c.portuguese)) << c.value;
    }
}

TEST(DisplayFormatTest, Numbers) {
    checkNumbers();
}

TEST(DisplayFormatTest, NumbersWithoutAFormat) {
    checkNumbersWithoutAFormat();
}

// The separators come from the QLocale given, never from the C library's
// locale ("3,00000000000000" for 3 under a Portuguese desktop).
TEST(DisplayFormatTest, NumbersIgnoreTheCLibraryLocale) {
    const ScopedCLocale portuguese(LC_NUMERIC, "pt_BR.UTF-8");
    // Stop here if the locale did not take effect, since the helpers would then only repeat the
    // earlier tests and prove nothing.
    ASSERT_TRUE(portuguese.active()) << "pt_BR.UTF-8 is not installed: run scripts/install-deps";
    checkNumbers();
    checkNumbersWithoutAFormat();
}

TEST(DisplayFormatTest, DatesAndTimes) {
    // Day, month, minute and second are single digits, so that "d" and "dd" or "n" and "nn" give
    // different text.
    const QDateTime afternoon = db::naiveDateTime(QDate(2026, 3, 7), QTime(14, 5, 9));
    const QDateTime midnight = db::naiveDateTime(QDate(2026, 12, 25));
    // With am/pm the hour runs on a 12-hour clock, so 14 becomes 02. An empty format shows date
    // and time, but leaves the time out at exact midnight.
    struct Case {
        const char* format;
        QDateTime value;
        const char* text;
    } cases[] = {
        {"dd/mm/yyyy", afternoon, "07/03/2026"},
        {"dd/mm/yyyy hh:nn", afternoon, "07/03/2026 14:05"},
        {"d/m/yy h:n:s", afternoon, "7/3/26 14:5:9"},
        {"hh:mm", afternoon, "14:05"},  // m after h is minutes
        {"hh:nn am/pm", afternoon, "02:05 pm"},
        {"'Dia' dd", afternoon, "Dia 07"},
        {"dd/mm/yyyy hh:nn", midnight, "25/12/2026 00:00"},
        {"", afternoon, "07/03/2026 14:05:09"},
        {"", midnight, "25/12/2026"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(db::formatDateTime(QString::fromUtf8(c.format), c.value, pt),
                  QString::fromUtf8(c.text))
            << c.format;
    EXPECT_EQ(db::formatDateTime(u"mmmm", afternoon, pt), QStringLiteral("março"));
    EXPECT_EQ(db::formatDateTime(u"mmmm", afternoon, en), QStringLiteral("March"));
    // An invalid date-time stands for no value and shows as empty text, whatever the format.
    EXPECT_EQ(db::formatDateTime(u"dd/mm/yyyy", QDateTime(), pt), QString());
}

TEST(DisplayFormatTest, DisplayTextByType) {
    // A null value gives empty text even when the format would print 0,00 for zero. Without a
    // format an integer is not grouped, although the Portuguese locale has a thousands separator.
    EXPECT_EQ(db::displayText(QVariant(), db::DataType::Float, QStringLiteral("0.00"), pt),
              QString());
    EXPECT_EQ(db::displayText(qlonglong(1234), db::DataType::Integer, QString(), pt),
              QStringLiteral("1234"));
    EXPECT_EQ(db::displayText(qlonglong(1234), db::DataType::Integer, QStringLiteral("#,0"), pt),
              QStringLiteral("1.234"));
    EXPECT_EQ(db::displayText(QStringLiteral("abc"), db::DataType::String, QString(), pt),
              QStringLiteral("abc"));
}

}  // namespace

// The decimal engine: its quick path on doubles gives what the digits give.
#include <gtest/gtest.h>

#include <random>

#include "db/Decimal.h"

namespace {

double byDigits(double value, int decimals, bool round) {
    const db::Decimal digits = db::toDecimal(value);
    return db::toDouble(round ? db::rounded(digits, decimals) : db::truncated(digits, decimals));
}

void expectSameAsDigits(double value) {
    for (int decimals = -3; decimals <= 17; ++decimals) {
        EXPECT_EQ(db::rounded(value, decimals), byDigits(value, decimals, true))
            << value << " rounded to " << decimals;
        EXPECT_EQ(db::truncated(value, decimals), byDigits(value, decimals, false))
            << value << " cut to " << decimals;
    }
}

TEST(DecimalTest, DoublesRoundAsTheirDigitsDo) {
    // Halves held just below or above in binary, and values a cut lands on.
    for (const double value : {2.675, 1.005, 0.285, 1.115, -2.5, 0.125, 4.35, 0.3, 2.9, 0.1 + 0.2,
                               -0.0049999, 999999999999.5, 1e-12, 123456789.123456789})
        expectSameAsDigits(value);
    // Money amounts and their thirds, and doubles of any magnitude.
    std::mt19937_64 random(42);
    for (int i = 0; i < 2000; ++i) {
        const double cents = double(random() % 10000000) / 100;
        expectSameAsDigits(cents);
        expectSameAsDigits(-cents / 3);
        const double any = std::ldexp(double(random() % (1ULL << 53)), int(random() % 80) - 60);
        expectSameAsDigits(any);
    }
    EXPECT_EQ(db::rounded(2.675, 2), 2.68);
    EXPECT_EQ(db::truncated(-2.679, 1), -2.6);
}

}  // namespace

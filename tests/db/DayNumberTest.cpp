// Day numbers and the stored date-time text.
#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "db/DateTimeText.h"
#include "db/DayNumber.h"

namespace {

// Checks that date-times convert to and from fractional day numbers and to and from the text form
// used for storage. Day 0 is 1899-12-30, and the fraction is the time of day. Before day 0 the
// fraction keeps its size but takes the minus sign, so 06:00 on 1899-12-29 is -1 and a quarter,
// -1.25, not -0.75.
TEST(DayNumberTest, ConvertsBothWays) {
    struct Case {
        QDateTime value;
        double days;
    } cases[] = {
        {db::naiveDateTime(QDate(1899, 12, 30)), 0.0},
        {db::naiveDateTime(QDate(1900, 1, 1), QTime(12, 0)), 2.5},
        {db::naiveDateTime(QDate(2026, 12, 15), QTime(3, 0)), 46371.125},
        {db::naiveDateTime(QDate(1899, 12, 29), QTime(6, 0)), -1.25},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(db::toDayNumber(c.value), c.days) << c.days;
        EXPECT_EQ(db::fromDayNumber(c.days), c.value) << c.days;
    }
    // Rounding to the millisecond that reaches midnight moves to the next day.
    EXPECT_EQ(db::fromDayNumber(46371.9999999999), db::naiveDateTime(QDate(2026, 12, 16)));
}

TEST(DayNumberTest, ThreeHoursIsAnEighthOfADay) {
    const QDateTime a = db::naiveDateTime(QDate(2026, 12, 15), QTime(10, 0));
    EXPECT_DOUBLE_EQ(db::toDayNumber(a.addSecs(3 * 3600)) - db::toDayNumber(a), 0.125);
}

TEST(DateTimeTextTest, StorageForm) {
    const QDateTime v = db::naiveDateTime(QDate(2026, 2, 1), QTime(13, 45, 10));
    EXPECT_EQ(db::toStorageText(v), QStringLiteral("2026-02-01 13:45:10"));
    EXPECT_EQ(db::fromStorageText(QStringLiteral("2026-02-01 13:45:10")), v);
    EXPECT_EQ(db::fromStorageText(QStringLiteral("2026-02-01")),
              db::naiveDateTime(QDate(2026, 2, 1)));
    // Parsing is strict: the date must exist, month and day need two digits, and the hour must be
    // in range. Bad text yields an invalid QDateTime.
    for (const char* bad : {"2026-02-30", "2026-2-1", "2026-02-01 25:00:00", "abc", ""})
        EXPECT_FALSE(db::fromStorageText(QString::fromUtf8(bad)).isValid()) << bad;
}

}  // namespace

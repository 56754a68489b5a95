// The clock check of the modal report, on exact day numbers.
#include <gtest/gtest.h>

#include "Library.h"
#include "db/DayNumber.h"

namespace {

// The limit counts as agreement: a difference of 10800 seconds passes and 10801 does not, in both
// directions. The server's time is held as a double in which one second is only about 0.0000116 of
// a day.
TEST(ClockCheckTest, ThreeHoursEitherWayAgreeAndOneSecondMoreDoesNot) {
    const QDateTime local = db::naiveDateTime(QDate(2026, 12, 15), QTime(12, 0));
    struct Case {
        qint64 serverMinusLocalSeconds;
        bool agree;
    } cases[] = {
        {0, true},
        {3 * 3600, true},
        {-3 * 3600, true},
        {3 * 3600 + 1, false},
        {-(3 * 3600 + 1), false},
        {24 * 3600, false},
    };
    for (const Case& c : cases) {
        const double server = db::toDayNumber(local.addSecs(c.serverMinusLocalSeconds));
        EXPECT_EQ(library::clocksAgree(server, db::toDayNumber(local)), c.agree)
            << c.serverMinusLocalSeconds;
    }
}

}  // namespace

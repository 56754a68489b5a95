// Server errors in the host's wording.
#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "db/postgres/ErrorMapping.h"

namespace {

TEST(ErrorMappingTest, KeepsTheHostsMessageRaisedOnTheServer) {
    const struct {
        const char* state;
        const char* message;
        const char* expected;
    } cases[] = {
        // RAISE EXCEPTION 'ORA-01722: invalid number' in a server function.
        {"P0001", "ORA-01722: invalid number", "ORA-01722: invalid number"},
        {"P0001", "ORA-01428: argument '-1' is out of range",
         "ORA-01428: argument '-1' is out of range"},
        // Raised text that is not the host's, or the host's text under
        // another state, is worded by its state as any other error.
        {"P0001", "something failed",
         "ORA-00600: internal error code, arguments: [postgresql] [SQLSTATE P0001: something "
         "failed]"},
        {"P0001", "ORA-1722 invalid",
         "ORA-00600: internal error code, arguments: [postgresql] [SQLSTATE P0001: ORA-1722 "
         "invalid]"},
        {"22012", "ORA-01722: invalid number",
         "ORA-01476: divisor is equal to zero [SQLSTATE 22012: ORA-01722: invalid number]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            db::postgres::mapError(QString::fromLatin1(c.state), QString::fromLatin1(c.message))
                .message(),
            QString::fromLatin1(c.expected))
            << c.message;
}

}  // namespace

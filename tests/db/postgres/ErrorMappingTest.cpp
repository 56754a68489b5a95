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

// One state, two host errors: what the host tells apart by the text.
TEST(ErrorMappingTest, TellsApartWhatOneStateCovers) {
    const struct {
        const char* state;
        const char* message;
        const char* start;
    } cases[] = {
        {"22P02", "invalid input syntax for type numeric: \"abc\"", "ORA-01722: invalid number ["},
        {"22P02", "invalid input syntax for type integer: \"1,5\"", "ORA-01722: invalid number ["},
        {"22P02", "invalid input syntax for type boolean: \"x\"", "ORA-00600: "},
        {"55P03", "canceling statement due to lock timeout",
         "ORA-30006: resource busy; acquire with WAIT timeout expired ["},
        {"55P03", "could not obtain lock on row in relation \"t\"",
         "ORA-00054: resource busy and acquire with NOWAIT specified ["},
    };
    for (const auto& c : cases) {
        const QString message =
            db::postgres::mapError(QString::fromLatin1(c.state), QString::fromUtf8(c.message))
                .message();
        EXPECT_TRUE(message.startsWith(QLatin1String(c.start))) << message.toStdString();
    }
    // A missing table is named apart from the message, which the host words without it.
    const db::Error missing = db::postgres::mapError(
        QStringLiteral("42P01"), QStringLiteral("relation \"KORVA_MAT.NADA\" does not exist"));
    EXPECT_EQ(missing.object(), QStringLiteral("KORVA_MAT.NADA"));
}

}  // namespace

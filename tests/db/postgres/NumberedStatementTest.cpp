// Named parameters numbered for the server.
#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "db/postgres/NamedParameters.h"

namespace {

struct Case {
    const char* sql;
    const char* text;
    QStringList names;
};

TEST(NumberedStatementTest, NumbersEachNameOnceAndLeavesQuotedTextAlone) {
    const Case cases[] = {
        {"SELECT :a + :b", "SELECT $1 + $2", {"a", "b"}},
        // One number for every use of a name, whatever its case.
        {"WHERE x = :Id OR y = :ID OR z = :id", "WHERE x = $1 OR y = $1 OR z = $1", {"Id"}},
        {"SELECT ':a', \":b\", E'\\':c', 'it''s :d' || :e",
         "SELECT ':a', \":b\", E'\\':c', 'it''s :d' || $1",
         {"e"}},
        {"SELECT x::int, :n::text", "SELECT x::int, $1::text", {"n"}},
        {"SELECT 1 -- :a\n, :b /* :c /* :d */ :e */",
         "SELECT 1 -- :a\n, $1 /* :c /* :d */ :e */",
         {"b"}},
        {"SELECT $$ :a $$, $t$ :b $t$, :c", "SELECT $$ :a $$, $t$ :b $t$, $1", {"c"}},
        {"SELECT :p2_x, :é", "SELECT $1, $2", {"p2_x", "é"}},
        {"WHERE a = :1 AND b = :2 OR c = :1", "WHERE a = $1 AND b = $2 OR c = $1", {"1", "2"}},
        {"SELECT 'unterminated :a", "SELECT 'unterminated :a", {}},
        {"SELECT :", "SELECT :", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        const auto numbered = db::postgres::numberParameters(QString::fromUtf8(c.sql));
        EXPECT_EQ(numbered.text, QString::fromUtf8(c.text));
        EXPECT_EQ(numbered.names, c.names);
    }
}

}  // namespace

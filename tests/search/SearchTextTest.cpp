// The text steps of the lookup dialog, without a window: the word-search
// pattern and the query text a title click produces.
#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "SearchText.h"

namespace {

// The typed text is trimmed at both ends, its a to z are raised, and the mode then decides where
// the % signs go. "\tab c\r\n" with StartsWith loses the tab and the line break, keeps the inner
// space and becomes "AB C%".
TEST(WordSearchPatternTest, RaisesOnlyAToZTrimsAndWrapsByMode) {
    struct Case {
        const char* typed;
        SearchMode mode;
        const char* pattern;
    };
    // Empty input is still wrapped, so Contains gives "%%" while the other two modes give a single
    // "%". In "ção" only the o is raised, giving "%çãO%".
    const Case cases[] = {
        {"", SearchMode::Contains, "%%"},
        {"", SearchMode::StartsWith, "%"},
        {"", SearchMode::EndsWith, "%"},
        {"  abc  ", SearchMode::Contains, "%ABC%"},
        {"\tab c\r\n", SearchMode::StartsWith, "AB C%"},
        {"xyz", SearchMode::EndsWith, "%XYZ"},
        // Accented letters stay as typed, whatever their case.
        {"ção", SearchMode::Contains, "%çãO%"},
        {"ÇÃo é", SearchMode::Contains, "%ÇÃO é%"},
        // Wildcards typed by the user stay wildcards.
        {"a%b_", SearchMode::Contains, "%A%B_%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wordSearchPattern(QString::fromUtf8(c.typed), c.mode),
                  QString::fromUtf8(c.pattern))
            << c.typed;
}

TEST(QueryTextOfTest, EndsEveryLineWithCrLf) {
    // The empty middle entry still gets its own line end, hence the two in a row, and the last
    // line gets one too.
    EXPECT_EQ(queryTextOf({QStringLiteral("SELECT A"), QString(), QStringLiteral("FROM T")}),
              QStringLiteral("SELECT A\r\n\r\nFROM T\r\n"));
    // No lines give no text at all, not a lone CRLF. QString compares null and empty as equal, so
    // either passes.
    EXPECT_EQ(queryTextOf({}), QString());
}

// The expected text is what stands before the first where, then " where " with the trimmed filter,
// then the new order. Only the filter is trimmed: "FROM T WHERE B = 1" keeps the blank before
// WHERE and gains another, hence two spaces in the result.
TEST(ColumnOrderTextTest, CutsAtTheFirstWhereAndOrderByAndAppendsTheOrder) {
    struct Case {
        const char* what;
        const char* text;
        const char* field;
        const char* result;
    };
    // The direction is read back from the text of the previous click, so rows two and three of a
    // click sequence feed in the earlier result plus CRLF. ASC on "A" turns to DESC, then to ASC
    // again, with one more blank before "order by" each time, because the part before the cut
    // keeps its own. The cut ignores word boundaries: NOWHERE splits into "NO" and a where whose
    // filter is "FROM T".
    const Case cases[] = {
        {"neither keeps the final line break", "SELECT A FROM T\r\n", "A",
         "SELECT A FROM T\r\n order by \"A\" ASC /* ORDER ASC */"},
        {"where only drops the final line break", "SELECT A FROM T\r\nWHERE A LIKE :w\r\n", "A",
         "SELECT A FROM T\r\n where A LIKE :w order by \"A\" ASC /* ORDER ASC */"},
        {"the filter is trimmed", "SELECT A FROM T\r\nwhere\r\n  B = 1\r\n\r\n", "A",
         "SELECT A FROM T\r\n where B = 1 order by \"A\" ASC /* ORDER ASC */"},
        {"both, the caller's order replaced", "SELECT A FROM T WHERE B = 1 ORDER BY A\r\n", "A",
         "SELECT A FROM T  where B = 1 order by \"A\" ASC /* ORDER ASC */"},
        {"order by only", "SELECT A, B FROM T\r\nOrder By B DESC\r\n", "A",
         "SELECT A, B FROM T\r\n order by \"A\" ASC /* ORDER ASC */"},
        {"second click on the same title",
         "SELECT A FROM T\r\n order by \"A\" ASC /* ORDER ASC */\r\n", "A",
         "SELECT A FROM T\r\n  order by \"A\" DESC /* ORDER DESC */"},
        {"third click", "SELECT A FROM T\r\n  order by \"A\" DESC /* ORDER DESC */\r\n", "A",
         "SELECT A FROM T\r\n   order by \"A\" ASC /* ORDER ASC */"},
        {"another title starts ascending",
         "SELECT A, B FROM T\r\n order by \"A\" ASC /* ORDER ASC */\r\n", "B",
         "SELECT A, B FROM T\r\n  order by \"B\" ASC /* ORDER ASC */"},
        {"the direction is recognised case-sensitively",
         "SELECT A FROM T ORDER BY \"A\" ASC /* ORDER ASC */\r\n", "A",
         "SELECT A FROM T  order by \"A\" ASC /* ORDER ASC */"},
        {"an order by just the quoted name is dropped",
         "SELECT A FROM T WHERE B = 1\r\nORDER BY \"A\"\r\n", "A", "SELECT A FROM T  where B = 1"},
        {"the unquoted name is not the quoted one", "SELECT A FROM T ORDER BY A\r\n", "A",
         "SELECT A FROM T  order by \"A\" ASC /* ORDER ASC */"},
        {"the first where may lie in a sub-select",
         "SELECT A, (SELECT MAX(X) FROM U WHERE U.K = T.K) M\r\nFROM T WHERE A > 0\r\nORDER BY "
         "A\r\n",
         "M",
         "SELECT A, (SELECT MAX(X) FROM U  where U.K = T.K) M\r\nFROM T WHERE A > 0 order by \"M\" "
         "ASC "
         "/* ORDER ASC */"},
        {"the words may be parts of names", "SELECT NOWHERE FROM T\r\n", "NOWHERE",
         "SELECT NO where FROM T order by \"NOWHERE\" ASC /* ORDER ASC */"},
        {"quotes in the name are doubled", "SELECT A \"Ra\"\"zão\" FROM T\r\n", "Ra\"zão",
         "SELECT A \"Ra\"\"zão\" FROM T\r\n order by \"Ra\"\"zão\" ASC /* ORDER ASC */"},
    };
    // Several rows share the same text or field, so the label in `what` tells which one failed.
    for (const Case& c : cases)
        EXPECT_EQ(columnOrderText(QString::fromUtf8(c.text), QString::fromUtf8(c.field)),
                  QString::fromUtf8(c.result))
            << c.what;
}

}  // namespace

// The text of the operator dialogs' search condition: the comparison per
// operator, the case modes and the value that is bound, never written.
#include <gtest/gtest.h>

#include "FieldSearch.h"
#include "db/Query.h"

namespace {

TEST(PredicadoTest, ComparesByLikeOrOperatorWithTheValueBoundAndTrimmed) {
    // The operator and the typed text go in; the condition's text and the bound value come out.
    // The text ends in a space, which is part of the comparison.
    struct Case {
        const char* op;
        const char* typed;
        const char* text;
        const char* value;
    };
    // The wildcard goes on both sides for Contendo, after the value for Iniciado and before it for
    // Finalizado; the comparison signs add none. Trimming comes before the wildcard, so " abc"
    // with a tab behind it gives abc% with no blank left inside the pattern.
    const Case cases[] = {
        {"Contendo", "abc", "LIKE :VALOR_PESQUISA ", "%abc%"},
        {"Iniciado", " abc\t", "LIKE :VALOR_PESQUISA ", "abc%"},
        {"Finalizado", "abc", "LIKE :VALOR_PESQUISA ", "%abc"},
        {"=", " 10", "= :VALOR_PESQUISA ", "10"},
        {"<>", "D'AVILA", "<> :VALOR_PESQUISA ", "D'AVILA"},
        {">=", "x' OR '1'='1", ">= :VALOR_PESQUISA ", "x' OR '1'='1"},
    };
    for (const Case& c : cases) {
        const Predicate p = Predicado(QString::fromUtf8(c.op), QString::fromUtf8(c.typed));
        EXPECT_EQ(p.text, QString::fromUtf8(c.text)) << c.op;
        // The quote in D'AVILA is expected undoubled, because a bound value needs no escaping.
        EXPECT_EQ(p.value, QString::fromUtf8(c.value)) << c.op;
    }
}

TEST(FieldSearchSectionsTest, ConditionEntryPerCaseModeKeepsTheOrderSection) {
    db::Query query(QStringLiteral("Data_Base"));
    wrapQuery(query, QStringLiteral("SELECT NOME FROM FORNEC"));
    // The two marker comments stay in the statement as lines of their own: the condition goes
    // between them and the ordering after the second.
    EXPECT_EQ(query.sql(), (QStringList{"SELECT * FROM (", "SELECT NOME FROM FORNEC", ")",
                                        "/* Clausula WHERE */", "/* Clausula ORDER BY */"}));
    // The ordering is set before any condition, so each pass of the loop shows that changing the
    // condition leaves it alone. Quotes inside the column name are doubled, giving "Razão
    // ""Social""" in the statement.
    replaceOrderBySection(query, QStringLiteral("Razão \"Social\""));

    struct Case {
        CaseMode mode;
        const char* op;
        const char* typed;
        const char* entry;
        const char* value;
    };
    // The case mode wraps the column and also converts the value, but the value changes in its
    // ASCII letters alone: abç is bound as %ABç% and ABÇ as abÇ%. Identical leaves the case as
    // typed and still trims.
    const Case cases[] = {
        {CaseMode::Upper, "Contendo", "abç", "WHERE Upper(\"NOME\") LIKE :VALOR_PESQUISA ",
         "%ABç%"},
        {CaseMode::Lower, "Iniciado", "ABÇ", "WHERE Lower(\"NOME\") LIKE :VALOR_PESQUISA ", "abÇ%"},
        {CaseMode::Identical, "=", " aBc ", "WHERE \"NOME\" = :VALOR_PESQUISA ", "aBc"},
    };
    // The same query serves all passes, so each condition must take the place of the last one; an
    // added line would break the comparison with the expected list.
    for (const Case& c : cases) {
        replaceWhereSection(query, QStringLiteral("NOME"), c.mode, QString::fromUtf8(c.op),
                            QString::fromUtf8(c.typed));
        const QStringList expected{"SELECT * FROM (",
                                   "SELECT NOME FROM FORNEC",
                                   ")",
                                   "/* Clausula WHERE */",
                                   QString::fromUtf8(c.entry),
                                   "/* Clausula ORDER BY */",
                                   "ORDER BY \"Razão \"\"Social\"\"\""};
        EXPECT_EQ(query.sql(), expected);
        EXPECT_EQ(query.paramByName(QStringLiteral("VALOR_PESQUISA")).value().toString(),
                  QString::fromUtf8(c.value));
    }
    // A new ordering replaces the old one and keeps the condition.
    replaceOrderBySection(query, QStringLiteral("NOME"));
    EXPECT_EQ(query.sqlLineCount(), 7);
    EXPECT_EQ(query.sqlLine(4), QStringLiteral("WHERE \"NOME\" = :VALOR_PESQUISA "));
    EXPECT_EQ(query.sqlLine(6), QStringLiteral("ORDER BY \"NOME\""));
}

}  // namespace

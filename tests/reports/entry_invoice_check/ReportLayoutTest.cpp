// The whole entry-invoice report laid out on the demo database: the invoice
// group and its pages, the sub-reports and what the band handlers switch,
// read back from the pages' draw operations. Positions are page positions
// in millimetres (the band's plus the 6.35 mm margin).
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <set>

#include "DemoModel.h"
#include "EntryInvoiceReport.h"
#include "PlannedDemo.h"
#include "QtPrinters.h"
#include "ReportFilters.h"
#include "ReportQueries.h"
#include "db/Query.h"
#include "reporting/Document.h"
#include "reporting/GraphicElements.h"
#include "reporting/PageRenderer.h"
#include "reporting/TextElements.h"

namespace {

using namespace reporting;
namespace category = hostdb::demo::category;

// Elements are placed relative to their band, while draw operations carry page positions; the
// helpers below add this to an element's left edge before comparing.
constexpr double margin = 6.35;

// The invoices of the demo's edge cases, by key.
constexpr int withoutItems = 1;
// Belongs to supplier 1, the one with both check digits; the bank separator test asserts this.
constexpr int supplierWithDigits = 2;
constexpr int assets = 7;
constexpr int twoIcmsRates = 8;
constexpr int withoutTaxRows = 11;
constexpr int withoutDistribution = 12;
// Serves two tests: its titles and its own cost lines can both feed the distribution, and it has
// cost objects without being in the asset category.
constexpr int costLineVariety = 13;
constexpr int severalTitles = 15;
constexpr int manyOrders = 16;
constexpr int quantitiesOfTwoAndAHalf = 18;
constexpr int rebateOnly = 20;
// Its 45 items need at least three pages, which makes it the case for whatever repeats or must not
// repeat on later pages.
constexpr int manyItems = 21;
constexpr int sameNumberFirst = 23;

// One printed text, detached from the document: position and width in millimetres, plus the style
// traits that tell apart texts of the same wording or the same left edge.
struct Text {
    int page = 0;  // from 1
    double x = 0, y = 0, w = 0;
    QString text;
    double points = 0;
    bool bold = false;
    bool italic = false;
};

// Flattens the document into one list, page by page and in drawing order within a page. Tests that
// join wrapped lines rely on that order.
std::vector<Text> textsOf(const Document& document) {
    std::vector<Text> texts;
    for (int i = 0; i < document.pageCount(); ++i) {
        const Page& page = *document.page(i);
        for (const DrawOp& op : page.ops()) {
            if (op.kind != OpKind::Text) continue;
            // An operation carries only a style index; size, bold and italic are looked up in the
            // document.
            const TextStyle& style = document.style(op.style);
            texts.push_back({i + 1, toMm(op.x), toMm(op.y), toMm(op.w), page.textOf(op).toString(),
                             style.points, style.bold, style.italic});
        }
    }
    return texts;
}

// The texts that read `text`, at the element's left edge when given.
std::vector<Text> find(const std::vector<Text>& texts, const QString& text, double left = -1) {
    // The text must match in full. A negative left edge, the default, switches the position test
    // off; otherwise the box must start within 0.01 mm of margin + left, so 1.3 means 7.65 mm on
    // the page.
    std::vector<Text> found;
    for (const Text& t : texts)
        if (t.text == text && (left < 0 || qAbs(t.x - (margin + left)) < 0.01)) found.push_back(t);
    return found;
}

// Texts whose box starts at the element's left edge.
std::vector<Text> column(const std::vector<Text>& texts, double left) {
    // Keeps the order of the input, and matches by position alone: other elements with the same
    // left edge come along, so callers filter by size where that matters.
    std::vector<Text> found;
    for (const Text& t : texts)
        if (qAbs(t.x - (margin + left)) < 0.01) found.push_back(t);
    return found;
}

// The demo model keeps amounts in whole cents. The default locale formats them as the report does,
// so 600 gives "6,00" where the decimal sign is a comma.
QString money(qint64 cents) {
    return QLocale().toString(double(cents) / 100, 'f', 2);
}

// Runs the report for a given set of filters and hands the tests either the document or its texts.
// The query and the report live as long as the test, so one test can print several times on the
// same objects.
class ReportLayoutTest : public PlannedDemoTest {
protected:
    // Must stay above the report, which takes it in its constructor and is destroyed before it.
    db::Query Q_Relatorio{QStringLiteral("Data_Base")};
    EntryInvoiceReport report{Q_Relatorio};

    // Covers the demo's first to last day, so the dates exclude none of its invoices; tests narrow
    // it down from here.
    static ReportFilters wholeYear() {
        ReportFilters filters;
        filters.start = demo().firstDay();
        filters.end = demo().lastDay();
        return filters;
    }
    static ReportFilters invoiceFilters(int key, bool keepWithoutItems = false) {
        ReportFilters filters = wholeYear();
        filters.invoice = demo().invoice(key).number;
        // An invoice may have no supplier; the filter then gets 0.
        filters.supplier = demo().invoice(key).supplier.value_or(0);
        filters.withoutItems = keepWithoutItems;
        return filters;
    }

    // The layout is a parameter so that a second report can print from the same query. Each run
    // reopens the query with its filters first, then prints to a PDF device and returns the
    // resulting document.
    const Document& run(EntryInvoiceReport& layout, const ReportFilters& filters) {
        openReportQuery(Q_Relatorio, filters);
        layout.ppRelatorio.setDeviceType(PdfDevice);
        layout.ppRelatorio.printToDevices();
        return *layout.ppRelatorio.document();
    }
    // The texts are copies, so a test can keep the result of one run while it starts the next.
    std::vector<Text> texts(const ReportFilters& filters) { return textsOf(run(report, filters)); }
    std::vector<Text> invoiceTexts(int key) { return texts(invoiceFilters(key)); }

    // Changes the company of the database session, not of the report. It outlasts a single run, so
    // a test that moves to another company goes back to 1 at its end.
    void setCompany(int company) {
        db::Query q(QStringLiteral("Data_Base"));
        q.setSqlText(QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;"));
        q.paramByName(QStringLiteral("empresa")).setInteger(company);
        q.execute();
    }
};

// The group header's "Fornecedor:" (bold upright; the page header's is italic).
std::vector<Text> groupHeaders(const std::vector<Text>& texts) {
    // Position alone is not enough, hence the test of the style. Each invoice prints this label
    // once, so the size of the result serves as the number of invoices laid out.
    std::vector<Text> found;
    for (const Text& t : find(texts, QStringLiteral("Fornecedor:"), 1.3))
        if (t.bold && !t.italic) found.push_back(t);
    return found;
}

TEST_F(ReportLayoutTest, EachInvoiceStartsAPageAndALongOneKeepsItsHeaderOnTheFirst) {
    // Two suppliers numbered an invoice alike: two invoices, two pages.
    ReportFilters both = wholeYear();
    // No supplier is set, which lets the invoices of both suppliers through.
    both.invoice = demo().invoice(sameNumberFirst).number;
    const std::vector<Text> pair = texts(both);
    const std::vector<Text> headers = groupHeaders(pair);
    ASSERT_GE(headers.size(), 2u);
    std::set<int> pages;
    for (const Text& header : headers) {
        // The insertion fails if an earlier header is already on that page, so this demands a page
        // of its own for each invoice.
        EXPECT_TRUE(pages.insert(header.page).second) << header.page;
        // The page header is 41.8 mm high and the label sits 0.3 mm into its band: 6.35 + 41.8 +
        // 0.3 = 48.45 mm.
        EXPECT_NEAR(header.y, margin + 41.8 + 0.3, 0.01);  // right under the page header
    }

    // 45 items run over several pages: page header and footer on each, the
    // invoice's header and the item headings on the first only.
    const std::vector<Text> all = invoiceTexts(manyItems);
    // The page count is read back from the texts: the highest page that any of them is on.
    const int pageCount = std::max_element(all.begin(), all.end(), [](auto& a, auto& b) {
                              return a.page < b.page;
                          })->page;
    ASSERT_GE(pageCount, 3);
    EXPECT_EQ(find(all, QStringLiteral("Conferência Notas Entrada")).size(), size_t(pageCount));
    EXPECT_EQ(find(all, QStringLiteral("Usuário: DEMO"), 68.5).size(), size_t(pageCount));
    const std::vector<Text> header = groupHeaders(all);
    ASSERT_EQ(header.size(), 1u);
    EXPECT_EQ(header[0].page, 1);
    EXPECT_EQ(find(all, QStringLiteral("Material"), 0.3).size(), 1u);
    // Every item line prints its material code (7 pt, right-aligned).
    size_t itemLines = 0;
    // Other texts start at the same left edge; the 7 pt size singles out the item lines.
    for (const Text& t : column(all, 1.1))
        if (t.points == 7) ++itemLines;
    EXPECT_EQ(itemLines, demo().invoice(manyItems).items.size());
    // The page number stands alone, one per page, uncut; the time of
    // printing with its date.
    const QRegularExpression printed(QStringLiteral(R"(^\d\d/\d\d/\d{4} \d\d:\d\d$)"));
    for (int page = 1; page <= pageCount; ++page) {
        // The whole text must equal the number, so "1" cut from "10", or a number with words
        // around it, does not count.
        EXPECT_EQ(find(all, QString::number(page), 278.4).size(), 1u) << page;
        const std::vector<Text> time = column(all, 177.3);
        EXPECT_TRUE(std::any_of(time.begin(), time.end(), [&](const Text& t) {
            return t.page == page && printed.match(t.text).hasMatch();
        })) << page;
    }
}

// Each sub-report's node lists under its own invoice, on the page it prints
// on: in the archive, the viewer and the PDF, which all take the document's.
TEST_F(ReportLayoutTest, SubReportOutlineNodesListUnderTheirOwnInvoice) {
    const Document& document = run(report, wholeYear());
    const OutlineNode* invoice = nullptr;
    const OutlineNode* page = nullptr;
    int taxSummaries = 0;
    // The nodes come in document order, so the last level 0 and level 1 nodes seen are the invoice
    // and the page that a deeper node lists under.
    for (const OutlineNode& node : document.outline()) {
        if (node.level == 0) invoice = &node;
        if (node.level == 1) page = &node;
        if (node.level < 2) continue;
        // The comparison adds 1 for each tax summary and 0 for other nodes.
        taxSummaries += node.title == QStringLiteral("Tributações");
        SCOPED_TRACE(node.title.toStdString() + " on page " + std::to_string(node.page + 1));
        ASSERT_TRUE(invoice && page);
        EXPECT_EQ(page->page, node.page);
        // An invoice can run on to later pages, so its own node may point to an earlier page than
        // the sub-report does.
        EXPECT_LE(invoice->page, node.page);
    }
    // Without several tax summaries in the outline the loop could pass having checked next to
    // nothing.
    EXPECT_GT(taxSummaries, 1);
}

// No page begins with an invoice's totals apart from its last item line, and
// none ends with the tax summary's title apart from its first line.
TEST_F(ReportLayoutTest, TotalsAndTheTaxSummarysTitleStayWithTheirLines) {
    const std::vector<Text> all = texts(wholeYear());
    // The body runs from 48.15 mm to 210 - 6.35 - 13.0 = 190.65 mm. Texts outside it belong to the
    // page header or footer and would otherwise always be the first and last on a page.
    constexpr double bodyTop = margin + 41.8, bodyBottom = 210 - margin - 13.0;
    // For each page, the topmost and the lowest text of its body.
    std::map<int, std::pair<Text, Text>> firstAndLast;
    for (const Text& t : all) {
        if (t.y < bodyTop || t.y >= bodyBottom) continue;
        // A page's first text starts out as both ends. The comparisons are strict, so among texts
        // at the same height the one drawn first stays.
        auto [it, added] = firstAndLast.try_emplace(t.page, t, t);
        if (t.y < it->second.first.y) it->second.first = t;
        if (t.y > it->second.second.y) it->second.second = t;
    }
    ASSERT_GT(firstAndLast.size(), 10u);
    int totals = 0;
    // The size tells the item totals from other texts that read "Total" at this edge. The count
    // makes sure that there were totals to misplace.
    for (const Text& t : find(all, QStringLiteral("Total"), 1.3))
        totals += t.points == 7;
    EXPECT_GT(totals, 10);
    for (const auto& [page, lines] : firstAndLast) {
        EXPECT_FALSE(lines.first.text == QStringLiteral("Total") && lines.first.points == 7)
            << "page " << page;
        // The title as the lowest text would mean that its first line went to the next page.
        EXPECT_NE(lines.second.text, QStringLiteral("Tributações")) << "page " << page;
    }
}

TEST_F(ReportLayoutTest, TheTaxSummaryShowsTheOperationCodeOnItsFirstLineOnly) {
    const hostdb::demo::Invoice& invoice = demo().invoice(twoIcmsRates);
    const std::vector<Text> all = invoiceTexts(twoIcmsRates);
    ASSERT_EQ(find(all, QStringLiteral("Tributações")).size(), 1u);

    // The expected lines are worked out from the demo's items: the distinct operation codes, and
    // the ICMS base in cents added up per rate.
    std::set<int> operations;
    std::map<int, qint64> icmsBaseByRate;
    for (const hostdb::demo::Item& item : invoice.items) {
        operations.insert(item.operation);
        icmsBaseByRate[item.amounts.icmsRate] += item.amounts.icmsBase;
    }
    ASSERT_EQ(icmsBaseByRate.size(), 2u);
    // Each code once, on the line of its first tax (ICMS, the first branch).
    const std::vector<Text> codes = column(all, 4.0);
    // A code has several tax lines, so equal counts mean that it is not repeated on them.
    ASSERT_EQ(codes.size(), operations.size());
    for (const Text& code : codes) {
        EXPECT_TRUE(code.text.startsWith(QStringLiteral("CFOP "))) << code.text.toStdString();
        // "CFOP " is five characters long; what follows must be a code of one of the items.
        EXPECT_TRUE(operations.count(code.text.mid(5).toInt())) << code.text.toStdString();
        // Texts of one printed line share the same y, so a code stands on its ICMS line when an
        // "ICMS" text has exactly that y.
        const std::vector<Text> description = find(all, QStringLiteral("ICMS"), 21.5);
        EXPECT_TRUE(std::any_of(description.begin(), description.end(),
                                [&](const Text& t) { return t.y == code.y; }));
    }
    // The two ICMS rates of one code print as two lines, each with its base.
    const std::vector<Text> icms = find(all, QStringLiteral("ICMS"), 21.5);
    for (const auto& [rate, base] : icmsBaseByRate) {
        SCOPED_TRACE(rate);
        // Rates are kept in hundredths of a percent: 1800 prints as "18,00 %" with a decimal
        // comma.
        const QString rateText = QLocale().toString(rate / 100.0, 'f', 2) + QStringLiteral(" %");
        // Finds the ICMS line with this rate by its y, and the base is then looked for at the same
        // height. Finding both values somewhere on the page would not show that they belong
        // together.
        const auto line = std::find_if(icms.begin(), icms.end(), [&](const Text& t) {
            const std::vector<Text> rates = find(all, rateText, 94.7);
            return std::any_of(rates.begin(), rates.end(),
                               [&](const Text& r) { return r.y == t.y; });
        });
        ASSERT_NE(line, icms.end());
        const std::vector<Text> bases = find(all, money(base), 55.8);
        EXPECT_TRUE(
            std::any_of(bases.begin(), bases.end(), [&](const Text& b) { return b.y == line->y; }));
    }
}

TEST_F(ReportLayoutTest, WithoutTaxRowsTheOrdersMoveUpUnderTheCategory) {
    const std::vector<Text> all = invoiceTexts(withoutTaxRows);
    EXPECT_TRUE(find(all, QStringLiteral("Tributações")).empty());
    const std::vector<Text> category = find(all, QStringLiteral("Categoria:"), 1.3);
    const std::vector<Text> orders = find(all, QStringLiteral("Ordem Compra"), 2.4);
    ASSERT_EQ(category.size(), 1u);
    ASSERT_EQ(orders.size(), 1u);
    // Designed 14.3 mm apart, less the empty sub-report's 5 mm.
    EXPECT_NEAR(orders[0].y - category[0].y, 33.1 - 18.8 - 5.0, 0.01);
}

TEST_F(ReportLayoutTest, BankSeparatorsStandOnlyBeforeADigit) {
    struct Case {
        int supplier;
        bool digits;
    };
    // Supplier 1 has both check digits, supplier 2 neither.
    for (const Case& c : {Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.supplier);
        ReportFilters filters = wholeYear();
        // No invoice number is set: the rule is tested on all that the supplier's invoices print.
        filters.supplier = c.supplier;
        const std::vector<Text> all = texts(filters);
        const size_t invoices = groupHeaders(all).size();
        ASSERT_GT(invoices, 0u);
        // The two left edges are those of the two separators, and each must appear once per
        // invoice or not at all.
        EXPECT_EQ(find(all, QStringLiteral(" - "), 148.7).size(), c.digits ? invoices : 0u);
        EXPECT_EQ(find(all, QStringLiteral(" - "), 248.2).size(), c.digits ? invoices : 0u);
        // The label prints for both suppliers, so a missing separator does not come from missing
        // bank data as a whole.
        EXPECT_EQ(find(all, QStringLiteral("Agência:")).size(), invoices);
    }
    EXPECT_EQ(demo().invoice(supplierWithDigits).supplier, 1);
}

TEST_F(ReportLayoutTest, TheAssetColumnShowsForCategoriesThatAskForAssets) {
    const std::vector<Text> withAssets = invoiceTexts(assets);
    const size_t blocks = find(withAssets, QStringLiteral("Objeto de Custo"), 12.4).size();
    ASSERT_GT(blocks, 0u);
    // Each cost object block carries its own "Bem" heading, so the two counts must agree.
    EXPECT_EQ(find(withAssets, QStringLiteral("Bem"), 155.6).size(), blocks);
    const std::vector<Text> assetTexts = column(withAssets, 155.6);
    EXPECT_TRUE(std::any_of(assetTexts.begin(), assetTexts.end(), [](const Text& t) {
        return t.text.startsWith(QStringLiteral("PAT-"));
    }));

    // The counterexample needs a different category and still has to print cost objects; otherwise
    // an empty column would prove nothing.
    ASSERT_NE(demo().invoice(costLineVariety).category, category::assets);
    const std::vector<Text> without = invoiceTexts(costLineVariety);
    EXPECT_GT(find(without, QStringLiteral("Objeto de Custo"), 12.4).size(), 0u);
    // Neither the heading nor a value may be left at this edge.
    EXPECT_TRUE(column(without, 155.6).empty());
}

// The distribution's values (ppDBText32) as printed, sorted.
QStringList distributionValues(const std::vector<Text>& texts) {
    QStringList values;
    for (const Text& t : column(texts, 145.0))
        values << t.text;
    // Sorted as text, like the expected lists, so that the order of printing does not matter.
    values.sort();
    return values;
}

// A native statement's values, one a row, as the report prints money.
QStringList moneyRows(const PlannedDemo& demo, const QString& select) {
    // The query helper returns a single value, so the rows are joined with '|' and split again. A
    // statement without rows ends up as an empty list. The statement must name its column v.
    const QString joined =
        demo.scalar(QStringLiteral("SELECT group_concat(v, '|') FROM (%1)").arg(select)).toString();
    QStringList values;
    for (const QString& value : joined.split(u'|', Qt::SkipEmptyParts))
        values << money(qRound64(value.toDouble() * 100));
    // Rounding to whole cents first removes floating-point remainders before the value is
    // formatted.
    values.sort();
    return values;
}

TEST_F(ReportLayoutTest, TheDistributionComesFromWhereTheConfigurationSays) {
    const int key = costLineVariety;
    // The invoice's own cost lines are made to differ from its titles'.
    demo().execute(QStringLiteral("UPDATE \"KORVA_MAT.NOTA_ENTRADA_CUSTO\" SET VALOR = VALOR + 0.5 "
                                  "WHERE SEQUENCIAL_NOTA_ENTRADA = %1")
                       .arg(key));
    // The expected values if the titles are the source: lines of several titles are summed per
    // cost object and EMPENHO code. The inner join drops lines whose code has no match.
    const QStringList fromTitles = moneyRows(
        demo(), QStringLiteral("SELECT SUM(CTP.VALOR) v FROM \"KORVA_FIN.TITULO_PAGAR\" TP"
                               " JOIN \"KORVA_FIN.CUSTO_TITULO_PAGAR\" CTP"
                               " ON CTP.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR"
                               " JOIN \"KORVA_GER.EMPENHO\" EMP ON EMP.CODIGO_EMPENHO = "
                               "CTP.CODIGO_EMPENHO WHERE TP.SEQUENCIAL_NOTA_ENTRADA = %1"
                               " GROUP BY CTP.CODIGO_OBJETO_CUSTO, CTP.CODIGO_EMPENHO")
                    .arg(key));
    // The expected values if the invoice's own cost lines are the source, one row each without
    // summing.
    const QStringList fromInvoice = moneyRows(
        demo(), QStringLiteral("SELECT NEC.VALOR v FROM \"KORVA_MAT.NOTA_ENTRADA_CUSTO\" NEC"
                               " JOIN \"KORVA_GER.EMPENHO\" EMP ON EMP.CODIGO_EMPENHO = "
                               "NEC.CODIGO_EMPENHO WHERE NEC.SEQUENCIAL_NOTA_ENTRADA = %1")
                    .arg(key));
    // Two titles share the lines; the line without an accounting item is left out.
    ASSERT_EQ(fromTitles.size(), 2);
    ASSERT_NE(fromTitles, fromInvoice);

    const QString config = QStringLiteral("\"KORVA.CONFIG_KORVA\"");
    // Deletes whatever the table holds and inserts the single starting row, so it works after each
    // of the cases, including the one that leaves the table empty.
    const QString restore =
        QStringLiteral(
            "DELETE FROM %1; INSERT INTO %1 VALUES (1, 'KORVA Gestão Empresarial', 0, "
            "NULL)")
            .arg(config);
    // A configuration and what should print under it. The pointer refers to one of the two lists
    // above, which outlive the cases.
    struct Case {
        const char* name;
        QString setting;
        const QStringList* expected;  // null: no distribution
    };
    const Case cases[] = {
        {"as installed", restore, &fromTitles},
        {"costs kept by cost object",
         QStringLiteral("UPDATE %1 SET UTILIZA_OBJETO_CUSTO_ENTRADA = 1").arg(config), nullptr},
        {"no configuration row", QStringLiteral("DELETE FROM %1").arg(config), &fromTitles},
        {"invoices carry cost lines",
         QStringLiteral("UPDATE %1 SET DATA_SISTEMA_CUSTO_NE = '2099-01-01 00:00:00'").arg(config),
         &fromInvoice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same configuration; without this the settings would add up
        // from case to case.
        demo().execute(restore);
        demo().execute(c.setting);
        const std::vector<Text> all = invoiceTexts(key);
        EXPECT_EQ(find(all, QStringLiteral("Distribuição Financeira")).size(),
                  c.expected ? 1u : 0u);
        // The values are compared as well as the title, since both sources print under the same
        // title.
        EXPECT_EQ(distributionValues(all), c.expected ? *c.expected : QStringList());
    }
    // Configuration and amounts are put back before the last check, which therefore runs on the
    // data as it was at the start.
    demo().execute(restore);
    demo().execute(QStringLiteral("UPDATE \"KORVA_MAT.NOTA_ENTRADA_CUSTO\" SET VALOR = VALOR - 0.5 "
                                  "WHERE SEQUENCIAL_NOTA_ENTRADA = %1")
                       .arg(key));

    // An invoice without cost lines prints no distribution.
    EXPECT_TRUE(
        find(invoiceTexts(withoutDistribution), QStringLiteral("Distribuição Financeira")).empty());
}

TEST_F(ReportLayoutTest, TotalsUseAMinusSignAndLinesParentheses) {
    const hostdb::demo::Invoice& halves = demo().invoice(quantitiesOfTwoAndAHalf);
    const std::vector<Text> all = invoiceTexts(quantitiesOfTwoAndAHalf);
    qint64 total = 0;
    for (const hostdb::demo::Item& item : halves.items)
        total += item.total;
    // A quantity total, at a different left edge from the money total below it.
    EXPECT_EQ(find(all, QStringLiteral("6,00"), 42.7).size(), 1u);  // 2.5 + 3.5
    EXPECT_EQ(find(all, money(total), 157.8).size(), 1u);

    // A rebate alone: its line and the invoice's total in parentheses, the
    // footer's sum with a minus sign.
    const hostdb::demo::Invoice& rebate = demo().invoice(rebateOnly);
    // With a single item, the line and the footer's sum have the same magnitude and differ only in
    // how the sign is written.
    ASSERT_EQ(rebate.items.size(), 1u);
    const qint64 negative = rebate.items[0].total;
    ASSERT_LT(negative, 0);
    // Formatted without its sign, so that the parentheses or the minus can be put around it.
    const QString magnitude = money(-negative);
    const std::vector<Text> rebateTexts = invoiceTexts(rebateOnly);
    EXPECT_EQ(find(rebateTexts, u'(' + magnitude + u')', 159.4).size(), 1u);
    EXPECT_EQ(find(rebateTexts, u'-' + magnitude, 157.8).size(), 1u);
    const std::vector<Text> invoiceTotal = column(rebateTexts, 246.1);
    ASSERT_EQ(invoiceTotal.size(), 1u);
    // Only the opening parenthesis is checked here, not the amount.
    EXPECT_TRUE(invoiceTotal[0].text.startsWith(u'(')) << invoiceTotal[0].text.toStdString();
}

// Counts over all pages; a logo in the page header gives one image per page.
int imageCount(const Document& document) {
    int images = 0;
    for (int i = 0; i < document.pageCount(); ++i)
        for (const DrawOp& op : document.page(i)->ops())
            if (op.kind == OpKind::Image) ++images;
    return images;
}

TEST_F(ReportLayoutTest, TheLogoIsReadOnceInTheLifeOfTheReport) {
    setCompany(1);  // has a logo
    const Document& first = run(report, invoiceFilters(manyItems));
    EXPECT_EQ(imageCount(first), first.pageCount());
    // The tag is 1 once the logo has been read, and the next run on this report does not read it
    // again.
    EXPECT_EQ(report.ppImage1->tag, 1);

    // The session moves to a company without a logo: this report keeps the
    // one it read, a new one has none.
    setCompany(4);
    const Document& again = run(report, invoiceFilters(costLineVariety));
    EXPECT_EQ(imageCount(again), again.pageCount());
    // A new report on the same query has read no logo yet, so it follows the session's present
    // company.
    EntryInvoiceReport reopened{Q_Relatorio};
    EXPECT_EQ(imageCount(run(reopened, invoiceFilters(costLineVariety))), 0);
    // Puts the session back on the company that the test began with.
    setCompany(1);
}

TEST_F(ReportLayoutTest, LongPurchaseOrdersWrapAndPushTheHeadingsDown) {
    const hostdb::demo::Invoice& invoice = demo().invoice(manyOrders);
    std::vector<int> numbers;
    for (const hostdb::demo::PurchaseOrder& order : invoice.purchaseOrders)
        numbers.push_back(order.number);
    // The report lists the numbers in ascending order, joined by ", ".
    std::sort(numbers.begin(), numbers.end());
    QStringList orders;
    for (int number : numbers)
        orders << QString::number(number);
    const QString listed = orders.join(QStringLiteral(", "));
    // The list has to exceed 250 characters, or the cut checked below would not take place.
    ASSERT_GT(listed.size(), 250);

    const std::vector<Text> all = invoiceTexts(manyOrders);
    std::vector<Text> lines;
    QString rejoined;
    // The wrapped lines of the memo share its left edge and come in drawing order, so appending
    // them restores the text.
    for (const Text& t : column(all, 2.3)) {
        lines.push_back(t);
        rejoined += t.text;
        // No line may be wider than the memo, 105.6 mm, with a little room for rounding.
        EXPECT_LE(t.w, 105.6 + 0.001);
    }
    ASSERT_GE(lines.size(), 3u);
    // The data set holds the first 250 characters; all of them print.
    EXPECT_EQ(rejoined.remove(u' '), listed.left(250).remove(u' '));
    // The distance between lines depends on the font, so it is measured on the page.
    const double lineHeight = lines[1].y - lines[0].y;
    const Text heading = find(all, QStringLiteral("Ordem Compra"), 2.4).at(0);
    const Text material = find(all, QStringLiteral("Material"), 0.3).at(0);
    // The memo grew from its designed 3.7 mm to its lines' height.
    EXPECT_NEAR(material.y - heading.y, 59.3 - 33.1 + lines.size() * lineHeight - 3.7, 0.01);
}

TEST_F(ReportLayoutTest, EveryDueDatePrintsAGapAfterTheOrders) {
    const hostdb::demo::Invoice& invoice = demo().invoice(severalTitles);
    ASSERT_EQ(invoice.dueDates.size(), 4u);
    const std::vector<Text> all = invoiceTexts(severalTitles);
    QString printed;
    // The dates begin where the orders memo ends, plus a gap of 1 mm: 2.3 + 105.6 + 1.0 = 108.9
    // mm.
    for (const Text& t : column(all, 2.3 + 105.6 + 1.0))
        printed += t.text + u' ';
    for (QDate due : invoice.dueDates)
        EXPECT_TRUE(printed.contains(due.toString(QStringLiteral("dd/MM/yyyy"))))
            << printed.toStdString();
}

TEST_F(ReportLayoutTest, AnInvoiceWithoutItemsPrintsOnlyWhenAskedFor) {
    const hostdb::demo::Invoice& invoice = demo().invoice(withoutItems);
    ASSERT_TRUE(invoice.items.empty());
    // By default the filter leaves such an invoice out, so not even its header prints.
    EXPECT_TRUE(groupHeaders(texts(invoiceFilters(withoutItems))).empty());

    const std::vector<Text> all = texts(invoiceFilters(withoutItems, true));
    ASSERT_EQ(groupHeaders(all).size(), 1u);
    EXPECT_EQ(find(all, QString::number(invoice.number), 17.7).size(), 1u);
    // The freight belongs to the invoice and not to an item, so it prints although there are no
    // items.
    EXPECT_EQ(find(all, money(invoice.freight), 191.6).size(), 1u);
    // No item line and no cost objects (it looks for material 0, which has none).
    for (const Text& t : column(all, 1.1))
        EXPECT_NE(t.points, 7) << t.text.toStdString();
    EXPECT_TRUE(find(all, QStringLiteral("Objeto de Custo"), 12.4).empty());
}

// Pictures of first pages, looked at by a person and kept out of the sources.
TEST_F(ReportLayoutTest, FirstPagesAsPictures) {
    // The check of the logo box below needs a company that has a logo.
    setCompany(1);
    constexpr double pixelsPerMm = 5;
    for (int key : {costLineVariety, assets, manyOrders, twoIcmsRates}) {
        const Document& document = run(report, invoiceFilters(key));
        QImage image(int(297 * pixelsPerMm), int(210 * pixelsPerMm), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The painter has to be finished before the image is saved and examined.
            QPainter painter(&image);
            PageRenderer(document).paint(painter, *document.page(0), {}, pixelsPerMm);
        }
        const QString file = QDir(QStringLiteral(PICTURE_DIR))
                                 .filePath(QStringLiteral("entry_invoice_%1_page1.png").arg(key));
        EXPECT_TRUE(image.save(file)) << file.toStdString();
        // The logo is painted into its box in the top left corner.
        int painted = 0;
        // In pixels the box starts at 37, 34 and measures 239 by 80, fractions being cut off.
        const QRect box(int((margin + 1.1) * pixelsPerMm), int((margin + 0.5) * pixelsPerMm),
                        int(47.9 * pixelsPerMm), int(16.1 * pixelsPerMm));
        // The bottom of a QRect is its last row, not the one after it, hence the <= in the loops.
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255)) ++painted;
        // More than a tenth of the box must differ from white, about 1912 of 19120 pixels, so a
        // few stray ones do not pass for a logo.
        EXPECT_GT(painted, box.width() * box.height() / 10) << key;
    }
}

}  // namespace

// The report's main data set on the demo database, checked against what the
// demo generator planned: which invoices and items each filter selects, with
// and without the invoices that have no items, in the file and on a server.
#include <gtest/gtest.h>

#include <QLocale>
#include <QMap>
#include <QStringList>
#include <algorithm>

#include "DemoInvoices.h"
#include "ErrorOf.h"
#include "PlannedDemo.h"
#include "QtPrinters.h"
#include "ReportFilters.h"
#include "ReportQueries.h"
#include "db/Field.h"
#include "db/Query.h"

namespace {

using hostdb::demo::Invoice;
namespace category = hostdb::demo::category;

// Stands for a null in the signatures, so that it differs from an empty text and from 0.
const QString null = QStringLiteral("<null>");

// Quantities are planned as whole ten-thousandths: 12345 becomes "1.2345", the four places that
// actualRows asks for.
QString quantityText(qint64 tenThousandths) {
    return QString::number(double(tenThousandths) / 10000, 'f', 4);
}

// Amounts are planned in cents: 12345 becomes "123.45".
QString moneyText(qint64 cents) {
    return QString::number(double(cents) / 100, 'f', 2);
}

// A row as "key|material|quantity|item total|warehouse".
QString signature(int key, const QString& material, const QString& quantity, const QString& total,
                  const QString& warehouse) {
    return QStringList{QString::number(key), material, quantity, total, warehouse}.join(u'|');
}

// Calculates the rows twice, from the plan in expectedRows and from the database in actualRows,
// and writes both as the same kind of signature so that plain lists of text can be compared. The
// engine is chosen in the base's SetUp, before a test opens the query.
class QueryRowsTest : public PlannedDemoOnEngineTest {
protected:
    // One data set serves all the openings within a test; each openReportQuery gives it the
    // filters of the next reading.
    db::Query Q_Relatorio{QStringLiteral("Data_Base")};

    ReportFilters wholeYear() const {
        ReportFilters filters;
        filters.start = demo().firstDay();
        filters.end = demo().lastDay();
        return filters;
    }

    // The product codes by key: returns print the product's code.
    QString productCode(int product) const {
        return demo()
            .scalar(QStringLiteral("SELECT CODIGO_PRODUTO FROM \"KORVA_VEN.PRODUTO\" WHERE "
                                   "SEQUENCIAL_PRODUTO = %1")
                        .arg(product))
            .toString();
    }

    // What the report lists for `filters`, from the plan: a purchase of
    // origin M or D under a purchase category that no customer return points
    // at lists its items in a warehouse (all of them, or one empty row, when
    // keeping invoices without items); a return of origin M lists its
    // products. Every filter compares with a column, so a null supplier never
    // passes.
    QStringList expectedRows(const ReportFilters& f) const {
        // Rows come in the order of the plan, not in that of the report, so callers sort before
        // comparing.
        QStringList rows;
        for (const Invoice& invoice : demo().invoices()) {
            if (!selects(f, invoice)) continue;
            // Wrapped in QByteArray so that the characters are compared and not the addresses.
            const bool origin =
                QByteArray(invoice.origin) == "M" || QByteArray(invoice.origin) == "D";
            const bool purchase =
                origin && invoice.category != category::customerReturn && !invoice.customerReturn;
            if (purchase) rows += purchaseRows(invoice, f.withoutItems);
            // Tested apart from the purchase branch, not as its else. An invoice that a customer
            // return points at is already shut out of the purchases, which keeps it from being
            // listed in both.
            if (QByteArray(invoice.origin) == "M" && invoice.customer) rows += returnRows(invoice);
        }
        return rows;
    }

    // Applies the filters common to both branches, where a code of 0 leaves that column
    // unrestricted.
    static bool selects(const ReportFilters& f, const Invoice& invoice) {
        // Both ends belong to the period, so equal dates select the invoices entered on that day.
        if (invoice.entered < f.start || invoice.entered > f.end) return false;
        // Has to come before the next line, which reads the optional supplier. It also drops these
        // invoices when no supplier is asked for.
        if (!invoice.supplier) return false;
        if (f.supplier != 0 && *invoice.supplier != f.supplier) return false;
        if (f.category != 0 && invoice.category != f.category) return false;
        if (f.invoice != 0 && invoice.number != f.invoice) return false;
        // An unset company converts to 0 and so selects them all.
        const int company = f.company.toInt();
        return company == 0 || invoice.company == company;
    }

    static QStringList purchaseRows(const Invoice& invoice, bool withoutItems) {
        QStringList rows;
        for (const auto& item : invoice.items) {
            // Warehouse 0 counts as none, just like a missing one. Invoice 2 shows the difference:
            // 2 rows without the option and 4 with it.
            const bool stored = item.warehouse && *item.warehouse > 0;
            if (!stored && !withoutItems) continue;
            rows << signature(invoice.key, QString::number(item.material),
                              quantityText(item.quantity), moneyText(item.total),
                              item.warehouse ? QString::number(*item.warehouse) : null);
        }
        // Only an invoice with no items at all gets the empty row; one whose items lack a
        // warehouse has them listed above when the option is on.
        if (invoice.items.empty() && withoutItems)
            rows << signature(invoice.key, null, null, null, null);
        return rows;
    }

    // Takes no withoutItems, since the option makes no difference to returns: invoices 3 and 5 are
    // expected to give the same number of rows either way.
    QStringList returnRows(const Invoice& invoice) const {
        QStringList rows;
        for (const auto& item : invoice.returnItems)
            rows << signature(invoice.key, productCode(item.product), quantityText(item.quantity),
                              moneyText(item.total), QString::number(item.warehouse));
        return rows;
    }

    // Opens the data set for `filters` and reads every row once.
    QStringList actualRows(const ReportFilters& filters) {
        // Reads forward to the end and never goes back, as the data set allows a single pass.
        openReportQuery(Q_Relatorio, filters);
        QStringList rows;
        for (; !Q_Relatorio.eof(); Q_Relatorio.next())
            rows << signature(int(field("SEQUENCIAL_NOTA_ENTRADA").asInteger()),
                              text("CODIGO_MATERIAL"), number("QUANTIDADE", 4),
                              number("VALOR_TOTAL_ITEM", 2), text("CODIGO_ALMOXARIFADO"));
        return rows;
    }

    // Looks the field up on the current row, so its value has to be taken before the next call to
    // next().
    db::Field& field(const char* name) {
        return Q_Relatorio.fieldByName(QString::fromLatin1(name));
    }
    // Asks for null first, because a converted null could not be told from an empty text; number()
    // does the same for 0.
    QString text(const char* name) { return field(name).isNull() ? null : field(name).asString(); }
    QString number(const char* name, int places) {
        return field(name).isNull() ? null : QString::number(field(name).asFloat(), 'f', places);
    }

    // The number of rows of each invoice over the whole year.
    QMap<int, int> rowsByInvoice(bool withoutItems) {
        ReportFilters filters = wholeYear();
        filters.withoutItems = withoutItems;
        QMap<int, int> counts;
        for (const QString& row : actualRows(filters))
            ++counts[row.section(u'|', 0, 0).toInt()];
        return counts;
    }
};

// Takes the list by value, so the caller's rows keep the order in which they were read.
QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

// Rows come by invoice key, then by material code as text (code point
// order), empty codes last.
void expectReportOrder(const QStringList& rows) {
    // Compares each row with the one before it, which is enough to prove the order of the whole
    // list. A list of one row or none passes.
    for (qsizetype i = 1; i < rows.size(); ++i) {
        const QStringList before = rows[i - 1].split(u'|'), after = rows[i].split(u'|');
        const int keyBefore = before[0].toInt(), keyAfter = after[0].toInt();
        ASSERT_LE(keyBefore, keyAfter)
            << rows[i - 1].toStdString() << " / " << rows[i].toStdString();
        // A new invoice starts its codes afresh, so they are compared only within one key.
        if (keyBefore != keyAfter) continue;
        // An empty code may follow anything. Past this line the current code is not empty, so an
        // empty one before it breaks the order.
        if (after[1] == null) continue;
        EXPECT_NE(before[1], null) << rows[i - 1].toStdString() << " / " << rows[i].toStdString();
        if (before[1] != null) {
            EXPECT_LE(before[1], after[1])
                << rows[i - 1].toStdString() << " / " << rows[i].toStdString();
        }
    }
}

TEST_P(QueryRowsTest, EachFilterSelectsThePlannedInvoicesAndItems) {
    // Its number alone selects invoices of two suppliers, which is what the case "one invoice
    // number" is about.
    const Invoice& sameNumber = demo().invoice(23);  // supplier 3; invoice 24 shares its number
    const Invoice& customerReturn = demo().invoice(3);
    struct Case {
        const char* name;
        ReportFilters filters;
    };
    std::vector<Case> cases;
    cases.push_back({"all zeros", wholeYear()});
    ReportFilters f = wholeYear();
    f.supplier = 3;
    cases.push_back({"one supplier", f});
    f = wholeYear();
    f.category = category::industrial;
    cases.push_back({"one category", f});
    f = wholeYear();
    f.invoice = sameNumber.number;
    cases.push_back({"one invoice number", f});
    f = wholeYear();
    f.company = 2;
    cases.push_back({"one company", f});
    f = wholeYear();
    f.start = demo().lastDay().addDays(-30);
    f.end = demo().lastDay().addDays(-20);
    cases.push_back({"a period", f});
    // Changes only the dates of the previous case; the codes there were still at their defaults.
    f.start = f.end = customerReturn.entered;
    cases.push_back({"a single day", f});
    f = wholeYear();
    // All four codes come from the same invoice, so together they still select something.
    f.supplier = *sameNumber.supplier;
    f.invoice = sameNumber.number;
    f.company = sameNumber.company;
    f.category = sameNumber.category;
    cases.push_back({"every filter", f});

    for (Case& c : cases)
        for (bool withoutItems : {false, true}) {
            SCOPED_TRACE(std::string(c.name) +
                         (withoutItems ? ", keeping invoices without items" : ", items only"));
            c.filters.withoutItems = withoutItems;
            const QStringList expected = expectedRows(c.filters);
            const QStringList actual = actualRows(c.filters);
            // Without this, a filter that selects nothing would pass by comparing two empty lists.
            EXPECT_FALSE(expected.isEmpty());
            // Sorted on both sides because the plan's rows are in another order and rows with
            // equal codes have none of their own. Duplicates stay, so a row listed twice is
            // noticed. The next line checks the order on the rows as read.
            EXPECT_EQ(sorted(actual), sorted(expected));
            expectReportOrder(actual);
        }
}

TEST_P(QueryRowsTest, TheCasesTheReportTellsApartYieldTheirRows) {
    // Rows with items only, and keeping invoices without items.
    const int returned3 = int(demo().invoice(3).returnItems.size());
    const int returned5 = int(demo().invoice(5).returnItems.size());
    const struct {
        int key;
        const char* what;
        int itemsOnly;
        int keeping;
    } cases[] = {
        {1, "a freight bill without items: one empty row when kept", 0, 1},
        {2, "items in warehouse 0 and in none appear only when kept", 2, 4},
        {3, "a customer return lists its products", returned3, returned3},
        {4, "a customer return without supplier code never appears", 0, 0},
        {5, "a return under a purchase category lists its products, once", returned5, returned5},
        {6, "a purchase under the return category never appears", 0, 0},
        {22, "origin I never appears", 0, 0},
    };
    // Each mode is read once for the whole year and the cases then look up their invoice in the
    // result.
    const QMap<int, int> itemsOnly = rowsByInvoice(false), keeping = rowsByInvoice(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(itemsOnly.value(c.key), c.itemsOnly);
        EXPECT_EQ(keeping.value(c.key), c.keeping);
    }
}

TEST_P(QueryRowsTest, MaterialCodesSortAsText) {
    ReportFilters filters = wholeYear();
    // The supplier is set as well, since a number can be shared by invoices of different
    // suppliers.
    filters.invoice = demo().invoice(18).number;
    filters.supplier = *demo().invoice(18).supplier;
    QStringList materials;
    openReportQuery(Q_Relatorio, filters);
    for (; !Q_Relatorio.eof(); Q_Relatorio.next())
        materials << field("CODIGO_MATERIAL").asString();
    // As text "100" comes before "20" because "1" sorts before "2"; as numbers they would come the
    // other way round.
    EXPECT_EQ(materials, (QStringList{"100", "20"}));
}

TEST_P(QueryRowsTest, RowsCarryTheInvoiceAndThePartnerOfTheirBranch) {
    ReportFilters filters = wholeYear();
    filters.invoice = demo().invoice(3).number;
    filters.supplier = *demo().invoice(3).supplier;
    openReportQuery(Q_Relatorio, filters);
    // Stops the test when no row was found, as the fields below are those of the first row.
    ASSERT_FALSE(Q_Relatorio.eof());
    // Read straight from the file even when the report runs on the server, so the expected text
    // does not come through the query under test.
    const QString customer =
        demo()
            .scalar(QStringLiteral("SELECT CGC || ' - ' || RAZAO_SOCIAL FROM "
                                   "\"KORVA_FIN.CLIENTE\" WHERE CODIGO_CLIENTE = %1")
                        .arg(*demo().invoice(3).customer))
            .toString();
    // A return shows its customer, without bank details; the union keeps the
    // purchase branch's column names.
    EXPECT_EQ(field("SEQUENCIAL_NOTA_ENTRADA").asInteger(), 3);
    EXPECT_EQ(field("FORNECEDOR").asString(), customer);
    EXPECT_TRUE(field("BANCO").isNull());
    EXPECT_TRUE(field("CONTA_CORRENTE_FORNECEDOR").isNull());
    EXPECT_EQ(field("DESCONTO_ITEM").asFloat(), 0);

    // A purchase shows its supplier's bank, and the number with its complement.
    const Invoice& complemented = demo().invoice(17);
    filters = wholeYear();
    filters.invoice = complemented.number;
    filters.supplier = *complemented.supplier;
    openReportQuery(Q_Relatorio, filters);
    ASSERT_FALSE(Q_Relatorio.eof());
    // Number and complement form a range: 500 with complement 502 would read "500 a 502".
    EXPECT_EQ(field("NOTA_ENTRADA_COMPLEMENTO").asString(),
              QStringLiteral("%1 a %2").arg(complemented.number).arg(*complemented.complement));
    EXPECT_EQ(field("BANCO").asString(),
              demo()
                  .scalar(QStringLiteral("SELECT CODIGO_BANCO FROM \"KORVA_MAT.FORNECEDOR\" "
                                         "WHERE CODIGO_FORNECEDOR = %1")
                              .arg(*complemented.supplier))
                  .toString());

    // Fifty purchase orders are cut at 250 characters.
    const Invoice& ordered = demo().invoice(16);
    // The dates stay as they were; only the number and the supplier move on to invoice 16.
    filters.invoice = ordered.number;
    filters.supplier = *ordered.supplier;
    openReportQuery(Q_Relatorio, filters);
    ASSERT_FALSE(Q_Relatorio.eof());
    EXPECT_EQ(field("DESC_ORDEM_COMPRA").asString().size(), 250);
}

TEST_P(QueryRowsTest, OpensForOneReadingWithTheDisplayFormatsOfItsMoneyAndRates) {
    // Set before opening, since it is called once the data set is open and its fields exist.
    Q_Relatorio.setAfterOpen(setReportDisplayFormats);
    const Invoice& big = demo().invoice(21);  // 45 items
    ReportFilters filters = wholeYear();
    filters.invoice = big.number;
    filters.supplier = *big.supplier;
    openReportQuery(Q_Relatorio, filters);
    ASSERT_FALSE(Q_Relatorio.eof());

    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    const qint64 total = hostdb::demo::totalsOf(big).total;
    // The total is in cents, so 100000 is 1.000,00 in Brazilian style, the smallest amount with a
    // separator. A smaller one would not show whether grouping works.
    ASSERT_GE(total, 100000);  // shows a thousands separator
    EXPECT_EQ(field("VALOR_TOTAL").displayText(), brazil.toString(double(total) / 100, 'f', 2));
    const double rate = field("ICMS").asFloat();
    EXPECT_EQ(field("ICMS").displayText(), brazil.toString(rate, 'f', 2));
    EXPECT_EQ(field("QUANTIDADE").displayFormat(), QStringLiteral("##,###,##0.00"));
    EXPECT_EQ(field("ITEM_IPI").displayFormat(), QStringLiteral("##0.00"));

    // The report reads each row once: the data set keeps none behind it.
    EXPECT_TRUE(Q_Relatorio.uniDirectional());
    // Moves to the second row first, so that there is an earlier row to go back to and the error
    // comes from the direction alone.
    Q_Relatorio.next();
    EXPECT_NE(errorOf([&] { Q_Relatorio.prior(); }), QStringLiteral("<no error>"));
}

TEST_P(QueryRowsTest, AFieldMissingFromTheDataSetIsItsError) {
    // The result has one column with a known name, so setting the formats has to fail on another
    // field and not pass over it in silence.
    Q_Relatorio.setSqlText(QStringLiteral("SELECT 1 TOTAL_PRODUTOS FROM dual"));
    Q_Relatorio.open();
    EXPECT_NE(errorOf([&] { setReportDisplayFormats(Q_Relatorio); }), QStringLiteral("<no error>"));
}

INSTANTIATE_ON_BOTH_ENGINES(QueryRowsTest);

}  // namespace

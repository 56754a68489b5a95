// Banded layout on small synthetic reports: groups and pages, bands that
// fit or move, growing memos, regions and sub-reports, sums and formats,
// and what band events switch.
#include "LayoutFixture.h"
#include "QtPrinters.h"
#include "db/Field.h"
#include "reporting/TextMeasure.h"

namespace layout_test {
namespace {

using Layout = LayoutFixture;

// One group per invoice, 10 mm header, 10 mm details: 7 items fit under the
// header on the first page.
struct InvoiceGroups : LayoutFixture {
    // Kept from the constructor because the tests still change the group or fill its header before
    // they call run().
    Group* group = nullptr;

    InvoiceGroups() {
        addPageFrame();
        // The group breaks on NOTA, while its header prints TITULO, so the outline says "1" where
        // the page says "Nota 1".
        group = report.addGroup(QStringLiteral("ppGroup1"), QStringLiteral("NOTA"));
        group->newPage = true;
        text(group->addHeader(QStringLiteral("ppGroupHeader"), 10), QStringLiteral("TITULO"), 0, 0,
             50, 5);
        text(report.addBand(BandKind::Detail, QStringLiteral("ppDetail"), 10),
             QStringLiteral("NOME"), 0, 0, 50, 5);
        // Twelve items span two pages: seven under the header, 20 to 90 mm, and five from 10 mm on
        // page 2. Invoice 2 then opens page 3 although page 2 still has room, because of newPage.
        addItems(1, 12);
        addItems(2, 2);
    }
};

TEST_F(InvoiceGroups, EachInvoiceStartsAPageAndItsHeaderIsNotRepeated) {
    const QString dump = run();
    ASSERT_EQ(pageCount(), 3);
    EXPECT_EQ(only(QStringLiteral("Nota 1")).page, 1);
    // The header takes 10 to 20 mm, so item 7 starts at 20 + 6 * 10 = 80 and ends exactly at the
    // footer's top, 90.
    EXPECT_EQ(only(QStringLiteral("Item 1.7")).y, 80.0);
    const TextOp continued = only(QStringLiteral("Item 1.8"));
    EXPECT_EQ(continued.page, 2);
    EXPECT_EQ(continued.y, 10.0);  // right under the page header, no group header
    const TextOp second = only(QStringLiteral("Nota 2"));
    EXPECT_EQ(second.page, 3);
    EXPECT_EQ(second.y, 10.0);
    // Page header and footer on every page.
    EXPECT_EQ(find(QStringLiteral("Cabeçalho")).size(), 3u);
    EXPECT_EQ(only(QStringLiteral("3")).page, 3);
    // The outline closes the dump. Page nodes nest under the group that is open when the page
    // starts, so page 2, which has no header of its own, still lists under "1".
    EXPECT_TRUE(
        dump.endsWith(QStringLiteral("outline\n"
                                     "\"1\" -> page 1\n"
                                     "  \"Página 1\" -> page 1\n"
                                     "  \"Página 2\" -> page 2\n"
                                     "\"2\" -> page 3\n"
                                     "  \"Página 3\" -> page 3\n")))
        << dump.toStdString();
}

// Same data as the test above. The header printed again takes 10 to 20 mm of page 2, so item 8
// moves from 10 to 20 mm.
TEST_F(InvoiceGroups, AGroupThatReprintsItsHeaderShowsItOnEveryPage) {
    group->reprintHeader = true;
    run();
    const std::vector<TextOp> headers = find(QStringLiteral("Nota 1"));
    ASSERT_EQ(headers.size(), 2u);
    EXPECT_EQ(headers[1].page, 2);
    EXPECT_EQ(headers[1].y, 10.0);
    EXPECT_EQ(only(QStringLiteral("Item 1.8")).y, 20.0);
}

// A sub-report's node lists under the page it prints on, within its own
// group: in the header that opens the group, and in the first row of a page.
TEST_F(InvoiceGroups, ASubReportsOutlineNodeListsUnderItsOwnGroupAndPage) {
    // This text takes no parameters, so one open serves the whole run. The quoted alias becomes
    // the field name that the sub-reports' texts look up.
    costs.setSqlText(QStringLiteral("SELECT DESCRICAO \"Objeto de Custo\" FROM CUSTO"));
    scratch.run(QStringLiteral("INSERT INTO CUSTO VALUES (1, 1, 'Custo')"));
    costs.open();
    Band* detail = report.band(BandKind::Detail);
    // The first pair is spelled out so that the loop's element type can be deduced from it; the
    // second, in bare braces, converts to that type. Both sub-reports share costPipeline.
    for (auto [band, caption] : {std::pair{group->header(), "Impostos"}, {detail, "Custos"}}) {
        auto* sub = band->add<SubReport>(QStringLiteral("pp") + QLatin1String(caption));
        // The sub-report fills the lower half of a 10 mm band and its one row is 5 mm tall, so the
        // bands keep their height and seven items still fit on page 1.
        sub->setBounds(0, 5, 100, 5);
        sub->pipeline = &costPipeline;
        sub->outlineCaption = QLatin1String(caption);
        text(sub->addBand(BandKind::Detail, QStringLiteral("ppSubDetail"), 5),
             QStringLiteral("Objeto de Custo"), 60, 0, 30, 4);
        // The items' sub-report prints for the first item of page 2 only.
        if (band == detail)
            QObject::connect(detail, &Band::beforePrint, [this, sub] {
                // Set before each item, so it also hides the sub-report again after item 8.
                // Invoice 2 has items 1 and 2 and never matches, which is why page 3 lists no
                // "Custos". The lambda copies sub, since that variable ends with each pass of the
                // loop.
                sub->visible = items.fieldByName("ITEM").asInteger() == 8;
            });
    }
    const QString dump = run();
    // Checks what the handler's fixed 8 rests on: were another item first on page 2, the outline
    // below would fail for a misleading reason.
    ASSERT_EQ(only(QStringLiteral("Item 1.8")).page, 2);
    EXPECT_TRUE(
        dump.endsWith(QStringLiteral("outline\n"
                                     "\"1\" -> page 1\n"
                                     "  \"Página 1\" -> page 1\n"
                                     "    \"Impostos\" -> page 1\n"
                                     "  \"Página 2\" -> page 2\n"
                                     "    \"Custos\" -> page 2\n"
                                     "\"2\" -> page 3\n"
                                     "  \"Página 3\" -> page 3\n"
                                     "    \"Impostos\" -> page 3\n")))
        << dump.toStdString();
}

TEST_F(Layout, ABandThatFillsThePageExactlyStaysAndOneABitTallerMoves) {
    struct Case {
        double detailHeight;
        int pages;
        double lastTop;
    };
    for (const Case& c : {Case{20.0, 1, 70.0}, Case{20.001, 2, 10.0}}) {
        SCOPED_TRACE(c.detailHeight);
        addPageFrame();
        text(report.addBand(BandKind::Detail, QStringLiteral("ppDetail"), c.detailHeight),
             QStringLiteral("NOME"), 0, 0, 50, 5);
        // Both cases run on one fixture. The query is closed and the rows deleted before they are
        // added again; otherwise the second case would hold each item twice and "Item 1.4" would
        // not be unique.
        items.close();
        scratch.run(QStringLiteral("DELETE FROM ITEM"));
        addItems(1, 4);
        run();
        EXPECT_EQ(pageCount(), c.pages);
        const TextOp last = only(QStringLiteral("Item 1.4"));
        // The last item lies on the last page, so the page count serves as its page number too.
        EXPECT_EQ(last.page, c.pages);
        EXPECT_EQ(last.y, c.lastTop);
    }
}

TEST_F(Layout, APageHeaderTallerThanThePageStillEndsTheRun) {
    addPageFrame();
    // With 120 mm of header no page has room left, not even a fresh one. Moving an item on can
    // never help, so the layout has to place it where it is or it would add pages without end.
    report.band(BandKind::PageHeader)->height = 120;
    text(report.addBand(BandKind::Detail, QStringLiteral("ppDetail"), 10), QStringLiteral("NOME"),
         0, 0, 50, 5);
    addItems(1, 3);
    run();
    EXPECT_EQ(pageCount(), 3);  // each item overflows a page of its own
    EXPECT_EQ(only(QStringLiteral("Item 1.3")).page, 3);
}

TEST_F(Layout, AGroupHeaderWithoutRoomAtTheFootOfAPageMovesWhole) {
    addPageFrame();
    Group* group = report.addGroup(QStringLiteral("ppGroup1"), QStringLiteral("NOTA"));
    // The title alone, 5 mm, would fit in the 5 mm left on page 1, and the column label at 10 mm
    // would not. This makes a split header possible, so the test can rule it out.
    Band* header = group->addHeader(QStringLiteral("ppGroupHeader"), 15);
    text(header, QStringLiteral("TITULO"), 0, 0, 50, 5);
    label(header, QStringLiteral("Colunas"), 0, 10, 50, 5);
    text(report.addBand(BandKind::Detail, QStringLiteral("ppDetail"), 10), QStringLiteral("NOME"),
         0, 0, 50, 5);
    addItems(1, 6);  // header 10-25, items 25-85: 5 mm left
    addItems(2, 1);
    run();
    ASSERT_EQ(pageCount(), 2);
    EXPECT_EQ(only(QStringLiteral("Item 1.6")).y, 75.0);
    const TextOp header2 = only(QStringLiteral("Nota 2"));
    EXPECT_EQ(header2.page, 2);
    EXPECT_EQ(header2.y, 10.0);
    // The last "Colunas" drawn belongs to invoice 2: header top 10 plus its offset of 10.
    EXPECT_EQ(find(QStringLiteral("Colunas")).back().y, 20.0);  // not split from its title
    EXPECT_EQ(only(QStringLiteral("Item 2.1")).y, 25.0);
}

TEST_F(Layout, AGrowingMemoPushesTheRegionsBelowItDown) {
    Band* detail = report.addBand(BandKind::Detail, QStringLiteral("ppDetail"), 20);
    // Without a dynamic height the band would stay at 20 mm and cut what grows in it.
    detail->printHeight = PrintHeight::Dynamic;
    auto* region1 = detail->add<Region>(QStringLiteral("ppRegion1"));
    region1->setBounds(0, 2, 60, 8);
    auto* memo = region1->add<DBMemo>(QStringLiteral("ppDBMemo1"));
    memo->dataField = QStringLiteral("OBS");
    // The text has no spaces, so the lines can be cut between letters and nowhere else.
    memo->wrap = WrapMode::Anywhere;
    memo->stretch = true;
    memo->font.points = 8;
    // Bounds inside a region count from the band's top, not the region's: this memo prints at 3
    // mm, though its region starts at 2.
    memo->setBounds(0, 3, 20, 4);
    auto* memo2 = region1->add<DBMemo>(QStringLiteral("ppDBMemo2"));
    memo2->dataField = QStringLiteral("OBS");
    memo2->setBounds(30, 3, 20, 4);
    memo2->font.points = 8;
    auto* region2 = detail->add<Region>(QStringLiteral("ppRegion2"));
    region2->setBounds(0, 12, 60, 5);
    // Ties region2 to the growth of region1. It would otherwise stay at 12 mm, under the lines of
    // the grown memo.
    region2->shiftRelativeTo = region1;
    label(region2, QStringLiteral("Abaixo"), 0, 12, 20, 4);
    const QString obs = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMN");
    scratch.run(QStringLiteral("INSERT INTO ITEM VALUES (1, 1, 'a', 1, 0, '%1'),"
                               " (1, 2, 'b', 1, 0, 'curto')")
                    .arg(obs));
    run();

    const std::vector<TextOp> all = texts();
    QString rejoined;
    std::vector<TextOp> lines;
    // Picks the lines of the first row's growing memo: left edge 0 and above 20 mm. The second row
    // starts at 20 mm plus the growth, so it stays out.
    for (const TextOp& op : all)
        if (op.x == 0.0 && op.text != QStringLiteral("Abaixo") && op.y < 20) {
            lines.push_back(op);
            rejoined += op.text;
            EXPECT_LE(op.w, 20.0);
        }
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(rejoined, obs);  // cut between letters, nothing lost
    const double lineHeight = lines[1].y - lines[0].y;
    // The memo was designed 4 mm tall, so what exceeds that is growth. With three lines of 3.5 mm,
    // for example, it is 10.5 - 4 = 6.5 mm: "Abaixo" goes from 12 to 18.5, and in the second row
    // to 20 + 6.5 + 12 = 38.5.
    const double growth = lines.size() * lineHeight - 4;
    const std::vector<TextOp> below = find(QStringLiteral("Abaixo"));
    ASSERT_EQ(below.size(), 2u);
    EXPECT_NEAR(below[0].y, 12 + growth, 0.002);
    EXPECT_NEAR(below[1].y, 20 + growth + 12, 0.002);  // the band grew as much
    // The memo that does not grow shows its first line only.
    int secondMemoLines = 0;
    // The second memo holds the same long text at x = 30 but has no stretch set.
    for (const TextOp& op : all)
        if (op.x == 30.0 && op.y < 20) ++secondMemoLines;
    EXPECT_EQ(secondMemoLines, 1);
    // A one-line memo leaves the region as designed.
    EXPECT_NEAR(find(QStringLiteral("curto"))[0].y, 20 + growth + 3, 0.002);
}

TEST_F(Layout, AMemoKeepsItsEmptyLinesAndContinuesOnTheNextPage) {
    addPageFrame();
    Band* detail = report.addBand(BandKind::Detail, QStringLiteral("ppDetail"), 5);
    detail->printHeight = PrintHeight::Dynamic;
    auto* memo = detail->add<DBMemo>(QStringLiteral("ppDBMemo1"));
    memo->dataField = QStringLiteral("OBS");
    memo->stretch = true;
    memo->setBounds(0, 0, 90, 5);
    // The null string becomes an empty paragraph between "Primeira" and "Linha 1", and must still
    // take up a line.
    QStringList paragraphs{QStringLiteral("Primeira"), QString()};
    for (int i = 1; i <= 20; ++i)
        paragraphs << QStringLiteral("Linha %1").arg(i);
    scratch.run(QStringLiteral("INSERT INTO ITEM VALUES (1, 1, 'a', 1, 0, '%1')")
                    .arg(paragraphs.join(u'\n')));
    run();
    ASSERT_EQ(pageCount(), 2);
    // The distance covers two lines, "Primeira" and the empty one, hence the factor 2 below.
    // TextMeasure's result is divided by 1000 to get the millimetres of the dump.
    const double lineHeight =
        only(QStringLiteral("Linha 1")).y - only(QStringLiteral("Primeira")).y;
    EXPECT_NEAR(lineHeight, 2 * TextMeasure().lineHeight(memo->font) / 1000.0, 0.002);
    const std::vector<TextOp> all = texts();
    int next = 1;
    for (const TextOp& op : all) {
        if (!op.text.startsWith(QStringLiteral("Linha"))) continue;
        // The counter moves with each line found, so a lost, doubled or misplaced line breaks the
        // match; after all twenty it stands at 21.
        EXPECT_EQ(op.text, QStringLiteral("Linha %1").arg(next++));
        EXPECT_LE(op.y + op.h, 90.0);
    }
    EXPECT_EQ(next, 21);
    const auto firstOnPage2 = std::find_if(all.begin(), all.end(), [](const TextOp& op) {
        return op.page == 2 && op.text.startsWith(QStringLiteral("Linha"));
    });
    // Must stop the test here, as the iterator is dereferenced next.
    ASSERT_NE(firstOnPage2, all.end());
    EXPECT_EQ(firstOnPage2->y, 10.0);
}

// An item line with its cost objects underneath in a sub-report whose query
// the detail band's handler reopens for every item, as the entry-invoice
// report does, hiding the sub-report when the item has none.
struct CostObjects : LayoutFixture {
    // The handler shows and hides it, and "Depois" is placed relative to it.
    SubReport* costReport = nullptr;
    Band* detail = nullptr;

    CostObjects() {
        addPageFrame();
        // Designed as name 0 to 4 mm, sub-report 4 to 9, "Depois" from 9.5. In print the
        // sub-report takes 4 mm for its title and 5 for each row in place of its 5 mm, and the
        // dynamic band follows.
        detail = report.addBand(BandKind::Detail, QStringLiteral("ppDetailBand1"), 13);
        detail->printHeight = PrintHeight::Dynamic;
        text(detail, QStringLiteral("NOME"), 0, 0, 40, 4);
        costReport = detail->add<SubReport>(QStringLiteral("ppSubReport3"));
        costReport->setBounds(0, 4, 100, 5);
        costReport->pipeline = &costPipeline;
        label(costReport->addBand(BandKind::Title, QStringLiteral("ppTitleBand3"), 4),
              QStringLiteral("Objeto de Custo"), 0, 0, 40, 4);
        text(costReport->addBand(BandKind::Detail, QStringLiteral("ppDetailBand4"), 5),
             QStringLiteral("Objeto de Custo"), 10, 0.5, 60, 4);
        label(detail, QStringLiteral("Depois"), 50, 9.5, 20, 3)->shiftRelativeTo = costReport;
        // Runs before the band is laid out, so the rows and the visibility it sets already count
        // for the band's height.
        QObject::connect(detail, &Band::beforePrint, [this] {
            // The order matters: close, set both parameters, open, and then ask whether there are
            // rows. Without the reopening, each item would show the costs of the one before.
            costs.close();
            // The lower-case name finds the column NOTA, so field lookup ignores case.
            costs.paramByName(QStringLiteral("NOTA")).setFloat(items.fieldByName("nota").asFloat());
            costs.paramByName(QStringLiteral("ITEM"))
                .setInteger(items.fieldByName("ITEM").asInteger());
            costs.open();
            // Assigned both ways because the flag keeps its value from row to row: item 2 hides
            // the sub-report and item 3 has to show it again.
            costReport->visible = !costs.isEmpty();
        });
    }

    // The costs go to invoice 1, so the items they belong to must be in that invoice. The first
    // arg() fills both places of %1, the second fills %2: item 1, row 2 gives "Custo 1.2".
    void addCosts(int item, int count) {
        for (int i = 1; i <= count; ++i)
            scratch.run(
                QStringLiteral("INSERT INTO CUSTO VALUES (1, %1, 'Custo %1.%2')").arg(item).arg(i));
    }
};

TEST_F(CostObjects, ASubReportGrowsWithItsRowsAndAnEmptyOneTakesNoRoom) {
    addItems(1, 3);
    addCosts(1, 2);
    addCosts(3, 1);
    run();
    // Item 1: title and two rows (14 mm where 5 were designed) push "Depois" 9 mm down.
    EXPECT_EQ(only(QStringLiteral("Item 1.1")).y, 10.0);
    // Band top 10, plus 4 to the sub-report, 4 for its title and 0.5 within the row.
    EXPECT_EQ(only(QStringLiteral("Custo 1.1")).y, 18.5);
    EXPECT_EQ(only(QStringLiteral("Custo 1.2")).y, 23.5);
    EXPECT_EQ(find(QStringLiteral("Depois"))[0].y, 28.5);
    // Item 2 starts under the grown band (13 + 9); without cost objects its
    // band shrinks by the sub-report's 5 mm and "Depois" moves up.
    EXPECT_EQ(only(QStringLiteral("Item 1.2")).y, 32.0);
    // 32 + 9.5 - 5: the label moves up by the whole height of the hidden sub-report.
    EXPECT_EQ(find(QStringLiteral("Depois"))[1].y, 36.5);
    // Item 2's band shrank from 13 to 8 mm, so item 3 starts at 32 + 8 = 40 and its cost row lands
    // at 40 + 4 + 4 + 0.5 = 48.5.
    EXPECT_EQ(only(QStringLiteral("Item 1.3")).y, 40.0);
    EXPECT_EQ(only(QStringLiteral("Custo 3.1")).y, 48.5);
    // Titles of items 1 and 3; the hidden sub-report prints none.
    EXPECT_EQ(find(QStringLiteral("Objeto de Custo")).size(), 2u);
}

TEST_F(CostObjects, ASubReportLongerThanThePageContinuesOnTheNext) {
    addItems(1, 1);
    addCosts(1, 20);
    run();
    ASSERT_EQ(pageCount(), 2);
    // Rows start at 18.5 and come every 5 mm: 14 fit above the footer at 90.
    for (int i = 1; i <= 20; ++i) {
        const TextOp row = only(QStringLiteral("Custo 1.%1").arg(i));
        EXPECT_EQ(row.page, i <= 14 ? 1 : 2) << i;
        // Row bands start at 18 mm, so row 14 takes 83 to 88 and row 15 would end at 93. It goes
        // to the top of page 2 without the sub-report's title, its text at 10 + 0.5.
        EXPECT_EQ(row.y, i <= 14 ? 18.5 + 5 * (i - 1) : 10.5 + 5 * (i - 15)) << i;
    }
    EXPECT_EQ(find(QStringLiteral("Cabeçalho")).size(), 2u);
    EXPECT_EQ(only(QStringLiteral("2")).y, 91.0);  // page number in the second footer
    // "Depois" stands under the sub-report's end, so it follows the last six rows to page 2.
    EXPECT_EQ(find(QStringLiteral("Depois")).back().page, 2);
}

TEST_F(Layout, RunningSumsRestartPerGroupAndFormatsUseTheLocaleSeparators) {
    // Both sums read QTDE. The one in the group footer restarts with each NOTA through resetGroup;
    // the one in the summary has no reset group and runs through all rows.
    Group* group = report.addGroup(QStringLiteral("ppGroup1"), QStringLiteral("NOTA"));
    // In the format the comma asks for thousands separators and the dot marks the decimals,
    // whatever the locale prints. The part after the semicolon is for negative values, here in
    // parentheses.
    text(report.addBand(BandKind::Detail, QStringLiteral("ppDetail"), 5), QStringLiteral("VALOR"),
         0, 0, 40, 4, QStringLiteral("#,0.00;(#,0.00)"));
    auto* perInvoice = group->addFooter(QStringLiteral("ppFooter"), 5)->add<DBCalc>("ppDBCalc1");
    perInvoice->dataField = QStringLiteral("QTDE");
    perInvoice->displayFormat = QStringLiteral("#,0.00;-#,0.00");
    perInvoice->resetGroup = group;
    perInvoice->setBounds(50, 0, 40, 4);
    auto* overall = report.addBand(BandKind::Summary, QStringLiteral("ppSummary"), 5)
                        ->add<DBCalc>("ppDBCalcTotal");
    overall->dataField = QStringLiteral("QTDE");
    overall->displayFormat = QStringLiteral("#,0.00;-#,0.00");
    overall->setBounds(50, 0, 40, 4);
    scratch.run(
        QStringLiteral("INSERT INTO ITEM VALUES (1, 1, 'a', 2.5, 10, NULL),"
                       " (1, 2, 'b', 3.5, 1234567.5, NULL), (2, 1, 'c', -1000, -1234.5, NULL),"
                       " (2, 2, 'd', -234.5, 0, NULL), (2, 3, 'e', NULL, 0, NULL)"));
    run();
    // Invoice 1 sums to 2.5 + 3.5 = 6. Invoice 2 gives -1000 - 234.5 = -1234.5, its NULL adding
    // nothing, and the total is 6 - 1234.5 = -1228.5. The sums show a minus sign where the details
    // show parentheses.
    EXPECT_EQ(textsOn(1), (QStringList{"10,00", "1.234.567,50", "6,00", "(1.234,50)", "0,00",
                                       "0,00", "-1.234,50", "-1.228,50"}));
}

TEST_F(Layout, EventsHideElementsAndBandsUntilTheyShowThemAgain) {
    Group* group = report.addGroup(QStringLiteral("ppGroup1"), QStringLiteral("NOTA"));
    Band* footer = group->addFooter(QStringLiteral("ppFooter"), 5);
    label(footer, QStringLiteral("Fim"), 0, 0, 20, 4);
    Band* detail = report.addBand(BandKind::Detail, QStringLiteral("ppDetail"), 5);
    text(detail, QStringLiteral("NOME"), 0, 0, 40, 4);
    Label* even = label(detail, QStringLiteral("par"), 50, 0, 20, 4);
    QObject::connect(detail, &Band::beforePrint,
                     [&] { even->visible = items.fieldByName("ITEM").asInteger() % 2 == 0; });
    int footerCalls = 0;
    // Hides the second footer and shows the third. This works because beforePrint also fires for a
    // band that is hidden at that moment; otherwise it could never show itself again.
    QObject::connect(footer, &Band::beforePrint, [&] { footer->visible = ++footerCalls != 2; });
    int footersPrinted = 0;
    QObject::connect(footer, &Band::afterPrint, [&] { ++footersPrinted; });
    addItems(1, 3);
    addItems(2, 2);
    addItems(3, 1);
    run();
    EXPECT_EQ(textsOn(1), (QStringList{"Item 1.1", "Item 1.2", "par", "Item 1.3", "Fim", "Item 2.1",
                                       "Item 2.2", "par", "Item 3.1", "Fim"}));
    // The handler ran for three footers, but afterPrint comes only for the two that printed.
    EXPECT_EQ(footersPrinted, 2);
}

TEST_F(Layout, BandEventsFollowTheOrderOfABandedReport) {
    QStringList events;
    // Logs "name<" before and "name>" after a band. The name is copied into the handlers because
    // the local ends with this call, while the list is shared by reference.
    auto record = [&](Band* band) {
        const QString name = band->objectName();
        QObject::connect(band, &Band::beforePrint, [&events, name] { events << name + u'<'; });
        QObject::connect(band, &Band::afterPrint, [&events, name] { events << name + u'>'; });
        return band;
    };
    QObject::connect(&report, &Report::beforePrint, [&] { events << QStringLiteral("report<"); });
    QObject::connect(&report, &Report::afterPrint, [&] { events << QStringLiteral("report>"); });
    record(report.addBand(BandKind::PageHeader, QStringLiteral("PH"), 10));
    record(report.addBand(BandKind::PageFooter, QStringLiteral("PF"), 10));
    record(report.addBand(BandKind::Title, QStringLiteral("T"), 10));
    // A summary of no height still has to send both its events.
    record(report.addBand(BandKind::Summary, QStringLiteral("S"), 0));
    record(report.addBand(BandKind::Detail, QStringLiteral("D"), 25));
    // Added after the detail band, yet its header comes first in the events: the order follows the
    // kind of band, not the order of adding.
    Group* group = report.addGroup(QStringLiteral("G"), QStringLiteral("NOTA"));
    group->newPage = true;
    record(group->addHeader(QStringLiteral("GH"), 10));
    record(group->addFooter(QStringLiteral("GF"), 5));
    addItems(1, 2);
    addItems(2, 3);
    run();
    ASSERT_EQ(pageCount(), 3);
    // On page 2 the group header and two details reach 70 mm, and a third of 25 mm would pass 90.
    // Its "D<" therefore comes before the page change and "D>" after it, with no second "D<" on
    // page 3. The earlier page change, after the first group footer, comes from newPage.
    EXPECT_EQ(events.join(u' '),
              QStringLiteral("report< PH< PH> T< T> GH< GH> D< D> D< D> GF< GF>"
                             " PF< PF> PH< PH> GH< GH> D< D> D< D>"
                             " D< PF< PF> PH< PH> D> GF< GF> S< S> PF< PF> report>"));
}

TEST_F(Layout, TextsAreCutAtTheirBoxAndAutoSizedLabelsKeepTheirAlignedEdge) {
    Band* detail = report.addBand(BandKind::Detail, QStringLiteral("ppDetail"), 10);
    text(detail, QStringLiteral("NOME"), 0, 0, 8, 4);
    text(detail, QStringLiteral("NOME"), 20, 0, 8, 4)->alignment = Align::Right;
    // Only 1 mm wide, with its right edge at 41 mm. Growing to fit the text, it must keep that
    // edge and extend to the left.
    Label* right = label(detail, QStringLiteral("Fornecedor:"), 40, 0, 1, 4);
    right->alignment = Align::Right;
    right->autoSize = true;
    addItems(1, 1);  // "Item 1.1"
    // Replaces the item's name by 16 characters, too long for the 8 mm boxes, with a start and an
    // end that tell which side was cut.
    scratch.run(QStringLiteral("UPDATE ITEM SET NOME = 'ABCDEFGHIJKL-XYZ'"));
    run();
    const std::vector<TextOp> all = texts();
    ASSERT_EQ(all.size(), 3u);
    // A left-aligned text keeps its beginning, a right-aligned one its end.
    EXPECT_TRUE(QStringLiteral("ABCDEFGHIJKL-XYZ").startsWith(all[0].text));
    EXPECT_TRUE(QStringLiteral("ABCDEFGHIJKL-XYZ").endsWith(all[1].text));
    // An empty string would pass both checks above, so each text must also be non-empty and
    // shorter than the full 16 characters.
    EXPECT_FALSE(all[0].text.isEmpty());
    EXPECT_LT(all[0].text.size(), 16);
    EXPECT_FALSE(all[1].text.isEmpty());
    EXPECT_LT(all[1].text.size(), 16);
    EXPECT_EQ(all[2].text, QStringLiteral("Fornecedor:"));
    EXPECT_GT(all[2].w, 10.0);
    EXPECT_NEAR(all[2].x + all[2].w, 41.0, 0.0011);
}

TEST_F(Layout, ThePipelineFollowsItsQueryThroughReopensAndNewTexts) {
    text(report.addBand(BandKind::Detail, QStringLiteral("ppDetail"), 5), QStringLiteral("nome"), 0,
         0, 40, 4);
    addItems(1, 3);
    // A query read in one direction cannot be rewound, so the second run has to open it again to
    // see the rows.
    items.setUniDirectional(true);
    const QString first = run();
    EXPECT_EQ(textsOn(1), (QStringList{"Item 1.1", "Item 1.2", "Item 1.3"}));
    EXPECT_EQ(run(), first);  // the read-once query is read again from its start
    // A new text rebuilds the query's fields in another order.
    items.setSqlText(QStringLiteral("SELECT 'x' || NOME NOME, NOTA FROM ITEM ORDER BY ITEM DESC"));
    run();
    // The new text puts NOME first, under a computed value, and reverses the rows. A field or
    // position remembered from the first text would not give these values; the name has to be
    // looked up again.
    EXPECT_EQ(textsOn(1), (QStringList{"xItem 1.3", "xItem 1.2", "xItem 1.1"}));
}

}  // namespace
}  // namespace layout_test

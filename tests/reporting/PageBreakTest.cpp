// Page breaks on a 100 x 100 mm page with 5 mm margins and a 10 mm page
// header and footer: the body runs from 15 to 85 mm. Whatever a break cuts,
// nothing of the body crosses the footer's top, nothing is lost or doubled,
// and what the page frame and the group headers show is what the page holds.
#include <QRegularExpression>

#include "LayoutFixture.h"
#include "reporting/TextMeasure.h"

namespace layout_test {
namespace {

constexpr double BodyTop = 15, BodyBottom = 85, FooterBottom = 95;

// Any draw operation read back from a page dump, as the vertical stretch it covers.
struct AnyOp {
    int page = 0;
    QChar kind;
    double top = 0, bottom = 0;
    QString text;
};

struct Breaks : LayoutFixture {
    Breaks() {
        report.marginLeft = report.marginTop = report.marginRight = report.marginBottom = 5;
        addPageFrame();
    }

    std::vector<AnyOp> ops() const {
        static const QRegularExpression opLine(QStringLiteral(
            R"re(^([TLRI]) (\S+) (\S+) (\S+) (\S+)(?: [LRC] "((?:[^"\\]|\\.)*)")?)re"));
        std::vector<AnyOp> found;
        const Document& document = *report.document();
        for (int i = 0; i < document.pageCount(); ++i)
            for (const QString& line : dumpPage(document, *document.page(i)).split(u'\n')) {
                const QRegularExpressionMatch m = opLine.match(line);
                if (!m.hasMatch()) continue;
                AnyOp op;
                op.page = i + 1;
                op.kind = m.captured(1).at(0);
                const double a = m.captured(3).toDouble(), b = m.captured(5).toDouble();
                op.top = op.kind == u'L' ? std::min(a, b) : a;
                op.bottom = op.kind == u'L' ? std::max(a, b) : a + b;
                op.text = m.captured(6);
                found.push_back(op);
            }
        return found;
    }

    // Nothing of the body reaches into the footer's strip, nothing leaves the sheet's margins.
    void expectNothingCrossesTheFooter() const {
        for (const AnyOp& op : ops()) {
            SCOPED_TRACE(QStringLiteral("page %1 %2 %3-%4 %5")
                             .arg(op.page)
                             .arg(op.kind)
                             .arg(op.top)
                             .arg(op.bottom)
                             .arg(op.text)
                             .toStdString());
            EXPECT_GE(op.top, 5 - 0.001);
            EXPECT_LE(op.bottom, FooterBottom + 0.001);
            if (op.top < BodyBottom) {
                EXPECT_LE(op.bottom, BodyBottom + 0.001);
            }
        }
    }

    // The texts of the body of page `page`, in drawing order.
    QStringList bodyOn(int page) const {
        QStringList list;
        for (const TextOp& op : texts())
            if (op.page == page && op.y >= BodyTop && op.y < BodyBottom) list << op.text;
        return list;
    }

    DBMemo* memo(Band* into, double left, double width, double points) {
        auto* m = into->add<DBMemo>(QStringLiteral("ppMemo%1").arg(left));
        m->dataField = QStringLiteral("OBS");
        m->stretch = true;
        m->font.points = points;
        m->setBounds(left, 0, width, 5);
        return m;
    }

    static QString lines(const QString& prefix, int count) {
        QStringList all;
        for (int i = 1; i <= count; ++i)
            all << QStringLiteral("%1%2").arg(prefix).arg(i, 2, 10, QLatin1Char('0'));
        return all.join(u'\n');
    }

    void expectEachOnceInOrder(const QString& prefix, int count) const {
        QStringList seen;
        for (const TextOp& op : texts())
            if (op.text.startsWith(prefix)) seen << op.text;
        EXPECT_EQ(seen.join(u'\n'), lines(prefix, count));
    }

    double rectHeightSum() const {
        double sum = 0;
        for (const AnyOp& op : ops())
            if (op.kind == u'R') sum += op.bottom - op.top;
        return sum;
    }
};

// A report of its own inside a test of several cases.
struct FreshBreaks : Breaks {
    void TestBody() override {}
};

// A box taller than the room left continues on the next page as a box; the
// lines inside it follow, none across the footer.
TEST_F(Breaks, ABoxTallerThanTheRoomContinuesOnTheNextPage) {
    Band* detail = report.addBand(BandKind::Detail, QStringLiteral("ppDetail"), 10);
    detail->printHeight = PrintHeight::Dynamic;
    auto* region = detail->add<Region>(QStringLiteral("ppRegion"));
    region->outlineWeight = 0.5;
    region->setBounds(0, 0, 80, 10);
    auto* m = region->add<DBMemo>(QStringLiteral("ppMemo"));
    m->dataField = QStringLiteral("OBS");
    m->stretch = true;
    m->font.points = 12;
    m->setBounds(2, 2, 70, 5);
    scratch.run(QStringLiteral("INSERT INTO ITEM VALUES (1, 1, 'a', 1, 0, '%1')")
                    .arg(lines(QStringLiteral("Linha "), 20)));
    run();
    ASSERT_EQ(pageCount(), 2);
    expectNothingCrossesTheFooter();
    expectEachOnceInOrder(QStringLiteral("Linha "), 20);
    std::vector<AnyOp> boxes;
    for (const AnyOp& op : ops())
        if (op.kind == u'R') boxes.push_back(op);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].top, BodyTop);
    EXPECT_LE(boxes[0].bottom, BodyBottom);
    EXPECT_GT(boxes[0].bottom, BodyBottom - 6);  // down to the last line that fits
    EXPECT_EQ(boxes[1].page, 2);
    EXPECT_EQ(boxes[1].top, BodyTop);

    // A frame taller than a page, in a static band taller than a page.
    report.band(BandKind::Detail)->height = 0;
    auto* band = report.addBand(BandKind::Detail, QStringLiteral("ppTall"), 160);
    auto* frame = band->add<Shape>(QStringLiteral("ppFrame"));
    frame->outlineWeight = 1;
    frame->setBounds(0, 5, 80, 150);
    run();
    EXPECT_EQ(pageCount(), 3);
    expectNothingCrossesTheFooter();
    EXPECT_NEAR(rectHeightSum(), 150, 0.01);
}

// Which texts each page's body shows, the group header printed again at the
// top of a page the group goes on on, with its own group's value.
TEST(BreakCases, AReprintedHeaderShowsOnceWithItsOwnGroup) {
    struct Case {
        const char* name;
        std::vector<int> groupSizes;
        bool footer, keepTogether;
        std::vector<QStringList> pages;
    };
    const Case cases[] = {
        {"header that breaks the page",
         {2, 3, 1},
         false,
         false,
         {{"Nota 1", "Item 1.1", "Item 1.2", "Nota 2", "Item 2.1", "Item 2.2", "Item 2.3"},
          {"Nota 3", "Item 3.1"}}},
        {"footer on a page of its own",
         {6, 1},
         true,
         false,
         {{"Nota 1", "Item 1.1", "Item 1.2", "Item 1.3", "Item 1.4", "Item 1.5", "Item 1.6"},
          {"Nota 1", "Fim", "Nota 2", "Item 2.1", "Fim"}}},
        {"kept group moving on",
         {3, 3},
         false,
         true,
         {{"Nota 1", "Item 1.1", "Item 1.2", "Item 1.3"},
          {"Nota 2", "Item 2.1", "Item 2.2", "Item 2.3"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshBreaks f;
        Group* group = f.report.addGroup(QStringLiteral("ppGroup1"), QStringLiteral("NOTA"));
        group->reprintHeader = true;
        group->keepTogether = c.keepTogether;
        f.text(group->addHeader(QStringLiteral("ppGroupHeader"), 10), QStringLiteral("TITULO"), 0,
               0, 50, 5);
        if (c.footer)
            f.label(group->addFooter(QStringLiteral("ppGroupFooter"), 10), QStringLiteral("Fim"), 0,
                    0, 50, 5);
        f.text(f.report.addBand(BandKind::Detail, QStringLiteral("ppDetail"), 10),
               QStringLiteral("NOME"), 0, 0, 50, 5);
        for (std::size_t i = 0; i < c.groupSizes.size(); ++i)
            f.addItems(int(i) + 1, c.groupSizes[i]);
        f.run();
        ASSERT_EQ(f.pageCount(), int(c.pages.size()));
        for (std::size_t p = 0; p < c.pages.size(); ++p)
            EXPECT_EQ(f.bodyOn(int(p) + 1), c.pages[p]) << "page " << p + 1;
    }
}

// Bands that drew nothing still fill the page: the next row moves on whole.
TEST_F(Breaks, APageOfEmptyBandsIsNoFreshPage) {
    Band* detail = report.addBand(BandKind::Detail, QStringLiteral("ppDetail"), 10);
    text(detail, QStringLiteral("NOME"), 0, 0, 50, 5);
    for (int i = 1; i <= 7; ++i)
        scratch.run(QStringLiteral("INSERT INTO ITEM VALUES (1, %1, NULL, 1, 0, NULL)").arg(i));
    addItems(2, 1);
    run();
    ASSERT_EQ(pageCount(), 2);
    const TextOp moved = only(QStringLiteral("Item 2.1"));
    EXPECT_EQ(moved.page, 2);
    EXPECT_EQ(moved.y, BodyTop);
}

// A carried-forward total counts the rows on the page it closes, and the
// next page's header repeats it.
TEST_F(Breaks, PageFrameSumsCountTheRowsPrintedSoFar) {
    for (BandKind kind : {BandKind::PageHeader, BandKind::PageFooter}) {
        auto* sum = report.band(kind)->add<DBCalc>(QStringLiteral("ppSum%1").arg(int(kind)));
        sum->dataField = QStringLiteral("VALOR");
        sum->setBounds(60, 1, 30, 5);
    }
    text(report.addBand(BandKind::Detail, QStringLiteral("ppDetail"), 10), QStringLiteral("NOME"),
         0, 0, 50, 5);
    for (int i = 1; i <= 20; ++i)
        scratch.run(QStringLiteral("INSERT INTO ITEM VALUES (1, %1, 'R%1', 1, %2, NULL)")
                        .arg(i)
                        .arg(i * 1000));
    run();
    ASSERT_EQ(pageCount(), 3);
    // Rows 1-7, 8-14 and 15-20.
    const QString expected[][2] = {{"0", "28000"}, {"28000", "105000"}, {"105000", "210000"}};
    for (int page = 1; page <= 3; ++page) {
        QString header, footer;
        for (const TextOp& op : texts())
            if (op.page == page && op.x == 65) (op.y < BodyTop ? header : footer) = op.text;
        EXPECT_EQ(header, expected[page - 1][0]) << "page " << page;
        EXPECT_EQ(footer, expected[page - 1][1]) << "page " << page;
    }
}

// Lines of different heights side by side never share a break point: the
// page is filled and the lines that cross its foot move on.
TEST_F(Breaks, MemosWhoseLinesDoNotLineUpFillThePageAndStopAtItsFoot) {
    label(report.addBand(BandKind::Title, QStringLiteral("ppTitle"), 10), QStringLiteral("Título"),
          0, 0, 50, 5);
    Band* detail = report.addBand(BandKind::Detail, QStringLiteral("ppDetail"), 5);
    detail->printHeight = PrintHeight::Dynamic;
    memo(detail, 0, 40, 10);
    memo(detail, 45, 40, 12);
    scratch.run(QStringLiteral("INSERT INTO ITEM VALUES (1, 1, 'a', 1, 0, '%1')")
                    .arg(lines(QStringLiteral("Linha "), 20)));
    run();
    expectNothingCrossesTheFooter();
    EXPECT_GT(bodyOn(1).size(), 20);  // both memos begin under the title
    QStringList left, right;
    for (const TextOp& op : texts())
        if (op.text.startsWith(QStringLiteral("Linha "))) (op.x < 45 ? left : right) << op.text;
    EXPECT_EQ(left.join(u'\n'), lines(QStringLiteral("Linha "), 20));
    EXPECT_EQ(right.join(u'\n'), lines(QStringLiteral("Linha "), 20));
}

// The footer's handler shows it from page 2 on: its room is kept on every page.
TEST_F(Breaks, AFooterShownByItsHandlerHasItsRoomOnEveryPage) {
    Band* footer = report.band(BandKind::PageFooter);
    int pagesClosed = 0;
    QObject::connect(footer, &Band::beforePrint, [&] { footer->visible = ++pagesClosed >= 2; });
    text(report.addBand(BandKind::Detail, QStringLiteral("ppDetail"), 10), QStringLiteral("NOME"),
         0, 0, 50, 5);
    addItems(1, 20);
    run();
    ASSERT_EQ(pageCount(), 3);
    expectNothingCrossesTheFooter();
    EXPECT_EQ(only(QStringLiteral("2")).y, BodyBottom + 1);
    EXPECT_TRUE(find(QStringLiteral("1")).empty());
}

// A page number in a row shows the page the row lands on, also when the row
// (or the group kept with it) moves on.
TEST_F(Breaks, APageNumberInTheBodyShowsThePageItLandsOn) {
    Group* group = report.addGroup(QStringLiteral("ppGroup1"), QStringLiteral("NOTA"));
    group->keepTogether = true;
    Band* detail = report.addBand(BandKind::Detail, QStringLiteral("ppDetail"), 10);
    text(detail, QStringLiteral("NOME"), 0, 0, 50, 5);
    auto* number = detail->add<SystemVariable>(QStringLiteral("ppRowPage"));
    number->variable = SystemVariable::Variable::PageNumber;
    number->setBounds(60, 0, 20, 5);
    addItems(1, 5);
    addItems(2, 3);
    run();
    ASSERT_EQ(pageCount(), 2);
    const std::vector<TextOp> all = texts();
    int rows = 0;
    for (const TextOp& op : all) {
        if (!op.text.startsWith(QStringLiteral("Item"))) continue;
        ++rows;
        const auto shown = std::find_if(all.begin(), all.end(), [&](const TextOp& n) {
            return n.page == op.page && n.x == 65 && n.y == op.y;
        });
        ASSERT_NE(shown, all.end()) << op.text.toStdString();
        EXPECT_EQ(shown->text, QString::number(op.page)) << op.text.toStdString();
    }
    EXPECT_EQ(rows, 8);
    EXPECT_EQ(only(QStringLiteral("Item 2.1")).page, 2);
}

// A sub-report's title band stays whole at the very top of its band too.
TEST(BreakCases, ASubReportAtTheTopOfItsBandKeepsItsTitleWhole) {
    for (double top : {0.0, 0.1}) {
        SCOPED_TRACE(top);
        FreshBreaks f;
        f.costs.setSqlText(
            QStringLiteral("SELECT DESCRICAO \"Objeto de Custo\" FROM CUSTO ORDER BY ITEM"));
        for (int i = 1; i <= 20; ++i)
            f.scratch.run(QStringLiteral("INSERT INTO CUSTO VALUES (1, %1, 'Custo %1')").arg(i));
        f.label(f.report.addBand(BandKind::Title, QStringLiteral("ppTitle"), 64),
                QStringLiteral("Título"), 0, 0, 50, 5);
        Band* detail = f.report.addBand(BandKind::Detail, QStringLiteral("ppDetail"), 5);
        detail->printHeight = PrintHeight::Dynamic;
        auto* sub = detail->add<SubReport>(QStringLiteral("ppSubReport"));
        sub->setBounds(0, top, 90, 5);
        sub->pipeline = &f.costPipeline;
        Band* subTitle = sub->addBand(BandKind::Title, QStringLiteral("ppSubTitle"), 8);
        f.label(subTitle, QStringLiteral("Objeto"), 0, 0, 40, 4);
        f.label(subTitle, QStringLiteral("Custo"), 0, 4, 40, 4);
        f.text(sub->addBand(BandKind::Detail, QStringLiteral("ppSubDetail"), 5),
               QStringLiteral("Objeto de Custo"), 0, 0, 60, 4);
        f.addItems(1, 1);
        f.costs.open();
        f.run();
        const TextOp first = f.only(QStringLiteral("Objeto")),
                     second = f.only(QStringLiteral("Custo"));
        EXPECT_EQ(first.page, 2);
        EXPECT_EQ(second.page, 2);
        EXPECT_NEAR(second.y - first.y, 4, 0.001);
        f.expectNothingCrossesTheFooter();
    }
}

// A sub-report's title does not stand alone at the foot of a page: it goes
// on with the first line under it, also when the rows print in the headers of
// groups kept together.
TEST(BreakCases, ASubReportsTitleGoesOnWithItsFirstLine) {
    for (bool rowsInHeaders : {false, true}) {
        SCOPED_TRACE(rowsInHeaders ? "rows in group headers" : "rows in details");
        FreshBreaks f;
        f.costs.setSqlText(
            QStringLiteral("SELECT DESCRICAO \"Objeto de Custo\" FROM CUSTO ORDER BY ITEM"));
        for (int i = 1; i <= 20; ++i)
            f.scratch.run(QStringLiteral("INSERT INTO CUSTO VALUES (1, %1, 'Custo %1')")
                              .arg(i, 2, 10, QLatin1Char('0')));
        // The title ends at 73 mm: the sub-report's title fits (to 81), its first line not (86).
        f.label(f.report.addBand(BandKind::Title, QStringLiteral("ppTitle"), 58),
                QStringLiteral("Título"), 0, 0, 50, 5);
        Band* detail = f.report.addBand(BandKind::Detail, QStringLiteral("ppDetail"), 5);
        detail->printHeight = PrintHeight::Dynamic;
        auto* sub = detail->add<SubReport>(QStringLiteral("ppSubReport"));
        sub->setBounds(0, 0, 90, 5);
        sub->pipeline = &f.costPipeline;
        f.label(sub->addBand(BandKind::Title, QStringLiteral("ppSubTitle"), 8),
                QStringLiteral("Objeto"), 0, 0, 40, 4);
        Band* row = sub->addBand(BandKind::Detail, QStringLiteral("ppSubDetail"), 5);
        if (rowsInHeaders) {
            row->height = 0;
            Group* group =
                sub->addGroup(QStringLiteral("ppSubGroup"), QStringLiteral("Objeto de Custo"));
            group->keepTogether = true;
            row = group->addHeader(QStringLiteral("ppSubGroupHeader"), 5);
        }
        f.text(row, QStringLiteral("Objeto de Custo"), 0, 0, 60, 4);
        f.addItems(1, 1);
        f.costs.open();
        f.run();
        EXPECT_EQ(f.only(QStringLiteral("Objeto")).page, 2);
        EXPECT_EQ(f.bodyOn(2).mid(0, 2), (QStringList{"Objeto", "Custo 01"}));
        f.expectEachOnceInOrder(QStringLiteral("Custo "), 20);
        f.expectNothingCrossesTheFooter();
    }
}

// A group's totals stay under the last line they sum, at the foot of a page
// or, without room there, with that line on the next page; a sub-report under
// them without room goes on to the next page whole, one taller than a page
// begins under them.
TEST(BreakCases, ATotalStaysWithTheLastLineAndItsSubReportGoesOn) {
    struct Case {
        const char* name;
        int items, rows;
        int totalPage, subReportPage;
    };
    // Items fill the body from 15 mm, 10 mm each; the total takes 5 mm, the
    // sub-report's title 8 and its rows 5 mm each.
    const Case cases[] = {
        {"short sub-report without room", 6, 3, 1, 2},
        {"sub-report taller than a page", 4, 20, 1, 1},
        {"total without room", 7, 3, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshBreaks f;
        f.costs.setSqlText(
            QStringLiteral("SELECT DESCRICAO \"Objeto de Custo\" FROM CUSTO ORDER BY ITEM"));
        for (int i = 1; i <= c.rows; ++i)
            f.scratch.run(QStringLiteral("INSERT INTO CUSTO VALUES (1, %1, 'Custo %1')")
                              .arg(i, 2, 10, QLatin1Char('0')));
        Group* group = f.report.addGroup(QStringLiteral("ppGroup1"), QStringLiteral("NOTA"));
        f.text(f.report.addBand(BandKind::Detail, QStringLiteral("ppDetail"), 10),
               QStringLiteral("NOME"), 0, 0, 50, 5);
        Band* footer = group->addFooter(QStringLiteral("ppGroupFooter"), 10);
        footer->printHeight = PrintHeight::Dynamic;
        footer->staysWithRows = true;
        f.label(footer, QStringLiteral("Total"), 0, 0, 20, 4);
        auto* sub = footer->add<SubReport>(QStringLiteral("ppSubReport"));
        sub->setBounds(0, 5, 90, 5);
        sub->pipeline = &f.costPipeline;
        f.label(sub->addBand(BandKind::Title, QStringLiteral("ppSubTitle"), 8),
                QStringLiteral("Distribuição"), 0, 0, 40, 4);
        f.text(sub->addBand(BandKind::Detail, QStringLiteral("ppSubDetail"), 5),
               QStringLiteral("Objeto de Custo"), 0, 0, 60, 4);
        f.addItems(1, c.items);
        f.costs.open();
        f.run();
        const TextOp last = f.only(QStringLiteral("Item 1.%1").arg(c.items));
        const TextOp total = f.only(QStringLiteral("Total"));
        EXPECT_EQ(total.page, c.totalPage);
        EXPECT_EQ(last.page, total.page);
        EXPECT_EQ(total.y, last.y + 10);
        const TextOp title = f.only(QStringLiteral("Distribuição"));
        EXPECT_EQ(title.page, c.subReportPage);
        EXPECT_EQ(title.y, c.subReportPage == total.page ? total.y + 5 : BodyTop);
        EXPECT_EQ(f.only(QStringLiteral("Custo 01")).page, c.subReportPage);
        f.expectEachOnceInOrder(QStringLiteral("Custo "), c.rows);
        f.expectNothingCrossesTheFooter();
    }
}

// A static band keeps its height: nothing it draws passes its bottom, and
// the next row starts there.
TEST_F(Breaks, AStaticBandCutsWhatGrowsBelowIt) {
    Band* detail = report.addBand(BandKind::Detail, QStringLiteral("ppDetail"), 10);
    memo(detail, 0, 40, 10);
    text(detail, QStringLiteral("NOME"), 50, 0, 30, 5);
    scratch.run(QStringLiteral("INSERT INTO ITEM VALUES (1, 1, 'a', 1, 0, '%1'),"
                               " (1, 2, 'b', 1, 0, 'curto')")
                    .arg(lines(QStringLiteral("Linha "), 6)));
    run();
    const TextOp next = only(QStringLiteral("b"));
    EXPECT_EQ(next.y, BodyTop + 10);
    for (const TextOp& op : texts())
        if (op.text.startsWith(QStringLiteral("Linha "))) {
            EXPECT_LE(op.y + op.h, next.y + 0.001);
        }
    EXPECT_FALSE(find(QStringLiteral("Linha 01")).empty());
    EXPECT_TRUE(find(QStringLiteral("Linha 06")).empty());
}

// A static band keeps its design: a memo that would grow shows the lines its
// box holds, and what is placed relative to it stays where it was designed.
TEST_F(Breaks, AStaticBandKeepsWhatIsPlacedUnderAMemoThatWouldGrow) {
    Band* detail = report.addBand(BandKind::Detail, QStringLiteral("ppDetail"), 10);
    DBMemo* m = memo(detail, 0, 40, 8);
    text(detail, QStringLiteral("NOME"), 0, 5, 40, 4)->shiftRelativeTo = m;
    scratch.run(QStringLiteral("INSERT INTO ITEM VALUES (1, 1, 'a', 1, 0, '%1'),"
                               " (1, 2, 'b', 1, 0, 'Um%2Dois%2Tres'), (1, 3, 'c', 1, 0, NULL)")
                    .arg(QStringLiteral("\n\n\n"), QStringLiteral("\n")));
    run();
    for (const auto& [name, row] : {std::pair{"a", 0}, {"b", 1}, {"c", 2}}) {
        const TextOp placed = only(QString::fromLatin1(name));
        EXPECT_EQ(placed.y, BodyTop + 10 * row + 5) << name;
    }
    EXPECT_EQ(only(QStringLiteral("Um")).y, BodyTop + 10);
    EXPECT_TRUE(find(QStringLiteral("Dois")).empty());
}

// A group header does not stand alone at the foot of a page: it goes on with
// its first line; a group that starts on a new page anyway is no different.
TEST_F(Breaks, AGroupHeaderGoesOnWithItsFirstLine) {
    Group* group = report.addGroup(QStringLiteral("ppGroup1"), QStringLiteral("NOTA"));
    text(group->addHeader(QStringLiteral("ppGroupHeader"), 10), QStringLiteral("TITULO"), 0, 0, 50,
         5);
    text(report.addBand(BandKind::Detail, QStringLiteral("ppDetail"), 10), QStringLiteral("NOME"),
         0, 0, 50, 5);
    addItems(1, 5);  // header and rows 15-75: the next header would fit, its row would not
    addItems(2, 2);
    run();
    ASSERT_EQ(pageCount(), 2);
    EXPECT_EQ(bodyOn(2), (QStringList{"Nota 2", "Item 2.1", "Item 2.2"}));
}

}  // namespace
}  // namespace layout_test

// The page viewer: navigation, zoom, the single-page scrolling area, painting,
// and following a report's run as its pages arrive.
#include <gtest/gtest.h>

#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <memory>
#include <stdexcept>

#include "PrintDialogCanceller.h"
#include "SteppingReport.h"
#include "reporting/Document.h"
#include "reporting/Viewer.h"

namespace {

using namespace reporting;

// Each test gives the viewer its pages itself, through setDocument or setReport; the fixture only
// prepares a finished three-page document and a visible viewer.
class ViewerTest : public ::testing::Test {
protected:
    // Declared before the viewer so that it is destroyed after it: members go in reverse order,
    // and a viewer showing this document must not outlive it.
    Document document;
    Viewer viewer;

    // The size set here is what the zoom test calculates with, so changing 600 by 400 means
    // changing the widths and heights expected there.
    ViewerTest() {
        for (int n = 1; n <= 3; ++n)
            document.addPage(numberedPage(document, n));
        document.finish();
        viewer.resize(600, 400);
        viewer.show();
    }

    // The wait is here and not in the constructor because ASSERT macros return from the function,
    // which a constructor does not allow. Once the window is exposed, its viewport has its real
    // size.
    void SetUp() override { ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer)); }

    // Logical dots per inch divided by 25.4 gives pixels per millimetre. At 96 dpi, 100 percent is
    // about 3.78, so a page 210 mm wide takes about 794 pixels.
    double pixelsPerMmAt(int percent) const {
        return percent / 100.0 * viewer.logicalDpiX() / 25.4;
    }
    QRect view() const { return viewer.viewport()->rect(); }
};

TEST_F(ViewerTest, MovesBetweenPagesAndKeepsOutOfRangeNumbersInside) {
    viewer.setDocument(&document);
    ASSERT_EQ(viewer.absolutePageNo(), 1);
    // Created after setDocument, so a signal sent while attaching is not counted.
    QSignalSpy changes(&viewer, &Viewer::pageChanged);
    struct Step {
        const char* what;
        std::function<void()> act;
        int page;
    };
    // The rows form one walk: each starts on the page the row before it left, so they cannot be
    // reordered or removed alone. The last one leaves page 2 on show, which the checks after the
    // loop rely on.
    const std::vector<Step> steps = {
        {"next", [&] { viewer.nextPage(); }, 2},
        {"next", [&] { viewer.nextPage(); }, 3},
        {"next at end", [&] { viewer.nextPage(); }, 3},
        {"prior", [&] { viewer.priorPage(); }, 2},
        {"first", [&] { viewer.firstPage(); }, 1},
        {"prior at start", [&] { viewer.priorPage(); }, 1},
        {"last", [&] { viewer.lastPage(); }, 3},
        {"goto 0", [&] { viewer.gotoPage(0); }, 1},
        {"goto 99", [&] { viewer.gotoPage(99); }, 3},
        {"goto -5", [&] { viewer.gotoPage(-5); }, 1},
        {"goto 2", [&] { viewer.gotoPage(2); }, 2},
    };
    for (const Step& step : steps) {
        // Clearing before the act makes the count below that of this step alone.
        changes.clear();
        step.act();
        EXPECT_EQ(viewer.absolutePageNo(), step.page) << step.what;
        // Every request reports the page on show, also when it stays.
        ASSERT_EQ(changes.count(), 1) << step.what;
        EXPECT_EQ(changes.front().front().toInt(), step.page) << step.what;
    }
    EXPECT_EQ(viewer.status(), QStringLiteral("Página 2 de 3"));
    // Continuous display: the page shown starts at the top of the view.
    EXPECT_EQ(viewer.pageRect(1).top(), viewer.deadSpace());
    // Coordinates are relative to the view, so a negative bottom means that page 1 lies wholly
    // above it.
    EXPECT_TRUE(viewer.pageRect(0).bottom() < 0);
}

TEST_F(ViewerTest, ScrollingTheStackFollowsThePageAcrossTheMiddleOfTheView) {
    viewer.setDocument(&document);
    QSignalSpy changes(&viewer, &Viewer::pageChanged);
    QScrollBar* bar = viewer.verticalScrollBar();
    // pageRect is relative to the view, so adding the bar's value gives the top of page 3 within
    // the stack. Taking off half the view's height would put that top exactly on the middle; the
    // extra 5 pixels carry it just past.
    bar->setValue(viewer.pageRect(2).top() + bar->value() - viewer.viewport()->height() / 2 + 5);
    EXPECT_EQ(viewer.absolutePageNo(), 3);
    // The jump from page 1 to page 3 is a single change of the bar and gives one signal, with none
    // for page 2.
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(viewer.status(), QStringLiteral("Página 3 de 3"));
    bar->setValue(0);
    EXPECT_EQ(viewer.absolutePageNo(), 1);
}

TEST_F(ViewerTest, ZoomFitsThePageOrHoldsThePercentageBetween25And250) {
    viewer.setDocument(&document);
    EXPECT_EQ(viewer.zoomSetting(), ZoomSetting::PageWidth);
    EXPECT_EQ(viewer.zoomPercentage(), 100);
    // Fitting the width leaves room for the vertical scroll bar and for the dead space on both
    // sides. The tolerance of 1 allows for rounding to whole pixels.
    const int bar = viewer.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    EXPECT_NEAR(viewer.pageRect(0).width(), 600 - bar - 2 * viewer.deadSpace(), 1);
    EXPECT_TRUE(view().contains(viewer.pageRect(0).topLeft()));
    EXPECT_TRUE(view().contains(viewer.pageRect(0).topRight()));

    viewer.setZoomSetting(ZoomSetting::WholePage);
    EXPECT_NEAR(viewer.pageRect(0).height(), 400 - 2 * viewer.deadSpace(), 1);
    EXPECT_TRUE(view().contains(viewer.pageRect(0)));

    struct Case {
        int asked;
        int held;
    };
    // Requests below 25 are held at 25 and those above 250 at 250, so 10 and -5 both give 25 and
    // 251 gives 250. The limits themselves pass unchanged.
    for (const Case c : {Case{10, 25}, Case{25, 25}, Case{100, 100}, Case{250, 250}, Case{251, 250},
                         Case{-5, 25}}) {
        // Going back to PageWidth first makes each case show that setZoomPercentage switches the
        // setting by itself; otherwise Percentage would be left over from the case before.
        viewer.setZoomSetting(ZoomSetting::PageWidth);
        viewer.setZoomPercentage(c.asked);
        EXPECT_EQ(viewer.zoomSetting(), ZoomSetting::Percentage) << c.asked;
        EXPECT_EQ(viewer.zoomPercentage(), c.held) << c.asked;
        EXPECT_DOUBLE_EQ(viewer.pixelsPerMm(), pixelsPerMmAt(c.held)) << c.asked;
        EXPECT_NEAR(viewer.pageRect(0).width(), 210 * pixelsPerMmAt(c.held), 1) << c.asked;
    }
}

TEST_F(ViewerTest, ZoomKeepsThePageOnShow) {
    viewer.setDocument(&document);
    viewer.gotoPage(2);
    viewer.setZoomPercentage(150);
    EXPECT_EQ(viewer.absolutePageNo(), 2);
    // Zooming changes the height of page 1 above, so the scroll position has to be worked out
    // again for page 2 to stay at the top.
    EXPECT_EQ(viewer.pageRect(1).top(), viewer.deadSpace());
}

TEST_F(ViewerTest, SinglePageDisplayScrollsThePageOnShowOnly) {
    viewer.setDocument(&document);
    viewer.setSinglePageOnly(true);
    viewer.setZoomPercentage(100);
    QCoreApplication::processEvents();  // the scroll bars come and go queued
    QScrollBar* v = viewer.verticalScrollBar();
    // Taken while page 1 is on show, since in this display a page not shown has an empty
    // rectangle.
    const int pageHeight = viewer.pageRect(0).height();
    EXPECT_NEAR(pageHeight, 297 * pixelsPerMmAt(100), 1);
    // Range minus the view's height is the position of the page's end.
    EXPECT_EQ(v->maximum(), pageHeight + 2 * viewer.deadSpace() - viewer.viewport()->height());
    EXPECT_EQ(v->pageStep(), viewer.viewport()->height());
    EXPECT_EQ(v->singleStep(), 20);

    // Scrolled to the end before turning, so the new page is reached from the far end of the old
    // one.
    v->setValue(v->maximum());
    viewer.nextPage();
    EXPECT_EQ(viewer.absolutePageNo(), 2);
    EXPECT_TRUE(viewer.pageRect(0).isEmpty());
    EXPECT_FALSE(viewer.pageRect(1).isEmpty());
    // Scrolling within the page does not turn it.
    v->setValue(0);
    EXPECT_EQ(viewer.absolutePageNo(), 2);
    EXPECT_EQ(viewer.pageRect(1).top(), viewer.deadSpace());
}

TEST_F(ViewerTest, PaintsThePagesOverTheBackground) {
    viewer.setDocument(&document);
    viewer.setZoomPercentage(100);
    // The grab has the viewport's coordinates, so positions from pageRect index the image directly
    // while the device pixel ratio is 1.
    const QImage shot = viewer.viewport()->grab().toImage();
    const QRect page = viewer.pageRect(0);
    const double mm = viewer.pixelsPerMm();
    // Takes millimetres from the page's top left corner and cuts to whole pixels: at 96 dpi, 45 mm
    // becomes pixel 170.
    auto at = [&](double x, double y) {
        return shot.pixelColor(page.left() + int(x * mm), page.top() + int(y * mm));
    };
    EXPECT_EQ(shot.pixel(5, 5), viewer.palette().color(QPalette::Dark).rgb());
    EXPECT_EQ(at(150, 30), QColor(Qt::white));
    EXPECT_EQ(at(45, 55), QColor(Qt::red));  // inside the red box
    // The title's box holds ink.
    int dark = 0;
    // Glyph shapes and smoothing depend on the font, so no single pixel is sure to be dark.
    // Counting the dark ones over an area of 40 by 10 mm avoids relying on one.
    for (int x = int(20 * mm); x < int(60 * mm); ++x)
        for (int y = int(10 * mm); y < int(20 * mm); ++y)
            dark += shot.pixelColor(page.left() + x, page.top() + y).lightness() < 100;
    const bool ink = dark > 50;
    EXPECT_TRUE(ink);
}

TEST_F(ViewerTest, FollowsAReportRunPageByPage) {
    SteppingReport report;
    viewer.setReport(&report);
    ASSERT_EQ(report.devices().size(), 1u);
    EXPECT_EQ(viewer.pageCount(), 0);  // attaching generates nothing
    // Set up before the run starts, so that the list checked at the end includes the message for
    // page 1.
    QSignalSpy statuses(&viewer, &Viewer::statusChanged);

    // Returns with the run still going. The later pages arrive while the event loop turns inside
    // the qWaitFor calls, so the checks before those calls see a fixed state with one page.
    report.printToDevices();
    // The first page shows at once.
    EXPECT_EQ(viewer.absolutePageNo(), 1);
    EXPECT_TRUE(viewer.pageRect(0).intersects(view()));
    EXPECT_TRUE(viewer.isBusy());
    EXPECT_EQ(viewer.status(), QStringLiteral("Gerando página 2..."));
    // A page not there yet is shown when it arrives.
    viewer.gotoPage(3);
    EXPECT_EQ(viewer.absolutePageNo(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewer.pageCount() == 3; }));
    EXPECT_EQ(viewer.absolutePageNo(), 3);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !viewer.isBusy(); }));
    EXPECT_EQ(viewer.pageCount(), 4);
    // The report has dropped its document: the viewer keeps its own pages.
    EXPECT_EQ(viewer.document()->page(3)->number(), 4);
    EXPECT_EQ(viewer.status(), QStringLiteral("Página 3 de 4"));
    QStringList seen;
    for (const auto& args : statuses)
        seen << args.front().toString();
    // The message names the page being worked on, one ahead of those that have arrived. Page 5 is
    // therefore announced although the run ends with 4, and the last entry is the normal status
    // again.
    EXPECT_EQ(seen,
              (QStringList{"Gerando página 1...", "Gerando página 2...", "Gerando página 3...",
                           "Gerando página 4...", "Gerando página 5...", "Página 3 de 4"}));
    // Detaching takes the viewer's device out of the report's list.
    viewer.setReport(nullptr);
    EXPECT_TRUE(report.devices().empty());
}

TEST_F(ViewerTest, LastPageAskedDuringTheRunIsShownWhenTheRunEnds) {
    SteppingReport report;
    report.pages = 5;
    viewer.setReport(&report);
    report.printToDevices();
    // Only the first page exists at this point, so the request has to be kept until the run ends
    // and the last page is known to be 5.
    viewer.lastPage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !viewer.isBusy(); }));
    EXPECT_EQ(viewer.absolutePageNo(), 5);
}

TEST_F(ViewerTest, ACancelledRunSaysSo) {
    SteppingReport report;
    viewer.setReport(&report);
    report.printToDevices();
    // Takes effect before returning: the viewer is idle on the next line without turning the event
    // loop, and keeps the one page that had arrived.
    report.cancel();
    EXPECT_FALSE(viewer.isBusy());
    EXPECT_EQ(viewer.status(), QStringLiteral("Página 1 de 1 (relatório interrompido)"));
}

TEST_F(ViewerTest, PrintIsIgnoredWhileBusyAndOtherwiseRunsThePrintJob) {
    SteppingReport report;
    viewer.setReport(&report);
    report.printToDevices();
    {
        // Its own block ends this canceller before the wait below, so the count checked here
        // belongs to the ignored request alone.
        PrintDialogCanceller user;
        viewer.print();  // busy: ignored
        EXPECT_EQ(user.shown, 0);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !viewer.isBusy(); }));
    viewer.gotoPage(2);
    PrintDialogCanceller user;
    viewer.print();
    EXPECT_EQ(user.shown, 1);  // the print job asked; the page on show stays
    EXPECT_EQ(viewer.absolutePageNo(), 2);
}

}  // namespace

// Runs as devices and the screen see them: the first page before
// printToDevices returns, the rest between events, cancelling, and errors
// raised by band handlers after the first page.
#include <QSignalSpy>
#include <QTest>
#include <stdexcept>

#include "LayoutFixture.h"
#include "QtPrinters.h"
#include "reporting/Device.h"
#include "ui/Application.h"

namespace layout_test {
namespace {

// Notes what a report hands over, as a viewer would see it.
struct RecordingDevice : Device {
    QStringList calls;
    // Stays -1 until begin() comes, so it differs from 0, which means begin() came before any page
    // was added.
    int pagesWhenBegun = -1;

    void begin(Document& document) override {
        calls << QStringLiteral("begin");
        pagesWhenBegun = document.pageCount();
    }
    void pageReady(const Document& document, int index) override {
        calls << QStringLiteral("page %1").arg(index);
        // Pages must be handed over one by one as they are added: at index 4 the document holds
        // exactly 5 pages, even when the whole run finishes in one call.
        EXPECT_EQ(document.pageCount(), index + 1);
    }
    void end(const Document& document, bool complete) override {
        calls << QStringLiteral("end %1").arg(complete ? "complete" : "incomplete");
        // The flag passed to devices and the document's own state must agree, on cancelled and
        // failed runs too.
        EXPECT_EQ(document.isComplete(), complete);
    }
};

// 200 items of 10 mm under a 10 mm page frame: 25 pages.
struct ScreenRun : LayoutFixture {
    RecordingDevice device;
    QStringList statuses;

    ScreenRun() {
        addPageFrame();
        text(report.addBand(BandKind::Detail, QStringLiteral("ppDetail"), 10),
             QStringLiteral("NOME"), 0, 0, 50, 5);
        QStringList rows;
        // Eight items of 10 mm fit on a page, as 200 items on 25 pages need, so item 200 ends the
        // last page, index 24.
        for (int i = 1; i <= 200; ++i)
            rows << QStringLiteral("(1, %1, 'Item %1', 1, 0, NULL)").arg(i);
        scratch.run(QStringLiteral("INSERT INTO ITEM VALUES ") + rows.join(u','));
        report.setDeviceType(ScreenDevice);
        report.attachDevice(&device);
        QObject::connect(&report, &Publisher::statusChanged,
                         [this](const QString& s) { statuses << s; });
        items.setUniDirectional(true);
        // Opened last, when the 200 rows are already in the table.
        items.open();
    }

    // Both ends are included and count from 0, so expectedPages(0, 24) gives 25 entries.
    QStringList expectedPages(int from, int to) const {
        QStringList pages;
        for (int i = from; i <= to; ++i)
            pages << QStringLiteral("page %1").arg(i);
        return pages;
    }
};

TEST_F(ScreenRun, TheFirstPageIsOutBeforeReturningAndTheRestFollowsBetweenEvents) {
    report.printToDevices();
    EXPECT_EQ(device.calls, (QStringList{"begin", "page 0"}));
    // The device began before the first page was added, so it can follow the document from its
    // start.
    EXPECT_EQ(device.pagesWhenBegun, 0);
    EXPECT_TRUE(report.isBusy());
    EXPECT_FALSE(report.document()->isComplete());

    // QTRY processes events while it waits, which is what lets the remaining pages be made. The 20
    // seconds are only an upper limit.
    QTRY_VERIFY_WITH_TIMEOUT(!report.isBusy(), 20000);
    EXPECT_EQ(device.calls,
              QStringList{"begin"} + expectedPages(0, 24) + QStringList{"end complete"});
    EXPECT_EQ(report.document()->pageCount(), 25);
    // The status counts pages from 1, unlike the index given to pageReady().
    EXPECT_TRUE(statuses.contains(QStringLiteral("Gerando página 3")));
    EXPECT_EQ(statuses.last(), QStringLiteral("Relatório gerado: 25 páginas"));
}

TEST_F(ScreenRun, OtherDevicesGetEveryPageBeforeReturning) {
    // Only the type differs from the test above; the attached device is the same. The run must
    // finish inside the call, with no events processed.
    report.setDeviceType(PrinterDevice);
    QSignalSpy finished(&report, &Report::afterPrint);
    report.printToDevices();
    EXPECT_FALSE(report.isBusy());
    EXPECT_EQ(device.calls,
              QStringList{"begin"} + expectedPages(0, 24) + QStringList{"end complete"});
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(ScreenRun, CancellingEndsTheDevicesIncompleteAndANewRunStartsAfresh) {
    report.printToDevices();
    // Cancelling takes effect at once: the device has its incomplete end and the report is idle
    // before cancel() returns.
    report.cancel();
    EXPECT_FALSE(report.isBusy());
    EXPECT_EQ(device.calls, (QStringList{"begin", "page 0", "end incomplete"}));
    EXPECT_EQ(statuses.last(), QStringLiteral("Geração interrompida"));
    // Processes events for a moment, so a step still queued by the cancelled run would show up as
    // a fourth call.
    QTest::qWait(20);
    EXPECT_EQ(device.calls.size(), 3);  // nothing more arrives

    // A run started while another is under way cancels that one first.
    device.calls.clear();
    report.printToDevices();
    report.printToDevices();
    EXPECT_EQ(device.calls, (QStringList{"begin", "page 0", "end incomplete", "begin", "page 0"}));
    QTRY_VERIFY_WITH_TIMEOUT(!report.isBusy(), 20000);
    EXPECT_EQ(device.calls.last(), QStringLiteral("end complete"));
    EXPECT_EQ(report.document()->pageCount(), 25);
    // The last item on the last page, with 25 pages in all, shows that the new run read the data
    // from its first row again.
    EXPECT_EQ(only(QStringLiteral("Item 200")).page, 25);
}

TEST_F(ScreenRun, AHandlerErrorBetweenEventsEndsTheRunAndReachesTheErrorHook) {
    ui::Application app;
    QStringList hooked;
    // Between events printToDevices() has already returned and no caller is left to catch the
    // error, so it must arrive here, with the report as its sender.
    app.setExceptionHook([&](QObject* sender, const std::exception& e) {
        EXPECT_EQ(sender, &report);
        hooked << QString::fromUtf8(e.what());
    });
    QObject::connect(report.band(BandKind::Detail), &Band::beforePrint, [this] {
        // At eight items a page, item 150 falls on the 19th page, long after the first page was
        // handed over.
        if (items.fieldByName(QStringLiteral("ITEM")).asInteger() == 150)
            throw std::runtime_error("item 150 failed");
    });
    report.printToDevices();
    QTRY_VERIFY_WITH_TIMEOUT(!report.isBusy(), 20000);
    EXPECT_EQ(hooked, QStringList{QStringLiteral("item 150 failed")});
    EXPECT_EQ(device.calls.last(), QStringLiteral("end incomplete"));
    EXPECT_FALSE(report.document()->isComplete());
}

TEST_F(ScreenRun, AnErrorBeforeTheFirstPageReachesTheCaller) {
    // Fails on the first item, while printToDevices() is still running, so the exception goes to
    // its caller. The device has begun by then and is owed an end, though it got no page.
    QObject::connect(report.band(BandKind::Detail), &Band::beforePrint,
                     [] { throw std::runtime_error("no data"); });
    EXPECT_THROW(report.printToDevices(), std::runtime_error);
    EXPECT_FALSE(report.isBusy());
    EXPECT_EQ(device.calls, (QStringList{"begin", "end incomplete"}));
}

// A device that cannot begin (say, a file that cannot be written) must not
// leave the report busy, or a preview's Print would be ignored from then on.
TEST_F(ScreenRun, ADeviceThatCannotBeginEndsTheRunAndLeavesTheReportIdle) {
    // Throws without noting anything, so a later pageReady() or end() would be the only entries in
    // `calls`.
    struct Unwritable : RecordingDevice {
        void begin(Document&) override { throw std::runtime_error("cannot be written"); }
    } unwritable;
    // Attached after the fixture's device, which has therefore begun when this one fails and must
    // still be ended as incomplete.
    report.attachDevice(&unwritable);
    EXPECT_THROW(report.printToDevices(), std::runtime_error);
    EXPECT_FALSE(report.isBusy());
    EXPECT_EQ(device.calls, (QStringList{"begin", "end incomplete"}));
    EXPECT_TRUE(unwritable.calls.isEmpty());  // never begun, so never ended
}

}  // namespace
}  // namespace layout_test

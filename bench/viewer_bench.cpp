// The page viewer's cost as a report grows: taking in a page as it arrives,
// and painting the view, with few pages and with many, in one run. Pages
// hold what a dense report page holds (about 150 texts, 40 lines, 10 boxes).
//
//   viewer_bench [pages]
// Goal: painting the view costs the same whatever the number of pages
// (ratio near 1), and taking in a page stays well under a millisecond.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "reporting/Document.h"
#include "reporting/Viewer.h"

namespace {

using namespace reporting;
using Clock = std::chrono::steady_clock;

std::shared_ptr<Page> densePage(Document& document, int number) {
    auto page = std::make_shared<Page>(number, fromMm(297), fromMm(210));
    const auto text = document.styleIndex(TextStyle{QStringLiteral("Arial"), 8});
    const auto bold = document.styleIndex(TextStyle{QStringLiteral("Arial"), 8, true});
    for (int row = 0; row < 30; ++row) {
        const Micro y = fromMm(20 + row * 6);
        for (int column = 0; column < 5; ++column)
            page->addText(fromMm(5 + column * 57), y, fromMm(55), fromMm(4),
                          QStringLiteral("Nota %1 item %2 R$ 1.234,56").arg(number).arg(row),
                          column == 0 ? bold : text, column == 4 ? Align::Right : Align::Left);
        if (row % 3 == 0)
            page->addRect(fromMm(5), y, fromMm(287), fromMm(5), qRgb(230, 230, 230), 0, 0);
        page->addLine(fromMm(5), y + fromMm(5), fromMm(292), y + fromMm(5), fromMm(0.2),
                      qRgb(0, 0, 0));
    }
    page->squeeze();
    return page;
}

// Best of `runs` timings of `work`, in milliseconds.
double bestOf(int runs, const std::function<void()>& work) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        work();
        best =
            std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return best;
}

struct Result {
    double perPageMs;
    double paintMs;
};

Result measure(int pages) {
    Document document;
    Viewer viewer;
    viewer.resize(1000, 700);
    viewer.show();
    viewer.setDocument(&document);
    std::vector<std::shared_ptr<Page>> laidOut;
    for (int n = 1; n <= pages; ++n)
        laidOut.push_back(densePage(document, n));
    const auto start = Clock::now();
    for (auto& page : laidOut)
        document.addPage(std::move(page));
    document.finish();
    const double total = std::chrono::duration<double, std::milli>(Clock::now() - start).count();

    viewer.gotoPage(pages / 2);
    QImage target(viewer.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    const double paint = bestOf(20, [&] { viewer.viewport()->render(&target); });
    return {total / pages, paint};
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int many = argc > 1 ? std::max(20, std::atoi(argv[1])) : 5000;
    const Result few = measure(10);
    const Result lots = measure(many);
    std::printf("pages      take-in/page(ms)  paint view(ms)\n");
    std::printf("%-10d %16.4f %15.3f\n", 10, few.perPageMs, few.paintMs);
    std::printf("%-10d %16.4f %15.3f\n", many, lots.perPageMs, lots.paintMs);
    std::printf("paint ratio %d/10 pages: %.2f\n", many, lots.paintMs / few.paintMs);
    return 0;
}

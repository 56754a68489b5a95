#include "DemoPlan.h"

#include <algorithm>

#include "DemoEdgeCases.h"
#include "DemoInvoices.h"
#include "DemoRandom.h"

namespace hostdb::demo {
namespace {

// Entry dates of the bulk, in order, over the year up to `reference` (a
// weekend moves back to its Friday, still within the year).
std::vector<QDate> bulkDates(Random& random, QDate reference, int count) {
    std::vector<QDate> dates;
    dates.reserve(size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        dates.push_back(workday(reference.addDays(-qint64(random.below(363)))));
    std::sort(dates.begin(), dates.end());
    return dates;
}

}  // namespace

void planDemoInvoices(InvoicePlanner& planner, int count, QDate reference,
                      const std::function<void(const Invoice&)>& take) {
    count = std::max(count, 0);
    std::vector<Invoice> edgeCases = edgeCaseInvoices(planner, reference);
    edgeCases.resize(std::min(edgeCases.size(), size_t(count)));
    for (const Invoice& invoice : edgeCases)
        take(invoice);

    int key = int(edgeCases.size());
    for (QDate entered : bulkDates(planner.random(), reference, count - key))
        take(planner.any(++key, entered));
}

}  // namespace hostdb::demo

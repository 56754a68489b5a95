#pragma once

#include <QDate>
#include <functional>

#include "DemoModel.h"

namespace hostdb::demo {

class InvoicePlanner;

// Plans the demo's `count` invoices in key order: the edge cases first
// (entered within the 30 days up to `reference`), then the bulk spread over
// the year before it in order of entry. Each is handed to `take` as soon as
// it is planned, so that a large demo never holds them all. The same planner
// state gives the same invoices.
void planDemoInvoices(InvoicePlanner& planner, int count, QDate reference,
                      const std::function<void(const Invoice&)>& take);

}  // namespace hostdb::demo

#pragma once

#include <vector>

#include "DemoModel.h"

namespace hostdb::demo {

class InvoicePlanner;

// The invoices that show each case the entry-invoice report treats apart
// (no items, warehouse 0 or none, customer returns, return categories,
// assets, rates, differentials, other taxes, no taxes, no distribution,
// missing codes, several titles, many orders, complements, codes that sort
// differently as text, negative values, several pages of items, repeated
// numbers), keyed from 1 in this order and entered within the 30 days up to
// `reference`.
std::vector<Invoice> edgeCaseInvoices(InvoicePlanner& planner, QDate reference);

// `date`, or the Friday before when it falls on a weekend.
QDate workday(QDate date);

}  // namespace hostdb::demo

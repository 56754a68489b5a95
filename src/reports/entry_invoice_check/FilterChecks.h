#pragma once

#include <QString>
#include <optional>

struct ReportFilters;

// The report window's fields a failed check gives the focus to.
enum class FilterField { DBLookupComboBox1, DateEdit1, Edit1, Edit2, Edit3 };

struct FilterFailure {
    QString message;
    FilterField focus;
};

// Checks the filters before the report runs, in this order: both period
// bounds given, the period not reversed, then that the supplier, the
// invoice number (for the supplier and company filters, in any period) and
// the category exist when they are not 0. Returns the first failure, or
// nothing when the report may run. Server errors reach the caller.
std::optional<FilterFailure> checkFilters(const ReportFilters& filters);

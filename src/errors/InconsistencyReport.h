#pragma once

namespace reporting {
class Label;
class Report;
}  // namespace reporting

// The printed list of accounting inconsistencies: its page, header, detail
// and footer bands. The header's company and period labels are returned for
// the window to fill before each print.
struct InconsistencyHeaderLabels {
    reporting::Label* pplbEmpresa;
    reporting::Label* pplbPeriodo;
};
InconsistencyHeaderLabels layOutInconsistencyReport(reporting::Report& report);

#pragma once

#include <QDate>
#include <QVariant>

// The filters of the entry-invoice check as the user left them on its
// window. A code of 0 stands for all values.
struct ReportFilters {
    // Null while its date edit does not show a whole date.
    QDate start;
    QDate end;
    int supplier = 0;      // Edit1
    int category = 0;      // Edit3
    double invoice = 0;    // Edit2
    QVariant company = 0;  // the company combo's key value
    bool withoutItems = false;
};

// The checks the report runs on its filters before it opens its data set:
// the order they run in, their messages and where they put the focus.
#include <gtest/gtest.h>

#include "FilterChecks.h"
#include "PlannedDemo.h"
#include "QtPrinters.h"
#include "ReportFilters.h"

namespace {

using hostdb::demo::Invoice;

// The demo is built once for the whole suite and only read here, so the cases cannot disturb one
// another.
class FilterChecksTest : public PlannedDemoTest {
protected:
    // The valid starting point for the cases: both dates set and the codes left at their defaults,
    // which the case "all codes 0" shows to pass.
    ReportFilters wholeYear() const {
        ReportFilters filters;
        filters.start = demo().firstDay();
        filters.end = demo().lastDay();
        return filters;
    }

    // Whether any planned invoice matches, 0 meaning any.
    bool anyInvoice(int number, int supplier, int company) const {
        // An invoice without a supplier compares unequal to any code, so it matches only when
        // supplier is 0.
        return std::any_of(
            demo().invoices().begin(), demo().invoices().end(), [&](const Invoice& i) {
                return i.number == number && (supplier == 0 || i.supplier == supplier) &&
                       (company == 0 || i.company == company);
            });
    }
};

// Gives the focus as text, so that the table can use an empty string for no failure and a mismatch
// prints a readable name.
QString focusName(FilterField field) {
    switch (field) {
        case FilterField::DBLookupComboBox1:
            return QStringLiteral("DBLookupComboBox1");
        case FilterField::DateEdit1:
            return QStringLiteral("DateEdit1");
        case FilterField::Edit1:
            return QStringLiteral("Edit1");
        case FilterField::Edit2:
            return QStringLiteral("Edit2");
        case FilterField::Edit3:
            return QStringLiteral("Edit3");
    }
    return {};
}

TEST_F(FilterChecksTest, TheFirstFailingCheckGivesItsMessageAndFocus) {
    // Invoices 23 and 24 share a number under suppliers 3 and 4.
    const Invoice& shared = demo().invoice(23);
    const int number = shared.number;
    const int noSuchNumber = 250001;
    // One past the number of registered suppliers.
    const int noSuchSupplier = demo().registers().suppliers + 1;
    const int noSuchCategory = 99;
    const int otherSupplier = 1;
    // Searches upwards for a company that has no invoice with this number under any supplier. It
    // ends because the plan holds a finite number of invoices.
    int otherCompany = 1;
    while (anyInvoice(number, 0, otherCompany))
        ++otherCompany;
    // Preconditions on the plan: if supplier 1 had this number, or some invoice were numbered
    // 250001, the cases expecting "Nota inexistente !" would be wrong about the data and not about
    // the checks.
    ASSERT_FALSE(anyInvoice(number, otherSupplier, 0));
    ASSERT_FALSE(anyInvoice(noSuchNumber, 0, 0));

    const QString period = QStringLiteral("Período inicial e/ou final inválido");
    const QString reversed = QStringLiteral("Período inicial não pode ser maior que o final");
    const QString supplier = QStringLiteral("Fornecedor inexistente !");
    const QString invoice = QStringLiteral("Nota inexistente !");
    const QString category = QStringLiteral("Categoria inexistente !");
    // A default QString, equal to what the loop puts in place of a missing failure.
    const QString passes;

    struct Case {
        const char* what;
        std::function<void(ReportFilters&)> set;
        QString message;
        QString focus;
    };
    // Rows with two bad values fix the order of the checks: dates, then supplier, then invoice,
    // then category. Only the message of the earliest one is expected.
    const std::vector<Case> cases{
        {"no start date", [](ReportFilters& f) { f.start = {}; }, period, "DateEdit1"},
        {"no end date, unknown codes too",
         [&](ReportFilters& f) {
             // A missing end date also puts the focus on DateEdit1, the same field as a missing
             // start date.
             f.end = {};
             f.supplier = noSuchSupplier;
         },
         period, "DateEdit1"},
        {"end before start",
         [&](ReportFilters& f) {
             f.end = f.start.addDays(-1);
             f.supplier = noSuchSupplier;
         },
         reversed, "DateEdit1"},
        {"equal dates", [](ReportFilters& f) { f.end = f.start; }, passes, {}},
        {"all codes 0", [](ReportFilters&) {}, passes, {}},
        {"unknown supplier before a valid invoice",
         [&](ReportFilters& f) {
             f.supplier = noSuchSupplier;
             f.invoice = number;
         },
         supplier, "Edit1"},
        {"unknown invoice number", [&](ReportFilters& f) { f.invoice = noSuchNumber; }, invoice,
         "Edit2"},
        {"invoice number of another supplier",
         [&](ReportFilters& f) {
             // Supplier and number both exist, but not together, so the supplier check passes and
             // the invoice check fails.
             f.supplier = otherSupplier;
             f.invoice = number;
         },
         invoice, "Edit2"},
        {"invoice number of another company",
         [&](ReportFilters& f) {
             f.invoice = number;
             f.company = otherCompany;
         },
         invoice, "Edit2"},
        {"unknown invoice before an unknown category",
         [&](ReportFilters& f) {
             f.invoice = noSuchNumber;
             f.category = noSuchCategory;
         },
         invoice, "Edit2"},
        {"invoice number of either supplier",
         [&](ReportFilters& f) {
             // The same number as invoice 23, found here through invoice 24, which belongs to
             // supplier 4. The company has to be that of invoice 24 for the three to agree.
             f.supplier = 4;
             f.invoice = number;
             f.company = demo().invoice(24).company;
         },
         passes,
         {}},
        {"invoice outside the period",
         [&](ReportFilters& f) {
             // The period is a single day ten days before the demo's year, yet the number passes:
             // the check matches it by supplier and company, not by date.
             f.start = f.end = demo().firstDay().addDays(-10);
             f.invoice = number;
         },
         passes,
         {}},
        {"unknown category", [&](ReportFilters& f) { f.category = noSuchCategory; }, category,
         "Edit3"},
        {"every code known",
         [&](ReportFilters& f) {
             // The supplier is optional and may be read here because invoice 23 has one, supplier
             // 3.
             f.supplier = *shared.supplier;
             f.invoice = number;
             f.company = shared.company;
             f.category = shared.category;
         },
         passes,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from new filters, so a value set by one does not reach the next.
        ReportFilters filters = wholeYear();
        c.set(filters);
        const std::optional<FilterFailure> failure = checkFilters(filters);
        EXPECT_EQ(failure ? failure->message : QString(), c.message);
        EXPECT_EQ(failure ? focusName(failure->focus) : QString(), c.focus);
    }
}

}  // namespace

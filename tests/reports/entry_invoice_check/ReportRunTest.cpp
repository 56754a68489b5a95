// The report run from its window, driven by clicks and keys: the checks of
// the filters, the preview and the print dialog reached with the header
// texts and rows of the filters, and what each run leaves behind (the data
// set closed, the preview window gone) however it ends.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <stdexcept>
#include <vector>

#include "DesktopKeys.h"
#include "EntryInvoiceReport.h"
#include "NumEdit.h"
#include "PlannedDemo.h"
#include "QtPrinters.h"
#include "TF_Relatorio_Conferencia_Nota_Entrada.h"
#include "U_Preview.h"
#include "db/Field.h"
#include "db/Query.h"
#include "reporting/ArchiveReader.h"
#include "reporting/Band.h"
#include "reporting/Document.h"
#include "reporting/PageDump.h"
#include "reporting/TextElements.h"
#include "reporting/Viewer.h"
#include "ui/Application.h"
#include "ui/DateEdit.h"
#include "ui/FormLifecycle.h"
#include "ui/LookupComboBox.h"

namespace {

using hostdb::demo::Invoice;
using Window = TF_Relatorio_Conferencia_Nota_Entrada;
namespace category = hostdb::demo::category;

// The classes of the dialogs shown while it lives, in order.
class ShownDialogs : public QObject {
public:
    // Installed on the application object, so the Show event of a dialog is seen whichever widget
    // opened it. qApp has to exist by then, which is why the fixture declares this member after
    // its ui::Application.
    ShownDialogs() { qApp->installEventFilter(this); }
    ~ShownDialogs() override { qApp->removeEventFilter(this); }

    // Holds class names rather than pointers, so the list can still be read once the dialogs are
    // gone. A dialog shown twice is listed twice.
    QStringList classes;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QDialog*>(watched))
            classes << QString::fromLatin1(watched->metaObject()->className());
        // False lets the event go on to the dialog; the filter only watches.
        return false;
    }
};

// A purchase invoice that no other invoice of its supplier shares its
// number with, and that lists only its own items.
bool plainPurchase(const PlannedDemo& demo, const Invoice& invoice) {
    const QByteArray origin(invoice.origin);
    if (!invoice.supplier || (origin != "M" && origin != "D") ||
        invoice.category == category::customerReturn || invoice.customerReturn ||
        invoice.customer || !invoice.returnItems.empty())
        return false;
    // The tests filter by supplier and number and expect rows with one single key. A second
    // invoice with the same pair, even in another company, rules the invoice out.
    for (const Invoice& other : demo.invoices())
        if (other.key != invoice.key && other.number == invoice.number &&
            other.supplier == invoice.supplier)
            return false;
    return true;
}

// An invoice passes when it has items and each one carries a warehouse code above zero. The tests
// that compare the detail rows with items.size() rely on this choice.
bool itemsInWarehouses(const Invoice& invoice) {
    if (invoice.items.empty()) return false;
    for (const auto& item : invoice.items)
        if (!item.warehouse || *item.warehouse <= 0) return false;
    return true;
}

// Returns the first plain purchase that `ok` accepts, as a reference into the demo's own list.
// When none fits it throws, so the test fails there instead of going on with an unsuitable
// invoice.
const Invoice& findInvoice(const PlannedDemo& demo, const std::function<bool(const Invoice&)>& ok) {
    for (const Invoice& invoice : demo.invoices())
        if (plainPurchase(demo, invoice) && ok(invoice)) return invoice;
    throw std::logic_error("the demo has no such invoice");
}

// The page dump is searched for the text with its quotes, so a longer text that merely contains
// the wanted one does not count as a match.
QString quoted(const QString& text) {
    return u'"' + text + u'"';
}

class ReportRunTest : public PlannedDemoTest {
protected:
    // The order of these members matters, because they are destroyed from the last to the first:
    // the window goes before the dialog watcher and the lists its hooks write to, and the
    // application goes after them all.
    ui::Application app;
    QStringList errors;  // what reached the exception hook
    QStringList boxes;   // the message boxes shown
    ShownDialogs shown;
    std::unique_ptr<Window, ui::Release> window;
    // SEQUENCIAL_NOTA_ENTRADA of each detail row laid out.
    std::vector<int> rowKeys;

    ReportRunTest() {
        app.setExceptionHook([this](QObject*, const std::exception& e) { errors << e.what(); });
        // A box of another kind than Error gets a prefix. A test that compares with the bare
        // message therefore checks the kind of the box as well as its text.
        app.setMessageObserver([this](ui::MessageKind kind, const QString&, const QString& text) {
            boxes << (kind == ui::MessageKind::Error ? text
                                                     : QStringLiteral("(no error box) ") + text);
        });
        // The company belongs to the database session, not to the window, and one of the tests
        // switches it to 3. Setting it to 1 here, before SetUp opens the window, gives each test
        // the starting point chooseCompany counts from.
        db::Query q(QStringLiteral("Data_Base"));
        q.setSqlText(QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(1); END;"));
        q.execute();
    }
    // The window is released by hand while the rest of the fixture is still whole. The global
    // preview pointer is then cleared, so the next test cannot take a leftover for its own
    // preview.
    ~ReportRunTest() override {
        window.reset();
        F_Preview = nullptr;
    }
    // The window is opened here and not in the constructor because ASSERT macros need a function
    // that returns void. A failure in openWindow keeps the test body from running.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openWindow()); }

    // Replaces the window with a new one, with empty fields and no query text. Tests call it again
    // when they need a clean start or when the session's company has changed, and it also empties
    // the record of rows.
    void openWindow() {
        window.reset();
        rowKeys.clear();
        window = ui::make<Window>();
        // Connected as soon as the window exists, so it runs ahead of a slot that a test adds to
        // the same signal later. Such a slot finds the current row already counted in rowKeys.
        QObject::connect(window->Relatorio->ppDetailBand1, &reporting::Band::beforePrint, [this] {
            rowKeys.push_back(
                int(window->Q_Relatorio->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
                        .asInteger()));
        });
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        ASSERT_TRUE(window->B_Visualiza->isEnabled());
        // Cleared last, so that the list holds only dialogs shown after the window itself came up.
        shown.classes.clear();
    }

    reporting::Report& report() const { return window->Relatorio->ppRelatorio; }
    // The order is company, supplier, category, invoice and period, the same in which the tests
    // write their expected header.
    QStringList headerCaptions() const {
        const EntryInvoiceReport& r = *window->Relatorio;
        return {r.ppLabel2->caption, r.ppLabel3->caption, r.ppLabel4->caption, r.ppLabel5->caption,
                r.ppLabel6->caption};
    }

    // Sends one key press per character to what the field already holds. The focus stays in the
    // field, so the check made on leaving it has not run yet; the test of the partly typed date
    // depends on that.
    static void type(QWidget* field, const QString& text) {
        field->setFocus();
        for (QChar c : text)
            desktop::keyClick(field, c);
    }
    // Types `text` into the emptied code field and leaves it with Tab.
    static void enter(TNumEdit* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        desktop::keyClick(field, Qt::Key_Delete);
        type(field, text);
        // Tab moves the focus on, as a user would, and so the field's exit handling runs before
        // the next field is filled.
        QTest::keyClick(field, Qt::Key_Tab);
    }
    static void enter(TNumEdit* field, qint64 value) { enter(field, QString::number(value)); }
    static void enter(ui::DateEdit* field, const QDate& date) {
        // Only the eight digits are typed, since the field supplies the slashes itself: 1 February
        // 2024 goes in as 01022024.
        type(field, date.toString(QStringLiteral("ddMMyyyy")));
        QTest::keyClick(field, Qt::Key_Tab);
    }
    // The dates are entered as given, without putting them in order, so a test can also ask for an
    // end that lies before the start.
    void period(const QDate& start, const QDate& end) {
        enter(window->DateEdit1, start);
        enter(window->DateEdit2, end);
    }
    // Moves the company list down to `company` (from the current one, 1).
    void chooseCompany(int company) {
        ui::LookupComboBox* combo = window->DBLookupComboBox1;
        combo->setFocus();
        // Presses Down until the key matches: from company 1, company 3 takes two presses. The row
        // count bounds the loop, so a company that is not listed ends in the failed assertion
        // below and not in an endless loop. It cannot reach a row above the current one.
        for (int i = 0; i < combo->count() && combo->keyValue().toInt() != company; ++i)
            desktop::keyClick(combo, Qt::Key_Down);
        ASSERT_EQ(combo->keyValue().toInt(), company);
    }
    // The filters of one invoice, on the day it was entered.
    void filterInvoice(const Invoice& invoice) {
        // The invoice must have a supplier, which plainPurchase guarantees. The same day serves as
        // both bounds of the period, and the category and the check box are left as they are.
        ASSERT_NO_FATAL_FAILURE(chooseCompany(invoice.company));
        enter(window->Edit1, *invoice.supplier);
        enter(window->Edit2, invoice.number);
        period(invoice.entered, invoice.entered);
    }

    // Clicks B_Visualiza and runs `look` on the preview once it is up and its
    // pages are all out (or an error stopped them); then leaves it with Esc.
    // Returns whether the preview came up.
    bool preview(const std::function<void(TF_Preview&)>& look) {
        bool opened = false;
        // Queued before the click, because the click does not return until the preview has been
        // left. The timer fires inside the preview's own event loop, which is the only moment the
        // test can act on it.
        QTimer::singleShot(0, window.get(), [&] {
            TF_Preview* preview = F_Preview;
            // With no preview up there is nothing to look at, and `opened` stays false for the
            // caller to assert on.
            if (!preview) return;
            preview->activateWindow();
            if (!QTest::qWaitForWindowActive(preview)) return;
            // Generated, or stopped by an error.
            const auto done = [&] {
                // An error also counts as an end, because a stopped run may never set Executed.
                // The caller therefore has to start with `errors` empty: an old entry would
                // satisfy this before the pages are out. The report must be idle as well, since
                // pages are still laid out between events.
                return (preview->Executed || !errors.isEmpty()) && !report().isBusy();
            };
            if (!QTest::qWaitFor(done)) return;
            opened = true;
            look(*preview);
            // `look` may have closed the preview itself. Otherwise Esc goes to the widget with the
            // focus, and closing the preview is what lets the click below return.
            if (preview->isVisible()) QTest::keyClick(preview->focusWidget(), Qt::Key_Escape);
        });
        QTest::mouseClick(window->B_Visualiza, Qt::LeftButton);
        return opened;
    }

    // What every run leaves: no preview window, the data set closed, the
    // buttons free for the next run.
    void expectAllReleased() {
        // Objects given to deleteLater are destroyed only once an event loop gets to them, and the
        // test body is not running one. Sending these events now keeps an already discarded
        // preview from being found as a child of the window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(F_Preview, nullptr);
        EXPECT_EQ(window->findChild<TF_Preview*>(), nullptr);
        EXPECT_FALSE(window->Q_Relatorio->active());
        EXPECT_FALSE(report().isBusy());
        EXPECT_FALSE(window->BotaoClicado);
    }
    // The company as the list shows it: "( 0N) name".
    QString companyText(int code) const {
        // The number is padded to two digits, so company 3 gives "( 03) " followed by its name.
        // The name comes from the database, which makes the expected text independent of the
        // window's list.
        db::Query q(QStringLiteral("Data_Base"));
        q.setSqlText(
            QStringLiteral("select razao_social from korva_fis.empresa where codigo_empresa = :c"));
        q.paramByName(QStringLiteral("c")).setInteger(code);
        q.open();
        return QStringLiteral("( %1) ").arg(code, 2, 10, QLatin1Char('0')) + q.field(0).asString();
    }
    // Reads the first row without checking for one, so the code has to belong to an existing
    // supplier.
    QString supplierName(int code) const {
        db::Query q(QStringLiteral("Data_Base"));
        q.setSqlText(QStringLiteral(
            "select razao_social from korva_mat.fornecedor where codigo_fornecedor = :f"));
        q.paramByName(QStringLiteral("f")).setInteger(code);
        q.open();
        return q.field(0).asString();
    }
};

// Each case fills a fresh window, presses a button and expects one message, the focus on the named
// field and no trace of a run: no query text, no header, no dialog and no row.
TEST_F(ReportRunTest, EachFailedCheckShowsItsMessageFocusesItsFieldAndRunsNothing) {
    const Invoice& invoice = findInvoice(demo(), itemsInWarehouses);
    // A supplier with no invoice of that number, and a number company 2 lacks.
    int otherSupplier = 1;
    // Zero stands for any supplier or any company, so the same search serves both loops below.
    const auto hasNumber = [&](int supplier, int company) {
        for (const Invoice& i : demo().invoices())
            if (i.number == invoice.number && (supplier == 0 || i.supplier == supplier) &&
                (company == 0 || i.company == company))
                return true;
        return false;
    };
    // Takes the lowest supplier code that has no invoice of this number in any company. If
    // suppliers 1 and 2 both use the number, the result is 3.
    while (hasNumber(otherSupplier, 0))
        ++otherSupplier;
    int otherCompany = 1;
    while (hasNumber(0, otherCompany))
        ++otherCompany;
    // chooseCompany can only pick a company that is in the list. If the number were in use in
    // companies 1 to 5 alike, the case for another company could not be set up, and the test stops
    // here.
    ASSERT_LE(otherCompany, 5) << invoice.number;
    const QDate day = invoice.entered;

    struct Case {
        const char* what;
        // Run only after the loop has opened a new window. The lambdas reach the window through
        // the fixture when they are called, so they fill the current one and not the one that was
        // open when the table was built.
        std::function<void()> fill;
        QString message;
        const char* focus;
    };
    const QString noPeriod = QStringLiteral("Período inicial e/ou final inválido");
    // The cases also fix the order of the checks: period, supplier, invoice, category. Where
    // several fields are wrong at once, as with supplier 999999, invoice 999999 and category 999,
    // the message must be that of the first in this order.
    const Case cases[] = {
        {"nothing filled", [] {}, noPeriod, "DateEdit1"},
        {"start alone", [&] { enter(window->DateEdit1, day); }, noPeriod, "DateEdit1"},
        {"end alone", [&] { enter(window->DateEdit2, day); }, noPeriod, "DateEdit1"},
        {"end before start", [&] { period(day, day.addDays(-1)); },
         QStringLiteral("Período inicial não pode ser maior que o final"), "DateEdit1"},
        {"unknown supplier, before the invoice and the category",
         [&] {
             period(day, day);
             enter(window->Edit1, 999999);
             enter(window->Edit2, 999999);
             enter(window->Edit3, 999);
         },
         QStringLiteral("Fornecedor inexistente !"), "Edit1"},
        {"invoice of another supplier, before the category",
         [&] {
             period(day, day);
             enter(window->Edit1, otherSupplier);
             enter(window->Edit2, invoice.number);
             enter(window->Edit3, 999);
         },
         QStringLiteral("Nota inexistente !"), "Edit2"},
        {"invoice of another company",
         [&] {
             period(day, day);
             chooseCompany(otherCompany);
             enter(window->Edit2, invoice.number);
         },
         QStringLiteral("Nota inexistente !"), "Edit2"},
        {"unknown category",
         [&] {
             period(day, day);
             enter(window->Edit3, 999);
         },
         QStringLiteral("Categoria inexistente !"), "Edit3"},
    };
    const QStringList untouched(5, QStringLiteral("?"));
    // Flipped before each use, so the first case presses B_Imprime, the second B_Visualiza, and so
    // on in turn.
    bool preview = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(openWindow());
        ASSERT_NO_FATAL_FAILURE(c.fill());
        // Puts a mark in each of the five header texts. A refused run that had already begun to
        // write the header would replace at least one of them.
        window->Relatorio->setHeaderTexts({"?", "?", "?", "?", "?"});
        boxes.clear();
        // Takes the focus away from the fields, so that finding it on the expected one afterwards
        // shows that the refused run put it there.
        window->CheckBox1->setFocus();
        // Either button checks the same way.
        preview = !preview;
        QTest::mouseClick(preview ? window->B_Visualiza : window->B_Imprime, Qt::LeftButton);

        EXPECT_EQ(boxes, QStringList{c.message});
        ASSERT_NE(window->focusWidget(), nullptr);
        EXPECT_EQ(window->focusWidget()->objectName(), QLatin1String(c.focus));
        // The new window starts without query text, so zero lines means that the run was refused
        // before a statement was chosen.
        EXPECT_EQ(window->Q_Relatorio->sqlLineCount(), 0);
        EXPECT_EQ(headerCaptions(), untouched);
        EXPECT_TRUE(shown.classes.isEmpty()) << shown.classes.join(u' ').toStdString();
        EXPECT_TRUE(rowKeys.empty());
        expectAllReleased();
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The field being left refuses to let go of the focus: the run does not start.
TEST_F(ReportRunTest, APartlyTypedDateStopsTheRunWithItsOwnMessage) {
    const Invoice& invoice = findInvoice(demo(), itemsInWarehouses);
    enter(window->DateEdit1, invoice.entered);
    // Four of the eight digits, with the year left out. `type` does not leave the field, so it is
    // the click below that asks it to give up the focus.
    type(window->DateEdit2, QStringLiteral("0102"));
    QTest::mouseClick(window->B_Visualiza, Qt::LeftButton);
    ASSERT_EQ(boxes.size(), 1) << boxes.join(u'\n').toStdString();
    // The message has to come from the date field. The window's own check of the period would have
    // named "Período".
    EXPECT_FALSE(boxes.front().contains(QStringLiteral("Período"))) << boxes.front().toStdString();
    EXPECT_EQ(window->focusWidget(), window->DateEdit2);
    EXPECT_EQ(window->Q_Relatorio->sqlLineCount(), 0);
    EXPECT_TRUE(shown.classes.isEmpty());
    expectAllReleased();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The session's company is one the user no longer works for: the company list
// shows no row, and neither button widens the report to every company.
TEST_F(ReportRunTest, ACompanyTheListDoesNotOfferIsRefusedNotTakenForAll) {
    const QString demoEmployee =
        demo()
            .scalar(QStringLiteral("SELECT CODIGO_FUNCIONARIO FROM \"KORVA_RH.FUNCIONARIO\" "
                                   "WHERE USERNAME = 'DEMO'"))
            .toString();
    ASSERT_FALSE(demoEmployee.isEmpty());
    // The company must be taken from the user before the window is opened again, because the new
    // window then builds its list without it.
    demo().execute(QStringLiteral("DELETE FROM \"KORVA_RH.FUNCIONARIO_EMPRESA\" "
                                  "WHERE CODIGO_EMPRESA = 3 AND CODIGO_FUNCIONARIO = ") +
                   demoEmployee);
    // The guard puts the row back on every way out of the test, a failed assertion included, so
    // the change does not reach whatever uses the demo data next.
    const auto restore = qScopeGuard([&] {
        demo().execute(QStringLiteral("INSERT INTO \"KORVA_RH.FUNCIONARIO_EMPRESA\" "
                                      "(CODIGO_EMPRESA, CODIGO_FUNCIONARIO) VALUES (3, ") +
                       demoEmployee + u')');
    });
    db::Query company(QStringLiteral("Data_Base"));
    company.setSqlText(QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(3); END;"));
    company.execute();
    ASSERT_NO_FATAL_FAILURE(openWindow());
    // A null key means that no company is selected. It must not be confused with key 0, which
    // stands for all companies.
    ASSERT_TRUE(window->DBLookupComboBox1->keyValue().isNull());
    // A print dialog or preview that comes up all the same is closed.
    struct Closer : QObject {
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (auto* dialog = qobject_cast<QDialog*>(watched);
                dialog && event->type() == QEvent::Show)
                QTimer::singleShot(0, dialog, &QDialog::reject);
            return false;
        }
    } closer;
    qApp->installEventFilter(&closer);
    // Declared after `closer`, so it runs first and takes the filter off while the object is still
    // alive.
    const auto stopClosing = qScopeGuard([&] { qApp->removeEventFilter(&closer); });

    for (QToolButton* button : {window->B_Imprime, window->B_Visualiza}) {
        SCOPED_TRACE(button->objectName().toStdString());
        // The period covers the whole demo and is valid, which leaves the company as the only
        // reason for a refusal.
        period(demo().firstDay(), demo().lastDay());
        boxes.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(boxes,
                  QStringList{QStringLiteral("Empresa 3 não está entre as empresas do usuário.")});
        EXPECT_EQ(window->focusWidget(), window->DBLookupComboBox1);
        EXPECT_EQ(window->Q_Relatorio->sqlLineCount(), 0);
        EXPECT_TRUE(shown.classes.isEmpty()) << shown.classes.join(u' ').toStdString();
        EXPECT_TRUE(rowKeys.empty());
        expectAllReleased();
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(ReportRunTest, VisualizaPreviewsTheRowsUnderTheHeaderOfTheFieldsAndReleasesAll) {
    const Invoice& invoice = findInvoice(demo(), itemsInWarehouses);
    filterInvoice(invoice);
    const QString day = invoice.entered.toString(QStringLiteral("dd/MM/yyyy"));
    // The fourth text is empty because an invoice number has no name to show. The period reads
    // like "01/02/2024 a 01/02/2024", with the same day twice.
    const QStringList header{companyText(invoice.company), supplierName(*invoice.supplier),
                             QStringLiteral("< Todas >"), QString(),
                             day + QStringLiteral(" a ") + day};
    // A QPointer turns null when its object is destroyed, so after the run it tells whether the
    // preview was really deleted and not just hidden.
    QPointer<TF_Preview> shownPreview;
    const bool opened = preview([&](TF_Preview& preview) {
        shownPreview = &preview;
        EXPECT_TRUE(preview.isModal());
        EXPECT_EQ(preview.parentWidget(), window.get());
        EXPECT_EQ(preview.ppViewer1->report(), &report());
        EXPECT_EQ(report().deviceType(), reporting::ScreenDevice);
        EXPECT_TRUE(window->Q_Relatorio->active());
        // With the check box clear, the statement must be the one kept in Q_RelatorioBackup.
        EXPECT_EQ(window->Q_Relatorio->sql(), window->Q_RelatorioBackup->sql());
        EXPECT_EQ(headerCaptions(), header);
        const std::shared_ptr<reporting::Document> document = report().document();
        // A failed ASSERT inside this lambda leaves the lambda only. The preview is still closed
        // by the helper, and the test goes on after it.
        ASSERT_NE(document, nullptr);
        ASSERT_GE(document->pageCount(), 1);
        const QString dump = reporting::dumpPage(*document, *document->page(0));
        for (const QString& text : header)
            if (!text.isEmpty()) {
                EXPECT_TRUE(dump.contains(quoted(text))) << text.toStdString();
            }

        // A second press of either button while the preview runs is refused.
        window->B_Visualiza->click();
        window->B_Imprime->click();
        EXPECT_EQ(shown.classes, QStringList{QStringLiteral("TF_Preview")});
        EXPECT_TRUE(preview.isVisible());

        // Looked at by a person; kept out of the sources.
        const QString file = QDir(QStringLiteral(PICTURE_DIR))
                                 .filePath(QStringLiteral("entry_invoice_check_preview.png"));
        EXPECT_TRUE(preview.grab().save(file)) << file.toStdString();
    });
    ASSERT_TRUE(opened);
    // One row is expected for each item, each with the key of this invoice: three items of invoice
    // 17 give 17, 17, 17. The parentheses matter, since braces would build a list of just the two
    // numbers.
    EXPECT_EQ(rowKeys, std::vector<int>(invoice.items.size(), invoice.key));
    EXPECT_EQ(shown.classes, QStringList{QStringLiteral("TF_Preview")});
    // Checked before expectAllReleased sends the pending deletions, so the preview must already be
    // gone when the click returns.
    EXPECT_EQ(shownPreview, nullptr);
    expectAllReleased();
    EXPECT_EQ(headerCaptions(), header);  // kept until the next run
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'\n').toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(ReportRunTest, WithoutRowsThePreviewShowsAnEmptyReportAndTheCheckBoxKeepsTheInvoice) {
    const Invoice& invoice = findInvoice(demo(), [](const Invoice& i) { return i.items.empty(); });
    filterInvoice(invoice);
    // Both runs use the same window and filters. The order counts, because the check box starts
    // clear and a click turns it on for the second pass.
    for (bool withoutItems : {false, true}) {
        SCOPED_TRACE(withoutItems ? "invoices without items" : "items only");
        if (withoutItems) QTest::mouseClick(window->CheckBox1, Qt::LeftButton);
        ASSERT_EQ(window->CheckBox1->isChecked(), withoutItems);
        rowKeys.clear();
        int pages = 0;
        const bool opened = preview([&](TF_Preview&) {
            // The check box decides which of the two stored statements is copied into the report's
            // query.
            const db::Query& holder =
                withoutItems ? *window->Q_RelatorioSemItens : *window->Q_RelatorioBackup;
            EXPECT_EQ(window->Q_Relatorio->sql(), holder.sql());
            const std::shared_ptr<reporting::Document> document = report().document();
            ASSERT_NE(document, nullptr);
            pages = document->pageCount();
            if (pages > 0) {
                EXPECT_TRUE(reporting::dumpPage(*document, *document->page(0))
                                .contains(quoted(supplierName(*invoice.supplier))));
            }
        });
        ASSERT_TRUE(opened);
        // Even a report without detail rows yields one page, and that page carries the header with
        // the supplier's name.
        EXPECT_EQ(pages, 1);
        // With the box checked, the invoice appears as a single row although it has no items;
        // without it, no row is laid out.
        EXPECT_EQ(rowKeys, withoutItems ? std::vector<int>{invoice.key} : std::vector<int>{});
        expectAllReleased();
    }
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'\n').toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(ReportRunTest, ImprimeGoesThroughThePrintDialogWithTheSameHeader) {
    const Invoice& invoice = findInvoice(demo(), itemsInWarehouses);
    filterInvoice(invoice);
    // Typing 0 as the category means no restriction, so the expected header is the same as for a
    // category left empty.
    enter(window->Edit3, 0);
    const QString day = invoice.entered.toString(QStringLiteral("dd/MM/yyyy"));
    const QStringList header{companyText(invoice.company), supplierName(*invoice.supplier),
                             QStringLiteral("< Todas >"), QString(),
                             day + QStringLiteral(" a ") + day};
    QTemporaryDir dir;
    const QString archive = dir.filePath(QStringLiteral("notas.raf"));

    // The user asks for a report archive, or cancels, or names a folder that
    // does not exist.
    enum class Choice { Archive, Cancel, Unwritable };
    // The dialog handler reads this variable by reference, so changing it before a click decides
    // what the user does in the next dialog.
    Choice choice = Choice::Archive;
    // Plays the user of the print dialog, which it recognises by its object name. As in preview(),
    // the work is put on a zero timer so that it runs once the dialog is up and waiting for input.
    struct PrintDialogUser : QObject {
        std::function<void(QDialog&)> use;
        bool eventFilter(QObject* watched, QEvent* event) override {
            auto* dialog = qobject_cast<QDialog*>(watched);
            if (event->type() == QEvent::Show && dialog && watched->objectName() == u"PrintDialog")
                QTimer::singleShot(0, dialog, [this, dialog] { use(*dialog); });
            return false;
        }
    } user;
    // Called for each of the three print dialogs. The first checks apply to all of them: by the
    // time the user is asked, the data set is open and the header is filled in.
    user.use = [&](QDialog& dialog) {
        EXPECT_TRUE(window->Q_Relatorio->active());
        EXPECT_EQ(report().deviceType(), reporting::PrinterDevice);
        EXPECT_EQ(headerCaptions(), header);
        if (choice == Choice::Cancel) {
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cancel")),
                              Qt::LeftButton);
            return;
        }
        auto* toFile = dialog.findChild<QCheckBox*>(QStringLiteral("printToFile"));
        // Aimed near the left edge, where the box itself is drawn. The centre of a wide check box
        // can lie beyond the part that reacts to the mouse.
        if (!toFile->isChecked()) QTest::mouseClick(toFile, Qt::LeftButton, {}, QPoint(8, 8));
        auto* kind = dialog.findChild<QComboBox*>(QStringLiteral("fileKind"));
        kind->setCurrentIndex(kind->findText(QStringLiteral("Arquivo de relatório")));
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileName"));
        // The folder "nenhuma" is never created inside the temporary one, so writing the second
        // file must fail.
        name->setText(choice == Choice::Archive
                          ? archive
                          : dir.filePath(QStringLiteral("nenhuma/notas.raf")));
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
    };
    qApp->installEventFilter(&user);

    // Returns only when the dialog has been answered and the print is over, so the archive can be
    // read straight away.
    QTest::mouseClick(window->B_Imprime, Qt::LeftButton);
    EXPECT_EQ(shown.classes, QStringList{QStringLiteral("reporting::PrintDialog")});
    EXPECT_EQ(rowKeys, std::vector<int>(invoice.items.size(), invoice.key));
    expectAllReleased();
    // The printed result is read back from the archive and dumped like a previewed page, so both
    // routes are held to the same header texts.
    const std::unique_ptr<reporting::Document> printed = reporting::readArchive(archive);
    ASSERT_GE(printed->pageCount(), 1);
    const QString dump = reporting::dumpPage(*printed, *printed->page(0));
    for (const QString& text : header)
        if (!text.isEmpty()) {
            EXPECT_TRUE(dump.contains(quoted(text))) << text.toStdString();
        }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();

    // Whatever becomes of the print, the data set is closed afterwards.
    for (Choice other : {Choice::Cancel, Choice::Unwritable}) {
        choice = other;
        rowKeys.clear();
        QTest::mouseClick(window->B_Imprime, Qt::LeftButton);
        expectAllReleased();
    }
    // Cancelling is not an error. The one entry comes from the file that could not be written, and
    // it names the folder.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.front().contains(QStringLiteral("nenhuma"))) << errors.front().toStdString();
    // One dialog each for the archive, the cancelled print and the failed one.
    EXPECT_EQ(shown.classes.size(), 3);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'\n').toStdString();
    qApp->removeEventFilter(&user);
}

// An error while the pages are generated reaches the error hook; the preview
// stays up until the user leaves it, and is then released as always.
TEST_F(ReportRunTest, AnErrorWhilePreviewingStillReleasesThePreviewAndClosesTheDataSet) {
    // The whole demo period is used because the second pass needs a report long enough to reach
    // row 60.
    period(demo().firstDay(), demo().lastDay());
    // On the first page, before the preview has a page to show; and on a
    // later page, while the rest of the pages follow between events.
    for (int failingRow : {1, 60}) {
        SCOPED_TRACE(failingRow);
        // preview() takes any recorded error as the end of the run, so the error of the first pass
        // must not be there in the second.
        errors.clear();
        rowKeys.clear();
        // The fixture's slot on the same signal was connected earlier and has already added the
        // row. With failingRow 1 the size is 1 at the first row, and the exception leaves from
        // there.
        const QMetaObject::Connection failure =
            QObject::connect(window->Relatorio->ppDetailBand1, &reporting::Band::beforePrint, [&] {
                if (int(rowKeys.size()) == failingRow)
                    throw std::runtime_error("ORA-01722: invalid number");
            });
        const bool opened = preview([](TF_Preview&) {});
        // Without this, the slot of the first pass would still be connected and throw in the
        // second one too.
        QObject::disconnect(failure);
        ASSERT_TRUE(opened);
        EXPECT_EQ(errors, QStringList{QStringLiteral("ORA-01722: invalid number")});
        // No row is laid out after the one that failed.
        EXPECT_EQ(int(rowKeys.size()), failingRow);
        expectAllReleased();
    }
    EXPECT_EQ(shown.classes, QStringList(2, QStringLiteral("TF_Preview")));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'\n').toStdString();
}

// The user leaves the preview while its pages are still being generated.
TEST_F(ReportRunTest, LeavingThePreviewEarlyEndsTheRunWithIt) {
    period(demo().firstDay(), demo().lastDay());
    // Reacts to the report's own progress signal and presses B_Sair only while the report is busy,
    // so the preview is left in the middle of the work.
    const QMetaObject::Connection leave =
        QObject::connect(&report(), &reporting::Publisher::statusChanged, [&] {
            if (F_Preview && F_Preview->isVisible() && report().isBusy())
                F_Preview->B_Sair->click();
        });
    // Clicked directly, because the preview() helper waits for the pages to be finished and would
    // miss the moment under test.
    QTest::mouseClick(window->B_Visualiza, Qt::LeftButton);
    QObject::disconnect(leave);
    EXPECT_EQ(shown.classes, QStringList{QStringLiteral("TF_Preview")});
    ASSERT_FALSE(rowKeys.empty());
    expectAllReleased();
    // The closed preview must also have let go of the report, with no output device left attached
    // to it.
    EXPECT_TRUE(report().devices().empty());
    const size_t laidOut = rowKeys.size();
    // Pages are generated between events, so leftover work would show up as extra rows during
    // these ten turns of the event loop.
    for (int turn = 0; turn < 10; ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(rowKeys.size(), laidOut);  // nothing more is laid out
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

}  // namespace

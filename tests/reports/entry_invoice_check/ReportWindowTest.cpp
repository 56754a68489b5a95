// The report window on a small demo database, logged in as its users: the
// fields and their order, the company list, the names beside the codes, F3
// and the three lookups, and the period's dates.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>
#include <tuple>

#include "ApplicationRole.h"
#include "C_PesquisaGlobal.h"
#include "DemoDatabase.h"
#include "DesktopKeys.h"
#include "HostDriver.h"
#include "NumEdit.h"
#include "QtPrinters.h"
#include "TF_Relatorio_Conferencia_Nota_Entrada.h"
#include "db/Database.h"
#include "db/Field.h"
#include "db/Query.h"
#include "ui/Application.h"
#include "ui/DataGrid.h"
#include "ui/DateEdit.h"
#include "ui/FormLifecycle.h"
#include "ui/LookupComboBox.h"

namespace {

using Window = TF_Relatorio_Conferencia_Nota_Entrada;

const QString password = QStringLiteral("s3nha");
// Used twice, when the demo database is created and when a login enables the role, and both must
// agree.
const QString rolePassword = QStringLiteral("papel");

// One row of the invoice lookup.
struct InvoiceRow {
    qint64 number;
    QDate entered;
    qint64 company;
    // Compares all three fields. The vector comparisons in the tests go through this operator.
    bool operator==(const InvoiceRow&) const = default;
    bool operator<(const InvoiceRow& o) const {
        // Orders by number, then date, then company. These are the same fields that equality uses,
        // so two lists holding the same rows become identical once sorted.
        return std::tuple(number, entered.toJulianDay(), company) <
               std::tuple(o.number, o.entered.toJulianDay(), o.company);
    }
};

class ReportWindowTest : public ::testing::Test {
protected:
    // One folder and one database serve all tests of the suite. The pointer is set between
    // SetUpTestSuite and TearDownTestSuite, and path() may be called only in between.
    static inline QTemporaryDir* dir = nullptr;

    static void SetUpTestSuite() {
        dir = new QTemporaryDir;
        hostdb::DemoOptions options;
        options.invoices = 60;
        hostdb::createDemoDatabase(path(), options, password, rolePassword);
        // The driver is registered before a fixture is built, since the fixture's constructor
        // already runs a statement through the connection.
        hostdb::registerHostDriver();
    }
    static void TearDownTestSuite() {
        // Deleting the QTemporaryDir also removes its folder, and with it the demo database.
        delete dir;
        dir = nullptr;
    }
    static QString path() { return dir->filePath(QStringLiteral("demo.db")); }

    ui::Application app;
    db::Database database;
    QStringList errors;    // what reached the exception hook
    QStringList messages;  // the error boxes shown
    std::unique_ptr<Window, ui::Release> window;

    // The steps depend on each other. The connection needs its name before a query can find it,
    // the login must come before the company is set in its session, and the lookup dialog must
    // exist before the window that uses it.
    ReportWindowTest() {
        database.setDatabaseName(QStringLiteral("Data_Base"));
        logInAs(QStringLiteral("DEMO"));
        setCompany(1);
        app.setExceptionHook([this](QObject*, const std::exception& e) { errors << e.what(); });
        app.setMessageObserver(
            [this](ui::MessageKind, const QString&, const QString& text) { messages << text; });
        F_PesquisaGlobal = app.create<TF_PesquisaGlobal>();
        window = ui::make<Window>();
    }
    // The window goes first, while the lookup dialog and the connection still exist. The global
    // pointer is then only cleared, because the dialog was created through the application object.
    ~ReportWindowTest() override {
        window.reset();
        F_PesquisaGlobal = nullptr;
    }

    void logInAs(const QString& user) {
        // The connection is closed first so that the new user applies to the next one. Nothing is
        // opened here: the next statement connects. A company set earlier belonged to the old
        // session, so callers set it again after logging in.
        database.close();
        enableRoleOnConnect(database, rolePassword);
        database.setDriverName(QStringLiteral("ORACLE"));
        database.setParamsText(QStringLiteral("SERVER NAME=%1\nUSER NAME=%2\nPASSWORD=%3\n")
                                   .arg(path(), user, password));
    }
    void setCompany(int company) {
        db::Query q(QStringLiteral("Data_Base"));
        q.setSqlText(QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;"));
        q.paramByName(QStringLiteral("empresa")).setInteger(company);
        q.execute();
    }
    // The first column of each row of a statement on the window's connection.
    static QVariantList column(const QString& sql, const QVariant& parameter = {}) {
        // Collects the values from the first row to the end of the data, and gives an empty list
        // when there are none. A parameter, if given, goes to the first one in the statement,
        // whatever its name.
        db::Query q(QStringLiteral("Data_Base"));
        q.setSqlText(sql);
        if (!parameter.isNull()) q.params().at(0).setValue(parameter);
        q.open();
        QVariantList values;
        for (; !q.eof(); q.next())
            values << q.field(0).value();
        return values;
    }

    // Waits until the window is active, because keyboard focus and the handlers that run on
    // leaving a field depend on it. Tests call this themselves, since some must act before the
    // window is shown or show it more than once.
    void showWindow() {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    template <class T>
    T* child(const char* name) {
        T* found = window->findChild<T*>(QLatin1String(name));
        // Throws with the name that was looked for, so a renamed or retyped widget is reported by
        // name and callers can use the result without testing it.
        if (!found) throw std::logic_error(name);
        return found;
    }
    // Adds to the field's content and keeps the focus there. Checks made on leaving a field run
    // only when something else takes the focus afterwards.
    static void type(QWidget* field, const QString& text) {
        field->setFocus();
        for (QChar c : text)
            desktop::keyClick(field, c);
    }
    // Types `text` into a field that was emptied and leaves it with Tab.
    static void enter(TNumEdit* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        desktop::keyClick(field, Qt::Key_Delete);
        type(field, text);
        QTest::keyClick(field, Qt::Key_Tab);
    }

    // Runs `trigger`, which should open the lookup dialog, and `user` on the
    // dialog once it is up; a dialog the user left open is cancelled.
    // Returns whether the dialog opened.
    bool withLookup(const std::function<void()>& trigger,
                    const std::function<void(TF_PesquisaGlobal&)>& user) {
        bool opened = false;
        TF_PesquisaGlobal* dlg = F_PesquisaGlobal;
        // Set up before `trigger` is called, because the trigger does not return while the dialog
        // is open. The timer then fires inside the dialog's event loop.
        QTimer::singleShot(0, dlg, [&] {
            dlg->activateWindow();
            opened = QTest::qWaitForWindowActive(dlg);
            if (opened) user(*dlg);
            // A dialog left open would keep `trigger` from returning. Rejecting it also means that
            // a test which only reads the list changes nothing in the window.
            if (dlg->isVisible()) dlg->reject();
        });
        trigger();
        return opened;
    }
    // The rows the invoice lookup lists for the window's filters now.
    std::vector<InvoiceRow> invoiceRows() {
        std::vector<InvoiceRow> rows;
        const bool opened = withLookup(
            [&] { QTest::mouseClick(window->b_nota, Qt::LeftButton); },
            [&](TF_PesquisaGlobal& dlg) {
                db::Query& q = *dlg.Query;
                // Columns 0, 3 and 4 are read, which the lookup titles "Nota", "Entrada" and
                // "Empresa". No row is chosen, so the helper cancels the dialog and the filters
                // stay as they were.
                const int count = q.recordCount();
                for (int r = 0; r < count; ++r)
                    rows.push_back({q.valueAt(r, 0).toLongLong(), q.valueAt(r, 3).toDate(),
                                    q.valueAt(r, 4).toLongLong()});
            });
        EXPECT_TRUE(opened);
        return rows;
    }
    static QStringList titles(const TF_PesquisaGlobal& dlg) {
        const QAbstractItemModel& m = *dlg.DBGrid1->model();
        QStringList texts;
        for (int c = 0; c < m.columnCount(); ++c)
            texts << m.headerData(c, Qt::Horizontal).toString();
        return texts;
    }
    QStringList companyTexts() {
        QStringList texts;
        for (int i = 0; i < window->DBLookupComboBox1->count(); ++i)
            texts << window->DBLookupComboBox1->itemText(i);
        return texts;
    }
    // "( 0N) name" of the companies `codes`, then "<Todas>".
    QStringList companyList(const QList<int>& codes) {
        QStringList texts;
        for (int code : codes)
            texts << QStringLiteral("( %1) %2")
                         .arg(code, 2, 10, QLatin1Char('0'))
                         .arg(column(QStringLiteral("select razao_social from korva_fis.empresa "
                                                    "where codigo_empresa = :c"),
                                     code)
                                  .value(0)
                                  .toString());
        return texts << QStringLiteral("<Todas>");
    }
};

TEST_F(ReportWindowTest, PlacesEveryFieldInItsOrder) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Notas Entrada"));
    EXPECT_EQ(window->size(), QSize(482, 211));
    showWindow();
    // Captions and the check box grow to their text where the desktop's
    // font is wider than the one the positions were made for: a caption
    // towards the left, keeping its right edge by its field.
    enum Fit { Exact, GrowsLeft, GrowsRight };
    struct Place {
        const char* name;
        int left, top, width;
        const char* text;
        Fit fit;
    };
    const Place places[] = {
        {"Label8", 46, 54, 41, "Empresa", GrowsLeft},
        {"DBLookupComboBox1", 91, 50, 289, nullptr, Exact},
        {"Label2", 33, 75, 54, "Fornecedor", GrowsLeft},
        {"Edit1", 91, 72, 81, nullptr, Exact},
        {"b_fornecedor", 176, 73, 21, nullptr, Exact},
        {"Label3", 199, 75, 272, "< Todos >", Exact},
        {"Label6", 42, 98, 45, "Categoria", GrowsLeft},
        {"Edit3", 91, 94, 81, nullptr, Exact},
        {"SpeedButton1", 175, 95, 21, nullptr, Exact},
        {"Label7", 199, 97, 272, "< Todos >", Exact},
        {"Label4", 64, 119, 23, "Nota", GrowsLeft},
        {"Edit2", 91, 117, 81, nullptr, Exact},
        {"b_nota", 176, 117, 21, nullptr, Exact},
        {"Label5", 199, 119, 272, "< Todas >", Exact},
        {"Label1", 49, 143, 38, "Período", GrowsLeft},
        {"DateEdit1", 91, 140, 106, nullptr, Exact},
        {"DateEdit2", 211, 140, 106, nullptr, Exact},
        {"CheckBox1", 91, 166, 154, "Imprimir notas sem itens", GrowsRight},
    };
    for (const Place& p : places) {
        QWidget* w = child<QWidget>(p.name);
        // Positions are taken relative to the window, so a widget placed inside another container
        // is measured on the same scale.
        const QRect box(w->mapTo(window.get(), QPoint()), w->size());
        EXPECT_EQ(box.top(), p.top) << p.name;
        if (p.fit != GrowsLeft) {
            EXPECT_EQ(box.left(), p.left) << p.name;
        }
        if (p.fit != GrowsRight) {
            // The right edge of a QRect is its last pixel, hence the minus one: Label8 starts at
            // 46 and is 41 wide, so its edge is at 86.
            EXPECT_EQ(box.right(), p.left + p.width - 1) << p.name;
        }
        // Fields of fixed size end here. The labels among them have their texts checked after the
        // loop.
        if (p.fit == Exact) continue;
        EXPECT_GE(box.width(), p.width) << p.name;
        EXPECT_GE(box.width(), w->sizeHint().width()) << p.name << ": the text is cut";
        // Only labels and the check box are marked as growing, so one of the two casts succeeds.
        const QString text = qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                                      : qobject_cast<QCheckBox*>(w)->text();
        EXPECT_EQ(text, QString::fromUtf8(p.text)) << p.name;
    }
    EXPECT_EQ(window->Label3->text(), QStringLiteral("< Todos >"));
    EXPECT_EQ(window->Label7->text(), QStringLiteral("< Todos >"));
    EXPECT_EQ(window->Label5->text(), QStringLiteral("< Todas >"));
    for (QLabel* name : {window->Label3, window->Label5, window->Label7}) {
        EXPECT_TRUE(name->font().bold());
        EXPECT_EQ(name->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    }
    EXPECT_TRUE(window->Label2->alignment() & Qt::AlignRight);
    EXPECT_FALSE(window->CheckBox1->isChecked());
    EXPECT_EQ(window->DateEdit1->shownText(), QStringLiteral("  /  /    "));

    // Tab goes through the fields in order; the lookup buttons take no focus.
    window->DBLookupComboBox1->setFocus();
    QStringList order{window->focusWidget()->objectName()};
    // Six presses after the starting field give seven names. The category, Edit3, comes before the
    // invoice, Edit2, as it does on the screen.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        order << window->focusWidget()->objectName();
    }
    EXPECT_EQ(order, (QStringList{"DBLookupComboBox1", "Edit1", "Edit3", "Edit2", "DateEdit1",
                                  "DateEdit2", "CheckBox1"}));
}

TEST_F(ReportWindowTest, OffersOnlyTheUsersCompaniesAndReturnsToTheCurrentOneAtEachShowing) {
    showWindow();
    ui::LookupComboBox* combo = window->DBLookupComboBox1;
    EXPECT_EQ(companyTexts(), companyList({1, 2, 3, 4, 5}));
    EXPECT_EQ(combo->keyValue().toInt(), 1);

    // The user's choice lasts until the window is shown again.
    combo->setFocus();
    desktop::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(window->filters().company.toInt(), 2);
    // The session's company is changed while the window is hidden. The choice of company 2 must
    // give way to company 3 on the next showing.
    window->hide();
    setCompany(3);
    showWindow();
    EXPECT_EQ(combo->keyValue().toInt(), 3);
    EXPECT_EQ(combo->shownText(), companyList({3}).first());
    // Key 0 belongs to the "<Todas>" row, and filters() passes it on as company 0.
    combo->setKeyValue(0);
    EXPECT_EQ(combo->shownText(), QStringLiteral("<Todas>"));
    EXPECT_EQ(window->filters().company.toInt(), 0);

    // ANA works for company 2 alone; a current company not hers shows nothing.
    window->hide();
    // The login comes before setCompany because it starts a new session. The list must then hold
    // only what the new user may see.
    logInAs(QStringLiteral("ANA"));
    setCompany(1);
    showWindow();
    EXPECT_EQ(companyTexts(), companyList({2}));
    // Null means that nothing is selected, unlike 0, which means all companies. The window has to
    // keep the two apart.
    EXPECT_TRUE(combo->keyValue().isNull());
    EXPECT_EQ(combo->shownText(), QString());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(ReportWindowTest, LeavingACodeShowsItsNameAllOrNothing) {
    showWindow();
    const QString supplier =
        column(QStringLiteral("select razao_social from korva_mat.fornecedor where "
                              "codigo_fornecedor = 2"))
            .value(0)
            .toString();
    const QString category =
        column(QStringLiteral("select descricao from korva_mat.categoria_nota_entrada where "
                              "sequencial_categoria_entrada = 1"))
            .value(0)
            .toString();
    ASSERT_FALSE(supplier.isEmpty());
    ASSERT_FALSE(category.isEmpty());
    struct Case {
        TNumEdit* field;
        const char* typed;
        QLabel* label;
        QString shown;
    };
    // An unknown code empties the label, while zero or an empty field means no restriction. An
    // invoice number never gets a name, so 123 empties its label too. The last case of each code
    // field leaves it without a restriction, and the checks after the loop build on that.
    const Case cases[] = {
        {window->Edit1, "2", window->Label3, supplier},
        {window->Edit1, "999999", window->Label3, QString()},
        {window->Edit1, "0", window->Label3, QStringLiteral("< Todos >")},
        {window->Edit1, "", window->Label3, QStringLiteral("< Todos >")},
        {window->Edit3, "1", window->Label7, category},
        {window->Edit3, "999999", window->Label7, QString()},
        {window->Edit3, "", window->Label7, QStringLiteral("< Todas >")},
        {window->Edit2, "123", window->Label5, QString()},
        {window->Edit2, "0", window->Label5, QStringLiteral("< Todas >")},
    };
    for (const Case& c : cases) {
        // The mark shows that the label was really written. Without it, a case that expects the
        // same text as the one before would pass even if nothing happened.
        c.label->setText(QStringLiteral("?"));
        enter(c.field, QString::fromLatin1(c.typed));
        EXPECT_EQ(c.label->text(), c.shown)
            << c.field->objectName().toStdString() << " " << c.typed;
    }
    EXPECT_EQ(window->filters().supplier, 0);

    // A code beyond the database's whole numbers is refused, not cut.
    enter(window->Edit3, QStringLiteral("3000000000"));
    EXPECT_EQ(
        messages,
        QStringList{QStringLiteral("Código fora dos limites: informe no máximo 2.147.483.647.")});
    EXPECT_EQ(window->focusWidget(), window->Edit3);
    EXPECT_EQ(window->Label7->text(), QStringLiteral("< Todas >"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(ReportWindowTest, F3LooksUpEachCodeAndFillsItsName) {
    showWindow();
    // Describes what each lookup must show and which column it returns: the invoice list gives the
    // number from column 0, the other two give the code from column 1 and the name from column 0.
    struct Case {
        TNumEdit* field;
        QLabel* label;
        QStringList titles;
        bool wordSearch;
        int resultColumn;  // 0-based
        bool named;        // the label shows the name in column 0
    };
    // The invoices first, while every supplier's are listed.
    const Case cases[] = {
        {window->Edit2,
         window->Label5,
         {"Nota", "Série", "Esp.", "Entrada", "Empresa"},
         false,
         0,
         false},
        {window->Edit1, window->Label3, {"Razão Social", "Código"}, true, 1, true},
        {window->Edit3, window->Label7, {"Descrição", "Sequencial"}, true, 1, true},
    };
    for (const Case& c : cases) {
        const QString name = c.field->objectName();
        QVariant code;
        QString shown;
        c.field->setFocus();
        const bool opened =
            withLookup([&] { desktop::keyClick(c.field, Qt::Key_F3); },
                       [&](TF_PesquisaGlobal& dlg) {
                           EXPECT_EQ(titles(dlg), c.titles) << name.toStdString();
                           EXPECT_EQ(dlg.Panel1->isVisible(), c.wordSearch) << name.toStdString();
                           // The second row, picked with the keyboard.
                           dlg.DBGrid1->setFocus();
                           QTest::keyClick(dlg.DBGrid1, Qt::Key_Down);
                           // Read before Return closes the dialog, while the query still holds the
                           // list. Index 1 is the second row, which is where one press of Down
                           // leads from the first.
                           code = dlg.Query->valueAt(1, c.resultColumn);
                           shown = c.named ? dlg.Query->valueAt(1, 0).toString() : QString();
                           QTest::keyClick(dlg.DBGrid1, Qt::Key_Return);
                       });
        ASSERT_TRUE(opened) << name.toStdString();
        ASSERT_FALSE(code.isNull()) << name.toStdString();
        EXPECT_EQ(c.field->Value(), code.toLongLong()) << name.toStdString();
        EXPECT_EQ(c.label->text(), shown) << name.toStdString();
        // After a choice, the focus must be back in the field from which F3 was pressed.
        EXPECT_EQ(window->focusWidget(), c.field) << name.toStdString();
    }
    const ReportFilters f = window->filters();
    EXPECT_EQ(f.supplier, window->Edit1->Value());
    EXPECT_EQ(f.category, window->Edit3->Value());
    EXPECT_EQ(f.invoice, double(window->Edit2->Value()));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(ReportWindowTest, ACancelledLookupChangesNothing) {
    showWindow();
    enter(window->Edit1, QStringLiteral("2"));
    const QString name = window->Label3->text();
    // Puts the focus in another field, so the test can tell that the button brings it to Edit1.
    window->Edit3->setFocus();
    // The button moves the focus to its field first, as the user would.
    const bool opened =
        withLookup([&] { QTest::mouseClick(window->b_fornecedor, Qt::LeftButton); },
                   [&](TF_PesquisaGlobal& dlg) { QTest::keyClick(dlg.DBGrid1, Qt::Key_Escape); });
    ASSERT_TRUE(opened);
    EXPECT_EQ(window->Edit1->Value(), 2);
    EXPECT_EQ(window->Label3->text(), name);
    EXPECT_EQ(window->focusWidget(), window->Edit1);
    // Leaving the category field on the way ran its exit handler.
    EXPECT_EQ(window->Label7->text(), QStringLiteral("< Todas >"));
}

TEST_F(ReportWindowTest, F3WithAnyModifierLooksUpAndOtherKeysAreTyped) {
    showWindow();
    for (Qt::KeyboardModifiers shift : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        window->Edit1->setFocus();
        // The empty function leaves the dialog alone and the helper cancels it, so only the
        // opening is tested.
        const bool opened = withLookup([&] { desktop::keyClick(window->Edit1, Qt::Key_F3, shift); },
                                       [](TF_PesquisaGlobal&) {});
        EXPECT_TRUE(opened) << int(shift);
    }
    // No lookup: its query stays as it was left.
    F_PesquisaGlobal->Query->clearSql();
    type(window->Edit1, QStringLiteral("42"));
    for (Qt::Key key : {Qt::Key_F2, Qt::Key_F4, Qt::Key_Home, Qt::Key_End})
        desktop::keyClick(window->Edit1, key);
    // End has put the cursor behind "42". Shift and Left select the "2", and the 7 typed next
    // replaces it, which gives "47".
    desktop::keyClick(window->Edit1, Qt::Key_Left, Qt::ShiftModifier);
    desktop::keyClick(window->Edit1, QChar(u'7'));
    EXPECT_EQ(window->Edit1->text(), QStringLiteral("47"));
    EXPECT_EQ(F_PesquisaGlobal->Query->sqlLineCount(), 0);
}

TEST_F(ReportWindowTest, TheInvoiceLookupFollowsCompanySupplierAndAWholePeriod) {
    showWindow();
    // All companies and no other filter, so `all` is the full list from which the expected results
    // below are computed.
    window->DBLookupComboBox1->setKeyValue(0);
    const std::vector<InvoiceRow> all = invoiceRows();
    ASSERT_FALSE(all.empty());
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(),
                               [](auto& a, auto& b) { return a.number < b.number; }));
    std::vector<qint64> companies;
    for (const InvoiceRow& r : all)
        companies.push_back(r.company);
    // With a single company in the data, the company filter could not be seen to leave anything
    // out.
    ASSERT_GT(std::set<qint64>(companies.begin(), companies.end()).size(), 1u);

    // Builds the expected list by applying the condition here in the test, then sorts it fully so
    // that it can be compared with the sorted result of the lookup.
    const auto only = [&](auto keep) {
        std::vector<InvoiceRow> rows;
        std::copy_if(all.begin(), all.end(), std::back_inserter(rows), keep);
        std::sort(rows.begin(), rows.end());
        return rows;
    };
    // The lookup promises an order by number only. Invoices with equal numbers may come in either
    // order, so both sides are sorted before comparing.
    const auto sorted = [](std::vector<InvoiceRow> rows) {
        std::sort(rows.begin(), rows.end());
        return rows;
    };

    // One bound alone leaves the period out.
    std::vector<QDate> dates;
    for (const InvoiceRow& r : all)
        dates.push_back(r.entered);
    std::sort(dates.begin(), dates.end());
    // Takes dates a quarter and three quarters of the way through the sorted list: with 60 rows,
    // positions 15 and 45. Both are dates of real invoices, so the comparison also covers rows
    // that lie exactly on a bound.
    const QDate start = dates[dates.size() / 4];
    const QDate end = dates[dates.size() * 3 / 4];
    window->DateEdit1->setDate(start);
    EXPECT_EQ(sorted(invoiceRows()), sorted(all));
    window->DateEdit1->setDate({});
    window->DateEdit2->setDate(end);
    EXPECT_EQ(sorted(invoiceRows()), sorted(all));

    // Both bounds keep the dates between them, bounds included.
    window->DateEdit1->setDate(start);
    const std::vector<InvoiceRow> inPeriod =
        only([&](const InvoiceRow& r) { return r.entered >= start && r.entered <= end; });
    EXPECT_EQ(sorted(invoiceRows()), inPeriod);
    // Makes sure that the period did leave something out, since a filter without effect would
    // otherwise pass.
    EXPECT_LT(inPeriod.size(), all.size());

    // The company's rows, in the period.
    window->DBLookupComboBox1->setKeyValue(2);
    EXPECT_EQ(sorted(invoiceRows()), only([&](const InvoiceRow& r) {
                  return r.company == 2 && r.entered >= start && r.entered <= end;
              }));

    // A supplier's rows are invoices of that supplier.
    window->DateEdit1->setDate({});
    window->DBLookupComboBox1->setKeyValue(0);
    const qint64 supplier =
        column(QStringLiteral("select codigo_fornecedor from korva_mat.nota_entrada "
                              "where nota_entrada = :n"),
               all.front().number)
            .value(0)
            .toLongLong();
    enter(window->Edit1, QString::number(supplier));
    // The lookup rows carry no supplier, so each one is checked by its number against the numbers
    // of that supplier's invoices.
    const QVariantList numbers =
        column(QStringLiteral(
                   "select nota_entrada from korva_mat.nota_entrada where codigo_fornecedor = :f"),
               supplier);
    const std::vector<InvoiceRow> ofSupplier = invoiceRows();
    ASSERT_FALSE(ofSupplier.empty());
    EXPECT_LT(ofSupplier.size(), all.size());
    for (const InvoiceRow& r : ofSupplier)
        EXPECT_TRUE(numbers.contains(QVariant(r.number))) << r.number;
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(ReportWindowTest, ADateThatDoesNotExistIsRefusedAndStopsTheInvoiceLookup) {
    showWindow();
    type(window->DateEdit1, QStringLiteral("31022024"));
    // Tab asks to leave the field. The date is refused, the focus stays and the typed digits are
    // kept for the user to correct.
    QTest::keyClick(window->DateEdit1, Qt::Key_Tab);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().contains(QStringLiteral("31/02/2024")))
        << messages.front().toStdString();
    EXPECT_EQ(window->focusWidget(), window->DateEdit1);
    EXPECT_EQ(window->DateEdit1->shownText(), QStringLiteral("31/02/2024"));
    // The refused text is still on the screen, but filters() reports no start date for it.
    EXPECT_TRUE(window->filters().start.isNull());

    // The lookup would move the focus away: the date is refused again and no list opens.
    F_PesquisaGlobal->Query->clearSql();
    QTest::mouseClick(window->b_nota, Qt::LeftButton);
    EXPECT_EQ(messages.size(), 2);
    // Still zero after the text was cleared above, so the button did not get as far as writing the
    // lookup's statement.
    EXPECT_EQ(F_PesquisaGlobal->Query->sqlLineCount(), 0);
    EXPECT_EQ(window->focusWidget(), window->DateEdit1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(ReportWindowTest, FiltersReadEveryField) {
    showWindow();
    // Untouched fields read as null dates and zeros, while the company starts at that of the
    // session. The result is a snapshot, which is why filters() is called again after the fields
    // are filled.
    ReportFilters f = window->filters();
    EXPECT_TRUE(f.start.isNull());
    EXPECT_TRUE(f.end.isNull());
    EXPECT_EQ(f.supplier, 0);
    EXPECT_EQ(f.category, 0);
    EXPECT_EQ(f.invoice, 0);
    EXPECT_EQ(f.company.toInt(), 1);
    EXPECT_FALSE(f.withoutItems);

    enter(window->Edit1, QStringLiteral("12"));
    enter(window->Edit3, QStringLiteral("3"));
    enter(window->Edit2, QStringLiteral("4567"));
    type(window->DateEdit1, QStringLiteral("01022024"));
    // Moving to the second date leaves the first, and the click on the check box leaves the
    // second, so both pass their exit checks without Tab. 29 February 2024 is a valid date, as
    // 2024 is a leap year.
    type(window->DateEdit2, QStringLiteral("29022024"));
    QTest::mouseClick(window->CheckBox1, Qt::LeftButton);
    f = window->filters();
    EXPECT_EQ(f.start, QDate(2024, 2, 1));
    EXPECT_EQ(f.end, QDate(2024, 2, 29));
    EXPECT_EQ(f.supplier, 12);
    EXPECT_EQ(f.category, 3);
    EXPECT_EQ(f.invoice, 4567);
    EXPECT_TRUE(f.withoutItems);
}

}  // namespace

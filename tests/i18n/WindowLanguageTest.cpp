// Each window of the plug-in in each language shows no text of another
// language (proper names and data aside), the printed report's fixed labels
// follow the language, and an open window takes the new texts at once.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "ApplicationRole.h"
#include "C_PesquisaGlobal.h"
#include "C_PesquisaGlobal2.h"
#include "C_PesquisaGlobal5.h"
#include "C_PesquisaGlobal5Report.h"
#include "Catalogs.h"
#include "DemoDatabase.h"
#include "DesktopKeys.h"
#include "EntryInvoiceReport.h"
#include "HostDriver.h"
#include "TF_Relatorio_Conferencia_Nota_Entrada.h"
#include "U_Erro.h"
#include "U_Preview.h"
#include "U_ProcessarContabilizacaoInconsistencia.h"
#include "db/Database.h"
#include "db/Query.h"
#include "reporting/Band.h"
#include "reporting/PrintDialog.h"
#include "reporting/Region.h"
#include "reporting/SubReport.h"
#include "reporting/TextElements.h"
#include "ui/Application.h"
#include "ui/DataGrid.h"
#include "ui/DateEdit.h"
#include "ui/FormLifecycle.h"
#include "ui/LanguageDispatcher.h"
#include "ui/LookupComboBox.h"

namespace {

using ReportWindow = TF_Relatorio_Conferencia_Nota_Entrada;

const QString password = QStringLiteral("s3nha");
const QString rolePassword = QStringLiteral("papel");

// Texts that read the same in every language: tax and code names, the
// maker's name, the report's code and file kinds, comparison operators.
bool properName(const QString& text) {
    static const QStringList names{QStringLiteral("ICMS"),
                                   QStringLiteral("IPI"),
                                   QStringLiteral("ICMS ST"),
                                   QStringLiteral("PIS"),
                                   QStringLiteral("COFINS"),
                                   QStringLiteral("SUP055"),
                                   QStringLiteral("PDF"),
                                   QStringLiteral("TAVORENE Software"),
                                   QStringLiteral("Korva - Sistemas Corporativos - RB")};
    static const QRegularExpression figures(QStringLiteral("^[\\d%.,/: -]*$|^\\.\\.\\.$|^[<>=]+$"));
    return names.contains(text) || figures.match(text).hasMatch();
}

// What a person reads in a window: its caption, the captions, hints and
// menu items of its controls, the items of its fixed lists and the titles of
// its grids. The contents of edit fields and of lists read from the database
// are data.
QStringList shownTexts(QWidget* window) {
    QStringList texts{window->windowTitle()};
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->objectName().startsWith(u"qt_")) continue;  // Qt's own parts
        // A field's hint showing its whole value is data.
        auto* edit = qobject_cast<QLineEdit*>(w);
        if (!edit || edit->toolTip() != edit->text()) texts << w->toolTip();
        if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
        if (auto* group = qobject_cast<QGroupBox*>(w)) texts << group->title();
        if (edit) texts << edit->placeholderText();
        auto* list = qobject_cast<QComboBox*>(w);
        if (list && !qobject_cast<ui::LookupComboBox*>(w)) {
            texts << list->placeholderText();
            for (int i = 0; i < list->count(); ++i)
                texts << list->itemText(i);
        }
        auto* grid = qobject_cast<QTableView*>(w);
        if (grid && grid->model() && !grid->horizontalHeader()->isHidden())
            for (int c = 0; c < grid->model()->columnCount(); ++c)
                if (!grid->isColumnHidden(c))
                    texts << grid->model()->headerData(c, Qt::Horizontal).toString();
    }
    for (QAction* action : window->findChildren<QAction*>())
        texts << action->text();
    texts.removeAll(QString());
    return texts;
}

// The texts of `texts` that the catalog of `code` does not hold.
QStringList foreignTexts(const QStringList& texts, const QString& code) {
    const QList<QRegularExpression> patterns = shownTextPatterns(code);
    QStringList foreign;
    for (const QString& text : texts) {
        if (properName(text)) continue;
        const bool known = std::any_of(patterns.begin(), patterns.end(),
                                       [&](const auto& p) { return p.match(text).hasMatch(); });
        if (!known) foreign << text;
    }
    return foreign;
}

// The buttons of `window` whose caption does not fit: the text in the
// button's font (bold where its style sheet says so), the picture beside it
// and a few pixels of margin, or what the style measures for them, wider
// than the button. The window is laid out first, as shown.
QStringList cutCaptions(QWidget* window) {
    window->grab();
    QStringList cut;
    for (QToolButton* button : window->findChildren<QToolButton*>()) {
        if (button->text().isEmpty() || !button->isVisibleTo(window)) continue;
        QFont font = button->font();
        if (button->styleSheet().contains(u"bold")) font.setBold(true);
        QString caption = button->text();
        caption.remove(u'&');
        int needed = QFontMetrics(font).horizontalAdvance(caption) + 6;
        if (!button->icon().isNull() && button->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
            needed += button->iconSize().width() + 4;
        // What the style itself asks for the caption and picture, as QToolButton measures.
        needed = std::max(needed, button->QToolButton::sizeHint().width());
        if (needed > button->width())
            cut << QStringLiteral("%1 \"%2\" (%3 of %4 px)")
                       .arg(button->objectName(), button->text())
                       .arg(button->width())
                       .arg(needed);
    }
    return cut;
}

// Every fixed label of a laid-out report, sub-reports and regions included.
void collectCaptions(const reporting::ElementList& list, QStringList& captions);
void collectCaptions(const reporting::ReportBody& body, QStringList& captions) {
    for (const reporting::Band* band : body.allBands())
        collectCaptions(*band, captions);
}
void collectCaptions(const reporting::ElementList& list, QStringList& captions) {
    for (const auto& element : list.elements()) {
        if (auto* label = dynamic_cast<const reporting::Label*>(element.get()))
            captions << label->caption;
        else if (auto* region = dynamic_cast<const reporting::Region*>(element.get()))
            collectCaptions(*region, captions);
        else if (auto* sub = dynamic_cast<const reporting::SubReport*>(element.get()))
            collectCaptions(*sub, captions);
    }
}

class WindowLanguageTest : public ::testing::TestWithParam<int> {
protected:
    static inline QTemporaryDir* dir = nullptr;

    static void SetUpTestSuite() {
        dir = new QTemporaryDir;
        hostdb::DemoOptions options;
        options.invoices = 5;
        hostdb::createDemoDatabase(path(), options, password, rolePassword);
        hostdb::registerHostDriver();
    }
    static void TearDownTestSuite() {
        delete dir;
        dir = nullptr;
    }
    static QString path() { return dir->filePath(QStringLiteral("demo.db")); }

    ui::Application app;
    db::Database database;
    ui::LanguageDispatcher language{ui::LanguageDispatcher::standardLanguages(),
                                    QStringLiteral(CATALOG_DIR),
                                    QStringLiteral("conferencia_nota_entrada")};

    WindowLanguageTest() {
        database.setDatabaseName(QStringLiteral("Data_Base"));
        enableRoleOnConnect(database, rolePassword);
        database.setDriverName(QStringLiteral("ORACLE"));
        database.setParamsText(
            QStringLiteral("SERVER NAME=%1\nUSER NAME=DEMO\nPASSWORD=%2\n").arg(path(), password));
        db::Query q(QStringLiteral("Data_Base"));
        q.setSqlText(QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(1); END;"));
        q.execute();
        F_PesquisaGlobal = app.create<TF_PesquisaGlobal>();
    }
    ~WindowLanguageTest() override { F_PesquisaGlobal = nullptr; }

    static QString code() { return languageCodes[GetParam() - 1]; }
    // Where a picture of a window goes, for a person to look at.
    static QString picture(QStringView name) {
        return QStringLiteral(PICTURE_DIR "/i18n_%1_%2.png").arg(name, code());
    }

    // No text of another language, and every button's caption whole.
    void expectOwnLanguage(QWidget* window) {
        EXPECT_EQ(foreignTexts(shownTexts(window), code()).join(u'|').toStdString(), "")
            << window->objectName().toStdString() << " in " << code().toStdString();
        EXPECT_EQ(cutCaptions(window).join(u'|').toStdString(), "")
            << window->objectName().toStdString() << " in " << code().toStdString();
    }
};

TEST_P(WindowLanguageTest, EachWindowShowsOnlyTheChosenLanguage) {
    language.setActiveLanguage(GetParam());

    auto report = ui::make<ReportWindow>();
    report->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(report.get()));
    expectOwnLanguage(report.get());

    // The fixed labels, before a run writes the header texts into theirs.
    QStringList captions;
    collectCaptions(report->Relatorio->ppRelatorio, captions);
    EXPECT_EQ(foreignTexts(captions, code()).join(u'|').toStdString(), "") << "printed labels";

    // The preview of the demo's year, its pages out; looked at by a person.
    bool previewed = false;
    QTimer::singleShot(0, report.get(), [&] {
        TF_Preview* preview = F_Preview;
        if (!preview || !QTest::qWaitFor([&] {
                return preview->Executed && !report->Relatorio->ppRelatorio.isBusy();
            }))
            return;
        previewed = true;
        expectOwnLanguage(preview);
        preview->resize(1100, 760);
        EXPECT_TRUE(preview->grab().save(picture(u"preview")));
        preview->reject();
    });
    for (const auto& [field, day] :
         {std::pair{report->DateEdit1, "01072024"}, std::pair{report->DateEdit2, "30062025"}}) {
        field->setFocus();
        for (const QChar c : QString::fromLatin1(day))
            desktop::keyClick(field, c);
    }
    EXPECT_TRUE(report->grab().save(picture(u"report_window")));
    QTest::mouseClick(report->B_Visualiza, Qt::LeftButton);
    EXPECT_TRUE(previewed);

    reporting::PrintDialog printDialog(report->Relatorio->ppRelatorio, 1);
    expectOwnLanguage(&printDialog);

    TF_Erro error;
    expectOwnLanguage(&error);

    auto inconsistencies = ui::make<TF_ProcessarContabilizacaoInconsistencia>();
    expectOwnLanguage(inconsistencies.get());

    TF_PesquisaGlobal2 operatorSearch;
    TF_PesquisaGlobal5 fieldSearch;
    TF_PesquisaGlobal5Report pickList;
    for (QDialog* search : std::initializer_list<QDialog*>{F_PesquisaGlobal, &operatorSearch,
                                                           &fieldSearch, &pickList})
        expectOwnLanguage(search);
    // Looked at by a person for cut texts: its flags and marking buttons shown.
    pickList.pnlAtivo->show();
    pickList.pnlMultiplasSelecao->show();
    EXPECT_TRUE(pickList.grab().save(picture(u"search")));
}

// Texts of ours inside the windows that the shown-texts walk does not read:
// a heading, a list row from a statement, a lookup's column titles, a
// calendar's names. The names read from the database stay as they are.
TEST_P(WindowLanguageTest, TextsInsideTheWindowsFollowTheLanguage) {
    const struct {
        const char* heading;
        const char* allCompanies;
        QStringList supplierTitles;
        QStringList invoiceTitles;
        const char* january;
    } expected[] = {
        {"Mensagem",
         "<Todas>",
         {"Razão Social", "Código"},
         {"Nota", "Série", "Esp.", "Entrada", "Empresa"},
         "janeiro"},
        {"Mensaje",
         "<Todas>",
         {"Razón social", "Código"},
         {"Factura", "Serie", "Tipo", "Entrada", "Empresa"},
         "enero"},
        {"Message",
         "<All>",
         {"Company name", "Code"},
         {"Invoice", "Series", "Type", "Received", "Company"},
         "January"},
    };
    const auto& want = expected[GetParam() - 1];
    language.setActiveLanguage(GetParam());

    TF_Erro error;
    auto* heading = error.findChild<QLabel*>(QStringLiteral("Heading"));
    EXPECT_EQ(heading ? heading->text().toStdString() : "(no heading)", want.heading);

    auto report = ui::make<ReportWindow>();
    report->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(report.get()));
    QStringList companies;
    for (int i = 0; i < report->DBLookupComboBox1->count(); ++i)
        companies << report->DBLookupComboBox1->itemText(i);
    EXPECT_EQ(companies.last(), QString::fromUtf8(want.allCompanies))
        << companies.join(u'|').toStdString();
    report->DBLookupComboBox1->setKeyValue(0);
    EXPECT_EQ(report->DBLookupComboBox1->shownText(), QString::fromUtf8(want.allCompanies));

    // Each lookup as it opens: its titles, and nothing else of another language.
    const auto titlesOfLookup = [&](QToolButton* button) {
        QStringList titles;
        QTimer::singleShot(0, F_PesquisaGlobal, [&] {
            if (!QTest::qWaitForWindowExposed(F_PesquisaGlobal)) return;
            QAbstractItemModel* model = F_PesquisaGlobal->DBGrid1->model();
            for (int c = 0; c < model->columnCount(); ++c)
                titles << model->headerData(c, Qt::Horizontal).toString();
            expectOwnLanguage(F_PesquisaGlobal);
            F_PesquisaGlobal->reject();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        return titles;
    };
    EXPECT_EQ(titlesOfLookup(report->b_fornecedor), want.supplierTitles);
    EXPECT_EQ(titlesOfLookup(report->b_nota), want.invoiceTitles);

    report->DateEdit1->setDate(QDate(2025, 1, 15));
    report->DateEdit1->showCalendar();
    auto* calendar = report->DateEdit1->findChild<QWidget*>(QStringLiteral("calendar"));
    ASSERT_NE(calendar, nullptr);
    auto* month = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->text(), QString::fromUtf8(want.january));
    EXPECT_TRUE(calendar->window()->grab().save(picture(u"calendar")));
    calendar->window()->hide();
    EXPECT_TRUE(error.grab().save(picture(u"error")));
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowLanguageTest, ::testing::Values(1, 2, 3),
                         [](const auto& info) {
                             return languageCodes[info.param - 1].toStdString();
                         });

class LanguageSwitchTest : public WindowLanguageTest {};

// An open window, its report and a name label saying "all" follow each
// switch; a name read from the database would stay.
TEST_F(LanguageSwitchTest, AnOpenWindowTakesTheNewTextsAtOnce) {
    auto report = ui::make<ReportWindow>();
    report->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(report.get()));
    auto* supplier = report->findChild<QLabel*>(QStringLiteral("Label2"));
    auto* allSuppliers = report->findChild<QLabel*>(QStringLiteral("Label3"));
    const struct {
        int language;
        const char* title;
        const char* supplier;
        const char* all;
        const char* preview;
        const char* allCompanies;
    } steps[] = {{3, "Incoming Invoices", "Supplier", "< All >", "Pre&view", "<All>"},
                 {2, "Facturas de entrada", "Proveedor", "< Todos >", "&Visualizar", "<Todas>"},
                 {1, "Notas Entrada", "Fornecedor", "< Todos >", "&Visualiza", "<Todas>"}};
    report->DBLookupComboBox1->setKeyValue(0);
    for (const auto& step : steps) {
        language.setActiveLanguage(step.language);
        EXPECT_EQ(report->windowTitle(), QString::fromUtf8(step.title));
        EXPECT_EQ(supplier->text(), QString::fromUtf8(step.supplier));
        EXPECT_EQ(allSuppliers->text(), QString::fromUtf8(step.all));
        EXPECT_EQ(report->B_Visualiza->text(), QString::fromUtf8(step.preview));
        EXPECT_EQ(report->DBLookupComboBox1->shownText(), QString::fromUtf8(step.allCompanies));
        // The caption keeps its right edge by the field whatever its length.
        EXPECT_EQ(supplier->geometry().right(), 33 + 54 - 1);
        EXPECT_GE(supplier->width(), supplier->sizeHint().width());
        QStringList captions;
        collectCaptions(report->Relatorio->ppRelatorio, captions);
        EXPECT_EQ(foreignTexts(captions, languageCodes[step.language - 1]).join(u'|').toStdString(),
                  "");
    }
}

// Each search dialog, open, follows each switch; its operators keep the
// order the search builds on.
TEST_F(LanguageSwitchTest, AnOpenSearchDialogTakesTheNewTextsAtOnce) {
    TF_PesquisaGlobal2 operatorSearch;
    TF_PesquisaGlobal5 fieldSearch;
    TF_PesquisaGlobal5Report pickList;
    const std::initializer_list<QDialog*> dialogs{F_PesquisaGlobal, &operatorSearch, &fieldSearch,
                                                  &pickList};
    const struct {
        int language;
        const char* title;
        const char* cancel;
        const char* contains;
        const char* active;
    } steps[] = {{3, "Search ", "&Cancel", "Contains", "Active"},
                 {2, "Búsqueda ", "&Cancelar", "Contiene", "Activos"},
                 {1, "Pesquisa ", "&Cancela", "Contendo", "Ativos"}};
    for (const auto& step : steps) {
        language.setActiveLanguage(step.language);
        for (QDialog* dialog : dialogs) {
            EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(step.title));
            auto* cancel = dialog->findChild<QAbstractButton*>(QStringLiteral("B_Cancela"));
            ASSERT_NE(cancel, nullptr) << dialog->objectName().toStdString();
            EXPECT_EQ(cancel->text(), QString::fromUtf8(step.cancel));
        }
        EXPECT_EQ(operatorSearch.ComboBox2->itemText(0), QString::fromUtf8(step.contains));
        EXPECT_EQ(fieldSearch.ComboBox2->itemText(2), QString::fromUtf8(step.contains));
        EXPECT_EQ(pickList.chkAtivos->text(), QString::fromUtf8(step.active));
        EXPECT_EQ(operatorSearch.ComboBox2->itemText(3), QStringLiteral("="));
        // The longest operator still fits its list.
        EXPECT_GE(operatorSearch.ComboBox2->width(), operatorSearch.ComboBox2->sizeHint().width());
    }
}

}  // namespace

#include "TF_Relatorio_Conferencia_Nota_Entrada.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScopeGuard>
#include <QToolButton>
#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>

#include "C_PesquisaGlobal.h"
#include "DatabaseHelpers.h"
#include "EntryInvoiceReport.h"
#include "FilterChecks.h"
#include "LookupQueries.h"
#include "NumEdit.h"
#include "ReportQueries.h"
#include "U_Preview.h"
#include "db/Query.h"
#include "ui/Application.h"
#include "ui/Bind.h"
#include "ui/DateEdit.h"
#include "ui/FormLifecycle.h"
#include "ui/LookupComboBox.h"
#include "ui/QueryTableModel.h"
#include "ui/Retranslate.h"
#include "ui/SilentAbort.h"

namespace {

// What a name label shows while its code is 0 (any supplier, any invoice).
QString allMasculine() {
    return QCoreApplication::translate("TF_Relatorio_Conferencia_Nota_Entrada", "< Todos >");
}
QString allFeminine() {
    return QCoreApplication::translate("TF_Relatorio_Conferencia_Nota_Entrada", "< Todas >");
}

constexpr int rowHeight = 21;
constexpr long double smallestCode = std::numeric_limits<int>::min();
constexpr long double largestCode = std::numeric_limits<int>::max();

// A magnifying glass: the picture of the lookup buttons.
QIcon lookupPicture() {
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 128), 2));
    p.setBrush(QColor(220, 235, 255));
    p.drawEllipse(QRectF(2, 2, 8, 8));
    p.setPen(QPen(QColor(64, 64, 64), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 10), QPointF(14, 14));
    return QIcon(picture);
}

// Widens `widget` to its text where the desktop's font needs more room than
// the window's positions give; a right-aligned caption keeps its right edge.
void fitText(QWidget* widget, bool keepRightEdge) {
    const int missing = widget->sizeHint().width() - widget->width();
    if (missing <= 0) return;
    QRect box = widget->geometry();
    if (keepRightEdge)
        box.setLeft(box.left() - missing);
    else
        box.setWidth(box.width() + missing);
    widget->setGeometry(box);
}

// A code field read as a whole number; an empty field reads as 0.
int wholeNumber(const TNumEdit& edit) {
    return int(std::clamp(edit.Value(), smallestCode, largestCode));
}

TF_PesquisaGlobal& lookupDialog() {
    if (!F_PesquisaGlobal)
        throw std::logic_error("o diálogo de pesquisa da biblioteca não foi criado");
    return *F_PesquisaGlobal;
}

void loadLookup(TF_PesquisaGlobal& lookup, const QStringList& sql, int resultField,
                bool wordSearch) {
    lookup.Query->clearSql();
    for (const QString& line : sql)
        lookup.Query->addSql(line);
    lookup.ResultField = resultField;
    lookup.WordSearch = wordSearch;
}

// Moves the focus to `field` before a lookup, so that the field left runs
// its exit handler first. A field that refuses to be left (a date that does
// not exist) has said why; the lookup then stops.
void focusForLookup(QWidget* form, QWidget* field) {
    field->setFocus(Qt::OtherFocusReason);
    if (form->focusWidget() != field) throw ui::SilentAbort();
}

}  // namespace

TF_Relatorio_Conferencia_Nota_Entrada::TF_Relatorio_Conferencia_Nota_Entrada(QWidget* parent)
    : TF_Print_Form(parent),
      Q_Empresa(std::make_unique<db::Query>(QStringLiteral("Data_Base"))),
      Q_Relatorio(std::make_unique<db::Query>(QStringLiteral("Data_Base"))),
      Q_RelatorioBackup(std::make_unique<db::Query>(QStringLiteral("Data_Base"))),
      Q_RelatorioSemItens(std::make_unique<db::Query>(QStringLiteral("Data_Base"))) {
    setObjectName(QStringLiteral("F_Relatorio_Conferencia_Nota_Entrada"));
    setFixedSize(482, 211);

    buildCompany();
    buildCodes();
    buildPeriod();
    QWidget::setTabOrder(DBLookupComboBox1, Edit1);
    QWidget::setTabOrder(Edit1, Edit3);
    QWidget::setTabOrder(Edit3, Edit2);
    QWidget::setTabOrder(Edit2, DateEdit1);
    QWidget::setTabOrder(DateEdit1, DateEdit2);
    QWidget::setTabOrder(DateEdit2, CheckBox1);
    bindHandlers();
    shownAllMasculine_ = allMasculine();
    shownAllFeminine_ = allFeminine();
    Label3->setText(shownAllMasculine_);
    Label7->setText(shownAllMasculine_);
    Label5->setText(shownAllFeminine_);
    ui::retranslateOnLanguageChange(this, [this] { retranslateUi(); });
    for (const QString& line : relatorioBackupSql())
        Q_RelatorioBackup->addSql(line);
    for (const QString& line : relatorioSemItensSql())
        Q_RelatorioSemItens->addSql(line);
    Q_Relatorio->setAfterOpen([this](db::Query& dataSet) { Q_RelatorioAfterOpen(dataSet); });
}

TF_Relatorio_Conferencia_Nota_Entrada::~TF_Relatorio_Conferencia_Nota_Entrada() {
    // The combo and its source read the query: they go first.
    delete DBLookupComboBox1;
    delete DSEmpresa;
}

void TF_Relatorio_Conferencia_Nota_Entrada::place(QWidget* widget, int left, int top, int width,
                                                  int height) const {
    // Positions are the window's; the fields live below the toolbar.
    widget->setGeometry(left, top - Panel_ToolBar->minimumHeight(), width, height);
}

// Placed with its text, by retranslateUi.
QLabel* TF_Relatorio_Conferencia_Nota_Entrada::caption(const char* name) {
    auto* label = new QLabel(Content);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLabel* TF_Relatorio_Conferencia_Nota_Entrada::nameLabel(const char* name, int top) {
    auto* label = new QLabel(Content);
    label->setObjectName(QLatin1String(name));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    QPalette navy = label->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    label->setPalette(navy);
    place(label, 199, top, 272, 13);
    return label;
}

TNumEdit* TF_Relatorio_Conferencia_Nota_Entrada::codeEdit(const char* name, int left, int top) {
    auto* edit = new TNumEdit(Content);
    edit->setObjectName(QLatin1String(name));
    edit->SetDecimals(0);
    edit->SetShowSeparator(false);  // shown as "0": plain digits
    place(edit, left, top, 81, rowHeight);
    return edit;
}

void TF_Relatorio_Conferencia_Nota_Entrada::retranslateUi() {
    setWindowTitle(tr("Notas Entrada"));
    const struct {
        QLabel* label;
        int left, top, width;
        QString text;
    } captions[] = {{Label8, 46, 54, 41, tr("Empresa")},
                    {Label2, 33, 75, 54, tr("Fornecedor")},
                    {Label6, 42, 98, 45, tr("Categoria")},
                    {Label4, 64, 119, 23, tr("Nota")},
                    {Label1, 49, 143, 38, tr("Período")}};
    for (const auto& c : captions) {
        c.label->setText(c.text);
        place(c.label, c.left, c.top, c.width, 13);
        fitText(c.label, true);
    }
    CheckBox1->setText(tr("Imprimir notas sem itens"));
    place(CheckBox1, 91, 166, 154, 17);
    fitText(CheckBox1, false);
    // A name label saying "all" follows the language; a name from the database stays.
    const QString masculine = allMasculine();
    const QString feminine = allFeminine();
    for (QLabel* name : {Label3, Label7, Label5}) {
        if (name->text() == shownAllMasculine_)
            name->setText(masculine);
        else if (name->text() == shownAllFeminine_)
            name->setText(feminine);
    }
    shownAllMasculine_ = masculine;
    shownAllFeminine_ = feminine;
    Relatorio = std::make_unique<EntryInvoiceReport>(*Q_Relatorio);
    // The company list's row for all companies, read again in the new words;
    // the chosen company stays chosen.
    Q_Empresa->paramByName(QStringLiteral("TODAS")).setString(tr("<Todas>"));
    if (Q_Empresa->active()) {
        Q_Empresa->close();
        Q_Empresa->open();
        DSEmpresa->refresh();
    }
}

QToolButton* TF_Relatorio_Conferencia_Nota_Entrada::lookupButton(const char* name, int left,
                                                                 int top) {
    auto* button = new QToolButton(Content);
    button->setObjectName(QLatin1String(name));
    button->setIcon(lookupPicture());
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    place(button, left, top, 21, rowHeight);
    return button;
}

void TF_Relatorio_Conferencia_Nota_Entrada::buildCompany() {
    Q_Empresa->clearSql();
    for (const QString& line : lookupqueries::companyList())
        Q_Empresa->addSql(line);
    DSEmpresa = new ui::QueryTableModel(*Q_Empresa, this);
    DSEmpresa->setObjectName(QStringLiteral("DSEmpresa"));

    Label8 = caption("Label8");
    DBLookupComboBox1 = new ui::LookupComboBox(Content);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setListSource(DSEmpresa);
    DBLookupComboBox1->setKeyField(QStringLiteral("CODIGO_EMPRESA"));
    DBLookupComboBox1->setListField(QStringLiteral("RAZAO_SOCIAL"));
    place(DBLookupComboBox1, 91, 50, 289, rowHeight);
}

void TF_Relatorio_Conferencia_Nota_Entrada::buildCodes() {
    Label2 = caption("Label2");
    Edit1 = codeEdit("Edit1", 91, 72);
    b_fornecedor = lookupButton("b_fornecedor", 176, 73);
    Label3 = nameLabel("Label3", 75);

    Label6 = caption("Label6");
    Edit3 = codeEdit("Edit3", 91, 94);
    SpeedButton1 = lookupButton("SpeedButton1", 175, 95);
    Label7 = nameLabel("Label7", 97);

    Label4 = caption("Label4");
    Edit2 = codeEdit("Edit2", 91, 117);
    b_nota = lookupButton("b_nota", 176, 117);
    Label5 = nameLabel("Label5", 119);

    // Codes are whole numbers of the database's 32 bits; the invoice number
    // is read as a floating value and takes any number.
    for (TNumEdit* code : {Edit1, Edit3}) {
        code->SetMinValue(smallestCode);
        code->SetMaxValue(largestCode);
        code->OnOutOfRange = [](TNumEdit*) {
            if (ui::Application* app = ui::Application::instance())
                app->showError(
                    tr("Código fora dos limites: informe no máximo %L1.").arg(qint64(largestCode)));
        };
    }
}

void TF_Relatorio_Conferencia_Nota_Entrada::buildPeriod() {
    Label1 = caption("Label1");
    DateEdit1 = new ui::DateEdit(Content);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    place(DateEdit1, 91, 140, 106, rowHeight);
    DateEdit2 = new ui::DateEdit(Content);
    DateEdit2->setObjectName(QStringLiteral("DateEdit2"));
    place(DateEdit2, 211, 140, 106, rowHeight);
    for (ui::DateEdit* edit : {DateEdit1, DateEdit2}) {
        QPalette black = edit->palette();
        black.setColor(QPalette::Text, Qt::black);
        edit->setPalette(black);
    }

    CheckBox1 = new QCheckBox(Content);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
}

void TF_Relatorio_Conferencia_Nota_Entrada::bindHandlers() {
    using Self = TF_Relatorio_Conferencia_Nota_Entrada;
    struct CodeField {
        TNumEdit* edit;
        void (Self::*exit)(QObject*);
        void (Self::*keyDown)(QObject*, int&, Qt::KeyboardModifiers);
    };
    for (const CodeField& field : {CodeField{Edit1, &Self::Edit1Exit, &Self::Edit1KeyDown},
                                   CodeField{Edit3, &Self::Edit3Exit, &Self::Edit3KeyDown},
                                   CodeField{Edit2, &Self::Edit2Exit, &Self::Edit2KeyDown}}) {
        field.edit->OnExit = [this, exit = field.exit](TNumEdit* sender) {
            ui::dispatchEvent(sender, [&] { (this->*exit)(sender); });
        };
        field.edit->OnKeyDown = [this, keyDown = field.keyDown](TNumEdit* sender, int& key,
                                                                Qt::KeyboardModifiers shift) {
            ui::dispatchEvent(sender, [&] { (this->*keyDown)(sender, key, shift); });
        };
    }
    ui::bind(b_fornecedor, &QToolButton::clicked, this, &Self::b_fornecedorClick);
    ui::bind(SpeedButton1, &QToolButton::clicked, this, &Self::SpeedButton1Click);
    ui::bind(b_nota, &QToolButton::clicked, this, &Self::b_notaClick);
}

ReportFilters TF_Relatorio_Conferencia_Nota_Entrada::filters() const {
    ReportFilters f;
    f.start = DateEdit1->date();
    f.end = DateEdit2->date();
    f.supplier = wholeNumber(*Edit1);
    f.category = wholeNumber(*Edit3);
    f.invoice = double(Edit2->Value());
    f.company = DBLookupComboBox1->keyValue();
    f.withoutItems = CheckBox1->isChecked();
    return f;
}

void TF_Relatorio_Conferencia_Nota_Entrada::setFilters(const ReportFilters& chosen) {
    DateEdit1->setDate(chosen.start);
    DateEdit2->setDate(chosen.end);
    Edit1->SetValue(chosen.supplier);
    Edit1Exit(Edit1);
    Edit3->SetValue(chosen.category);
    Edit3Exit(Edit3);
    Edit2->SetValue(chosen.invoice);
    Edit2Exit(Edit2);
    CheckBox1->setChecked(chosen.withoutItems);
    chooseCompany(chosen.company);
}

void TF_Relatorio_Conferencia_Nota_Entrada::chooseCompany(const QVariant& company) {
    askedCompany_ = company;
    DBLookupComboBox1->setKeyValue(company);
}

void TF_Relatorio_Conferencia_Nota_Entrada::FormShow(QObject* sender) {
    TF_Print_Form::FormShow(sender);
    Q_Empresa->close();
    Q_Empresa->open();
    DSEmpresa->refresh();
    chooseCompany(GetEmpresaAtual());
}

void TF_Relatorio_Conferencia_Nota_Entrada::Edit1Exit(QObject*) {
    const int code = wholeNumber(*Edit1);
    if (code == 0) {
        Label3->setText(allMasculine());
        return;
    }
    Label3->setText(GetValorCampo(QStringLiteral("KORVA_MAT.Fornecedor"),
                                  QStringLiteral("Razao_Social"),
                                  QStringLiteral("codigo_fornecedor"), {}, QVariant(code))
                        .toString());
}

void TF_Relatorio_Conferencia_Nota_Entrada::Edit3Exit(QObject*) {
    const int code = wholeNumber(*Edit3);
    if (code == 0) {
        Label7->setText(allFeminine());
        return;
    }
    Label7->setText(GetValorCampo(QStringLiteral("KORVA_MAT.Categoria_Nota_Entrada"),
                                  QStringLiteral("Descricao"),
                                  QStringLiteral("Sequencial_Categoria_Entrada"), {},
                                  QVariant(code))
                        .toString());
}

void TF_Relatorio_Conferencia_Nota_Entrada::Edit2Exit(QObject*) {
    // No lookup: the number stays in the field and the label clears.
    Label5->setText(Edit2->Value() == 0 ? allFeminine() : QString());
}

void TF_Relatorio_Conferencia_Nota_Entrada::Edit1KeyDown(QObject*, int& key,
                                                         Qt::KeyboardModifiers) {
    if (key == Qt::Key_F3) b_fornecedor->click();
}

void TF_Relatorio_Conferencia_Nota_Entrada::Edit3KeyDown(QObject*, int& key,
                                                         Qt::KeyboardModifiers) {
    if (key == Qt::Key_F3) SpeedButton1->click();
}

void TF_Relatorio_Conferencia_Nota_Entrada::Edit2KeyDown(QObject*, int& key,
                                                         Qt::KeyboardModifiers) {
    if (key == Qt::Key_F3) b_nota->click();
}

void TF_Relatorio_Conferencia_Nota_Entrada::b_fornecedorClick(QObject*) {
    focusForLookup(this, Edit1);
    TF_PesquisaGlobal& lookup = lookupDialog();
    loadLookup(lookup, lookupqueries::supplierLookup(), 2, true);
    const QVariant chosen = lookup.Open();
    if (chosen.isNull()) return;
    Edit1->SetValue(chosen.toDouble());
    Edit1Exit(Edit1);
}

void TF_Relatorio_Conferencia_Nota_Entrada::SpeedButton1Click(QObject*) {
    focusForLookup(this, Edit3);
    TF_PesquisaGlobal& lookup = lookupDialog();
    loadLookup(lookup, lookupqueries::categoryLookup(), 2, true);
    const QVariant chosen = lookup.Open();
    if (chosen.isNull()) return;
    Edit3->SetValue(chosen.toDouble());
    Edit3Exit(Edit3);
}

void TF_Relatorio_Conferencia_Nota_Entrada::b_notaClick(QObject*) {
    focusForLookup(this, Edit2);
    TF_PesquisaGlobal& lookup = lookupDialog();
    // The period counts only with both of its dates.
    const QDate start = DateEdit1->date();
    const QDate end = DateEdit2->date();
    const bool period = start.isValid() && end.isValid();
    loadLookup(lookup, lookupqueries::invoiceLookup(period), 1, false);
    db::Query& query = *lookup.Query;
    query.paramByName(QStringLiteral("fornecedor")).setInteger(wholeNumber(*Edit1));
    query.paramByName(QStringLiteral("CODIGO_EMPRESA"))
        .setFloat(DBLookupComboBox1->keyValue().toDouble());
    if (period) {
        query.paramByName(QStringLiteral("data_inicial")).setDate(start);
        query.paramByName(QStringLiteral("data_final")).setDate(end);
    }
    const QVariant chosen = lookup.Open();
    if (chosen.isNull()) return;
    Edit2->SetValue(chosen.toDouble());
    Edit2Exit(Edit2);
}

void TF_Relatorio_Conferencia_Nota_Entrada::B_ImprimeClick(QObject* sender) {
    B_VisualizaClick(sender);
}

void TF_Relatorio_Conferencia_Nota_Entrada::B_VisualizaClick(QObject* sender) {
    TF_Print_Form::B_VisualizaClick(sender);
    // A company the list does not offer leaves the combo on no row, whose
    // key would bind as 0: the report of every company.
    if (DBLookupComboBox1->keyValue().isNull())
        refuse(
            {tr("Empresa %1 não está entre as empresas do usuário.").arg(askedCompany_.toString()),
             FilterField::DBLookupComboBox1});
    const ReportFilters chosen = filters();
    if (const std::optional<FilterFailure> failure = checkFilters(chosen)) refuse(*failure);

    const db::Query& holder = chosen.withoutItems ? *Q_RelatorioSemItens : *Q_RelatorioBackup;
    loadReportQuery(*Q_Relatorio, holder.sql(), chosen);
    // However the preview or the print ends (a preview left while its pages
    // are still coming, a file that cannot be written), no run outlives the
    // handler and the data set is closed.
    const auto closeDataSet = qScopeGuard([this] {
        Relatorio->ppRelatorio.cancel();
        Q_Relatorio->close();
    });
    Q_Relatorio->open();

    Relatorio->setHeaderTexts({DBLookupComboBox1->shownText(), Label3->text(), Label7->text(),
                               Label5->text(),
                               tr("%1 a %2", "period: first day to last day")
                                   .arg(DateEdit1->shownText(), DateEdit2->shownText())});
    showReport(sender);
}

// The message, the focus on the field to mend, and the run ends there.
void TF_Relatorio_Conferencia_Nota_Entrada::refuse(const FilterFailure& failure) {
    if (ui::Application* app = ui::Application::instance()) app->showError(failure.message);
    QWidget* field = nullptr;
    switch (failure.focus) {
        case FilterField::DBLookupComboBox1:
            field = DBLookupComboBox1;
            break;
        case FilterField::DateEdit1:
            field = DateEdit1;
            break;
        case FilterField::Edit1:
            field = Edit1;
            break;
        case FilterField::Edit2:
            field = Edit2;
            break;
        case FilterField::Edit3:
            field = Edit3;
            break;
    }
    field->setFocus();
    throw ui::SilentAbort();
}

// The preview window is released whether the preview returns or raises,
// before the caller closes the data set.
void TF_Relatorio_Conferencia_Nota_Entrada::showReport(QObject* sender) {
    reporting::Report& report = Relatorio->ppRelatorio;
    if (sender != B_Visualiza) {
        report.setDeviceType(reporting::PrinterDevice);
        report.print(this);
        return;
    }
    report.setDeviceType(reporting::ScreenDevice);
    const std::unique_ptr<TF_Preview, ui::Release> preview(new TF_Preview(this));
    F_Preview = preview.get();
    const auto forget = qScopeGuard([] { F_Preview = nullptr; });
    preview->Execute(&report);
}

void TF_Relatorio_Conferencia_Nota_Entrada::Q_RelatorioAfterOpen(db::Query& dataSet) {
    setReportDisplayFormats(dataSet);
}

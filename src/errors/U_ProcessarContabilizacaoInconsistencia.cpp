/*
 * Shows the recorded inconsistencies in a grid and prints them, both fed by the one query
 * Q_Inconsistencia. The constructor opens the query and builds the grid, the pipeline and the
 * report around it. TF_Erro then closes and reopens the query before showing the window, and the
 * after-open callback refreshes the grid. FormCreate prepares the company and period texts, which
 * RelatorioBeforePrint copies into the report's header when it prints.
 */
#include "U_ProcessarContabilizacaoInconsistencia.h"

#include <QFrame>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "DatabaseHelpers.h"
#include "InconsistencyReport.h"
#include "ToolbarStrip.h"
#include "db/DisplayFormat.h"
#include "db/Query.h"
#include "reporting/Pipeline.h"
#include "reporting/Report.h"
#include "reporting/TextElements.h"
#include "ui/Bind.h"
#include "ui/ColumnGrid.h"
#include "ui/Retranslate.h"

// TF_Erro points this at the window while it lists the inconsistencies and sets it back to null
// afterwards; the window itself does not touch it.
TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia = nullptr;

namespace {

using Self = TF_ProcessarContabilizacaoInconsistencia;

// i.* brings the full descricao_erro that the report's memo prints, while the alias descricao
// gives the grid its shortened text. Renaming either breaks a field name used in the grid columns
// or in the report layout.
const QStringList inconsistencyQuery{
    QStringLiteral("select i.*,"),
    QStringLiteral("       substr(i.descricao_erro, 1, 250) descricao"),
    QStringLiteral("  from korva_fis.inconsistencia_contabilizacao i"),
    QStringLiteral("order by i.data,"),
    QStringLiteral("         i.especie"),
    QStringLiteral(" "),
};

// A column's id is the view name followed by the field name, such as
// cxGrid1DBTableView1CODIGO_EMPRESA, which retranslateUi repeats for the count summary. The titles
// are translated on each call, so a language change needs a new list.
QList<ui::ColumnGrid::Column> gridColumns() {
    const QString view = QStringLiteral("cxGrid1DBTableView1");
    return {
        {view + u"CODIGO_EMPRESA", QStringLiteral("CODIGO_EMPRESA"),
         TF_ProcessarContabilizacaoInconsistencia::tr("Empresa"), 76},
        {view + u"DATA", QStringLiteral("DATA"),
         TF_ProcessarContabilizacaoInconsistencia::tr("Data"), 74},
        {view + u"CHAVE", QStringLiteral("CHAVE"),
         TF_ProcessarContabilizacaoInconsistencia::tr("Chave"), 69},
        {view + u"ESPECIE", QStringLiteral("ESPECIE"),
         TF_ProcessarContabilizacaoInconsistencia::tr("Espécie"), 126},
        {view + u"DOCUMENTO", QStringLiteral("DOCUMENTO"),
         TF_ProcessarContabilizacaoInconsistencia::tr("Documento"), 146},
        {view + u"DESCRICAO", QStringLiteral("DESCRICAO"),
         TF_ProcessarContabilizacaoInconsistencia::tr("Descrição"), 0},
    };
}

// The server's date as the library writes dates.
QString serverDay() {
    return db::formatDateTime(u"dd/mm/yyyy", GetDataServidor());
}

}  // namespace

// Q_Relatorio is built from Q_Inconsistencia.get(), so the query has to stay declared before it in
// the class: members are built in declaration order, whatever the order here. Destruction runs in
// reverse, so the report and the pipeline go before the query they read.
TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent),
      Q_Inconsistencia(std::make_unique<db::Query>(QStringLiteral("Data_Base"))),
      Q_Relatorio(std::make_unique<reporting::Pipeline>(QStringLiteral("Q_Relatorio"),
                                                        Q_Inconsistencia.get())),
      Relatorio(std::make_unique<reporting::Report>()) {
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    resize(885, 560);

    ToolButton1 = new QFrame(ToolBar1);
    ToolButton1->setObjectName(QStringLiteral("ToolButton1"));
    ToolButton1->setFrameShape(QFrame::VLine);
    ToolButton1->setFrameShadow(QFrame::Sunken);
    ToolButton1->setFixedSize(8, 22);
    ToolBar1->addWidget(ToolButton1);
    B_Imprime = addToolbarButton(ToolBar1, "B_Imprime", {}, {}, QSize(65, 26));

    for (const QString& line : inconsistencyQuery)
        Q_Inconsistencia->addSql(line);
    Q_Inconsistencia->open();

    // The grid of the data source over the query, following its reopens.
    cxGrid1 = new ui::ColumnGrid(*Q_Inconsistencia, QStringLiteral("cxGrid1DBTableView1"), Content);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    // Set after the first open, so only later opens reach the callback.
    Q_Inconsistencia->setAfterOpen([this](db::Query&) { cxGrid1->refresh(); });
    auto* layout = new QVBoxLayout(Content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cxGrid1);

    Relatorio->setObjectName(QStringLiteral("Relatorio"));
    // A plain pointer: the window keeps ownership of the pipeline.
    Relatorio->pipeline = Q_Relatorio.get();
    const InconsistencyHeaderLabels labels = layOutInconsistencyReport(*Relatorio);
    pplbEmpresa = labels.pplbEmpresa;
    pplbPeriodo = labels.pplbPeriodo;

    ui::bind(B_Imprime, &QToolButton::clicked, this, &Self::B_ImprimeClick);
    ui::bind(Relatorio.get(), &reporting::Report::beforePrint, this, &Self::RelatorioBeforePrint);
    ui::retranslateOnLanguageChange(this, [this] { retranslateUi(); });
}

// Holds every text that follows the language. The summary names its column by id, so that id must
// be among those gridColumns returns.
void TF_ProcessarContabilizacaoInconsistencia::retranslateUi() {
    setWindowTitle(tr("Inconsistências Contábeis"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
    cxGrid1->setColumns(gridColumns());
    // A number format: the text before the number is the caption.
    cxGrid1->setCountSummary(QStringLiteral("cxGrid1DBTableView1CODIGO_EMPRESA"), tr("Total:,0"));
}

// As a child of Content the grid would otherwise be deleted by the base class destructors, which
// run after this class's members, the query included, are gone. The callback is cleared first
// because it captures `this` and uses the grid.
TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() {
    // The grid goes before the query it shows.
    Q_Inconsistencia->setAfterOpen(nullptr);
    delete cxGrid1;
}

// Both header texts are fixed here once, and each print reuses them. The two ends of the period
// come from the same server date.
void TF_ProcessarContabilizacaoInconsistencia::FormCreate(QObject* sender) {
    TF_Single_Form5::FormCreate(sender);
    sEmpresaContabil = GetNomeEmpresa(GetEmpresaAtual().toDouble());
    const QString from = serverDay();
    const QString to = serverDay();
    sPeriodoContabil = tr("%1 a %2", "period: first day to last day").arg(from, to);
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow(QObject* sender) {
    TF_Single_Form5::FormShow(sender);
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(QObject*) {
    Relatorio->setDeviceType(reporting::PrinterDevice);
    Relatorio->print(this);
}

// Bound to the report's beforePrint signal; until it runs, the labels hold the layout's dash.
void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint(QObject*) {
    pplbEmpresa->caption = sEmpresaContabil;
    pplbPeriodo->caption = sPeriodoContabil;
}

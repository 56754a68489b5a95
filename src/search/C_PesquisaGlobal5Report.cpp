/*
 * Runs a modal search over a caller's SELECT and hands back the values of the chosen rows. The
 * caller fills parametrosPesquisa and calls Open, which wraps and opens the SELECT, finds the
 * special columns and shows the dialog. Showing it runs a first search; later searches rewrite the
 * query's text, reopen it and lay out the grid again. One Query serves the searches, the
 * check-list model and the collecting of results, so its current record has to follow the grid's
 * current row. The parameters go back to their defaults after confirming or cancelling, so they
 * are filled anew before the next Open.
 */
#include "C_PesquisaGlobal5Report.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QShowEvent>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "CheckListModel.h"
#include "SearchGrid.h"
#include "SearchText.h"
#include "ToolbarStrip.h"
#include "db/Field.h"
#include "db/Query.h"
#include "ui/Application.h"
#include "ui/Bind.h"
#include "ui/ContextMenu.h"
#include "ui/Retranslate.h"
#include "ui/SilentAbort.h"
#include "ui/WaitCursor.h"

namespace {

constexpr int ModalOk = QDialog::Accepted;
// Not the same as QDialog::Rejected, which is 0; done() treats both as a cancel because it
// compares with ModalOk only.
constexpr int ModalCancel = 2;

const QColor selectedRowColour(10, 36, 106);
constexpr int CheckColumnWidth = 41;
constexpr int FirstColumnWidth = 50;

// Local to this file, so markAll takes the value as a plain int.
enum Marking { MarkAll, UnmarkAll, Invert };

QToolButton* pictureButton(QWidget* parent, const char* name, const QString& hint,
                           const QIcon& picture) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    button->setIcon(picture);
    button->setAutoRaise(true);
    // Clicking a marking button leaves the keyboard focus where it was, in the grid or the value.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(25, 23);
    return button;
}

// Check boxes for the marking buttons: all ticked, none ticked, swapped.
QIcon markingPicture(Marking how) {
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto box = [&](QRectF r, bool ticked) {
        painter.setPen(QPen(QColor(0, 0, 128), 1));
        painter.setBrush(Qt::white);
        painter.drawRect(r);
        if (!ticked) return;
        painter.setPen(QPen(QColor(0, 128, 0), 1.6));
        painter.drawPolyline(QPolygonF{r.topLeft() + QPointF(1.5, 3), r.center() + QPointF(0, 2),
                                       r.topRight() + QPointF(-1, 1)});
    };
    // Invert ticks the first box and leaves the second empty. The second is drawn later and covers
    // the corner where the two overlap.
    box(QRectF(1.5, 1.5, 7, 7), how != UnmarkAll);
    box(QRectF(7.5, 7.5, 7, 7), how == MarkAll);
    return QIcon(picture);
}

// The search's silent end: several rows, the first current.
[[noreturn]] void endSilently() {
    throw ui::SilentAbort();
}

}  // namespace

TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

// The order matters: the layout and buildMenus use the widgets made by the four build methods, and
// bindHandlers also needs the menu actions. Buttons and actions are created without texts, which
// retranslateUi supplies, so a change of language needs no rebuilding.
TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent)
    : QDialog(parent), Query(std::make_unique<db::Query>(QStringLiteral("Data_Base"))) {
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
    QFont text = font();
    text.setPointSize(8);
    setFont(text);
    buildToolBar();
    buildSearchPanel();
    buildGrid();
    buildMultiSelectPanel();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel_ToolBar);
    layout->addWidget(Panel1);
    layout->addWidget(cxGrid1, 1);
    layout->addWidget(pnlMultiplasSelecao);

    buildMenus();
    bindHandlers();
    ui::retranslateOnLanguageChange(this, [this] { retranslateUi(); });
    LimparParametros();
    // Placed where it was designed, not centred.
    setGeometry(209, 128, 526, 380);
    // The designed width of the value leaves the case modes no room here.
    growWithForm(this, Word_Search, 160);
}

void TF_PesquisaGlobal5Report::retranslateUi() {
    setWindowTitle(tr("Pesquisa "));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    setSearchButtonCaption(B_Localiza, tr("&Localizar"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    controls_.retranslate();
    Pesquisar1->setText(tr("&Localizar"));
    OK1->setText(tr("OK"));
    Cancela1->setText(tr("Cancela"));
    Localizar1->setText(tr("Localizar"));
    chkAtivos->setText(tr("Ativos"));
    chkInativos->setText(tr("Inativos"));
    b_SelecionarTodos->setToolTip(tr("Selecionar Todos"));
    b_DesmarcarTodos->setToolTip(tr("Desmarcar Todos"));
    b_InverterSelecao->setToolTip(tr("Inverter Seleção"));
}

// The members, Query among them, are destroyed before QWidget deletes the child widgets. Left to
// that order, the model, a child of the table view, would outlive the query it was built on.
// Deleting cxGrid1 here takes the view and the model with it.
TF_PesquisaGlobal5Report::~TF_PesquisaGlobal5Report() {
    // The grid reads the query: it goes first.
    delete cxGrid1;
}

void TF_PesquisaGlobal5Report::buildToolBar() {
    const ToolbarStrip strip = makeToolbarStrip(this);
    Panel_ToolBar = strip.Panel_ToolBar;
    ToolBar2 = strip.ToolBar1;
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    Bevel_Panel = strip.Bevel_Panel;
    B_OK = addToolbarButton(ToolBar2, "B_OK", QString(), {}, QSize(65, 26));
    B_Cancela = addToolbarButton(ToolBar2, "B_Cancela", QString(), {}, QSize(65, 26));
    ToolBar2->addSeparator();
    B_Localiza = addSearchButton(ToolBar2);
}

void TF_PesquisaGlobal5Report::buildSearchPanel() {
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(57);
    // The named pointers below are copies of those in controls_, which is kept for filling the
    // lists and reading the operator and case mode; both reach the same widgets.
    controls_ = makeSearchControls(Panel1, fieldSearchOperatorList());
    ComboBox1 = controls_.ComboBox1;
    ComboBox2 = controls_.ComboBox2;
    Word_Search = controls_.Word_Search;
    RadioMaiuscula = controls_.RadioMaiuscula;
    RadioMinuscula = controls_.RadioMinuscula;
    RadioIdentico = controls_.RadioIdentico;

    pnlAtivo = new QWidget(Panel1);
    pnlAtivo->setObjectName(QStringLiteral("pnlAtivo"));
    chkAtivos = new QCheckBox(pnlAtivo);
    chkAtivos->setObjectName(QStringLiteral("chkAtivos"));
    chkAtivos->setChecked(true);
    chkInativos = new QCheckBox(pnlAtivo);
    chkInativos->setObjectName(QStringLiteral("chkInativos"));
    auto* flags = new QHBoxLayout(pnlAtivo);
    flags->setContentsMargins(0, 0, 0, 0);
    flags->addWidget(chkAtivos);
    flags->addWidget(chkInativos);
    flags->addStretch();

    auto* first = new QHBoxLayout;
    first->addWidget(ComboBox1);
    first->addWidget(ComboBox2);
    first->addWidget(Word_Search);
    first->addStretch();
    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    left->addLayout(first);
    left->addWidget(pnlAtivo);
    left->addStretch();
    auto* modes = new QVBoxLayout;
    modes->setSpacing(0);
    for (QWidget* control :
         {static_cast<QWidget*>(RadioMaiuscula), static_cast<QWidget*>(RadioMinuscula),
          static_cast<QWidget*>(RadioIdentico)})
        modes->addWidget(control);
    auto* row = new QHBoxLayout(Panel1);
    row->setContentsMargins(6, 2, 6, 0);
    row->addLayout(left, 1);
    row->addLayout(modes);
}

void TF_PesquisaGlobal5Report::buildGrid() {
    cxGrid1 = new QWidget(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1DBTableView1 = new QTableView(cxGrid1);
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    DataSource1 = new CheckListModel(*Query, cxGrid1DBTableView1);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));
    DataSource1->setRowColour([this](int row) { return cxGrid1DBTableView1CustomDrawCell(row); });
    QTableView* view = cxGrid1DBTableView1;
    // setModel gives the view a new selection model, so the connection to selectionModel() below
    // has to come after it.
    view->setModel(DataSource1);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // The selected row: white on dark blue, whether the grid has the focus or not.
    QPalette colours = view->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Highlight, selectedRowColour);
        colours.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    view->setPalette(colours);
    // Keeps the query on the row the user stands on. Grid rows count from 0 and recNo from 1, so
    // grid row 4 is record 5. The comparison skips the move when the query is already there, as
    // when layOutGrid selects the query's own row.
    connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, view,
            [this](const QModelIndex& current) {
                if (current.isValid() && Query->active() && Query->recNo() != current.row() + 1)
                    Query->setRecNo(current.row() + 1);
            });
    auto* layout = new QVBoxLayout(cxGrid1);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
}

void TF_PesquisaGlobal5Report::buildMultiSelectPanel() {
    pnlMultiplasSelecao = new QWidget(this);
    pnlMultiplasSelecao->setObjectName(QStringLiteral("pnlMultiplasSelecao"));
    pnlMultiplasSelecao->setFixedHeight(25);
    b_SelecionarTodos =
        pictureButton(pnlMultiplasSelecao, "b_SelecionarTodos", QString(), markingPicture(MarkAll));
    b_DesmarcarTodos = pictureButton(pnlMultiplasSelecao, "b_DesmarcarTodos", QString(),
                                     markingPicture(UnmarkAll));
    b_InverterSelecao =
        pictureButton(pnlMultiplasSelecao, "b_InverterSelecao", QString(), markingPicture(Invert));
    auto* layout = new QHBoxLayout(pnlMultiplasSelecao);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(2);
    layout->addWidget(b_SelecionarTodos);
    layout->addWidget(b_DesmarcarTodos);
    layout->addWidget(b_InverterSelecao);
    layout->addStretch();
}

void TF_PesquisaGlobal5Report::buildMenus() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = ui::addMenuItem(PopupMenu1, "Pesquisar1", QString(), QKeySequence(Qt::Key_F3));
    N1 = PopupMenu1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    OK1 = ui::addMenuItem(PopupMenu1, "OK1", QString(), enterKeys());
    Cancela1 = ui::addMenuItem(PopupMenu1, "Cancela1", QString(), QKeySequence(Qt::Key_Escape));
    // The form's menu everywhere but in the value, where Enter searches.
    for (QWidget* control :
         {static_cast<QWidget*>(cxGrid1), static_cast<QWidget*>(ComboBox1),
          static_cast<QWidget*>(ComboBox2), static_cast<QWidget*>(RadioMaiuscula),
          static_cast<QWidget*>(RadioMinuscula), static_cast<QWidget*>(RadioIdentico),
          static_cast<QWidget*>(pnlAtivo)})
        ui::setContextMenu(control, PopupMenu1);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives the position in the dialog's coordinates, while popup expects screen
    // coordinates.
    connect(this, &QWidget::customContextMenuRequested, PopupMenu1,
            [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Localizar1 = ui::addMenuItem(PopupMenu2, "Localizar1", QString(), enterKeys());
    ui::setContextMenu(Word_Search, PopupMenu2);
    // Adding the actions to the field makes F3 and Escape work while typing. OK1 is left out
    // because its Enter keys belong to Localizar1 here.
    Word_Search->addAction(Pesquisar1);
    Word_Search->addAction(Cancela1);
}

void TF_PesquisaGlobal5Report::bindHandlers() {
    using Self = TF_PesquisaGlobal5Report;
    ui::bind(B_OK, &QToolButton::clicked, this, &Self::B_OKClick);
    ui::bind(B_Cancela, &QToolButton::clicked, this, &Self::B_CancelaClick);
    ui::bind(B_Localiza, &QToolButton::clicked, this, &Self::B_LocalizaClick);
    ui::bind(Word_Search, &QLineEdit::textChanged, this, &Self::Word_SearchChange);
    // A click, not a change made by the showing: that runs one search itself.
    ui::bind(chkAtivos, &QCheckBox::clicked, this, &Self::chkAtivosClick);
    ui::bind(chkInativos, &QCheckBox::clicked, this, &Self::chkInativosClick);
    ui::bind(cxGrid1DBTableView1, &QTableView::doubleClicked, this,
             &Self::cxGrid1DBTableView1DblClick);
    ui::bind(b_SelecionarTodos, &QToolButton::clicked, this, &Self::b_SelecionarTodosClick);
    ui::bind(b_DesmarcarTodos, &QToolButton::clicked, this, &Self::b_DesmarcarTodosClick);
    ui::bind(b_InverterSelecao, &QToolButton::clicked, this, &Self::b_InverterSelecaoClick);
    ui::bind(Pesquisar1, &QAction::triggered, this, &Self::Pesquisar1Click);
    ui::bind(OK1, &QAction::triggered, this, &Self::OK1Click);
    ui::bind(Cancela1, &QAction::triggered, this, &Self::Cancela1Click);
    ui::bind(Localizar1, &QAction::triggered, this, &Self::Localizar1Click);
}

// Replaces the whole structure, so a field added to it later is reset too. Whatever still reads
// the parameters, such as collectChosen, has to run before this.
void TF_PesquisaGlobal5Report::LimparParametros() {
    parametrosPesquisa = TParametrosPesquisa();
}

// Starts the text afresh from the caller's SELECT, wrapped as a sub-select named T. A search
// condition can then name the result columns, aliases included, without touching the caller's own
// WHERE. Conditions of earlier searches are dropped and the query is left closed.
void TF_PesquisaGlobal5Report::MontarConsulta() {
    wrapQuery(*Query, parametrosPesquisa.Sql, QStringLiteral("SELECT T.*  FROM ("),
              QStringLiteral(") T "));
}

// Confirming several rows with none marked gives an empty list, which callers must tell apart from
// the std::nullopt of a cancel.
std::optional<QStringList> TF_PesquisaGlobal5Report::Open() {
    std::optional<QStringList> chosen;
    try {
        prepareColumns();
        // Makes FormShow put the focus in the value instead of the grid.
        Tag = 1;
        if (exec() == ModalOk) {
            chosen.emplace();
            // Reads both the parameters and the open query, so it comes before the reset and the
            // close. After a cancel, done() has already reset the parameters.
            collectChosen(*chosen);
            LimparParametros();
        }
        // The model is refreshed after the close, so that it takes in the closed state and not the
        // old rows.
        Query->close();
        DataSource1->refresh();
    } catch (const std::exception&) {
        // The caller's query could not be shown: no dialog, no message.
        LimparParametros();
    }
    return chosen;
}

// Steps before the showing: the panels, the query opened on the caller's
// rows, the column list and the grid's columns.
void TF_PesquisaGlobal5Report::prepareColumns() {
    // A reference, so the flag name filled in below is seen through p as well.
    const TParametrosPesquisa& p = parametrosPesquisa;
    const bool multi = p.utilizaMultiplasSelecao;
    pnlMultiplasSelecao->setVisible(multi);
    // A SELECT with the text ATIVO in it, in whatever case, turns the filter on even when the
    // caller names no flag column.
    if (p.nomeCampoAtivo.isEmpty() && asciiUpper(p.Sql).contains(u"ATIVO"))
        parametrosPesquisa.nomeCampoAtivo = QStringLiteral("ATIVO");
    pnlAtivo->setVisible(!p.nomeCampoAtivo.isEmpty());

    MontarConsulta();
    // Opened here without a search condition, to learn the result columns; the search in FormShow
    // opens it again with one.
    Query->open();
    // A widget inside a QToolBar is shown and hidden through its action, so the button's action is
    // looked up first.
    for (QAction* item : ToolBar2->actions())
        if (ToolBar2->widgetForAction(item) == B_Localiza) item->setVisible(true);
    Panel1->setVisible(true);
    Pesquisar1->setEnabled(true);

    const QStringList names = resultColumnNames(*Query);
    // The limit is 11 columns in multi-selection, where SEL takes one, and 10 otherwise. Open
    // catches the exception and returns without showing the dialog.
    if (names.size() > (multi ? GridColumns : GridColumns - 1))
        throw std::length_error("more result columns than the grid shows");
    // Positions found for an earlier SELECT must not survive, since this one may lack those
    // columns.
    activePosition_ = -1;
    flagColumn_ = -1;
    int selPosition = -1;
    for (int i = 0; i < names.size(); ++i) {
        const QString raised = asciiUpper(names[i]);
        // The flag's column is found whatever the case of its name, as the
        // filter's condition finds it; only the name given in capitals takes
        // it out of the column list.
        if (!p.nomeCampoAtivo.isEmpty() &&
            names[i].compare(p.nomeCampoAtivo, Qt::CaseInsensitive) == 0)
            flagColumn_ = i;
        // With the parameter ATIVO, a column called Ativo sets both positions. With the parameter
        // written Ativo, only flagColumn_ is set, and the column stays in the grid and the list.
        if (raised == p.nomeCampoAtivo) activePosition_ = i;
        if (multi && raised == u"SEL") selPosition = i;
    }
    QStringList listed = names;
    if (activePosition_ >= 0) listed.removeAt(activePosition_);
    DataSource1->setCheckColumn(selPosition);
    DataSource1->setTitle(QStringLiteral("SEL"), multi ? QString() : QStringLiteral("SEL"));
    // Few columns share the width; more are as wide as their contents.
    autoWidths_ = listed.size() <= 3;
    // Needs the check column, activePosition_ and autoWidths_ set above. The count behind
    // autoWidths_ leaves out the flag but includes SEL: the columns SEL, CODIGO, NOME and ATIVO
    // count as 3, so the last one shown stretches.
    layOutGrid();
    // The position still holds after the flag was taken out because SEL comes before the flag; a
    // SELECT has to keep that order.
    if (selPosition >= 0) listed.removeAt(selPosition);
    controls_.fillColumns(listed);
    // The defaults are applied once the list is filled. Its positions leave out SEL and the flag,
    // so a DefaultField of 2 means the second of the remaining columns.
    controls_.selectField(p.DefaultField.toInt());
    controls_.selectOperator(p.DefaultOperator.toInt());
}

// When the open fails the grid is laid out all the same, so that it follows the query's state, and
// the error then goes on to the caller.
void TF_PesquisaGlobal5Report::reopenGrid() {
    try {
        Query->close();
        Query->open();
    } catch (...) {
        layOutGrid();
        throw;
    }
    layOutGrid();
}

// The rows read again, the flag column hidden, the widths set and the
// query's row current.
void TF_PesquisaGlobal5Report::layOutGrid() {
    QTableView* view = cxGrid1DBTableView1;
    DataSource1->refresh();
    const int columns = DataSource1->columnCount();
    QHeaderView* titles = view->horizontalHeader();
    // Every column as wide as its contents; with few of them the last takes
    // the rest of the grid.
    titles->setSectionResizeMode(QHeaderView::Interactive);
    titles->setStretchLastSection(autoWidths_);
    // Each column is set, not just the flag's, so one hidden for an earlier SELECT comes back.
    for (int c = 0; c < columns; ++c)
        view->setColumnHidden(c, c == activePosition_);
    // The fixed and minimum widths are applied after this call, which would overwrite them.
    view->resizeColumnsToContents();
    const int check = DataSource1->checkColumn();
    if (check >= 0) {
        titles->setSectionResizeMode(check, QHeaderView::Fixed);
        view->setColumnWidth(check, CheckColumnWidth);
    }
    // The first data column, which is 1 when the check boxes are in column 0. It also receives the
    // current cell below, so the cursor does not start on a check box.
    const int first = check == 0 ? 1 : 0;
    if (first < columns && view->columnWidth(first) < FirstColumnWidth)
        view->setColumnWidth(first, FirstColumnWidth);
    if (Query->active() && !Query->isEmpty())
        view->setCurrentIndex(DataSource1->index(Query->recNo() - 1, first));
}

// The values of the confirmed rows, appended as they are read.
void TF_PesquisaGlobal5Report::collectChosen(QStringList& values) {
    const TParametrosPesquisa& p = parametrosPesquisa;
    const bool multi = p.utilizaMultiplasSelecao;
    // ResultField does not count SEL, which comes first: a value of 1 becomes 2 in multi-selection
    // and stays 1 otherwise.
    const int column = multi ? p.ResultField.toInt() + 1 : p.ResultField.toInt();
    const auto add = [&] { values << resultColumnValue(*Query, column).toString(); };
    if (!multi) return add();
    const int sel = DataSource1->checkColumn();
    const int rows = Query->recordCount();
    for (int row = 0; row < rows; ++row) {
        // The row is made current in order to be read. The old position is not restored, as Open
        // closes the query right afterwards.
        Query->setRecNo(row + 1);
        // A lone row is taken without a mark. With several rows and no SEL column nothing is
        // added.
        if (rows == 1 || (sel >= 0 && Query->field(sel).value().toInt() == 1)) add();
    }
}

void TF_PesquisaGlobal5Report::FormShow(QObject*) {
    if (Tag == 1) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        cxGrid1DBTableView1->setFocus();
    }
    // setChecked does not emit clicked, so these two lines start no search of their own; the one
    // below runs with only the active rows asked for.
    chkInativos->setChecked(false);
    chkAtivos->setChecked(true);
    // A single row found now stays on the screen until the user confirms.
    showing_ = true;
    // Clears the flag on each way out, including the exception by which the search leaves when it
    // finds two or more rows. If it stayed set, later searches finding one row would no longer
    // confirm it.
    const struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{showing_};
    B_LocalizaClick(B_Localiza);
}

// Runs the search and acts on the number of rows. With none, the dialog stays open on an empty
// grid. One row is confirmed at once, except while the dialog is being shown. With two or more,
// the first becomes current and the method leaves by exception, so a handler that calls it
// directly does not reach its next statement.
void TF_PesquisaGlobal5Report::B_LocalizaClick(QObject*) {
    // Asks whether the panel would be seen once the dialog is, so the answer does not depend on
    // the dialog being on screen yet.
    const bool filtered = pnlAtivo->isVisibleTo(this);
    if (filtered && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
        if (ui::Application* app = ui::Application::instance())
            app->showInformation(tr("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
        return;
    }
    {
        // Rebuilding the text drops the flag condition of the previous search. That condition
        // stands behind the section replaceWhereSection replaces, so it would otherwise pile up.
        MontarConsulta();
        const ui::WaitCursor wait;
        replaceWhereSection(*Query, ComboBox1->currentText(), controls_.caseMode(),
                            controls_.currentOperator(), Word_Search->text());
        if (filtered) {
            // With both boxes ticked the restriction stays empty and rows of either state are
            // found. With only Ativos ticked and the flag ATIVO, the text added is " AND ATIVO = 1
            // ". It goes behind the order marker and continues the WHERE condition only because
            // this dialog puts no ORDER BY there.
            const QString& flag = parametrosPesquisa.nomeCampoAtivo;
            QString restriction;
            if (chkAtivos->isChecked() && !chkInativos->isChecked())
                restriction = QStringLiteral(" AND ") + flag + QStringLiteral(" = 1 ");
            else if (chkInativos->isChecked() && !chkAtivos->isChecked())
                restriction = QStringLiteral(" AND ") + flag + QStringLiteral(" = 0 ");
            Query->addSql(restriction);
        }
        reopenGrid();
    }
    const int rows = Query->recordCount();
    if (rows == 1 && !showing_) return B_OK->click();
    if (rows >= 2) {
        // reopenGrid has already made a cell current, so its column is kept and only the row goes
        // back to the first.
        Query->first();
        cxGrid1DBTableView1->setCurrentIndex(
            DataSource1->index(0, cxGrid1DBTableView1->currentIndex().column()));
        endSilently();
    }
}

void TF_PesquisaGlobal5Report::B_OKClick(QObject*) {
    done(ModalOk);
}

void TF_PesquisaGlobal5Report::B_CancelaClick(QObject*) {
    done(ModalCancel);
}

// QDialog's own accept() and reject() end here too, so closing the window resets the parameters
// just as the cancel button does. After ModalOk they are kept, because Open still needs them to
// collect the values.
void TF_PesquisaGlobal5Report::done(int result) {
    if (result != ModalOk) LimparParametros();
    QDialog::done(result);
}

// Only the button is held back for an empty value. The menu items and check boxes call
// B_LocalizaClick directly and still search.
void TF_PesquisaGlobal5Report::Word_SearchChange(QObject*, const QString& text) {
    B_Localiza->setEnabled(!text.isEmpty());
}

// Searches at once with the new filter; if that leaves a single row, the row is confirmed and the
// dialog closes.
void TF_PesquisaGlobal5Report::chkAtivosClick(QObject*) {
    B_LocalizaClick(B_Localiza);
}

void TF_PesquisaGlobal5Report::chkInativosClick(QObject*) {
    B_LocalizaClick(B_Localiza);
}

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1DblClick(QObject*) {
    if (!Query->active() || Query->isEmpty()) return;
    // Sets the mark instead of toggling it, so the double-clicked row is returned even if it was
    // marked before. Other marked rows are returned along with it.
    if (parametrosPesquisa.utilizaMultiplasSelecao && DataSource1->checkColumn() >= 0)
        DataSource1->mark(Query->recNo() - 1, true);
    B_OK->click();
}

void TF_PesquisaGlobal5Report::markAll(int how) {
    if (!Query->active() || Query->isEmpty() || DataSource1->checkColumn() < 0) return;
    // mark() moves the query to the row it writes, so the user's record is noted here and made
    // current again at the end.
    const int current = Query->recNo();
    const int rows = Query->recordCount();
    for (int row = 0; row < rows; ++row) {
        const bool marked = DataSource1->isMarked(row);
        // MarkAll gives true and UnmarkAll false whatever the row held; Invert turns a 1 into 0
        // and other values into 1.
        DataSource1->mark(row, how == MarkAll || (how == Invert && !marked));
    }
    Query->setRecNo(current);
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick(QObject*) {
    markAll(MarkAll);
}

void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick(QObject*) {
    markAll(UnmarkAll);
}

void TF_PesquisaGlobal5Report::b_InverterSelecaoClick(QObject*) {
    markAll(Invert);
}

void TF_PesquisaGlobal5Report::Pesquisar1Click(QObject*) {
    B_LocalizaClick(B_Localiza);
}

void TF_PesquisaGlobal5Report::OK1Click(QObject*) {
    // Takes the same path as a click on the button, and so does nothing while the button is
    // disabled.
    B_OK->click();
}

void TF_PesquisaGlobal5Report::Cancela1Click(QObject*) {
    B_Cancela->click();
}

void TF_PesquisaGlobal5Report::Localizar1Click(QObject*) {
    B_LocalizaClick(B_Localiza);
    // Reached when the search returns normally, that is with no row or one; with two or more the
    // exception leaves first.
    cxGrid1DBTableView1->setFocus();
}

// Takes a row counted from 0 and reads its flag without moving the query. Just the text 1 counts
// as active, so an empty flag is drawn red like a 0.
QColor TF_PesquisaGlobal5Report::cxGrid1DBTableView1CustomDrawCell(int row) const {
    if (!pnlAtivo->isVisibleTo(this) || flagColumn_ < 0) return Qt::black;
    return Query->displayTextAt(row, flagColumn_) == u"1" ? QColor(Qt::black) : QColor(Qt::red);
}

void TF_PesquisaGlobal5Report::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, for instance when a minimised window is
    // restored; searching again then would lose the user's place.
    if (event->spontaneous()) return;
    // FormShow can end in the exception of endSilently, so it runs through ui::dispatchEvent and
    // not as a plain call.
    ui::dispatchEvent(this, [this] { FormShow(this); });
}

void TF_PesquisaGlobal5Report::keyPressEvent(QKeyEvent* event) {
    // Accepted and dropped here, because QDialog would otherwise act by itself on keys such as
    // Enter and Escape.
    if (isMenuKey(*event)) return event->accept();
    QDialog::keyPressEvent(event);
}

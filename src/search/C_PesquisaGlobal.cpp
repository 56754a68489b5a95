/*
 * Runs a modal search over a query its caller supplies, and hands back values from the row chosen
 * in the grid. Open() shows the dialog; showEvent leads to FormShow, which fills the search
 * parameter if WordSearch is on and opens the query. Buttons, menus and double clicks all end in
 * the same few handlers, and OK or cancel ends the modal loop. Open() then reads the current row
 * while the query is still open, and closes it afterwards. Sorting by a column title is a free
 * function that rewrites the query's text and puts the old text back if the new one fails.
 */
#include "C_PesquisaGlobal.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QShowEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>
#include <stdexcept>

#include "SearchControls.h"
#include "SearchGrid.h"
#include "SearchText.h"
#include "ToolbarStrip.h"
#include "db/Field.h"
#include "db/Query.h"
#include "ui/Application.h"
#include "ui/Bind.h"
#include "ui/ContextMenu.h"
#include "ui/DataGrid.h"
#include "ui/Retranslate.h"
#include "ui/SilentAbort.h"
#include "ui/WaitCursor.h"

namespace {

// The modal results of the original platform that this dialog sets itself.
constexpr int ModalOk = QDialog::Accepted;
// Differs from QDialog::Rejected, which is 0. Open() tests only for ModalOk, so both count as no
// choice there.
constexpr int ModalCancel = 2;

QToolButton* flatButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setAutoRaise(true);
    // Flat buttons never take the focus from the grid or the search word.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QRadioButton* modeButton(QWidget* parent, const char* name, const QString& caption,
                         const QString& hint) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    QFont italic = button->font();
    italic.setItalic(true);
    button->setFont(italic);
    // Kept as the control's hint; the dialog does not show hints as tooltips.
    button->setStatusTip(hint);
    return button;
}

// A ui::DataGrid refreshes itself; any other table view has only its model refreshed.
// OrdenarPorColuna accepts either kind.
void refreshGrid(QTableView& grid, ui::QueryTableModel& source) {
    if (auto* dataGrid = qobject_cast<ui::DataGrid*>(&grid))
        dataGrid->refresh();
    else
        source.refresh();
}

// Reopens the grid's query; the grid shows what came of it either way.
void reopen(QTableView& grid, ui::QueryTableModel& source) {
    // The grid is refreshed on failure too, so that it does not go on showing rows of the result
    // that was just closed. The exception then goes on to the caller.
    try {
        source.query().close();
        source.query().open();
    } catch (...) {
        refreshGrid(grid, source);
        throw;
    }
    refreshGrid(grid, source);
}

// The query's text as lines again, as the original text was split.
void setQueryText(db::Query& query, const QString& text) {
    // Only one closing line break is dropped: "a\r\nb\r\n" is set as "a\r\nb", and text without
    // one goes in unchanged.
    query.setSqlText(text.endsWith(QStringLiteral("\r\n")) ? text.chopped(2) : text);
}

}  // namespace

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

// The order matters: the query exists before buildGrid passes it on, the three areas exist before
// the layout takes them, and buildMenus and bindHandlers use the widgets made before them.
TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent)
    : QDialog(parent), Query(std::make_unique<db::Query>(QStringLiteral("Data_Base"))) {
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    QFont text = font();
    text.setPointSize(8);
    setFont(text);
    resize(426, 336);

    buildToolBar();
    buildSearchPanel();
    buildGrid();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel_ToolBar);
    layout->addWidget(Panel1);
    layout->addWidget(DBGrid1, 1);

    buildMenus();
    bindHandlers();
    ui::retranslateOnLanguageChange(this, [this] { retranslateUi(); });
}

// The only place where the captions are written: the build methods create the controls with empty
// texts. A new control with a caption needs its line here as well.
void TF_PesquisaGlobal::retranslateUi() {
    setWindowTitle(tr("Pesquisa "));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    Label1->setText(tr("Modo de Pesquisa:"));
    RadioButton1->setText(tr("Conteúdo"));
    RadioButton1->setStatusTip(tr("Considera o conteúdo do campo para executar a pesquisa"));
    RadioButton2->setText(tr("Iniciado por"));
    RadioButton2->setStatusTip(tr("Considera o início do campo para executar a pesquisa"));
    RadioButton3->setText(tr("Finalizado por"));
    RadioButton3->setStatusTip(tr("Considera o final do campo para executar a pesquisa"));
    B_Pesquisa->setText(tr("&Pesquisar"));
    Pesquisar1->setText(tr("&Pesquisar"));
    OK1->setText(tr("OK"));
    Cancela1->setText(tr("Cancela"));
    Pesquisar2->setText(tr("&Localizar"));
}

// Members are destroyed before QWidget's destructor deletes the child widgets, so a grid left to
// its parent would outlive Query.
TF_PesquisaGlobal::~TF_PesquisaGlobal() {
    // The grid reads the query: it goes first.
    delete DBGrid1;
}

void TF_PesquisaGlobal::buildGrid() {
    DBGrid1 = makeSearchGrid(*Query, this);
    // Borrowed from the grid, which must outlive every use of this pointer.
    DataSource1 = &DBGrid1->tableModel();
}

void TF_PesquisaGlobal::buildToolBar() {
    const ToolbarStrip strip = makeToolbarStrip(this);
    Panel_ToolBar = strip.Panel_ToolBar;
    ToolBar1 = strip.ToolBar1;
    Bevel_Panel = strip.Bevel_Panel;
    B_OK = addToolbarButton(ToolBar1, "B_OK", QString(), {}, QSize(65, 26));
    B_Cancela = addToolbarButton(ToolBar1, "B_Cancela", QString(), {}, QSize(65, 26));
}

void TF_PesquisaGlobal::buildSearchPanel() {
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(62);

    Label1 = new QLabel(Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    RadioButton1 = modeButton(Panel1, "RadioButton1", QString(), QString());
    RadioButton2 = modeButton(Panel1, "RadioButton2", QString(), QString());
    RadioButton3 = modeButton(Panel1, "RadioButton3", QString(), QString());
    // The mode at first showing. FormShow clears the word but not the mode, so a later showing of
    // the same dialog keeps the last one picked.
    RadioButton1->setChecked(true);

    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));

    B_Pesquisa = flatButton(Panel1, "B_Pesquisa", QString());
    B_Pesquisa->setIcon(searchIcon());
    B_Pesquisa->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QWidget::setTabOrder(Word_Search, RadioButton1);

    auto* modes = new QHBoxLayout;
    modes->setSpacing(10);
    for (QWidget* control :
         {static_cast<QWidget*>(Label1), static_cast<QWidget*>(RadioButton1),
          static_cast<QWidget*>(RadioButton2), static_cast<QWidget*>(RadioButton3)})
        modes->addWidget(control);
    modes->addStretch();
    growWithForm(this, Word_Search, 311);
    auto* word = new QHBoxLayout;
    word->addWidget(Word_Search);
    word->addWidget(B_Pesquisa);
    word->addStretch();
    auto* rows = new QVBoxLayout(Panel1);
    rows->setContentsMargins(8, 4, 8, 6);
    rows->setSpacing(4);
    rows->addLayout(modes);
    rows->addLayout(word);
}

void TF_PesquisaGlobal::buildMenus() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = ui::addMenuItem(PopupMenu1, "Pesquisar1", QString(), {QKeySequence(Qt::Key_F3)});
    N1 = PopupMenu1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    OK1 = ui::addMenuItem(PopupMenu1, "OK1", QString(), enterKeys());
    Cancela1 = ui::addMenuItem(PopupMenu1, "Cancela1", QString(), {QKeySequence(Qt::Key_Escape)});
    ui::setContextMenu(DBGrid1, PopupMenu1);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    // OK1 in the grid's menu has the same keys. Each menu belongs to its own widget, so Enter can
    // mean "choose" in the grid and "search" in the panel.
    Pesquisar2 = ui::addMenuItem(PopupMenu2, "Pesquisar2", QString(), enterKeys());
    ui::setContextMenu(Panel1, PopupMenu2);
}

void TF_PesquisaGlobal::bindHandlers() {
    using Self = TF_PesquisaGlobal;
    ui::bind(B_Pesquisa, &QToolButton::clicked, this, &Self::B_PesquisaClick);
    ui::bind(B_OK, &QToolButton::clicked, this, &Self::B_OKClick);
    ui::bind(B_Cancela, &QToolButton::clicked, this, &Self::B_CancelaClick);
    ui::bind(DBGrid1, &ui::DataGrid::gridDoubleClicked, this, &Self::DBGrid1DblClick);
    ui::bind(DBGrid1, &ui::DataGrid::titleClicked, this, &Self::DBGrid1TitleClick);
    ui::bind(Pesquisar1, &QAction::triggered, this, &Self::Pesquisar1Click);
    ui::bind(OK1, &QAction::triggered, this, &Self::OK1Click);
    ui::bind(Cancela1, &QAction::triggered, this, &Self::Cancela1Click);
    ui::bind(Pesquisar2, &QAction::triggered, this, &Self::Pesquisar2Click);
}

// Returns the ResultField column of the chosen row and copies the whole row to Results. Without OK
// it returns an invalid QVariant and leaves Results as it was. The values must be read before the
// close, since a closed query has no result columns.
QVariant TF_PesquisaGlobal::Open() {
    QVariant chosen;
    if (exec() == ModalOk) {
        chosen = resultValue(ResultField);
        Results.clear();
        for (int column = 1; column <= resultColumnCount(); ++column)
            Results.append(resultValue(column));
    }
    Query->close();
    DBGrid1->refresh();
    return chosen;
}

// Counts from 1 and reads the copy made by Open(), so it works after the query is closed. With
// three columns, 1 to 3 are valid; 0 and 4 throw.
QVariant TF_PesquisaGlobal::GetResults(int index) const {
    if (index < 1 || index > Results.size())
        throw std::out_of_range(QStringLiteral("GetResults: index %1 is outside 1 to %2")
                                    .arg(index)
                                    .arg(Results.size())
                                    .toStdString());
    return Results.at(index - 1);
}

int TF_PesquisaGlobal::resultColumnCount() const {
    // A closed query has no result columns.
    return Query->active() ? Query->fieldCount() : 0;
}

QVariant TF_PesquisaGlobal::resultValue(int column) const {
    if (column < 1 || column > resultColumnCount())
        throw std::out_of_range(QStringLiteral("Result column %1 is outside 1 to %2")
                                    .arg(column)
                                    .arg(resultColumnCount())
                                    .toStdString());
    // Result columns count from 1 but the query's fields from 0: column 2 is field(1).
    return Query->field(column - 1).value();
}

// Turns the word and the checked mode into the WordSearch parameter, with EndsWith when neither of
// the first two buttons is checked. It does not reopen the query; callers do that next.
void TF_PesquisaGlobal::fillWordSearch() {
    SearchMode mode = SearchMode::EndsWith;
    if (RadioButton1->isChecked())
        mode = SearchMode::Contains;
    else if (RadioButton2->isChecked())
        mode = SearchMode::StartsWith;
    Query->paramByName(QStringLiteral("WordSearch"))
        .setString(wordSearchPattern(Word_Search->text(), mode));
}

void TF_PesquisaGlobal::reopenQuery() {
    reopen(*DBGrid1, *DataSource1);
}

// Prepares each new showing. The word is cleared before fillWordSearch, so the first result is
// that of an empty word, and the parameter is set before the query opens. Without WordSearch the
// parameter is left alone, and the panel and its F3 item are unavailable.
void TF_PesquisaGlobal::FormShow(QObject*) {
    // The caller may have rewritten the query since the grid last read it.
    DBGrid1->refresh();
    Pesquisar1->setEnabled(WordSearch);
    Word_Search->clear();
    Panel1->setVisible(WordSearch);
    if (WordSearch) {
        Word_Search->setFocus();
        fillWordSearch();
    } else {
        DBGrid1->setFocus();
    }
    reopenQuery();
}

void TF_PesquisaGlobal::B_PesquisaClick(QObject*) {
    fillWordSearch();
    reopenQuery();
}

void TF_PesquisaGlobal::B_OKClick(QObject*) {
    done(ModalOk);
}

void TF_PesquisaGlobal::B_CancelaClick(QObject*) {
    done(ModalCancel);
}

// Goes through the button, as the menu items do: click() does nothing on a disabled button, so
// disabling B_OK blocks every one of these routes.
void TF_PesquisaGlobal::DBGrid1DblClick(QObject*) {
    B_OK->click();
}

void TF_PesquisaGlobal::Pesquisar1Click(QObject*) {
    B_Pesquisa->click();
}

void TF_PesquisaGlobal::OK1Click(QObject*) {
    B_OK->click();
}

void TF_PesquisaGlobal::Cancela1Click(QObject*) {
    B_Cancela->click();
}

void TF_PesquisaGlobal::Pesquisar2Click(QObject*) {
    B_Pesquisa->click();
    // Moves on to the rows found, so the next keys act on the grid. The search button alone leaves
    // the focus where it was.
    DBGrid1->setFocus();
}

void TF_PesquisaGlobal::DBGrid1TitleClick(QObject*, int column) {
    OrdenarPorColuna(DBGrid1, column);
}

void TF_PesquisaGlobal::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The window system showing it again (after a minimise) is no new showing.
    if (event->spontaneous()) return;
    ui::dispatchEvent(this, [this] { FormShow(this); });
}

// QDialog would reject on Escape and press a default button on Enter. Both keys are swallowed
// here, leaving them to the menu items that carry them.
void TF_PesquisaGlobal::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->accept();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

// Sorts by rewriting the query's text and reopening it. A null grid, or one whose model is not a
// QueryTableModel, is left untouched. If the sorted query fails, the former text and parameter
// values are restored and SilentAbort is thrown.
void OrdenarPorColuna(QTableView* grid, int column) {
    const ui::WaitCursor wait;
    auto* source = grid ? qobject_cast<ui::QueryTableModel*>(grid->model()) : nullptr;
    if (!source) return;
    db::Query& query = source->query();

    const QString before = queryTextOf(query.sql());
    // A copy, taken before the text is replaced, so the values can be assigned again to the new
    // text and, after a failure, to the old one.
    std::optional<db::Params> kept;
    if (query.params().count() > 0) kept = query.params();
    // The column counts from 0 here, unlike in resultValue. Its name is read before the query's
    // text is cleared.
    const QString ordered = columnOrderText(before, query.field(column).name());

    query.clearSql();
    query.addSql(ordered);
    if (kept) query.params().assignValues(*kept);
    try {
        reopen(*grid, *source);
        return;
    } catch (const std::exception&) {
        // Reported below in the dialog's own words.
    }

    // Without an application object no message is shown, but the restore below still runs.
    if (ui::Application* app = ui::Application::instance())
        app->showError(QCoreApplication::translate("TF_PesquisaGlobal", "Erro no filtro!"));
    setQueryText(query, before);
    if (kept) query.params().assignValues(*kept);
    // If the former query fails to open as well, its own exception leaves from here in place of
    // SilentAbort.
    reopen(*grid, *source);
    throw ui::SilentAbort();
}

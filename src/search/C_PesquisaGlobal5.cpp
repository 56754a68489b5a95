/*
 * Runs a modal lookup over a caller's SELECT in which a search that leaves exactly one row
 * confirms the dialog by itself. Open wraps and optionally orders the query, opens it, prepares
 * the panel, records the style in Tag and blocks in exec(), during which FormShow reads Tag to
 * place the focus. Searches and title clicks rewrite the same Query and reopen it, and the
 * after-open hook then hides the ROWID columns again. A search with several matches leaves
 * B_LocalizaClick by throwing ui::SilentAbort, so callers cannot rely on code placed after that
 * call.
 */
#include "C_PesquisaGlobal5.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QShowEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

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

constexpr int ModalOk = QDialog::Accepted;
// Open tests only for ModalOk, so this value and the 0 of a closed window both end in a null
// result.
constexpr int ModalCancel = 2;

// Matches the whole name in any letter case: "rowid" counts, "ROWID_1" does not.
bool isRowId(const QString& name) {
    return name.compare(QStringLiteral("ROWID"), Qt::CaseInsensitive) == 0;
}

}  // namespace

// Null until an instance is assigned; the constructor leaves it alone.
TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent)
    : QDialog(parent), Query(std::make_unique<db::Query>(QStringLiteral("Data_Base"))) {
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    QFont text = font();
    text.setPointSize(8);
    setFont(text);
    // Placed where it was designed, not centred.
    setGeometry(209, 128, 540, 438);

    buildToolBar();
    buildSearchPanel();
    DBGrid1 = makeSearchGrid(*Query, this);
    DataSource1 = &DBGrid1->tableModel();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel_ToolBar);
    layout->addWidget(Panel1);
    layout->addWidget(DBGrid1, 1);

    // Needs the grid and the panel's controls to exist, as the menus are attached to them, and
    // must precede bindHandlers, which connects the items made here.
    buildMenus();
    bindHandlers();
    ui::retranslateOnLanguageChange(this, [this] { retranslateUi(); });
    // The lambda captures this, which holds because the dialog owns Query and the hook goes with
    // it. Hiding is tied to the opening because the hook works on the fields of the open query.
    Query->setAfterOpen([this](db::Query&) { QueryAfterOpen(DataSource1); });
}

void TF_PesquisaGlobal5::retranslateUi() {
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
}

TF_PesquisaGlobal5::~TF_PesquisaGlobal5() {
    // Deleted by hand because Query, a member, is destroyed before the QDialog base gets to its
    // child widgets, and the grid was built on that query.
    delete DBGrid1;
}

void TF_PesquisaGlobal5::buildToolBar() {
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

void TF_PesquisaGlobal5::buildSearchPanel() {
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(54);
    // DefaultOperator of Open is a position in this list, so reordering its entries changes what
    // callers select.
    controls_ = makeSearchControls(Panel1, fieldSearchOperatorList());
    ComboBox1 = controls_.ComboBox1;
    ComboBox2 = controls_.ComboBox2;
    Word_Search = controls_.Word_Search;
    RadioMaiuscula = controls_.RadioMaiuscula;
    RadioMinuscula = controls_.RadioMinuscula;
    RadioIdentico = controls_.RadioIdentico;
    growWithForm(this, Word_Search, 196);

    auto* modes = new QVBoxLayout;
    modes->setSpacing(0);
    for (QWidget* control :
         {static_cast<QWidget*>(RadioMaiuscula), static_cast<QWidget*>(RadioMinuscula),
          static_cast<QWidget*>(RadioIdentico)})
        modes->addWidget(control);
    auto* row = new QHBoxLayout(Panel1);
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(4);
    row->addWidget(ComboBox1, 0, Qt::AlignTop);
    row->addWidget(ComboBox2, 0, Qt::AlignTop);
    row->addWidget(Word_Search, 0, Qt::AlignTop);
    row->addStretch();
    row->addLayout(modes);
    // Tab follows the order in which a condition is filled in: column, operator, value.
    QWidget::setTabOrder(ComboBox1, ComboBox2);
    QWidget::setTabOrder(ComboBox2, Word_Search);
}

void TF_PesquisaGlobal5::buildMenus() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = ui::addMenuItem(PopupMenu1, "Pesquisar1", QString(), QKeySequence(Qt::Key_F3));
    N1 = PopupMenu1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    OK1 = ui::addMenuItem(PopupMenu1, "OK1", QString(), enterKeys());
    Cancela1 = ui::addMenuItem(PopupMenu1, "Cancela1", QString(), QKeySequence(Qt::Key_Escape));
    // The form's menu everywhere but in the value, where Enter searches.
    for (QWidget* control :
         {static_cast<QWidget*>(DBGrid1), static_cast<QWidget*>(ComboBox1),
          static_cast<QWidget*>(ComboBox2), static_cast<QWidget*>(RadioMaiuscula),
          static_cast<QWidget*>(RadioMinuscula), static_cast<QWidget*>(RadioIdentico)})
        ui::setContextMenu(control, PopupMenu1);
    // Covers the parts of the form that have no menu of their own. The signal gives the position
    // in the form's coordinates, while popup() expects screen coordinates, hence mapToGlobal.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, PopupMenu1,
            [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    // Shares its keys with OK1, but is attached to the value only, so Enter searches there and
    // confirms elsewhere.
    Localizar1 = ui::addMenuItem(PopupMenu2, "Localizar1", QString(), enterKeys());
    ui::setContextMenu(Word_Search, PopupMenu2);
    // The value's own menu holds just Localizar1, so F3 and Esc are added to the field separately
    // to keep working while the user types.
    Word_Search->addAction(Pesquisar1);
    Word_Search->addAction(Cancela1);
}

void TF_PesquisaGlobal5::bindHandlers() {
    using Self = TF_PesquisaGlobal5;
    ui::bind(B_Localiza, &QToolButton::clicked, this, &Self::B_LocalizaClick);
    ui::bind(B_OK, &QToolButton::clicked, this, &Self::B_OKClick);
    ui::bind(B_Cancela, &QToolButton::clicked, this, &Self::B_CancelaClick);
    ui::bind(DBGrid1, &ui::DataGrid::gridDoubleClicked, this, &Self::DBGrid1DblClick);
    ui::bind(DBGrid1, &ui::DataGrid::titleClicked, this, &Self::DBGrid1TitleClick);
    ui::bind(Word_Search, &QLineEdit::textChanged, this, &Self::Word_SearchChange);
    ui::bind(Pesquisar1, &QAction::triggered, this, &Self::Pesquisar1Click);
    ui::bind(OK1, &QAction::triggered, this, &Self::OK1Click);
    ui::bind(Cancela1, &QAction::triggered, this, &Self::Cancela1Click);
    ui::bind(Localizar1, &QAction::triggered, this, &Self::Localizar1Click);
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField,
                                  int DefaultOperator, pgStyle Style, const QString& OrderField) {
    wrapQuery(*Query, SQL);
    // Appended after the wrapping, so it orders the outer statement by one of its result columns.
    // The name is trimmed before it is quoted, because blanks inside the quotes would count as
    // part of the identifier.
    if (!OrderField.isEmpty())
        Query->addSql(QStringLiteral("ORDER BY ") +
                      quotedIdentifier(trimmedOfControls(OrderField)));
    reopenGrid(*DBGrid1);
    const bool search = Style == pgWordSearch;
    // A toolbar shows and hides an embedded widget through the QAction that holds it, and calling
    // setVisible on the button itself would not work reliably. The loop finds that action by its
    // widget.
    for (QAction* item : ToolBar2->actions())
        if (ToolBar2->widgetForAction(item) == B_Localiza) item->setVisible(search);
    Panel1->setVisible(search);
    Pesquisar1->setEnabled(search);
    // Set before exec(), because FormShow reads it while the dialog is being shown.
    Tag = search ? 1 : 0;
    if (search) {
        fillColumnList(DefaultField);
        controls_.selectOperator(DefaultOperator);
    }
    QVariant chosen;
    // Read while the query is still open and on the confirmed row; a cancelled dialog leaves
    // chosen invalid.
    if (exec() == ModalOk) chosen = resultColumnValue(*Query, ResultField);
    Query->close();
    DBGrid1->refresh();
    return chosen;
}

// The result columns but the row identifier, the default one selected.
void TF_PesquisaGlobal5::fillColumnList(int defaultField) {
    const QStringList names = resultColumnNames(*Query);
    controls_.fillColumns(names);
    // Selected while the list still holds every column, since defaultField counts ROWID as well.
    // With ROWID, CODE, NAME and a default of 2, CODE is selected at index 1; removing ROWID moves
    // it to index 0 and it stays selected.
    controls_.selectField(defaultField);
    int rowId = -1;
    for (int i = 0; i < names.size(); ++i)
        if (isRowId(names[i])) rowId = i;
    if (rowId < 0) return;
    const bool chosen = ComboBox1->currentIndex() == rowId;
    ComboBox1->removeItem(rowId);  // a selection after it moves up by one
    // When the default was ROWID itself, Qt would move the selection to a neighbouring entry on
    // removal. Clearing it avoids offering a column the caller did not ask for.
    if (chosen) ComboBox1->setCurrentIndex(-1);
}

void TF_PesquisaGlobal5::FormShow(QObject*) {
    // Measured again now that the rows are drawn with the window's own fonts.
    DBGrid1->resizeColumnsToContents();
    // Without the search panel the value field is hidden, so the grid takes the keyboard.
    if (Tag != 1) return DBGrid1->setFocus();
    Word_Search->setFocus();
    // Text still there from an earlier search is replaced by the first key typed.
    Word_Search->selectAll();
}

void TF_PesquisaGlobal5::B_LocalizaClick(QObject*) {
    {
        // The inner block restores the normal cursor before the dialog is confirmed or the handler
        // throws.
        const ui::WaitCursor wait;
        replaceWhereSection(*Query, ComboBox1->currentText(), controls_.caseMode(),
                            controls_.currentOperator(), Word_Search->text());
        reopenGrid(*DBGrid1);
    }
    // No match leaves the dialog open, so the user can change the condition and search again.
    if (Query->isEmpty()) return;
    // Tests for a second row without counting them all. With one row, next() runs past the end,
    // eof() is true and the dialog is confirmed. With three, next() lands on the second, eof() is
    // false and the search stays open.
    Query->first();
    Query->next();
    if (Query->eof()) return B_OK->click();
    // Undoes the step of the test, which left the query on the second row, before the grid is told
    // to follow.
    Query->first();
    DBGrid1->followQuery();
    // Unwinds through the calling handler too, which is how Localizar1Click skips its change of
    // focus.
    throw ui::SilentAbort();
}

void TF_PesquisaGlobal5::B_OKClick(QObject*) {
    done(ModalOk);
}

void TF_PesquisaGlobal5::B_CancelaClick(QObject*) {
    done(ModalCancel);
}

void TF_PesquisaGlobal5::DBGrid1DblClick(QObject*) {
    B_OK->click();
}

void TF_PesquisaGlobal5::DBGrid1TitleClick(QObject*, int column) {
    const ui::WaitCursor wait;
    // The column counts from 0 among all result columns, hidden ones included, because
    // resultColumnNames is indexed directly.
    replaceOrderBySection(*Query, resultColumnNames(*Query).value(column));
    reopenGrid(*DBGrid1);
}

void TF_PesquisaGlobal5::Word_SearchChange(QObject*, const QString& text) {
    // textChanged also fires when the program sets the text, so the button follows the value
    // however it changes.
    B_Localiza->setEnabled(!text.isEmpty());
}

// Only the display changes: the column remains in the result, so ResultField can still name it.
void TF_PesquisaGlobal5::QueryAfterOpen(QObject*) {
    for (int i = 0; i < Query->fieldCount(); ++i)
        if (isRowId(Query->field(i).name())) Query->field(i).setVisible(false);
}

// The commands search even while the button is disabled (an empty value).
void TF_PesquisaGlobal5::Pesquisar1Click(QObject*) {
    // Calls the handler directly because click() does nothing on a disabled button.
    B_LocalizaClick(B_Localiza);
}

void TF_PesquisaGlobal5::OK1Click(QObject*) {
    B_OK->click();
}

void TF_PesquisaGlobal5::Cancela1Click(QObject*) {
    B_Cancela->click();
}

// Several matches end the search silently, and the focus stays in the value.
void TF_PesquisaGlobal5::Localizar1Click(QObject*) {
    B_LocalizaClick(B_Localiza);
    // Reached when nothing matched or when the single match has already been confirmed.
    DBGrid1->setFocus();
}

void TF_PesquisaGlobal5::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only a showing by the program resets the focus and the column widths; a restore by the
    // window system does not.
    if (event->spontaneous()) return;
    ui::dispatchEvent(this, [this] { FormShow(this); });
}

void TF_PesquisaGlobal5::keyPressEvent(QKeyEvent* event) {
    // Stops these keys before QDialog can turn Enter into a default button press or Esc into a
    // rejection.
    if (isMenuKey(*event)) return event->accept();
    QDialog::keyPressEvent(event);
}

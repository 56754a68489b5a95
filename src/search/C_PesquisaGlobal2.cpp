/*
 * Runs a modal lookup over a caller's SELECT and returns one column of the row that is current
 * when the user confirms. Open wraps and opens the query, sets up the search panel and then blocks
 * in exec(). Meanwhile the search button and the column titles rewrite part of the same Query and
 * reopen the grid. Menu items and double clicks press the tool buttons, whose handlers end the
 * dialog through done(). Open therefore reads the result after exec() has returned and before it
 * closes the query.
 */
#include "C_PesquisaGlobal2.h"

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
#include "ToolbarStrip.h"
#include "db/Query.h"
#include "ui/Application.h"
#include "ui/Bind.h"
#include "ui/ContextMenu.h"
#include "ui/DataGrid.h"
#include "ui/Retranslate.h"
#include "ui/WaitCursor.h"

namespace {

constexpr int ModalOk = QDialog::Accepted;
// Distinct from QDialog::Rejected, which is 0. Open compares only with ModalOk, so 2 from
// B_Cancela and 0 from closing the window both give the caller a null value.
constexpr int ModalCancel = 2;

}  // namespace

// Null until an instance is assigned to it; the constructor does not register itself here.
TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

// The order of the steps matters: the grid needs Query, which the initialiser list has already
// made, buildMenus attaches to the grid and to Panel1, and bindHandlers connects the menu items.
TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent)
    : QDialog(parent), Query(std::make_unique<db::Query>(QStringLiteral("Data_Base"))) {
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
    QFont text = font();
    text.setPointSize(8);
    setFont(text);
    resize(705, 440);

    const ToolbarStrip strip = makeToolbarStrip(this);
    Panel_ToolBar = strip.Panel_ToolBar;
    ToolBar1 = strip.ToolBar1;
    Bevel_Panel = strip.Bevel_Panel;
    B_OK = addToolbarButton(ToolBar1, "B_OK", QString(), {}, QSize(65, 26));
    B_Cancela = addToolbarButton(ToolBar1, "B_Cancela", QString(), {}, QSize(65, 26));
    buildSearchPanel();
    DBGrid1 = makeSearchGrid(*Query, this);
    DataSource1 = &DBGrid1->tableModel();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel_ToolBar);
    layout->addWidget(Panel1);
    layout->addWidget(DBGrid1, 1);

    buildMenus();
    bindHandlers();
    // Registered last because retranslateUi dereferences the buttons, the menu items and
    // controls_. The buttons and items are created with empty captions and get their texts there.
    ui::retranslateOnLanguageChange(this, [this] { retranslateUi(); });
}

void TF_PesquisaGlobal2::retranslateUi() {
    setWindowTitle(tr("Pesquisa "));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    controls_.retranslate();
    B_Pesquisa->setText(tr("&Pesquisar"));
    Pesquisar1->setText(tr("&Pesquisar"));
    OK1->setText(tr("OK"));
    Cancela1->setText(tr("Cancela"));
    Localizar1->setText(tr("&Localizar"));
}

// Members are destroyed before the QDialog base deletes its child widgets, so without the explicit
// delete Query would go while the grid still existed. A deleted child leaves its parent's list, so
// it is not deleted twice.
TF_PesquisaGlobal2::~TF_PesquisaGlobal2() {
    // The grid reads the query: it goes first.
    delete DBGrid1;
}

void TF_PesquisaGlobal2::buildSearchPanel() {
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(51);
    controls_ = makeSearchControls(Panel1, operatorList());
    // The public members copy the pointers held in controls_, so both names reach the same
    // widgets.
    ComboBox1 = controls_.ComboBox1;
    ComboBox2 = controls_.ComboBox2;
    Word_Search = controls_.Word_Search;
    RadioMaiuscula = controls_.RadioMaiuscula;
    RadioMinuscula = controls_.RadioMinuscula;
    RadioIdentico = controls_.RadioIdentico;
    growWithForm(this, Word_Search, 196);
    QFont bold = ComboBox2->font();
    bold.setBold(true);
    ComboBox2->setFont(bold);
    // Measured after the bold font is set, since bold text is wider. A hint of 70 gives the
    // minimum of 81 pixels, a hint of 120 gives 120.
    ComboBox2->setFixedWidth(std::max(81, ComboBox2->sizeHint().width()));

    B_Pesquisa = new QToolButton(Panel1);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    B_Pesquisa->setAutoRaise(true);
    // A click on the button leaves the keyboard focus where it was, for instance in the value
    // being typed.
    B_Pesquisa->setFocusPolicy(Qt::NoFocus);
    B_Pesquisa->setIcon(searchIcon());
    B_Pesquisa->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    auto* first = new QHBoxLayout;
    first->addWidget(ComboBox1);
    first->addWidget(ComboBox2);
    first->addWidget(Word_Search);
    first->addStretch();
    auto* second = new QHBoxLayout;
    for (QWidget* control :
         {static_cast<QWidget*>(RadioMaiuscula), static_cast<QWidget*>(RadioMinuscula),
          static_cast<QWidget*>(RadioIdentico)})
        second->addWidget(control);
    second->addStretch();
    second->addWidget(B_Pesquisa);
    auto* rows = new QVBoxLayout(Panel1);
    rows->setContentsMargins(6, 2, 6, 2);
    rows->setSpacing(2);
    rows->addLayout(first);
    rows->addLayout(second);
}

void TF_PesquisaGlobal2::buildMenus() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = ui::addMenuItem(PopupMenu1, "Pesquisar1", QString(), QKeySequence(Qt::Key_F3));
    N1 = PopupMenu1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    OK1 = ui::addMenuItem(PopupMenu1, "OK1", QString(), enterKeys());
    Cancela1 = ui::addMenuItem(PopupMenu1, "Cancela1", QString(), QKeySequence(Qt::Key_Escape));
    ui::setContextMenu(DBGrid1, PopupMenu1);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    // Takes the same keys as OK1, but for the panel: Enter there searches instead of confirming
    // the dialog.
    Localizar1 = ui::addMenuItem(PopupMenu2, "Localizar1", QString(), enterKeys());
    ui::setContextMenu(Panel1, PopupMenu2);
    // In the panel Enter is the panel's; F3 and Esc stay the form's.
    Panel1->addAction(Pesquisar1);
    Panel1->addAction(Cancela1);
}

void TF_PesquisaGlobal2::bindHandlers() {
    using Self = TF_PesquisaGlobal2;
    ui::bind(B_Pesquisa, &QToolButton::clicked, this, &Self::B_PesquisaClick);
    ui::bind(B_OK, &QToolButton::clicked, this, &Self::B_OKClick);
    ui::bind(B_Cancela, &QToolButton::clicked, this, &Self::B_CancelaClick);
    ui::bind(DBGrid1, &ui::DataGrid::gridDoubleClicked, this, &Self::DBGrid1DblClick);
    ui::bind(DBGrid1, &ui::DataGrid::titleClicked, this, &Self::DBGrid1TitleClick);
    ui::bind(Pesquisar1, &QAction::triggered, this, &Self::Pesquisar1Click);
    ui::bind(OK1, &QAction::triggered, this, &Self::OK1Click);
    ui::bind(Cancela1, &QAction::triggered, this, &Self::Cancela1Click);
    ui::bind(Localizar1, &QAction::triggered, this, &Self::Localizar1Click);
}

QVariant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, int DefaultField,
                                  int DefaultOperator, pgStyle Style) {
    wrapQuery(*Query, SQL);
    // Opened before the panel is filled, because the column list is read from the result columns
    // of the open query.
    reopenGrid(*DBGrid1);
    const bool search = Style == pgWordSearch;
    B_Pesquisa->setVisible(search);
    Panel1->setVisible(search);
    // A disabled action ignores its shortcut too, so F3 does nothing when the panel is hidden.
    Pesquisar1->setEnabled(search);
    if (search) {
        controls_.fillColumns(resultColumnNames(*Query));
        // Comes after fillColumns, since a default column can be selected only once the list has
        // its entries.
        controls_.selectDefaults(DefaultField, DefaultOperator);
    }
    QVariant chosen;
    // Must run before the close below, as the value is read from the query's current row. On any
    // other result chosen stays an invalid QVariant, which is the null the caller sees.
    if (exec() == ModalOk) chosen = resultColumnValue(*Query, ResultField);
    Query->close();
    DBGrid1->refresh();
    return chosen;
}

void TF_PesquisaGlobal2::FormShow(QObject*) {
    // Measured again now that the rows are drawn with the window's own fonts.
    DBGrid1->resizeColumnsToContents();
    // isVisibleTo takes the hidden state of Panel1 into account, so a call without the search
    // panel puts the focus in the grid.
    if (Word_Search->isVisibleTo(this) && Word_Search->isEnabled())
        Word_Search->setFocus();
    else
        DBGrid1->setFocus();
}

void TF_PesquisaGlobal2::B_PesquisaClick(QObject*) {
    // Lives to the end of the handler, so the wait cursor also goes away when the reopening
    // throws.
    const ui::WaitCursor wait;
    replaceWhereSection(*Query, ComboBox1->currentText(), controls_.caseMode(),
                        controls_.currentOperator(), Word_Search->text());
    reopenGrid(*DBGrid1);
}

void TF_PesquisaGlobal2::B_OKClick(QObject*) {
    done(ModalOk);
}

void TF_PesquisaGlobal2::B_CancelaClick(QObject*) {
    done(ModalCancel);
}

void TF_PesquisaGlobal2::DBGrid1DblClick(QObject*) {
    // Goes through the button, so a double click confirms by the same path as B_OK.
    B_OK->click();
}

void TF_PesquisaGlobal2::DBGrid1TitleClick(QObject*, int column) {
    const ui::WaitCursor wait;
    // Here column counts from 0, unlike the 1-based fields of Open: 2 names the third result
    // column. value() yields an empty string for an index outside the list instead of asserting.
    replaceOrderBySection(*Query, resultColumnNames(*Query).value(column));
    reopenGrid(*DBGrid1);
}

void TF_PesquisaGlobal2::Pesquisar1Click(QObject*) {
    B_Pesquisa->click();
}

void TF_PesquisaGlobal2::OK1Click(QObject*) {
    B_OK->click();
}

void TF_PesquisaGlobal2::Cancela1Click(QObject*) {
    B_Cancela->click();
}

void TF_PesquisaGlobal2::Localizar1Click(QObject*) {
    B_Pesquisa->click();
    // click() runs the search before it returns, so the grid already shows the new rows when it
    // gets the focus and the next Enter can confirm one.
    DBGrid1->setFocus();
}

void TF_PesquisaGlobal2::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, such as a restore after minimising. Skipping
    // them keeps the focus and the column widths as the user left them.
    if (event->spontaneous()) return;
    ui::dispatchEvent(this, [this] { FormShow(this); });
}

void TF_PesquisaGlobal2::keyPressEvent(QKeyEvent* event) {
    // Accepting the key ends its handling here. QDialog would otherwise press a default button on
    // Enter and reject the dialog on Esc.
    if (isMenuKey(*event)) return event->accept();
    QDialog::keyPressEvent(event);
}

#pragma once

#include <QDialog>
#include <QVariant>
#include <memory>

#include "FieldSearch.h"
#include "SearchControls.h"

class QAction;
class QComboBox;
class QFrame;
class QLineEdit;
class QMenu;
class QRadioButton;
class QToolBar;
class QToolButton;

namespace db {
class Query;
}
namespace ui {
class DataGrid;
class QueryTableModel;
}  // namespace ui

// The operator search dialog: lists the rows of a caller's SELECT, lets the
// user filter them by a column, an operator and a value, and sort them by a
// column title, and hands back one column of the confirmed row. The caller's
// SELECT runs wrapped (see FieldSearch.h), so it must be valid as a
// sub-select.
class TF_PesquisaGlobal2 : public QDialog {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal2() override;

    // Shows the dialog over the rows of `SQL`; returns column ResultField
    // (1-based) of the confirmed row, or null when the user cancels.
    // DefaultField and DefaultOperator (1-based) choose the column and the
    // operator at start; pgWordSearch shows the search panel. The SELECT's
    // failure to open reaches the caller before anything is shown.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                  pgStyle Style);

    const std::unique_ptr<db::Query> Query;
    ui::DataGrid* DBGrid1;
    ui::QueryTableModel* DataSource1;
    QWidget* Panel_ToolBar;
    QToolBar* ToolBar1;
    QToolButton* B_OK;
    QToolButton* B_Cancela;
    QFrame* Bevel_Panel;
    QWidget* Panel1;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QLineEdit* Word_Search;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;
    QToolButton* B_Pesquisa;
    QMenu* PopupMenu1;
    QAction* Pesquisar1;
    QAction* N1;
    QAction* OK1;
    QAction* Cancela1;
    QMenu* PopupMenu2;
    QAction* Localizar1;

    void FormShow(QObject* sender);
    // Filters the rows by the chosen column, operator and value.
    void B_PesquisaClick(QObject* sender);
    void B_OKClick(QObject* sender);
    void B_CancelaClick(QObject* sender);
    void DBGrid1DblClick(QObject* sender);
    // Orders the rows by the clicked column, ascending.
    void DBGrid1TitleClick(QObject* sender, int column);
    void Pesquisar1Click(QObject* sender);
    void OK1Click(QObject* sender);
    void Cancela1Click(QObject* sender);
    // Searches and hands the keyboard to the grid.
    void Localizar1Click(QObject* sender);

protected:
    void showEvent(QShowEvent* event) override;
    // Enter and Esc belong to the context menus' items, not to QDialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Sets the texts the user reads in the current language.
    void retranslateUi();
    void buildSearchPanel();
    void buildMenus();
    void bindHandlers();

    SearchControls controls_;
};

extern TF_PesquisaGlobal2* F_PesquisaGlobal2;

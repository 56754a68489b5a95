#pragma once

#include <QDialog>
#include <QVariant>
#include <QVariantList>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QTableView;
class QToolBar;
class QToolButton;

namespace db {
class Query;
}
namespace ui {
class DataGrid;
class QueryTableModel;
}  // namespace ui

// The library's lookup dialog. A caller writes the SQL of `Query` (its column
// aliases title the grid; a word search compares a column with LIKE
// :wordsearch), sets ResultField, WordSearch and its other parameters, and
// calls Open, which hands back that column of the row the user confirms.
// One instance serves every caller, so the search mode, the query text and
// the last confirmed row stay from one call to the next.
class TF_PesquisaGlobal : public QDialog {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal() override;

    // 1-based result column whose value Open returns.
    int ResultField = 0;
    // Shows the word-search panel and fills the parameter "WordSearch" from it.
    bool WordSearch = false;

    // Shows the dialog modally. Returns column ResultField of the confirmed
    // row, or null when the user cancels (a NULL column or an empty grid also
    // give null). Closes the query before it returns, except when ResultField
    // is no result column: that error (std::out_of_range) reaches the caller
    // after the confirmation and the query stays open until the next showing.
    QVariant Open();
    // Column `index` (1-based) of the last confirmed row. Throws
    // std::out_of_range naming the index and the valid range otherwise.
    QVariant GetResults(int index) const;

    const std::unique_ptr<db::Query> Query;
    ui::DataGrid* DBGrid1;
    ui::QueryTableModel* DataSource1;
    QWidget* Panel_ToolBar;
    QToolBar* ToolBar1;
    QToolButton* B_OK;
    QToolButton* B_Cancela;
    QFrame* Bevel_Panel;
    QWidget* Panel1;
    QLabel* Label1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QLineEdit* Word_Search;
    QToolButton* B_Pesquisa;
    QMenu* PopupMenu1;
    QAction* Pesquisar1;
    QAction* N1;
    QAction* OK1;
    QAction* Cancela1;
    QMenu* PopupMenu2;
    QAction* Pesquisar2;

    // Resets the search panel and lists the rows afresh.
    void FormShow(QObject* sender);
    // Lists the rows that match the typed word in the chosen mode.
    void B_PesquisaClick(QObject* sender);
    void B_OKClick(QObject* sender);
    void B_CancelaClick(QObject* sender);
    void DBGrid1DblClick(QObject* sender);
    void Pesquisar1Click(QObject* sender);
    void OK1Click(QObject* sender);
    void Cancela1Click(QObject* sender);
    // Searches and hands the keyboard to the grid.
    void Pesquisar2Click(QObject* sender);
    void DBGrid1TitleClick(QObject* sender, int column);

protected:
    void showEvent(QShowEvent* event) override;
    // Enter and Esc belong to the context menus' items, not to QDialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Sets the texts the user reads in the current language.
    void retranslateUi();
    void buildToolBar();
    void buildSearchPanel();
    void buildGrid();
    void buildMenus();
    void bindHandlers();
    void fillWordSearch();
    void reopenQuery();
    QVariant resultValue(int column) const;
    int resultColumnCount() const;

    // Every result column of the last confirmed row.
    QVariantList Results;
};

// The library's one lookup dialog, made at its start-up and cleared when it
// is released; every lookup of the library goes through it.
extern TF_PesquisaGlobal* F_PesquisaGlobal;

// Sorts `grid` by its column `column` on the server: the first click on a
// title sorts ascending, the next one descending, a click on another title
// ascending again, keeping the query's filter and parameter values. A grid
// whose model is not a ui::QueryTableModel is left alone. When the reordered
// query fails to open, shows "Erro no filtro!", restores the previous text
// and rows, and ends the handler with ui::SilentAbort.
void OrdenarPorColuna(QTableView* grid, int column);

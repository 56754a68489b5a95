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

// The field search dialog: the operator search of TF_PesquisaGlobal2 with an
// initial ordering, row identifiers (ROWID columns) kept out of sight but
// returnable, a search button that follows the value, and a search that
// confirms by itself when exactly one row matches.
class TF_PesquisaGlobal5 : public QDialog {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal5() override;

    // As TF_PesquisaGlobal2::Open, with DefaultOperator counted in this
    // dialog's operator list, DefaultField and ResultField among all result
    // columns (ROWID included), and the rows first ordered by the result
    // column OrderField unless it is empty.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                  pgStyle Style, const QString& OrderField);

    // The style of the current call: 1 for pgWordSearch, 0 otherwise.
    int Tag = 0;

    const std::unique_ptr<db::Query> Query;
    ui::DataGrid* DBGrid1;
    ui::QueryTableModel* DataSource1;
    QWidget* Panel_ToolBar;
    QToolBar* ToolBar2;
    QToolButton* B_OK;
    QToolButton* B_Cancela;
    QToolButton* B_Localiza;
    QFrame* Bevel_Panel;
    QWidget* Panel1;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QLineEdit* Word_Search;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;
    QMenu* PopupMenu1;
    QAction* Pesquisar1;
    QAction* N1;
    QAction* OK1;
    QAction* Cancela1;
    QMenu* PopupMenu2;
    QAction* Localizar1;

    void FormShow(QObject* sender);
    // Filters the rows; a single match is confirmed at once, several leave
    // the first current and end the handler silently.
    void B_LocalizaClick(QObject* sender);
    void B_OKClick(QObject* sender);
    void B_CancelaClick(QObject* sender);
    void DBGrid1DblClick(QObject* sender);
    void DBGrid1TitleClick(QObject* sender, int column);
    void Word_SearchChange(QObject* sender, const QString& text);
    // Hides the row identifier columns; runs at every opening of the query.
    void QueryAfterOpen(QObject* sender);
    void Pesquisar1Click(QObject* sender);
    void OK1Click(QObject* sender);
    void Cancela1Click(QObject* sender);
    void Localizar1Click(QObject* sender);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Sets the texts the user reads in the current language.
    void retranslateUi();
    void buildToolBar();
    void buildSearchPanel();
    void buildMenus();
    void bindHandlers();
    void fillColumnList(int defaultField);

    SearchControls controls_;
};

extern TF_PesquisaGlobal5* F_PesquisaGlobal5;

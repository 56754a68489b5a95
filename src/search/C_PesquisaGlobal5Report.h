#pragma once

#include <QDialog>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>

#include "FieldSearch.h"
#include "SearchControls.h"

class CheckListModel;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QMenu;
class QRadioButton;
class QTableView;
class QToolBar;
class QToolButton;

namespace db {
class Query;
}

// What a caller of the multi-select dialog fills before Open; every call
// ends with these values again.
struct TParametrosPesquisa {
    QString Sql;  // the caller's SELECT, run as a sub-select
    // Result column returned (1-based; the selection column not counted).
    QVariant ResultField = 1;
    QVariant DefaultField = 2;     // column chosen at start (1-based)
    QVariant DefaultOperator = 3;  // operator chosen at start (1-based): "Contendo"
    QString nomeCampoAtivo;        // upper-case name of the 1/0 active-flag column
    pgStyle Style = pgWordSearch;  // carried for the caller
    bool utilizaMultiplasSelecao = false;
};

// The multi-select search dialog: the field search of TF_PesquisaGlobal5
// over a check list. In multi-selection the caller's first column, SEL,
// holds each row's mark (kept in the query's own cache); with an active flag
// (its column last) the rows are filtered by "Ativos"/"Inativos" and the
// inactive ones drawn red. Open returns the chosen rows' values as texts.
class TF_PesquisaGlobal5Report : public QDialog {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal5Report() override;

    // The chosen values of column ResultField, or null (std::nullopt) when
    // the user cancels. In multi-selection the marked rows, in row order (a
    // single row counts as marked); otherwise the current row. A caller's
    // SELECT that fails, or has more columns than the grid shows, gives no
    // dialog and no list.
    std::optional<QStringList> Open();

    TParametrosPesquisa parametrosPesquisa;
    int Tag = 0;

    // The grid's columns, bound to the result columns by position.
    static constexpr int GridColumns = 11;

    const std::unique_ptr<db::Query> Query;
    CheckListModel* DataSource1;
    QWidget* cxGrid1;
    QTableView* cxGrid1DBTableView1;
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
    QWidget* pnlAtivo;
    QCheckBox* chkAtivos;
    QCheckBox* chkInativos;
    QWidget* pnlMultiplasSelecao;
    QToolButton* b_SelecionarTodos;
    QToolButton* b_DesmarcarTodos;
    QToolButton* b_InverterSelecao;
    QMenu* PopupMenu1;
    QAction* Pesquisar1;
    QAction* N1;
    QAction* OK1;
    QAction* Cancela1;
    QMenu* PopupMenu2;
    QAction* Localizar1;

    void FormShow(QObject* sender);
    void B_OKClick(QObject* sender);
    void B_CancelaClick(QObject* sender);
    void B_LocalizaClick(QObject* sender);
    void Word_SearchChange(QObject* sender, const QString& text);
    void chkAtivosClick(QObject* sender);
    void chkInativosClick(QObject* sender);
    void cxGrid1DBTableView1DblClick(QObject* sender);
    void b_SelecionarTodosClick(QObject* sender);
    void b_DesmarcarTodosClick(QObject* sender);
    void b_InverterSelecaoClick(QObject* sender);
    void Pesquisar1Click(QObject* sender);
    void OK1Click(QObject* sender);
    void Cancela1Click(QObject* sender);
    void Localizar1Click(QObject* sender);
    // The text colour of a row: red for an inactive one while the filter
    // is shown; the selected row is drawn white on dark blue by the grid.
    QColor cxGrid1DBTableView1CustomDrawCell(int row) const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

private:
    // Sets the texts the user reads in the current language.
    void retranslateUi();
    void buildToolBar();
    void buildSearchPanel();
    void buildGrid();
    void buildMultiSelectPanel();
    void buildMenus();
    void bindHandlers();
    void LimparParametros();
    void MontarConsulta();
    void prepareColumns();
    void collectChosen(QStringList& values);
    void reopenGrid();
    void layOutGrid();
    void markAll(int how);

    SearchControls controls_;
    // The flag's column as the column list knows it (hidden from the grid and
    // the list), and as the colours read it.
    int activePosition_ = -1;
    int flagColumn_ = -1;
    bool showing_ = false;
    bool autoWidths_ = true;
};

extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;

#pragma once

#include <QVariant>
#include <memory>

#include "C_Print_Form.h"
#include "ReportFilters.h"

class EntryInvoiceReport;
struct FilterFailure;
class QCheckBox;
class QLabel;
class QToolButton;
class TNumEdit;

namespace db {
class Query;
}
namespace ui {
class DateEdit;
class LookupComboBox;
class QueryTableModel;
}  // namespace ui

// The entry-invoice check report window ("Notas Entrada"): its filters
// (company, supplier, entry category, invoice, period, invoices without
// items), the lookups of the three codes (button or F3) and the names shown
// beside them, and the run of the report they select. A code of 0 stands
// for all values.
class TF_Relatorio_Conferencia_Nota_Entrada : public TF_Print_Form {
    Q_OBJECT

public:
    explicit TF_Relatorio_Conferencia_Nota_Entrada(QWidget* parent = nullptr);
    ~TF_Relatorio_Conferencia_Nota_Entrada() override;

    QLabel* Label8;
    ui::LookupComboBox* DBLookupComboBox1;
    QLabel* Label2;
    TNumEdit* Edit1;
    QToolButton* b_fornecedor;
    QLabel* Label3;
    QLabel* Label6;
    TNumEdit* Edit3;
    QToolButton* SpeedButton1;
    QLabel* Label7;
    QLabel* Label4;
    TNumEdit* Edit2;
    QToolButton* b_nota;
    QLabel* Label5;
    QLabel* Label1;
    ui::DateEdit* DateEdit1;
    ui::DateEdit* DateEdit2;
    QCheckBox* CheckBox1;
    // The company list (CODIGO_EMPRESA, RAZAO_SOCIAL) and the combo's source.
    const std::unique_ptr<db::Query> Q_Empresa;
    ui::QueryTableModel* DSEmpresa;
    // The report's data set and the holders of its two texts (never opened).
    const std::unique_ptr<db::Query> Q_Relatorio;
    const std::unique_ptr<db::Query> Q_RelatorioBackup;
    const std::unique_ptr<db::Query> Q_RelatorioSemItens;
    // The report (ppRelatorio) over Q_Relatorio.
    // Laid out again when the language changes: its fixed labels are printed.
    std::unique_ptr<EntryInvoiceReport> Relatorio;

    // The filters as the fields hold them now.
    ReportFilters filters() const;
    // Leaves `chosen` in the fields as a person would, the names beside the
    // codes following them; the window must have been shown (its company
    // list is open). A company the list does not offer leaves the combo on
    // no row, and the run refuses it.
    void setFilters(const ReportFilters& chosen);

    // Lists the companies afresh and returns the combo to the current company.
    void FormShow(QObject* sender) override;
    // Show the name of the code left in the field, or "all" for 0.
    void Edit1Exit(QObject* sender);
    void Edit3Exit(QObject* sender);
    void Edit2Exit(QObject* sender);
    // F3 opens the field's lookup; every key goes on to the field.
    void Edit1KeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void Edit3KeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void Edit2KeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    // The lookups: a chosen row's code goes into the field and its name
    // beside it; a cancelled lookup changes nothing.
    void b_fornecedorClick(QObject* sender);
    void SpeedButton1Click(QObject* sender);
    void b_notaClick(QObject* sender);
    // Both toolbar actions: checks the filters, opens the data set and
    // previews the report (the sender is B_Visualiza) or prints it.
    void B_VisualizaClick(QObject* sender) override;
    void B_ImprimeClick(QObject* sender) override;
    void Q_RelatorioAfterOpen(db::Query& dataSet);

private:
    void refuse(const FilterFailure& failure);
    void chooseCompany(const QVariant& company);
    void showReport(QObject* sender);
    void buildCompany();
    void buildCodes();
    void buildPeriod();
    void bindHandlers();
    TNumEdit* codeEdit(const char* name, int left, int top);
    QToolButton* lookupButton(const char* name, int left, int top);
    QLabel* nameLabel(const char* name, int top);
    QLabel* caption(const char* name);
    void retranslateUi();
    // The company the combo was last set to (the session's, or a run's):
    // named when the list does not offer it.
    QVariant askedCompany_;
    // "< Todos >" and "< Todas >" as the name labels show them now.
    QString shownAllMasculine_;
    QString shownAllFeminine_;
    void place(QWidget* widget, int left, int top, int width, int height) const;
};

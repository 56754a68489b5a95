#pragma once

#include <QString>
#include <memory>

#include "C_Form5.h"

class QFrame;
class QToolButton;

namespace db {
class Query;
}
namespace reporting {
class Label;
class Pipeline;
class Report;
}  // namespace reporting
namespace ui {
class ColumnGrid;
}

// The accounting inconsistencies the server recorded for an error of the
// online accounting: a grid of them and their printed list. Made afresh by
// the error dialog for each such error, shown only when there are rows.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT

public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    // The printed header's company and period lines, set at creation.
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    QFrame* ToolButton1;
    QToolButton* B_Imprime;
    std::unique_ptr<db::Query> Q_Inconsistencia;
    ui::ColumnGrid* cxGrid1;
    std::unique_ptr<reporting::Pipeline> Q_Relatorio;
    std::unique_ptr<reporting::Report> Relatorio;
    reporting::Label* pplbEmpresa;
    reporting::Label* pplbPeriodo;

    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    // Prints the list through the report engine's print dialog.
    virtual void B_ImprimeClick(QObject* sender);
    virtual void RelatorioBeforePrint(QObject* sender);

private:
    void retranslateUi();
};

extern TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia;

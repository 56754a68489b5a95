#include "TF_Relatorio_Conferencia_Nota_Entrada.h"

TF_Relatorio_Conferencia_Nota_Entrada::TF_Relatorio_Conferencia_Nota_Entrada(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("F_Relatorio_Conferencia_Nota_Entrada"));
    setWindowTitle(QStringLiteral("Notas Entrada"));
}

#pragma once

#include <QDialog>

// The entry-invoice check report window. It grows its filters, lookups and
// report as their parts are built; today it is the bare window the entry
// point opens.
class TF_Relatorio_Conferencia_Nota_Entrada : public QDialog {
    Q_OBJECT

public:
    explicit TF_Relatorio_Conferencia_Nota_Entrada(QWidget* parent = nullptr);
};

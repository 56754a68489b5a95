#pragma once

#include <QStringList>

// The texts of the queries behind the report's three sub-reports. Each is
// bound by name before it is opened: NOTA, the invoice's key (and MATERIAL,
// the item's material code, for the cost objects).

// The tax summary of an invoice (Q_Tributacao): one row per operation code,
// tax and rate, ordered by operation code and then in the order of the
// branches (ICMS, IPI, ICMS ST, PIS, COFINS, rate differential, other taxes).
QStringList tributacaoSql();
// The invoice's financial distribution from its own cost lines
// (Q_Nota_Entrada_Custo).
QStringList notaEntradaCustoSql();
// The invoice's financial distribution from its payable titles' cost lines,
// summed per accounting item and cost object (Q_Custo_Titulo_Pagar).
QStringList custoTituloPagarSql();
// The cost objects, accounting items and assets of an item
// (Q_Objeto_Custo_Empenho).
QStringList objetoCustoEmpenhoSql();

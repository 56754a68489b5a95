#include "ReportQueries.h"

#include "ReportFilters.h"
#include "db/Field.h"
#include "db/Query.h"

namespace {

// Both branches start with the whole invoice row and the invoice number as
// printed, and share the computed columns from the category on.
const QStringList purchaseColumns{
    QStringLiteral("SELECT NOTA_ENTRADA.*,"),
    QStringLiteral("DECODE(NOTA_ENTRADA.NUMERO_COMPLEMENTO,NULL,to_char(NOTA_ENTRADA.NOTA_ENTRADA),"
                   "TO_CHAR(NOTA_ENTRADA.NOTA_ENTRADA)||' a '||NOTA_ENTRADA.NUMERO_COMPLEMENTO) "
                   "NOTA_ENTRADA_COMPLEMENTO,"),
    QStringLiteral("ITEM_ENTRADA.SEQUENCIAL_ITEM_ENTRADA ORDEM,"),
    QStringLiteral("ITEM_ENTRADA.CODIGO_ALMOXARIFADO,"),
    QStringLiteral("TO_CHAR(ITEM_ENTRADA.CODIGO_MATERIAL) CODIGO_MATERIAL,"),
    QStringLiteral("ITEM_ENTRADA.QUANTIDADE,"),
    QStringLiteral("ITEM_ENTRADA.VALOR_TOTAL VALOR_TOTAL_ITEM,"),
    QStringLiteral("ITEM_ENTRADA.ICMS,"),
    QStringLiteral("ITEM_ENTRADA.IPI,"),
    QStringLiteral("ITEM_ENTRADA.VALOR_UNITARIO,"),
    QStringLiteral("( (ITEM_ENTRADA.VALOR_TOTAL * (ITEM_ENTRADA.PERCENTUAL_DESCONTO/100)) + "
                   "ITEM_ENTRADA.VALOR_DESCONTO ) DESCONTO_ITEM,"),
    QStringLiteral("( (ITEM_ENTRADA.VALOR_TOTAL * (ITEM_ENTRADA.PERCENTUAL_ACRESCIMO/100)) + "
                   "ITEM_ENTRADA.VALOR_ACRESCIMO ) ACRESCIMO_ITEM,"),
    QStringLiteral("FORNECEDOR.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR,"),
    QStringLiteral("FORNECEDOR.CGC CGC_FORNECEDOR,"),
    QStringLiteral("FORNECEDOR.CGC||' - '||FORNECEDOR.RAZAO_SOCIAL FORNECEDOR,"),
    QStringLiteral("FORNECEDOR.ENDERECO || ' ' ||FORNECEDOR.NUMERO ENDERECO_FORNECEDOR,"),
    QStringLiteral("FORNECEDOR.FONE FONE_FORNECEDOR,"),
    QStringLiteral("SUBSTR(MATERIAL.NOME,0,100) NOME_MATERIAL,"),
    QStringLiteral("MATERIAL.CODIGO_UNIDADE_MEDIDA,"),
    QStringLiteral("ALMOXARIFADO.NOME NOME_ALMOXARIFADO,"),
    QStringLiteral("ITEM_ENTRADA.VALOR_IPI ITEM_IPI,"),
};

const QStringList sharedColumns{
    QStringLiteral("C.SEQUENCIAL_CATEGORIA_ENTRADA||' - '||C.DESCRICAO CATEGORIA,"),
    QStringLiteral("C.INFORMAR_EQUIPAMENTO_ITEM,"),
    QStringLiteral("NOTA_ENTRADA.codigo_empenho||' - '||EMP.DESCRICAO EMPENHO,"),
    QStringLiteral("NOTA_ENTRADA.codigo_objeto_custo||' - '||NVL(OBJ.DESCRICAO, 'SEM OBJETO DE "
                   "CUSTO') OBJETO_CUSTO,"),
    QStringLiteral("SUBSTR(KORVA_MAT.PKG_ORDEM_COMPRA_ENTREGUE.concatena_ordem_compra("
                   "NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA),1,250) DESC_ORDEM_COMPRA,"),
    QStringLiteral("SUBSTR(KORVA_FIN.PKG_TITULO_PAGAR.concatena_vencimento_nota("
                   "NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA),1,250) VENCIMENTO,"),
};

const QStringList purchaseTailColumns{
    QStringLiteral("FORNECEDOR.CODIGO_BANCO BANCO,"),
    QStringLiteral("FORNECEDOR.CODIGO_AGENCIA,"),
    QStringLiteral("FORNECEDOR.DIGITO_AGENCIA,"),
    QStringLiteral("FORNECEDOR.CONTA_CORRENTE_FORNECEDOR,"),
    QStringLiteral("FORNECEDOR.DIGITO_CONTA_CORRENTE,"),
    QStringLiteral("ITEM_ENTRADA.VALOR_UNITARIO_ITEM,"),
    QStringLiteral("ITEM_ENTRADA.VALOR_FRETE VALOR_FRETE_ITEM,"),
    QStringLiteral("ITEM_ENTRADA.DESPESAS_ACESSORIAS DESPESAS_ACESSORIAS_ITEM,"),
    QStringLiteral("ITEM_ENTRADA.CODIGO_NATUREZA_OPERACAO,"),
    QStringLiteral("ITEM_ENTRADA.SITUACAO_TRIBUTARIA_ICMS,"),
    QStringLiteral("ITEM_ENTRADA.ALIQUOTA_ICMS_NFE,"),
    QStringLiteral("ITEM_ENTRADA.REDUCAO_ICMS,"),
    QStringLiteral("ITEM_ENTRADA.SITUACAO_TRIBUTARIA_IPI,"),
    QStringLiteral("ITEM_ENTRADA.ALIQUOTA_IPI_NFE,"),
    QStringLiteral("ITEM_ENTRADA.ALIQUOTA_ICMS_ST,"),
    QStringLiteral("ITEM_ENTRADA.ALIQUOTA_REDUCAO_ICMS_ST,"),
    QStringLiteral("ITEM_ENTRADA.SITUACAO_TRIBUTARIA_PIS,"),
    QStringLiteral("ITEM_ENTRADA.ALIQUOTA_PIS,"),
    QStringLiteral("ITEM_ENTRADA.SITUACAO_TRIBUTARIA_COFINS,"),
    QStringLiteral("ITEM_ENTRADA.ALIQUOTA_COFINS"),
};

const QStringList purchaseFrom{
    QStringLiteral("FROM KORVA_MAT.ITEM_ENTRADA, KORVA_MAT.NOTA_ENTRADA,"),
    QStringLiteral("KORVA_MAT.FORNECEDOR, KORVA_MAT.MATERIAL, KORVA_MAT.ALMOXARIFADO,"),
    QStringLiteral("KORVA_MAT.CATEGORIA_NOTA_ENTRADA C,"),
    QStringLiteral("KORVA_GER.OBJETO_CUSTO OBJ,"),
    QStringLiteral("KORVA_GER.EMPENHO EMP"),
};

// The item joins: inner for the text with items only, outer (and any
// warehouse) for the text that keeps invoices without items.
const QStringList purchaseItemJoins{
    QStringLiteral(
        "WHERE ITEM_ENTRADA.SEQUENCIAL_NOTA_ENTRADA      = NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA"),
    QStringLiteral(
        "AND FORNECEDOR.CODIGO_FORNECEDOR              = NOTA_ENTRADA.CODIGO_FORNECEDOR"),
    QStringLiteral("AND MATERIAL.CODIGO_MATERIAL                  = ITEM_ENTRADA.CODIGO_MATERIAL"),
    QStringLiteral("AND ITEM_ENTRADA.CODIGO_ALMOXARIFADO          > 0"),
    QStringLiteral(
        "AND ALMOXARIFADO.CODIGO_ALMOXARIFADO          = ITEM_ENTRADA.CODIGO_ALMOXARIFADO"),
};

const QStringList purchaseOuterItemJoins{
    QStringLiteral(
        "WHERE ITEM_ENTRADA.SEQUENCIAL_NOTA_ENTRADA(+)   = NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA"),
    QStringLiteral(
        "AND FORNECEDOR.CODIGO_FORNECEDOR              = NOTA_ENTRADA.CODIGO_FORNECEDOR"),
    QStringLiteral("AND MATERIAL.CODIGO_MATERIAL(+)               = ITEM_ENTRADA.CODIGO_MATERIAL"),
    QStringLiteral(
        "AND ALMOXARIFADO.CODIGO_ALMOXARIFADO(+ )      = ITEM_ENTRADA.CODIGO_ALMOXARIFADO"),
};

const QStringList purchaseFilters{
    QStringLiteral("AND C.SEQUENCIAL_CATEGORIA_ENTRADA            = "
                   "NOTA_ENTRADA.SEQUENCIAL_CATEGORIA_ENTRADA"),
    QStringLiteral("AND NOTA_ENTRADA.CODIGO_OBJETO_CUSTO          = OBJ.CODIGO_OBJETO_CUSTO (+)"),
    QStringLiteral("AND NOTA_ENTRADA.CODIGO_EMPENHO               = EMP.CODIGO_EMPENHO (+)"),
    QStringLiteral(
        "AND NOTA_ENTRADA.DATA_ENTRADA                 BETWEEN :DATA_INICIAL AND :DATA_FINAL"),
    QStringLiteral("AND NOTA_ENTRADA.CODIGO_FORNECEDOR            = DECODE(:FORNECEDOR, 0, "
                   "NOTA_ENTRADA.CODIGO_FORNECEDOR, :FORNECEDOR)"),
    QStringLiteral("AND NOTA_ENTRADA.SEQUENCIAL_CATEGORIA_ENTRADA = DECODE(:CATEGORIA, 0, "
                   "NOTA_ENTRADA.SEQUENCIAL_CATEGORIA_ENTRADA, :CATEGORIA)"),
    QStringLiteral("AND NOTA_ENTRADA.NOTA_ENTRADA                 = DECODE(:NOTA, 0, "
                   "NOTA_ENTRADA.NOTA_ENTRADA, :NOTA)"),
    QStringLiteral("AND NOTA_ENTRADA.CODIGO_EMPRESA               = DECODE(:CODIGO_EMPRESA, 0, "
                   "NOTA_ENTRADA.CODIGO_EMPRESA, :CODIGO_EMPRESA)"),
    QStringLiteral("AND NOTA_ENTRADA.ORIGEM                       IN ('M', 'D')"),
    QStringLiteral("AND C.devolucao                               = 0"),
    QStringLiteral("AND NOT EXISTS ( select 1 from korva_ven.devolucao_cliente d"),
    QStringLiteral("where d.sequencial_nota_entrada = NOTA_ENTRADA.sequencial_nota_entrada )"),
};

const QStringList returnColumns{
    QStringLiteral("SELECT NOTA_ENTRADA.*,"),
    QStringLiteral("DECODE(NOTA_ENTRADA.NUMERO_COMPLEMENTO,NULL,to_char(NOTA_ENTRADA.NOTA_ENTRADA),"
                   "TO_CHAR(NOTA_ENTRADA.NOTA_ENTRADA)||' a '||NOTA_ENTRADA.NUMERO_COMPLEMENTO) "
                   "NOTA_ENTRADA_COMPLEMENTO,"),
    QStringLiteral("ITEM_DEVOLUCAO_PRODUTO.SEQUENCIAL_ITEM_DEVOLUCAO ORDEM,"),
    QStringLiteral("ITEM_DEVOLUCAO_PRODUTO.CODIGO_ALMOXARIFADO,"),
    QStringLiteral("PRODUTO.CODIGO_PRODUTO CODIGO_MATERIAL,"),
    QStringLiteral("ITEM_DEVOLUCAO_PRODUTO.QUANTIDADE,"),
    QStringLiteral("ITEM_DEVOLUCAO_PRODUTO.VALOR_TOTAL VALOR_TOTAL_ITEM,"),
    QStringLiteral("ITEM_DEVOLUCAO_PRODUTO.ICMS,"),
    QStringLiteral("ITEM_DEVOLUCAO_PRODUTO.IPI,"),
    QStringLiteral("ITEM_DEVOLUCAO_PRODUTO.VALOR_UNITARIO,"),
    QStringLiteral("0 DESCONTO_ITEM,"),
    QStringLiteral("0 ACRESCIMO_ITEM,"),
    QStringLiteral("CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR,"),
    QStringLiteral("CLIENTE.CGC CGC_FORNECEDOR,"),
    QStringLiteral("CLIENTE.CGC||' - '||CLIENTE.RAZAO_SOCIAL FORNECEDOR,"),
    QStringLiteral("CLIENTE.ENDERECO || ' ' ||CLIENTE.NUMERO ENDERECO_FORNECEDOR,"),
    QStringLiteral("CLIENTE.FONE FONE_FORNECEDOR,"),
    QStringLiteral("SUBSTR(PRODUTO.DESCRICAO,0,100) NOME_MATERIAL,"),
    QStringLiteral("PRODUTO.CODIGO_UNIDADE_MEDIDA,"),
    QStringLiteral("ALMOXARIFADO.NOME NOME_ALMOXARIFADO,"),
    QStringLiteral("ITEM_DEVOLUCAO_PRODUTO.VALOR_IPI ITEM_IPI,"),
};

// A return has no bank details nor item taxes of its own; the union takes
// the purchase branch's column names.
const QStringList returnTailColumns{
    QStringLiteral("NULL BANCO,"),
    QStringLiteral("NULL CODIGO_AGENCIA,"),
    QStringLiteral("NULL DIGITO_AGENCIA,"),
    QStringLiteral("NULL CODIGO_CONTA_CORRENTE,"),
    QStringLiteral("NULL DIGITO_CONTA_CORRENTE,"),
    QStringLiteral("ITEM_DEVOLUCAO_PRODUTO.VALOR_UNITARIO VALOR_UNITARIO_ITEM,"),
    QStringLiteral("0 VALOR_FRETE_ITEM,"),
    QStringLiteral("0 DESPESAS_ACESSORIAS_ITEM,"),
    QStringLiteral("0 CODIGO_NATUREZA_OPERACAO,"),
    QStringLiteral("NULL SITUACAO_TRIBUTARIA_ICMS,"),
    QStringLiteral("NULL ALIQUOTA_ICMS_NFE,"),
    QStringLiteral("NULL REDUCAO_ICMS,"),
    QStringLiteral("NULL SITUACAO_TRIBUTARIA_IPI,"),
    QStringLiteral("NULL ALIQUOTA_IPI_NFE,"),
    QStringLiteral("NULL ALIQUOTA_ICMS_ST,"),
    QStringLiteral("NULL ALIQUOTA_REDUCAO_ICMS_ST,"),
    QStringLiteral("NULL SITUACAO_TRIBUTARIA_PIS,"),
    QStringLiteral("NULL ALIQUOTA_PIS,"),
    QStringLiteral("NULL SITUACAO_TRIBUTARIA_COFINS,"),
    QStringLiteral("NULL ALIQUOTA_COFINS"),
};

const QStringList returnFromAndFilters{
    QStringLiteral("FROM KORVA_VEN.ITEM_DEVOLUCAO_PRODUTO, KORVA_MAT.NOTA_ENTRADA,"),
    QStringLiteral("KORVA_FIN.CLIENTE, KORVA_VEN.PRODUTO, KORVA_MAT.ALMOXARIFADO,"),
    QStringLiteral("KORVA_MAT.CATEGORIA_NOTA_ENTRADA C,"),
    QStringLiteral("KORVA_GER.OBJETO_CUSTO OBJ,"),
    QStringLiteral("KORVA_GER.EMPENHO EMP"),
    QStringLiteral("WHERE ITEM_DEVOLUCAO_PRODUTO.SEQUENCIAL_NOTA_ENTRADA = "
                   "NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA"),
    QStringLiteral(
        "AND CLIENTE.CODIGO_CLIENTE                         = NOTA_ENTRADA.CODIGO_CLIENTE"),
    QStringLiteral("AND PRODUTO.SEQUENCIAL_PRODUTO                     = "
                   "ITEM_DEVOLUCAO_PRODUTO.SEQUENCIAL_PRODUTO"),
    QStringLiteral("AND ITEM_DEVOLUCAO_PRODUTO.CODIGO_ALMOXARIFADO     > 0"),
    QStringLiteral("AND ALMOXARIFADO.CODIGO_ALMOXARIFADO               = "
                   "ITEM_DEVOLUCAO_PRODUTO.CODIGO_ALMOXARIFADO"),
    QStringLiteral("AND C.SEQUENCIAL_CATEGORIA_ENTRADA                 = "
                   "NOTA_ENTRADA.SEQUENCIAL_CATEGORIA_ENTRADA"),
    QStringLiteral(
        "AND NOTA_ENTRADA.CODIGO_OBJETO_CUSTO               = OBJ.CODIGO_OBJETO_CUSTO (+)"),
    QStringLiteral("AND NOTA_ENTRADA.CODIGO_EMPENHO                    = EMP.CODIGO_EMPENHO (+)"),
    QStringLiteral(
        "AND NOTA_ENTRADA.DATA_ENTRADA                      BETWEEN :DATA_INICIAL AND :DATA_FINAL"),
    QStringLiteral("AND NOTA_ENTRADA.CODIGO_FORNECEDOR                 = DECODE(:FORNECEDOR, 0, "
                   "NOTA_ENTRADA.CODIGO_FORNECEDOR, :FORNECEDOR)"),
    QStringLiteral("AND NOTA_ENTRADA.SEQUENCIAL_CATEGORIA_ENTRADA      = DECODE(:CATEGORIA, 0, "
                   "NOTA_ENTRADA.SEQUENCIAL_CATEGORIA_ENTRADA, :CATEGORIA)"),
    QStringLiteral("AND NOTA_ENTRADA.NOTA_ENTRADA                      = DECODE(:NOTA, 0, "
                   "NOTA_ENTRADA.NOTA_ENTRADA, :NOTA)"),
    QStringLiteral("AND NOTA_ENTRADA.CODIGO_EMPRESA                    = DECODE(:CODIGO_EMPRESA, "
                   "0, NOTA_ENTRADA.CODIGO_EMPRESA, :CODIGO_EMPRESA)"),
    QStringLiteral("AND NOTA_ENTRADA.ORIGEM                            = 'M'"),
};

QStringList reportSql(const QStringList& itemJoins) {
    return QStringList{QStringLiteral("SELECT /*PRG# 1980*/ * FROM (")} + purchaseColumns +
           sharedColumns + purchaseTailColumns + purchaseFrom + itemJoins + purchaseFilters +
           QStringList{QStringLiteral("UNION ALL")} + returnColumns + sharedColumns +
           returnTailColumns + returnFromAndFilters +
           QStringList{QStringLiteral(")x ORDER BY SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL")};
}

const QStringList moneyFields{
    QStringLiteral("TOTAL_PRODUTOS"),
    QStringLiteral("DESCONTOS"),
    QStringLiteral("FRETE"),
    QStringLiteral("DESPESAS_ACESSORIAS"),
    QStringLiteral("VALOR_TOTAL"),
    QStringLiteral("QUANTIDADE"),
    QStringLiteral("VALOR_TOTAL_ITEM"),
    QStringLiteral("DESCONTO_ITEM"),
    QStringLiteral("ACRESCIMO_ITEM"),
    QStringLiteral("VALOR_UNITARIO"),
    QStringLiteral("VALOR_UNITARIO_ITEM"),
};

const QStringList rateFields{QStringLiteral("ICMS"), QStringLiteral("IPI"),
                             QStringLiteral("ITEM_IPI")};

}  // namespace

QStringList relatorioBackupSql() {
    return reportSql(purchaseItemJoins);
}

QStringList relatorioSemItensSql() {
    return reportSql(purchaseOuterItemJoins);
}

void loadReportQuery(db::Query& Q_Relatorio, const QStringList& text,
                     const ReportFilters& filters) {
    Q_Relatorio.close();
    Q_Relatorio.clearSql();
    for (const QString& line : text)
        Q_Relatorio.addSql(line);
    Q_Relatorio.setUniDirectional(true);
    bindReportParams(Q_Relatorio, filters);
}

void openReportQuery(db::Query& Q_Relatorio, const ReportFilters& filters) {
    loadReportQuery(Q_Relatorio,
                    filters.withoutItems ? relatorioSemItensSql() : relatorioBackupSql(), filters);
    Q_Relatorio.open();
}

void bindReportParams(db::Query& Q_Relatorio, const ReportFilters& filters) {
    Q_Relatorio.paramByName(QStringLiteral("data_inicial")).setDate(filters.start);
    Q_Relatorio.paramByName(QStringLiteral("data_final")).setDate(filters.end);
    Q_Relatorio.paramByName(QStringLiteral("fornecedor")).setInteger(filters.supplier);
    Q_Relatorio.paramByName(QStringLiteral("nota")).setFloat(filters.invoice);
    Q_Relatorio.paramByName(QStringLiteral("categoria")).setInteger(filters.category);
    Q_Relatorio.paramByName(QStringLiteral("codigo_empresa")).setFloat(filters.company.toDouble());
}

void setReportDisplayFormats(db::Query& Q_Relatorio) {
    for (const QString& name : moneyFields)
        Q_Relatorio.fieldByName(name).setDisplayFormat(QStringLiteral("##,###,##0.00"));
    for (const QString& name : rateFields)
        Q_Relatorio.fieldByName(name).setDisplayFormat(QStringLiteral("##0.00"));
}

#include "SubReportQueries.h"

namespace {

// What tells the per-item tax branches apart: which situation of the item
// classifies its values, and which of its columns they read.
struct TaxBranch {
    const char* description;
    const char* situationColumn;
    const char* situationTable;
    const char* alias;
    const char* situationKey;
    const char* base;
    const char* rate;
    const char* tax;
    int order;
};

const TaxBranch taxBranches[] = {
    {"ICMS", "CODIGO_SITUACAO_TRIBUTARIA", "KORVA_FIS.SITUACAO_TRIBUTARIA", "ST",
     "CODIGO_SITUACAO_TRIBUTARIA", "BASE_CALCULO_ICMS", "ALIQUOTA_ICMS_NFE", "VALOR_ICMS_NFE", 1},
    {"IPI", "SITUACAO_TRIBUTARIA_IPI", "KORVA_FIS.SITUACAO_TRIBUTARIA_IPI", "STI",
     "CODIGO_SITUACAO_IPI", "BASE_CALCULO_IPI", "ALIQUOTA_IPI_NFE", "VALOR_IPI", 2},
    {"ICMS ST", "CODIGO_SITUACAO_TRIBUTARIA", "KORVA_FIS.SITUACAO_TRIBUTARIA", "ST",
     "CODIGO_SITUACAO_TRIBUTARIA", "BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "VALOR_ICMS_ST", 3},
    {"PIS", "SITUACAO_TRIBUTARIA_PIS", "KORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS", "STPC",
     "CODIGO_SITUACAO_PIS_COFINS", "BASE_CALCULO_PIS", "ALIQUOTA_PIS", "VALOR_PIS_NFE", 4},
    {"COFINS", "SITUACAO_TRIBUTARIA_COFINS", "KORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS", "STPC",
     "CODIGO_SITUACAO_PIS_COFINS", "BASE_CALCULO_COFINS", "ALIQUOTA_COFINS", "VALOR_COFINS_NFE", 5},
};

// A tax of the item lines, summed per operation code, tax type, situation and
// rate; the situation's taxation type sorts each base into taxed, exempt or other.
QStringList itemTaxBranch(const TaxBranch& b) {
    const QString situation = QString::fromLatin1(b.situationColumn);
    const QString st = QString::fromLatin1(b.alias);
    const QString taxed = QStringLiteral("DECODE(%1.CODIGO_TIPO_TRIBUTACAO,1,IE.%2,0)").arg(st);
    const QString column = situation == QLatin1String("CODIGO_SITUACAO_TRIBUTARIA")
                               ? QStringLiteral("IE.CODIGO_SITUACAO_TRIBUTARIA,")
                               : QStringLiteral("IE.%1 CODIGO_SITUACAO_TRIBUTARIA,").arg(situation);
    return {
        QStringLiteral("-- %1").arg(QLatin1String(b.description)),
        QStringLiteral("SELECT IE.CODIGO_NATUREZA_OPERACAO,"),
        column,
        QStringLiteral("IE.CODIGO_TIPO_IMPOSTO,"),
        QStringLiteral("'%1' DESCRICAO,").arg(QLatin1String(b.description)),
        QStringLiteral("SUM(%1) BASE_TRIBUTADA,").arg(taxed.arg(QLatin1String(b.base))),
        QStringLiteral("%1 ALIQUOTA_TRIBUTADA,").arg(taxed.arg(QLatin1String(b.rate))),
        QStringLiteral("SUM(%1) IMPOSTO_TRIBUTADA,").arg(taxed.arg(QLatin1String(b.tax))),
        QStringLiteral("SUM(DECODE(%1.CODIGO_TIPO_TRIBUTACAO,2,IE.%2,0)) BASE_ISENTAS,")
            .arg(st, QLatin1String(b.base)),
        QStringLiteral("SUM(DECODE(%1.CODIGO_TIPO_TRIBUTACAO,3,IE.%2,0)) BASE_OUTRAS,")
            .arg(st, QLatin1String(b.base)),
        QStringLiteral("%1 ORDEM").arg(b.order),
        QStringLiteral("FROM KORVA_MAT.ITEM_ENTRADA IE"),
        QStringLiteral(", %1 %2").arg(QLatin1String(b.situationTable), st),
        QStringLiteral("WHERE IE.%1 = %2.%3").arg(situation, st, QLatin1String(b.situationKey)),
        QStringLiteral("AND IE.SEQUENCIAL_NOTA_ENTRADA = DECODE(:NOTA, 0, "
                       "IE.SEQUENCIAL_NOTA_ENTRADA, :NOTA)"),
        QStringLiteral("GROUP BY IE.CODIGO_NATUREZA_OPERACAO,"),
        QStringLiteral("IE.CODIGO_TIPO_IMPOSTO,"),
        QStringLiteral("IE.%1,").arg(situation),
        taxed.arg(QLatin1String(b.rate)),
    };
}

const QStringList differentialBranch{
    QStringLiteral("-- Dif. Aliquota"),
    QStringLiteral("SELECT I.CODIGO_NATUREZA_OPERACAO,"),
    QStringLiteral("I.CODIGO_SITUACAO_TRIBUTARIA,"),
    QStringLiteral("(I.DIFERENCIAL_ALIQUOTA+9999) CODIGO_TIPO_IMPOSTO,"),
    QStringLiteral("'Dif. Aliquota' DESCRICAO,"),
    QStringLiteral("SUM(case when(NVL(I.BASE_DIFERENCIAL_ALIQUOTA,0)>0)THEN"),
    QStringLiteral("I.BASE_DIFERENCIAL_ALIQUOTA"),
    QStringLiteral("ELSE"),
    QStringLiteral("I.BASE_CALCULO_ICMS"),
    QStringLiteral("END) BASE_TRIBUTADA,"),
    QStringLiteral("I.DIFERENCIAL_ALIQUOTA ALIQUOTA_TRIBUTADA,"),
    QStringLiteral("SUM(NVL(I.VALOR_DIFERENCIAL_ALIQUOTA,0)) IMPOSTO_TRIBUTADA,"),
    QStringLiteral("0 BASE_ISENTAS,"),
    QStringLiteral("0 BASE_OUTRAS,"),
    QStringLiteral("6 ORDEM"),
    QStringLiteral("FROM KORVA_MAT.ITEM_ENTRADA I"),
    QStringLiteral("WHERE I.SEQUENCIAL_NOTA_ENTRADA = :NOTA"),
    QStringLiteral("AND I.DIFERENCIAL_ALIQUOTA    > 0"),
    QStringLiteral("GROUP BY I.CODIGO_NATUREZA_OPERACAO,"),
    QStringLiteral("I.DIFERENCIAL_ALIQUOTA,"),
    QStringLiteral("I.CODIGO_SITUACAO_TRIBUTARIA,"),
    QStringLiteral("(I.DIFERENCIAL_ALIQUOTA+9999)"),
};

// Taxes of the invoice's tax lines that no item column holds (type above 4).
const QStringList otherTaxesBranch{
    QStringLiteral("-- Outros impostos"),
    QStringLiteral("SELECT T.CODIGO_NATUREZA_OPERACAO,"),
    QStringLiteral("NULL CODIGO_SITUACAO_TRIBUTARIA,"),
    QStringLiteral("T.CODIGO_TIPO_IMPOSTO,"),
    QStringLiteral("UPPER(I.DESCRICAO) DESCRICAO,"),
    QStringLiteral("SUM(DECODE(T.CODIGO_TIPO_TRIBUTACAO,1,T.BASE_CALCULO,0)) BASE_TRIBUTADA,"),
    QStringLiteral("MAX(DECODE(T.CODIGO_TIPO_TRIBUTACAO,1,T.ALIQUOTA,0)) ALIQUOTA_TRIBUTADA,"),
    QStringLiteral(
        "SUM(DECODE(T.CODIGO_TIPO_TRIBUTACAO,1,T.IMPOSTO_CREDITADO,0)) IMPOSTO_TRIBUTADA,"),
    QStringLiteral("SUM(DECODE(T.CODIGO_TIPO_TRIBUTACAO,2,T.BASE_CALCULO,0)) BASE_ISENTAS,"),
    QStringLiteral("SUM(DECODE(T.CODIGO_TIPO_TRIBUTACAO,3,T.BASE_CALCULO,0)) BASE_OUTRAS,"),
    QStringLiteral("7 ORDEM"),
    QStringLiteral("FROM KORVA_MAT.TRIBUTACAO_ENTRADA T,"),
    QStringLiteral("KORVA_FIS.TIPO_IMPOSTO I"),
    QStringLiteral("WHERE T.SEQUENCIAL_NOTA_ENTRADA = DECODE(:NOTA, 0, "
                   "T.SEQUENCIAL_NOTA_ENTRADA, :NOTA)"),
    QStringLiteral("AND I.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO"),
    QStringLiteral("AND I.CODIGO_TIPO_IMPOSTO > 4"),
    QStringLiteral("GROUP BY T.CODIGO_NATUREZA_OPERACAO,"),
    QStringLiteral("T.CODIGO_TIPO_IMPOSTO,"),
    QStringLiteral("I.DESCRICAO"),
};

// The accounting items and cost objects of the invoice's lines; a line
// without a cost object reads "SEM OBJETO DE CUSTO".
QStringList distributionColumns(const QString& key, const QString& alias, const QString& value) {
    return {
        QStringLiteral("SELECT /*PRG# 1980*/ %1,").arg(key),
        QStringLiteral("%1.codigo_empenho||' - '||EMP.DESCRICAO \"Empenho\",").arg(alias),
        QStringLiteral("%1.codigo_objeto_custo||' - '||NVL(OBJ.DESCRICAO, 'SEM OBJETO DE "
                       "CUSTO') \"Objeto de Custo\",")
            .arg(alias),
        QStringLiteral("%1 \"Valor\"").arg(value),
    };
}

}  // namespace

QStringList tributacaoSql() {
    QStringList sql{
        QStringLiteral(" SELECT V.*,"),
        QStringLiteral("'CFOP '||V.CODIGO_NATUREZA_OPERACAO DESC_CFOP,"),
        QStringLiteral("rownum ORDEM2"),
        QStringLiteral("FROM ("),
    };
    for (const TaxBranch& branch : taxBranches) {
        sql << itemTaxBranch(branch) << QStringLiteral("UNION ALL");
    }
    sql << differentialBranch << QStringLiteral("UNION ALL") << otherTaxesBranch;
    sql << QStringLiteral(") V") << QStringLiteral("ORDER BY")
        << QStringLiteral("V.CODIGO_NATUREZA_OPERACAO,") << QStringLiteral("ORDEM2");
    return sql;
}

QStringList notaEntradaCustoSql() {
    return distributionColumns(QStringLiteral("NEC.SEQUENCIAL_NOTA_ENTRADA"), QStringLiteral("NEC"),
                               QStringLiteral("NEC.VALOR")) +
           QStringList{
               QStringLiteral("FROM KORVA_MAT.NOTA_ENTRADA_CUSTO NEC,"),
               QStringLiteral("KORVA_GER.OBJETO_CUSTO OBJ,"),
               QStringLiteral("KORVA_GER.EMPENHO EMP,"),
               QStringLiteral("KORVA_MAT.NOTA_ENTRADA NOTA"),
               QStringLiteral("WHERE NEC.SEQUENCIAL_NOTA_ENTRADA = NOTA.SEQUENCIAL_NOTA_ENTRADA"),
               QStringLiteral("AND NEC.CODIGO_OBJETO_CUSTO     = OBJ.CODIGO_OBJETO_CUSTO (+)"),
               QStringLiteral("AND NEC.CODIGO_EMPENHO          = EMP.CODIGO_EMPENHO"),
               QStringLiteral("AND NOTA.SEQUENCIAL_NOTA_ENTRADA = DECODE(:NOTA, 0, "
                              "NOTA.SEQUENCIAL_NOTA_ENTRADA, :NOTA)"),
           };
}

QStringList custoTituloPagarSql() {
    return distributionColumns(QStringLiteral("TP.SEQUENCIAL_NOTA_ENTRADA"), QStringLiteral("CTP"),
                               QStringLiteral("SUM(CTP.VALOR)")) +
           QStringList{
               QStringLiteral("FROM KORVA_FIN.TITULO_PAGAR TP,"),
               QStringLiteral("KORVA_FIN.CUSTO_TITULO_PAGAR CTP,"),
               QStringLiteral("KORVA_GER.OBJETO_CUSTO OBJ,"),
               QStringLiteral("KORVA_GER.EMPENHO EMP,"),
               QStringLiteral("KORVA_MAT.NOTA_ENTRADA NOTA"),
               QStringLiteral("WHERE TP.SEQUENCIAL_NOTA_ENTRADA  = NOTA.SEQUENCIAL_NOTA_ENTRADA"),
               QStringLiteral("AND TP.SEQUENCIAL_TITULO_PAGAR  = CTP.SEQUENCIAL_TITULO_PAGAR "),
               QStringLiteral("AND CTP.CODIGO_OBJETO_CUSTO     = OBJ.CODIGO_OBJETO_CUSTO (+)"),
               QStringLiteral("AND CTP.CODIGO_EMPENHO          = EMP.CODIGO_EMPENHO"),
               QStringLiteral("AND NOTA.SEQUENCIAL_NOTA_ENTRADA = DECODE(:NOTA, 0, "
                              "NOTA.SEQUENCIAL_NOTA_ENTRADA, :NOTA)"),
               QStringLiteral("GROUP BY TP.SEQUENCIAL_NOTA_ENTRADA,"),
               QStringLiteral("CTP.codigo_objeto_custo,"),
               QStringLiteral("OBJ.DESCRICAO,"),
               QStringLiteral("CTP.codigo_empenho,"),
               QStringLiteral("EMP.DESCRICAO"),
           };
}

QStringList objetoCustoEmpenhoSql() {
    return {
        QStringLiteral("SELECT DECODE(TMP.OBJETO_CUSTO,'SEM OBJETO DE CUSTO',TMP.OBJETO_CUSTO,"
                       "TMP.CODIGO_OBJETO_CUSTO||' - '||TMP.OBJETO_CUSTO) \"Objeto de Custo\","),
        QStringLiteral("TMP.CODIGO_EMPENHO||' - '||TMP.DESC_EMPENHO \"Empenho\","),
        QStringLiteral("TRIM(TMP.CODIGO_BEM||decode(TMP.DESCRICAO_BEM,'',null,' - '||"
                       "TMP.DESCRICAO_BEM)) BEM,"),
        QStringLiteral("TMP.VALOR \"Valor do Empenho\""),
        QStringLiteral("FROM ("),
        QStringLiteral("SELECT /*PRG# 1980*/ DISTINCT EMP.DESCRICAO DESC_EMPENHO,"),
        QStringLiteral("NVL(OBJ.DESCRICAO, 'SEM OBJETO DE CUSTO') OBJETO_CUSTO,"),
        QStringLiteral("OCIE.VALOR,"),
        QStringLiteral("OCIE.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral(", ocie.codigo_objeto_custo"),
        QStringLiteral(", ocie.codigo_empenho"),
        QStringLiteral(", ocie.id_bem"),
        QStringLiteral(", b.codigo_bem"),
        QStringLiteral(", b.descricao Descricao_bem"),
        QStringLiteral("FROM KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA OCIE,"),
        QStringLiteral("KORVA_GER.OBJETO_CUSTO OBJ,"),
        QStringLiteral("KORVA_GER.EMPENHO EMP,"),
        QStringLiteral("KORVA_FIS.BEM B,"),
        QStringLiteral("KORVA_MAT.ITEM_ENTRADA ITEM,"),
        QStringLiteral("KORVA_MAT.NOTA_ENTRADA NOTA"),
        QStringLiteral("WHERE OCIE.SEQUENCIAL_NOTA_ENTRADA = NOTA.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("AND OCIE.CODIGO_ALMOXARIFADO = ITEM.CODIGO_ALMOXARIFADO"),
        QStringLiteral("AND OCIE.ID_BEM = B.ID_BEM(+)"),
        QStringLiteral("AND OCIE.CODIGO_OBJETO_CUSTO = OBJ.CODIGO_OBJETO_CUSTO (+)"),
        QStringLiteral("AND OCIE.CODIGO_EMPENHO = EMP.CODIGO_EMPENHO"),
        QStringLiteral("AND NOTA.SEQUENCIAL_NOTA_ENTRADA = DECODE(:NOTA, 0, "
                       "NOTA.SEQUENCIAL_NOTA_ENTRADA, :NOTA)"),
        QStringLiteral("AND OCIE.CODIGO_MATERIAL = nvl(:MATERIAL,0)"),
        QStringLiteral(")TMP"),
    };
}

/*
 * Composes the Oracle statements of the company list and the lookups as lists of lines; nothing is
 * run here. Values stay out of the text as named binds, which the caller has to fill, and only the
 * translated column titles are inserted, as quoted aliases. The lines carry no separators of their
 * own, so they must be joined with a line break or a blank: one ends in Codigo_Empresa and the
 * next begins with FROM. The invoice lookup is put together from constant pieces shared by its two
 * branches, while titles are looked up at each call so that they follow the language in use.
 */
#include "LookupQueries.h"

#include <QCoreApplication>

#include "SearchText.h"

namespace lookupqueries {
namespace {

// A column's title in the lookup: the quoted alias the dialog shows as its
// heading, in the active language.
QString title(const char* text) {
    // The context must match the one in the QT_TRANSLATE_NOOP marks below. Calling this for a
    // constant at namespace scope would fix the text before a translator is installed.
    return quotedIdentifier(QCoreApplication::translate("LookupQueries", text));
}

// The columns both branches of the invoice lookup list.
const QStringList invoiceColumns{
    QStringLiteral("SELECT  NOTA_ENTRADA.Nota_entrada"),
    QStringLiteral(",NOTA_ENTRADA.Serie"),
    QStringLiteral(",NOTA_ENTRADA.Especie"),
    QStringLiteral(",NOTA_ENTRADA.Data_Entrada"),
    QStringLiteral(",NOTA_ENTRADA.Codigo_Empresa"),
};

// The category, cost object and commitment both branches join.
const QStringList sharedTables{
    QStringLiteral("KORVA_MAT.CATEGORIA_NOTA_ENTRADA C,"),
    QStringLiteral("KORVA_GER.OBJETO_CUSTO OBJ,"),
    QStringLiteral("KORVA_GER.EMPENHO EMP"),
};

// Kept apart because it is optional. The two date binds exist in the statement only when this line
// is added, so the caller should bind them only then.
const QString periodLine =
    QStringLiteral("AND NOTA_ENTRADA.DATA_ENTRADA  BETWEEN :DATA_INICIAL AND :DATA_FINAL ");

}  // namespace

// EXISTS is used rather than a join, so a company linked through several employee rows is still
// listed once. TO_CHAR with '09' keeps a place for the sign, which turns 1 into "( 01) ". The row
// with code 0 comes from dual and is present even for a user with no company; invoiceLookup reads
// 0 as no filter. ORDER BY 2 sorts the whole union, so the place of that row depends on the text
// bound to :TODAS.
QStringList companyList() {
    // The employee filter compares with the connected account (USER): a
    // user is offered only the companies he is linked to.
    return {
        QStringLiteral("SELECT A.codigo_empresa,"),
        QStringLiteral("       '(' || TO_CHAR(A.codigo_empresa, '09') || ') ' || A.razao_social "
                       "razao_social"),
        QStringLiteral("  FROM KORVA_FIS.EMPRESA A"),
        QStringLiteral(" WHERE EXISTS (SELECT 1"),
        QStringLiteral(
            "                 FROM KORVA_RH.FUNCIONARIO_EMPRESA E, KORVA_RH.FUNCIONARIO F"),
        QStringLiteral("                WHERE E.codigo_empresa = A.codigo_empresa"),
        QStringLiteral("                  AND F.codigo_funcionario = E.codigo_funcionario"),
        QStringLiteral("                  AND F.username = USER)"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT 0, :TODAS FROM dual"),
        QStringLiteral("ORDER BY 2"),
    };
}

// The pattern characters for LIKE must be part of the bound value; without them only an exact name
// matches. Both titles go through one arg call, which fills %1 and %2 in a single pass, so a
// percent sign in a translation is not taken for a placeholder.
QStringList supplierLookup() {
    return {
        QStringLiteral("SELECT razao_social %1, Codigo_Fornecedor %2")
            .arg(title(QT_TRANSLATE_NOOP("LookupQueries", "Razão Social")),
                 title(QT_TRANSLATE_NOOP("LookupQueries", "Código"))),
        QStringLiteral("  FROM KORVA_MAT.Fornecedor"),
        QStringLiteral(" WHERE razao_social like :wordsearch "),
    };
}

// Has the same shape as supplierLookup, with the searched text first and the key second, and the
// same rule for :wordsearch.
QStringList categoryLookup() {
    return {
        QStringLiteral("SELECT DESCRICAO %1, SEQUENCIAL_CATEGORIA_ENTRADA %2")
            .arg(title(QT_TRANSLATE_NOOP("LookupQueries", "Descrição")),
                 title(QT_TRANSLATE_NOOP("LookupQueries", "Sequencial"))),
        QStringLiteral("  FROM KORVA_MAT.Categoria_nota_entrada"),
        QStringLiteral(" WHERE DESCRICAO like :wordsearch "),
    };
}

// Wraps a UNION ALL of two branches in an outer SELECT, so the titles and the order are stated
// once for both. There is one row per item line and duplicates are kept: an invoice with three
// items is listed three times.
QStringList invoiceLookup(bool period) {
    // The five names and titles must stay in step with invoiceColumns, which supplies them from
    // inside the brackets.
    QStringList sql{
        QStringLiteral("SELECT Nota_Entrada %1, Serie %2, Especie %3, Data_Entrada %4, "
                       "Codigo_Empresa %5")
            .arg(title(QT_TRANSLATE_NOOP("LookupQueries", "Nota")),
                 title(QT_TRANSLATE_NOOP("LookupQueries", "Série")),
                 title(QT_TRANSLATE_NOOP("LookupQueries", "Esp.")),
                 title(QT_TRANSLATE_NOOP("LookupQueries", "Entrada")),
                 title(QT_TRANSLATE_NOOP("LookupQueries", "Empresa"))),
        QStringLiteral("FROM ("),
    };
    // Purchases.
    sql << invoiceColumns;
    // The last table ends with a comma because sharedTables continues the list; that list ends
    // without one, since WHERE follows.
    sql << QStringLiteral("FROM KORVA_MAT.ITEM_ENTRADA,")
        << QStringLiteral("KORVA_MAT.NOTA_ENTRADA,") << QStringLiteral("KORVA_MAT.FORNECEDOR,")
        << QStringLiteral("KORVA_MAT.MATERIAL,") << QStringLiteral("KORVA_MAT.ALMOXARIFADO,");
    sql << sharedTables;
    // A bind of 0 makes DECODE return the row's own column, so the condition holds; with 15 it
    // becomes column = 15. The (+) marks keep invoices that have no cost object or commitment. NOT
    // EXISTS leaves out invoices recorded as customer returns, which are the subject of the second
    // branch.
    sql << QStringLiteral(
               "WHERE ITEM_ENTRADA.SEQUENCIAL_NOTA_ENTRADA      = "
               "NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA")
        << QStringLiteral(
               "AND FORNECEDOR.CODIGO_FORNECEDOR              = NOTA_ENTRADA.CODIGO_FORNECEDOR")
        << QStringLiteral(
               "AND MATERIAL.CODIGO_MATERIAL                  = ITEM_ENTRADA.CODIGO_MATERIAL")
        << QStringLiteral("AND ITEM_ENTRADA.CODIGO_ALMOXARIFADO          > 0")
        << QStringLiteral(
               "AND ALMOXARIFADO.CODIGO_ALMOXARIFADO          = ITEM_ENTRADA.CODIGO_ALMOXARIFADO")
        << QStringLiteral(
               "AND C.SEQUENCIAL_CATEGORIA_ENTRADA            = "
               "NOTA_ENTRADA.SEQUENCIAL_CATEGORIA_ENTRADA")
        << QStringLiteral(
               "AND NOTA_ENTRADA.CODIGO_OBJETO_CUSTO          = OBJ.CODIGO_OBJETO_CUSTO (+)")
        << QStringLiteral("AND NOTA_ENTRADA.CODIGO_EMPENHO               = EMP.CODIGO_EMPENHO (+)")
        << QStringLiteral(
               "AND NOTA_ENTRADA.CODIGO_FORNECEDOR            = DECODE(:FORNECEDOR, 0, "
               "NOTA_ENTRADA.CODIGO_FORNECEDOR, :FORNECEDOR)")
        << QStringLiteral(
               "AND NOTA_ENTRADA.CODIGO_EMPRESA               = DECODE(:CODIGO_EMPRESA, 0, "
               "NOTA_ENTRADA.CODIGO_EMPRESA, :CODIGO_EMPRESA)")
        << QStringLiteral("AND NOTA_ENTRADA.ORIGEM                       IN ('M', 'D')")
        << QStringLiteral("AND C.devolucao                               = 0")
        << QStringLiteral("AND NOT EXISTS ( select 1 from korva_ven.devolucao_cliente d")
        << QStringLiteral(
               "where d.sequencial_nota_entrada = NOTA_ENTRADA.sequencial_nota_entrada )");
    // Must come before UNION ALL, as it extends the WHERE of this branch; the second branch adds
    // it again for itself.
    if (period) sql << periodLine;
    sql << QStringLiteral("UNION ALL");
    // Customer returns.
    sql << invoiceColumns;
    sql << QStringLiteral("FROM KORVA_VEN.ITEM_DEVOLUCAO_PRODUTO, KORVA_MAT.NOTA_ENTRADA,")
        << QStringLiteral("KORVA_FIN.CLIENTE, KORVA_VEN.PRODUTO, KORVA_MAT.ALMOXARIFADO,");
    sql << sharedTables;
    // The item, party and product tables differ from the first branch, but the binds have the same
    // names and meaning, so one set of values serves both.
    sql << QStringLiteral(
               "WHERE ITEM_DEVOLUCAO_PRODUTO.SEQUENCIAL_NOTA_ENTRADA = "
               "NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA")
        << QStringLiteral(
               "AND CLIENTE.CODIGO_CLIENTE                         = NOTA_ENTRADA.CODIGO_CLIENTE")
        << QStringLiteral(
               "AND PRODUTO.SEQUENCIAL_PRODUTO                     = "
               "ITEM_DEVOLUCAO_PRODUTO.SEQUENCIAL_PRODUTO")
        << QStringLiteral("AND ITEM_DEVOLUCAO_PRODUTO.CODIGO_ALMOXARIFADO     > 0")
        << QStringLiteral(
               "AND ALMOXARIFADO.CODIGO_ALMOXARIFADO               = "
               "ITEM_DEVOLUCAO_PRODUTO.CODIGO_ALMOXARIFADO")
        << QStringLiteral(
               "AND C.SEQUENCIAL_CATEGORIA_ENTRADA                 = "
               "NOTA_ENTRADA.SEQUENCIAL_CATEGORIA_ENTRADA")
        << QStringLiteral(
               "AND NOTA_ENTRADA.CODIGO_OBJETO_CUSTO               = OBJ.CODIGO_OBJETO_CUSTO (+)")
        << QStringLiteral(
               "AND NOTA_ENTRADA.CODIGO_EMPENHO                    = EMP.CODIGO_EMPENHO (+)")
        << QStringLiteral(
               "AND NOTA_ENTRADA.CODIGO_FORNECEDOR                 = DECODE(:FORNECEDOR, 0, "
               "NOTA_ENTRADA.CODIGO_FORNECEDOR, :FORNECEDOR)")
        << QStringLiteral(
               "AND NOTA_ENTRADA.CODIGO_EMPRESA                    = DECODE(:CODIGO_EMPRESA, 0, "
               "NOTA_ENTRADA.CODIGO_EMPRESA, :CODIGO_EMPRESA)")
        << QStringLiteral("AND NOTA_ENTRADA.ORIGEM                            = 'M'");
    if (period) sql << periodLine;
    // The order is applied outside the brackets, across purchases and returns together.
    sql << QStringLiteral(")x") << QStringLiteral("ORDER BY x.Nota_entrada");
    return sql;
}

}  // namespace lookupqueries

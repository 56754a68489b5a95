// What the layout cannot know beforehand: the user line, the logo, the rows
#include <QCoreApplication>
// of the sub-reports for each invoice and item, and the elements shown only
// when they have something to show.
#include "DatabaseHelpers.h"
#include "EntryInvoiceReport.h"
#include "SubReportQueries.h"
#include "db/Field.h"
#include "reporting/GraphicElements.h"
#include "reporting/SubReport.h"
#include "reporting/TextElements.h"

namespace {

// Between the purchase orders and the due dates, as designed (mm).
constexpr float dueDatesGap = 1.0f;

// The invoice key as the sub-report queries take it.
double invoiceKey(db::Query& Q_Relatorio) {
    return Q_Relatorio.fieldByName(QStringLiteral("sequencial_NOTA_ENTRADA")).asFloat();
}

}  // namespace

void EntryInvoiceReport::ppRelatorioBeforePrint(QObject*) {
    ppNomeUsuario->caption =
        QCoreApplication::translate("EntryInvoiceReport", "Usuário: ") + GetUsuario();
}

void EntryInvoiceReport::ppHeaderBand1BeforePrint(QObject*) {
    // Read once in the life of the report: later pages and runs keep the
    // picture, and a logo that failed to load is not asked for again.
    if (!ppImage1->visible || ppImage1->tag != 0) return;
    ppImage1->tag = 1;
    ppImage1->picture = GetLogotipoEmpresa();
}

void EntryInvoiceReport::ppGroupHeaderBand1BeforePrint(QObject*) {
    // The due dates start where the purchase orders' memo ends, a gap apart:
    // a line of orders runs up to its box's edge, and a date right against
    // it would read as part of the last order number.
    ppDBMemo2->left = double(float(ppDBMemo1->left) + float(ppDBMemo1->width) + dueDatesGap);

    // The distribution, unless the host keeps costs by cost object; from the
    // invoice's own cost lines once the host records them, else from its
    // payable titles'.
    const QVariant byCostObject = GetConfiguracao(QStringLiteral("Utiliza_Objeto_Custo_Entrada"));
    if (!byCostObject.isNull() && byCostObject.toDouble() == 1) {
        ppSubReport1->visible = false;
    } else {
        const bool ownCostLines =
            !GetConfiguracao(QStringLiteral("Data_Sistema_Custo_NE")).isNull();
        Q_Resumo_Distribuicao.close();
        Q_Resumo_Distribuicao.setSqlText(
            (ownCostLines ? Q_Nota_Entrada_Custo : Q_Custo_Titulo_Pagar).sqlText());
        reopenForInvoice(Q_Resumo_Distribuicao);
        ppSubReport1->visible = Q_Resumo_Distribuicao.recordCount() > 0;
    }

    reopenForInvoice(Q_Tributacao);
    ppSubReport2->visible = Q_Tributacao.recordCount() > 0;

    // The separators stand only before a check digit.
    ppLabel30->visible =
        !Q_Relatorio_.fieldByName(QStringLiteral("DIGITO_AGENCIA")).asString().isEmpty();
    ppLabel31->visible =
        !Q_Relatorio_.fieldByName(QStringLiteral("DIGITO_CONTA_CORRENTE")).asString().isEmpty();
}

void EntryInvoiceReport::ppDetailBand1BeforePrint(QObject*) {
    Q_Objeto_Custo_Empenho.close();
    Q_Objeto_Custo_Empenho.paramByName(QStringLiteral("nota")).setFloat(invoiceKey(Q_Relatorio_));
    // The code as the data set gives it (text, or null for an invoice
    // without items: the query then looks for material 0).
    Q_Objeto_Custo_Empenho.paramByName(QStringLiteral("material"))
        .setValue(Q_Relatorio_.fieldByName(QStringLiteral("codigo_material")).value());
    Q_Objeto_Custo_Empenho.open();
    ppSubReport3->visible = !Q_Objeto_Custo_Empenho.isEmpty();

    // Categories that ask for the asset of each item show the asset column.
    const bool assets =
        Q_Relatorio_.fieldByName(QStringLiteral("Informar_Equipamento_Item")).asFloat() == 1;
    ppLabel32->visible = assets;
    ppDBText48->visible = assets;
}

void EntryInvoiceReport::ppGroupHeaderBand2BeforePrint(QObject*) {
    ppDBText33->visible = true;
}

void EntryInvoiceReport::ppGroupHeaderBand3AfterPrint(QObject*) {
    ppDBText33->visible = false;
}

void EntryInvoiceReport::reopenForInvoice(db::Query& query) {
    query.close();
    query.paramByName(QStringLiteral("NOTA")).setFloat(invoiceKey(Q_Relatorio_));
    query.open();
    query.first();
}

/*
 * Lays out the printed inconsistency list in millimetres. layOutInconsistencyReport sets the paper
 * and margins, then adds a header, a detail and a footer band and passes each to its own function,
 * which fills it through the small element helpers. Fixed captions are translated once, while the
 * layout runs, so a later language change does not reach them. Detail elements hold only field
 * names, and their text comes from the pipeline the window attaches to the report.
 */
#include "InconsistencyReport.h"

#include <QCoreApplication>

#include "reporting/Band.h"
#include "reporting/GraphicElements.h"
#include "reporting/Report.h"
#include "reporting/TextElements.h"

using namespace reporting;

namespace {

// Text heights in millimetres by size, as the layout gives each line.
constexpr double line8 = 3.44;
constexpr double line9 = 3.969;
constexpr double line14 = 5.821;
constexpr double ruleWidth = 202.142;

TextStyle arial(double points, bool bold = false, bool italic = false) {
    return TextStyle{QStringLiteral("Arial"), points, bold, italic};
}

Label* label(ElementList& band, const char* name, const QString& caption, double left, double top,
             double width, double height, const TextStyle& font, Align align = Align::Left) {
    auto* l = band.add<Label>(QString::fromLatin1(name));
    l->caption = caption;
    l->setBounds(left, top, width, height);
    l->font = font;
    l->alignment = align;
    return l;
}

// A fixed caption as wide as its text.
Label* caption(ElementList& band, const char* name, const QString& text, double left, double top,
               const TextStyle& font, double height) {
    // The 20 mm is only a starting width, since autoSize lets the text decide.
    Label* l = label(band, name, text, left, top, 20, height, font);
    l->autoSize = true;
    return l;
}

// The stroke sits on the top edge of its 0.265 mm box, so `top` is where the line appears.
void rule(ElementList& band, const char* name, double top) {
    auto* line = band.add<Line>(QString::fromLatin1(name));
    line->setBounds(0, top, ruleWidth, 0.265);
    line->position = Line::Position::Top;
}

// Adds a data-bound element, DBText or DBMemo here, one 8-point line high at the top of the band.
// `field` has to match a column of the window's query; the compiler cannot check that.
template <class T>
T* data(ElementList& band, const char* name, const char* field, double left, double width,
        Align align = Align::Left) {
    auto* e = band.add<T>(QString::fromLatin1(name));
    e->dataField = QString::fromLatin1(field);
    e->setBounds(left, 0, width, line8);
    e->font = arial(8);
    e->alignment = align;
    return e;
}

// Tops count from the band's upper edge and must stay within its 38.1 mm. The column titles sit
// between the last two rules: they start at 33.338 and, 3.44 high, end at 36.778, just above the
// rule at 37.306.
InconsistencyHeaderLabels layOutHeader(Band& header) {
    const TextStyle italic = arial(9, false, true);
    label(header, "ppLabel1",
          QCoreApplication::translate("InconsistencyReport",
                                      "Relação Inconsistências Contabilização"),
          99.748, 11.377, 97.102, line14, arial(14, true), Align::Right);
    rule(header, "ppLine1", 18.256);
    caption(header, "ppLabel2", QCoreApplication::translate("InconsistencyReport", "Empresa:"),
            0.794, 20.638, italic, line9);
    // The dash stays on the page unless the window replaces it before printing; the same holds for
    // the period.
    Label* company =
        label(header, "pplbEmpresa", QStringLiteral("-"), 15.61, 20.638, 113.242, line9, italic);
    caption(header, "ppLabel3", QCoreApplication::translate("InconsistencyReport", "Período:"),
            2.117, 25.4, italic, line9);
    Label* period =
        label(header, "pplbPeriodo", QStringLiteral("-"), 15.61, 25.4, 67.733, line9, italic);
    rule(header, "ppLine2", 32.808);
    rule(header, "ppLine3", 37.306);
    // QT_TRANSLATE_NOOP only marks the texts for extraction and leaves them untranslated here; the
    // loop below translates them. Each `left` belongs to a column of layOutDetail, so move both
    // together.
    const struct {
        const char* name;
        const char* text;
        double left;
    } titles[] = {{"ppLabel4", QT_TRANSLATE_NOOP("InconsistencyReport", "Empresa"), 0.794},
                  {"ppLabel5", QT_TRANSLATE_NOOP("InconsistencyReport", "Data"), 13.229},
                  {"ppLabel6", QT_TRANSLATE_NOOP("InconsistencyReport", "Chave"), 40.217},
                  {"ppLabel7", QT_TRANSLATE_NOOP("InconsistencyReport", "Espécie"), 49.477},
                  {"ppLabel8", QT_TRANSLATE_NOOP("InconsistencyReport", "Documento"), 86.519},
                  {"ppLabel9", QT_TRANSLATE_NOOP("InconsistencyReport", "Descrição"), 107.95}};
    for (const auto& t : titles)
        caption(header, t.name, QCoreApplication::translate("InconsistencyReport", t.text), t.left,
                33.338, arial(8), line8);
    return {company, period};
}

// One band per record. Its height is dynamic because the description can wrap over several lines,
// while the other fields take one. Right-aligned columns are placed by their right edge: CHAVE
// ends at 30.956 + 17.463 = 48.419, just short of ESPECIE at 49.213.
void layOutDetail(Band& detail) {
    detail.printHeight = PrintHeight::Dynamic;
    data<DBText>(detail, "ppDBText5", "CODIGO_EMPRESA", 0.529, 11.113, Align::Right);
    data<DBText>(detail, "ppDBText4", "DATA", 13.229, 16.933);
    data<DBText>(detail, "ppDBText8", "CHAVE", 30.956, 17.463, Align::Right);
    data<DBText>(detail, "ppDBText6", "ESPECIE", 49.213, 35.983);
    data<DBText>(detail, "ppDBText12", "DOCUMENTO", 86.519, 20.638);
    // The whole description, not the grid's first 250 characters.
    auto* memo = data<DBMemo>(detail, "ppDBMemo1", "DESCRICAO_ERRO", 107.95, 85.461);
    // Long descriptions break between words and push the memo's height down; blank lines inside
    // the text are kept.
    memo->wrap = WrapMode::Words;
    memo->stretch = true;
    memo->removeEmptyLines = false;
}

void layOutFooter(Band& footer) {
    rule(footer, "ppLine6", 0);
    caption(footer, "ppLabel28", QStringLiteral("Korva - Sistemas Corporativos - RB"), 0, 0.529,
            arial(9), line9);
    caption(footer, "ppLabel29", QCoreApplication::translate("InconsistencyReport", "Emissão:"),
            138.377, 0.529, arial(9), line9);
    auto* date = footer.add<SystemVariable>(QStringLiteral("ppSystemVariable5"));
    // The variable carries the time as well; the format below prints only the day.
    date->variable = SystemVariable::Variable::PrintDateTime;
    date->displayFormat = QStringLiteral("dd/mm/yyyy");
    date->setBounds(153.723, 0.529, 20, line9);
    date->font = arial(9);
    caption(footer, "ppLabel30", QCoreApplication::translate("InconsistencyReport", "Pag.:"),
            178.859, 0.529, arial(9), line9);
    auto* page = footer.add<SystemVariable>(QStringLiteral("ppSystemVariable6"));
    page->variable = SystemVariable::Variable::PageNumber;
    page->setBounds(194.998, 0.529, 6, line9);
    page->font = arial(9);
    page->alignment = Align::Right;
}

}  // namespace

InconsistencyHeaderLabels layOutInconsistencyReport(Report& report) {
    report.paperWidth = 210.079;
    report.paperHeight = 296.863;
    report.orientation = Orientation::Portrait;
    report.marginTop = 6.35;
    report.marginBottom = 19.05;
    report.marginLeft = 6.35;
    report.marginRight = 6.35;
    // The layout starts on the screen device; B_ImprimeClick switches to the printer before it
    // prints.
    report.setDeviceType(ScreenDevice);
    const InconsistencyHeaderLabels labels =
        layOutHeader(*report.addBand(BandKind::PageHeader, QStringLiteral("ppHeaderBand1"), 38.1));
    // 3.704 mm is the height of a one-line row: the 3.44 mm text and a gap of about 0.26.
    layOutDetail(*report.addBand(BandKind::Detail, QStringLiteral("ppDetailBand1"), 3.704));
    layOutFooter(*report.addBand(BandKind::PageFooter, QStringLiteral("ppFooterBand1"), 5.027));
    return labels;
}

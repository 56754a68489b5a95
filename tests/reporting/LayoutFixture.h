#pragma once

// A 100 x 100 mm page without margins (a 10 mm page header and footer leave
// the body 80 mm, from 10 to 90), a scratch database of invoice items and
// cost objects, and helpers that read the laid-out pages back from their
// text dump.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include "ScratchDatabase.h"
#include "db/Database.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/sqlite/OracleDriver.h"
#include "reporting/Band.h"
#include "reporting/Document.h"
#include "reporting/GraphicElements.h"
#include "reporting/Group.h"
#include "reporting/PageDump.h"
#include "reporting/Pipeline.h"
#include "reporting/Region.h"
#include "reporting/Report.h"
#include "reporting/SubReport.h"
#include "reporting/TextElements.h"

namespace layout_test {

using namespace reporting;

inline const QString schema = QStringLiteral(
    "CREATE TABLE ITEM (NOTA NUMBER(10), ITEM NUMBER(10), NOME VARCHAR2(60),"
    " QTDE NUMBER(15,4), VALOR NUMBER(15,2), OBS VARCHAR2(2000));"
    "CREATE TABLE CUSTO (NOTA NUMBER(10), ITEM NUMBER(10), DESCRICAO VARCHAR2(60));");

// A text operation read back from a page dump.
struct TextOp {
    int page = 0;  // from 1
    double x = 0, y = 0, w = 0, h = 0;
    QString text;
};

struct LayoutFixture : ::testing::Test {
    ScratchDatabase scratch{schema};
    db::Database database;
    db::Query items{QStringLiteral("Data_Base")};
    db::Query costs{QStringLiteral("Data_Base")};
    Pipeline itemPipeline{QStringLiteral("ppItens"), &items};
    Pipeline costPipeline{QStringLiteral("ppCustos"), &costs};
    Report report;

    LayoutFixture() {
        db::sqlite::registerOracleDriver();
        database.setDatabaseName(QStringLiteral("Data_Base"));
        database.setDriverName(QStringLiteral("ORACLE"));
        database.setParamsText(scratch.paramsText());
        report.paperWidth = report.paperHeight = 100;
        report.marginLeft = report.marginTop = report.marginRight = report.marginBottom = 0;
        report.setDeviceType(PdfDevice);  // laid out to the end before printToDevices returns
        report.pipeline = &itemPipeline;
        items.setSqlText(QStringLiteral(
            "SELECT NOTA, ITEM, 'Nota ' || NOTA TITULO, NOME, QTDE, VALOR, OBS FROM ITEM"
            " ORDER BY NOTA, ITEM"));
        costs.setSqlText(QStringLiteral(
            "SELECT DESCRICAO \"Objeto de Custo\" FROM CUSTO WHERE NOTA = :NOTA AND ITEM = :ITEM"));
    }

    // `count` items of invoice `nota`, named "Item <nota>.<n>".
    void addItems(int nota, int count, double qtde = 1) {
        for (int i = 1; i <= count; ++i)
            scratch.run(
                QStringLiteral("INSERT INTO ITEM VALUES (%1, %2, 'Item %1.%2', %3, 0, NULL)")
                    .arg(nota)
                    .arg(i)
                    .arg(qtde));
    }

    // A 10 mm page header and a 10 mm page footer with the page number.
    void addPageFrame() {
        Band* header = report.addBand(BandKind::PageHeader, QStringLiteral("ppHeader"), 10);
        label(header, QStringLiteral("Cabeçalho"), 0, 0, 50, 5);
        Band* footer = report.addBand(BandKind::PageFooter, QStringLiteral("ppFooter"), 10);
        auto* page = footer->add<SystemVariable>(QStringLiteral("ppPage"));
        page->variable = SystemVariable::Variable::PageNumber;
        page->setBounds(0, 1, 20, 5);
    }

    template <class List>
    Label* label(List* into, const QString& caption, double left, double top, double width,
                 double height) {
        auto* l = into->template add<Label>(QStringLiteral("lb") + caption);
        l->caption = caption;
        l->setBounds(left, top, width, height);
        return l;
    }

    template <class List>
    DBText* text(List* into, const QString& field, double left, double top, double width,
                 double height, const QString& format = {}) {
        auto* t = into->template add<DBText>(QStringLiteral("db") + field);
        t->dataField = field;
        t->displayFormat = format;
        t->setBounds(left, top, width, height);
        return t;
    }

    // Lays the report out and returns the whole dump.
    QString run() {
        if (!items.active()) items.open();
        report.printToDevices();
        return dumpDocument(*report.document());
    }

    int pageCount() const { return report.document()->pageCount(); }

    // Every text operation of the last run, page by page.
    std::vector<TextOp> texts() const {
        static const QRegularExpression textLine(
            QStringLiteral(R"re(^T (\S+) (\S+) (\S+) (\S+) [LRC] "((?:[^"\\]|\\.)*)")re"));
        std::vector<TextOp> found;
        const Document& document = *report.document();
        for (int i = 0; i < document.pageCount(); ++i)
            for (const QString& line : dumpPage(document, *document.page(i)).split(u'\n')) {
                const QRegularExpressionMatch m = textLine.match(line);
                if (!m.hasMatch()) continue;
                found.push_back({i + 1, m.captured(1).toDouble(), m.captured(2).toDouble(),
                                 m.captured(3).toDouble(), m.captured(4).toDouble(),
                                 m.captured(5)});
            }
        return found;
    }

    // The operations showing `text`, in page order.
    std::vector<TextOp> find(const QString& text) const {
        std::vector<TextOp> all = texts(), matching;
        for (const TextOp& op : all)
            if (op.text == text) matching.push_back(op);
        return matching;
    }

    // The single operation showing `text` (a test failure otherwise).
    TextOp only(const QString& text) const {
        const std::vector<TextOp> matching = find(text);
        EXPECT_EQ(matching.size(), 1u) << text.toStdString();
        return matching.empty() ? TextOp{} : matching.front();
    }

    // The texts of page `page` (from 1), in drawing order.
    QStringList textsOn(int page) const {
        QStringList list;
        for (const TextOp& op : texts())
            if (op.page == page) list << op.text;
        return list;
    }
};

}  // namespace layout_test

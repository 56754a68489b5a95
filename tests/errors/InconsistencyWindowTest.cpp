// The accounting inconsistency window on the demo database: its header
// lines, its grid with the footer count, Enter and the grid's own texts,
// and the printed list read back from the pages and from a PDF file.
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "Accounts.h"
#include "DatabaseHelpers.h"
#include "ErrorsFixture.h"
#include "U_Datamodule_Library.h"
#include "U_ProcessarContabilizacaoInconsistencia.h"
#include "reporting/Document.h"
#include "reporting/PageDump.h"
#include "reporting/Report.h"
#include "reporting/TextElements.h"
#include "ui/ColumnGrid.h"
#include "ui/DataGrid.h"
#include "ui/FormLifecycle.h"

namespace {

using Window = TF_ProcessarContabilizacaoInconsistencia;

// A description of more than 250 characters: numbered words, so that each
// line of it can be found.
QString longDescription() {
    // The words run from palavra1 to palavra70: 9 of 8 characters and 61 of 9, which with the 69
    // spaces make 690 characters. Cut at 250 the text ends exactly after palavra26, so the later
    // words tell a whole description from a cut one.
    QStringList words;
    for (int i = 1; i <= 70; ++i)
        words << QStringLiteral("palavra%1").arg(i);
    return words.join(u' ');
}

// Needs PICTURE_DIR defined as a string literal, since QStringLiteral takes nothing else.
QString picture(const char* name) {
    return QDir(QStringLiteral(PICTURE_DIR)).filePath(QString::fromLatin1(name));
}

class InconsistencyWindowTest : public ErrorsFixture {
protected:
    // `rows` recorded inconsistencies, the first with the long description.
    void record(int rows) {
        // The recursive query counts i from 1 to `rows`; i is at once the key, the number in DOC1,
        // DOC2 and so on, and the choice of description. The INSERT names no columns, so the
        // SELECT has to keep the table's own column order. Row 1 comes from the unconditional
        // first SELECT, so even `rows` = 0 would insert one row.
        sessionNative(
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                "INSERT INTO \"KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO\" "
                "SELECT 1, '2024-03-05 00:00:00', i, 'NF ENTRADA', 'DOC' || i, "
                "CASE i WHEN 1 THEN '%2' ELSE 'Conta não informada ' || i END FROM n")
                .arg(rows)
                .arg(longDescription()));
    }
    // The company lives in the session behind "Data_Base": a later logIn() loses it, and it has to
    // be set before the window that should show it is made.
    static void setCompany(int company) {
        execute(QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(%1); END;").arg(company));
    }
    void setServerDay(QDate day) {
        // The offset is the number of seconds from now to noon of `day`. Noon leaves about twelve
        // hours on either side, so the server's day does not turn while the test runs. The login
        // comes last, so the tests work in a session opened under the new clock.
        db::sqlite::SqliteConnection c(path(), db::sqlite::SqliteConnection::OpenMode::ReadWrite);
        hostdb::setClockOffset(c.handle(),
                               QDateTime::currentDateTime().secsTo(QDateTime(day, QTime(12, 0))));
        logIn();
    }
    static std::unique_ptr<Window, ui::Release> makeWindow() { return ui::make<Window>(); }
};

TEST_F(InconsistencyWindowTest, TheHeaderLinesAreTheSessionsCompanyAndTheServersDay) {
    setServerDay(QDate(2024, 3, 5));
    // The suite's tests share one demo file, so the offset goes back to 0 however this test ends,
    // a failed assertion included.
    const auto reset = qScopeGuard([this] {
        db::sqlite::SqliteConnection c(path(), db::sqlite::SqliteConnection::OpenMode::ReadWrite);
        hostdb::setClockOffset(c.handle(), 0);
    });
    // The expected name is read here, before the loop starts a fresh session for each case.
    // Company 0 stands for a session in which none was set, which the window shows as <Todas>.
    const struct {
        int company;
        QString shown;
    } cases[] = {{1, GetNomeEmpresa(1)}, {0, QStringLiteral("<Todas>")}};
    for (const auto& c : cases) {
        logIn();  // a new session has no company
        if (c.company) setCompany(c.company);
        const auto window = makeWindow();
        EXPECT_EQ(window->sEmpresaContabil, c.shown);
        EXPECT_EQ(window->sPeriodoContabil, QStringLiteral("05/03/2024 a 05/03/2024"));
        // Fixed at creation.
        setCompany(2);
        // Called directly, the handler fills the report's labels without printing. The session is
        // at company 2 by now, so a caption read from the session at this point would differ from
        // the one kept in the window.
        window->RelatorioBeforePrint(window->Relatorio.get());
        EXPECT_EQ(window->pplbEmpresa->caption, c.shown);
        EXPECT_EQ(window->pplbPeriodo->caption, window->sPeriodoContabil);
    }
    // With an empty name the comparisons of the first case would hold even for a window that found
    // no company.
    EXPECT_FALSE(cases[0].shown.isEmpty());
}

TEST_F(InconsistencyWindowTest, TheGridShowsItsColumnsTheCutDescriptionAndTheCount) {
    // More than 999 rows, so that the footer count has to show its thousands separator.
    record(1234);
    const auto window = makeWindow();
    ui::ColumnGrid* grid = window->cxGrid1;
    ui::DataGrid* view = grid->view();
    EXPECT_EQ(view->objectName(), QStringLiteral("cxGrid1DBTableView1"));
    QHeaderView* header = view->horizontalHeader();
    QStringList titles;
    QList<int> widths;
    // Walks the columns from left to right as the user sees them; the model and the section sizes
    // are asked by logical index, which may be in another order.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (header->isSectionHidden(logical)) continue;
        titles << view->model()->headerData(logical, Qt::Horizontal).toString();
        widths << header->sectionSize(logical);
    }
    EXPECT_EQ(titles,
              (QStringList{"Empresa", "Data", "Chave", "Espécie", "Documento", "Descrição"}));
    // The designed widths, but for the date, which grows until our face
    // shows it whole.
    ASSERT_GE(widths.size(), 5);
    EXPECT_EQ(widths[0], 76);
    // Starts at the third column and takes three widths, leaving out the date, which is checked by
    // its minimum below. The description's width is not fixed here.
    EXPECT_EQ(widths.mid(2, 3), (QList<int>{69, 126, 146}));
    EXPECT_GE(widths[1], 74);
    // The first row's date has to fit as well as the designed 74 pixels.
    EXPECT_GE(widths[1],
              view->sizeHintForIndex(view->model()->index(0, header->logicalIndex(1))).width());
    EXPECT_EQ(header->defaultAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(grid->summaryText(), QStringLiteral("Total:1.234"));  // the demo's locale
    // The count stands under the leftmost column.
    EXPECT_EQ(header->logicalIndex(0), grid->summarySection());

    // The grid's first row holds the long description cut at 250 characters.
    const int description = header->logicalIndex(5);
    EXPECT_EQ(view->model()->index(0, description).data().toString(), longDescription().left(250));

    // Reopened by the error dialog with fewer rows, the grid follows.
    sessionNative(
        QStringLiteral("DELETE FROM \"KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO\" WHERE CHAVE > 2"));
    // Closing and opening runs the query again. Keys 1 and 2 are left of the 1234, and the footer
    // count and the model's rows both have to show the new number.
    window->Q_Inconsistencia->close();
    window->Q_Inconsistencia->open();
    EXPECT_EQ(grid->summaryText(), QStringLiteral("Total:2"));
    EXPECT_EQ(view->model()->rowCount(), 2);

    // Enter moves the focus on rather than stepping the columns.
    window->show();
    // Keyboard focus needs an active window, so the key click waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    view->setFocus();
    view->setCurrentIndex(view->model()->index(0, header->logicalIndex(1)));
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(view->currentIndex().column(), header->logicalIndex(1));
    EXPECT_EQ(window->size(), QSize(885, 560));
    EXPECT_TRUE(window->grab().save(picture("inconsistency_window.png")));
}

TEST_F(InconsistencyWindowTest, TheGridsOwnTextsComeFromTheTranslationFile) {
    // Emits the header's own signal for a right click, reads the entries of the menu it brings up
    // and closes it again, so that no popup stays open for the next step.
    const auto titleMenuTexts = [](ui::ColumnGrid& grid) {
        QHeaderView* header = grid.view()->horizontalHeader();
        emit header->customContextMenuRequested(QPoint(5, 5));
        QStringList texts;
        for (const QAction* a : grid.titleMenu()->actions())
            texts << a->text();
        grid.titleMenu()->close();
        return texts;
    };
    const auto noDataText = [](ui::ColumnGrid& grid) {
        return grid.view()->viewport()->findChild<QLabel*>(QStringLiteral("NoDataLabel"))->text();
    };
    {
        // The first window is made without a data module and shows the built-in texts. It is gone
        // before the connection is replaced below.
        const auto window = makeWindow();
        EXPECT_EQ(noDataText(*window->cxGrid1), QStringLiteral("<Nenhum dado para exibir>"));
        EXPECT_EQ(titleMenuTexts(*window->cxGrid1),
                  (QStringList{"Ajustar largura", "Ajustar largura (todas as colunas)"}));
    }
    QTemporaryDir host;
    QFile file(QDir(host.path()).filePath(QStringLiteral("traducaodevexpress.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file holds two languages, and the Portuguese section has to win. It gives no text for
    // the entry that fits all columns, so that one keeps its built-in wording.
    file.write(
        "[English]\nNoDataToDisplay=<No data>\n"
        "[Portuguese]\nNoDataToDisplay=<Sem registros>\nBestFit=Melhor largura\n");
    file.close();
    // The library's data module, logging in by itself, in place of the test's connection.
    database.close();
    // Closed and renamed, the fixture's database leaves the name "Data_Base" to the module's own
    // connection.
    database.setDatabaseName(QStringLiteral("Test_Base"));
    TDataModule_Library module(
        InstallationSettings{path(), QStringLiteral("DEMO"), password(), rolePassword()},
        host.path());
    // Made after the module and so destroyed before it, while the connection its query uses still
    // exists.
    const auto window = makeWindow();
    EXPECT_EQ(noDataText(*window->cxGrid1), QStringLiteral("<Sem registros>"));
    EXPECT_EQ(titleMenuTexts(*window->cxGrid1),
              (QStringList{"Melhor largura", "Ajustar largura (todas as colunas)"}));
}

TEST_F(InconsistencyWindowTest, ImprimePrintsTheWholeDescriptionWrapped) {
    record(3);
    const auto window = makeWindow();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("inconsistencias.pdf"));
    // Has to exist before the click on B_Imprime: the print dialog is modal, so the click returns
    // only after this function has closed it.
    ModalUser printDialog("PrintDialog", [&](QDialog& dialog) {
        auto* toFile = dialog.findChild<QCheckBox*>(QStringLiteral("printToFile"));
        // A click toggles the box, so it is made only when the box is still clear. The point (8,
        // 8) aims at the box itself at the left edge.
        if (!toFile->isChecked()) QTest::mouseClick(toFile, Qt::LeftButton, {}, QPoint(8, 8));
        auto* kind = dialog.findChild<QComboBox*>(QStringLiteral("fileKind"));
        kind->setCurrentIndex(kind->findText(QStringLiteral("PDF")));
        dialog.findChild<QLineEdit*>(QStringLiteral("fileName"))->setText(pdf);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
    });
    QTest::mouseClick(window->B_Imprime, Qt::LeftButton);
    ASSERT_EQ(printDialog.shown, 1);
    EXPECT_EQ(window->Relatorio->deviceType(), QStringLiteral("Printer"));

    // The pages: the header's lines and the description over several lines.
    const auto document = window->Relatorio->document();
    // The document outlives the printing, so its pages can be read without a printer. One page is
    // enough for three records.
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(document->pageCount(), 1);
    const QString dump = reporting::dumpPage(*document, *document->page(0));
    // The dump puts texts in quotes; searching with the quotes asks for the whole text and not for
    // a part of a longer one.
    for (const QString& text : QStringList{
             QStringLiteral("\"Relação Inconsistências Contabilização\""),
             QStringLiteral("\"Empresa:\""), QString(u'"' + window->sEmpresaContabil + u'"'),
             QString(u'"' + window->sPeriodoContabil + u'"'), QStringLiteral("\"DOC3\""),
             QStringLiteral("\"Pag.:\"")})
        EXPECT_TRUE(dump.contains(text)) << text.toStdString() << "\n" << dump.toStdString();
    QStringList memoLines;
    // Takes what stands between the first two quotes of a line, which is the piece of the
    // description printed there.
    for (const QString& line : dump.split(u'\n'))
        if (line.contains(u"palavra")) memoLines << line.section(u'"', 1, 1);
    EXPECT_GT(memoLines.size(), 3);
    // Joined by single spaces, the printed lines give back the full 690 characters: no word is
    // lost, split or doubled at a line break, and the grid's cut at 250 does not reach the report.
    EXPECT_EQ(memoLines.join(u' '), longDescription());

    // The PDF read back holds every word, the last one included.
    QProcess text;
    // The final "-" sends the text to the standard output. The test needs the pdftotext program:
    // if it cannot start, the wait below fails.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString read = QString::fromUtf8(text.readAllStandardOutput());
    // Words 35 and 70 lie beyond the grid's cut, which ends at palavra26.
    for (int i : {1, 35, 70})
        EXPECT_TRUE(read.contains(QStringLiteral("palavra%1").arg(i))) << read.toStdString();
    EXPECT_TRUE(read.contains(u"Relação Inconsistências Contabilização"));
    // Leaves a picture of the first page beside the window's; the result of the call does not
    // decide the test.
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                       QStringLiteral("-singlefile"), pdf, picture("inconsistency_report")});
}

}  // namespace

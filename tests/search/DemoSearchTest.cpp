// The field and multi-select search dialogs on the demo database, over the
// host's supplier table: its row identifier and its active flag.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>

#include "ApplicationRole.h"
#include "C_PesquisaGlobal5.h"
#include "C_PesquisaGlobal5Report.h"
#include "DemoDatabase.h"
#include "HostDriver.h"
#include "SearchDialogFixture.h"
#include "db/Field.h"
#include "db/Query.h"
#include "ui/DataGrid.h"

namespace {

// Both passwords are used twice, when the demo database is created and when a test connects, and
// the two uses have to agree.
const QString password = QStringLiteral("s3nha");
const QString rolePassword = QStringLiteral("papel");

// The demo file is made once and shared by the whole suite, so a test that wrote to it would
// change the counts the next one reads. The application, the database object and the hook list are
// new for each test.
class DemoSearchTest : public ::testing::Test {
protected:
    static inline QTemporaryDir* dir = nullptr;

    static void SetUpTestSuite() {
        // The directory comes first because path() reads through this pointer, and the next calls
        // need the path.
        dir = new QTemporaryDir;
        hostdb::DemoOptions options;
        options.invoices = 20;
        hostdb::createDemoDatabase(path(), options, password, rolePassword);
        hostdb::registerHostDriver();
    }
    static void TearDownTestSuite() {
        delete dir;
        dir = nullptr;
    }
    static QString path() { return dir->filePath(QStringLiteral("demo.db")); }

    // Declared ahead of the database, so it is built before it and destroyed after it.
    ui::Application app;
    db::Database database;
    // Texts of the exceptions that reached the application's hook. An error raised while the
    // dialog runs shows up here and not in the test body, so the tests check this list after the
    // dialog has closed.
    QStringList hooked;

    DemoSearchTest() {
        // column() opens its query under this same name, so the two literals must stay equal.
        database.setDatabaseName(QStringLiteral("Data_Base"));
        enableRoleOnConnect(database, rolePassword);
        database.setDriverName(QStringLiteral("ORACLE"));
        // One arg() call fills both places at once, so a percent sign inside the path is not taken
        // for a second placeholder.
        database.setParamsText(
            QStringLiteral("SERVER NAME=%1\nUSER NAME=DEMO\nPASSWORD=%2\n").arg(path(), password));
        app.setExceptionHook(
            [this](QObject*, const std::exception& e) { hooked << QString::fromUtf8(e.what()); });
    }

    // Returns the first field of each row in result order. With no rows the list is empty, and a
    // caller's value(0) then gives an invalid QVariant, which toInt() turns into 0.
    static QVariantList column(const QString& sql) {
        db::Query q(QStringLiteral("Data_Base"));
        q.setSqlText(sql);
        QVariantList values;
        for (q.open(); !q.eof(); q.next())
            values << q.field(0).value();
        return values;
    }
    // Drives a dialog whose opening call blocks. The zero timer is queued first and fires once
    // call() runs an event loop; the dialog is the timer's context, so a destroyed dialog cancels
    // it.
    template <class Call>
    auto whileOpen(QDialog& dialog, const std::function<void()>& user, Call&& call) {
        QTimer::singleShot(0, &dialog, [&dialog, user] {
            dialog.activateWindow();
            // If the window does not become active in time, the user steps are skipped and the
            // dialog is rejected below, so the test goes on instead of hanging in call().
            if (QTest::qWaitForWindowActive(&dialog)) user();
            if (dialog.isVisible()) dialog.reject();
        });
        return call();
    }
};

TEST_F(DemoSearchTest, TheChosenSuppliersRowIdentifierComesBackHidden) {
    TF_PesquisaGlobal5 dlg;
    const QString suppliers = QStringLiteral(
        "SELECT ROWID, RAZAO_SOCIAL \"Razão Social\", CODIGO_FORNECEDOR \"Código\" "
        "FROM KORVA_MAT.FORNECEDOR");
    const QVariant chosen = whileOpen(
        dlg,
        [&] {
            EXPECT_TRUE(dlg.DBGrid1->isColumnHidden(0));
            dlg.ComboBox1->setCurrentText(QStringLiteral("Código"));
            dlg.ComboBox2->setCurrentText(QStringLiteral("="));
            // SQL in the value is a value: no supplier has it.
            dlg.Word_Search->setText(QStringLiteral("2 OR 1=1"));
            searchtest::SearchDialogFixture::press(dlg.Word_Search, Qt::Key_Return);
            // Pasted into the statement, OR 1=1 would match every supplier, so zero rows shows
            // that the text was compared as one value.
            EXPECT_EQ(dlg.DBGrid1->model()->rowCount(), 0);
            dlg.Word_Search->setText(QStringLiteral("2"));
            // No further key or click confirms the row: a dialog still visible after this Enter is
            // rejected by whileOpen.
            searchtest::SearchDialogFixture::press(dlg.Word_Search, Qt::Key_Return);
        },
        [&] { return dlg.Open(suppliers, 1, 2, 3, pgWordSearch, QStringLiteral("Código")); });
    EXPECT_TRUE(hooked.isEmpty()) << hooked.join(u'\n').toStdString();
    EXPECT_EQ(
        chosen,
        column(QStringLiteral("SELECT ROWID FROM KORVA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 2"))
            .value(0));
}

TEST_F(DemoSearchTest, TheActiveFilterSplitsTheSuppliersByTheirFlag) {
    const int active =
        column(QStringLiteral("SELECT COUNT(*) FROM KORVA_MAT.FORNECEDOR WHERE ATIVO = 1"))
            .value(0)
            .toInt();
    const int all =
        column(QStringLiteral("SELECT COUNT(*) FROM KORVA_MAT.FORNECEDOR")).value(0).toInt();
    // With no inactive suppliers, the first two counts below would be equal and the filter would
    // prove nothing, so the test stops here.
    ASSERT_GT(all, active);  // the demo has inactive suppliers
    TF_PesquisaGlobal5Report dlg;
    dlg.parametrosPesquisa.Sql = QStringLiteral(
        "SELECT CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Razão Social\", ATIVO "
        "FROM KORVA_MAT.FORNECEDOR");
    whileOpen(
        dlg,
        [&] {
            QTableView* grid = dlg.cxGrid1DBTableView1;
            // The dialog opens on the active suppliers alone. The first click adds the inactive
            // ones and the second takes the active ones away: with 5 suppliers, 3 of them active,
            // the grid would show 3, then 5, then 2 rows.
            EXPECT_EQ(grid->model()->rowCount(), active);
            QTest::mouseClick(dlg.chkInativos, Qt::LeftButton);
            EXPECT_EQ(grid->model()->rowCount(), all);
            QTest::mouseClick(dlg.chkAtivos, Qt::LeftButton);
            EXPECT_EQ(grid->model()->rowCount(), all - active);
        },
        [&] { return dlg.Open(); });
    EXPECT_TRUE(hooked.isEmpty()) << hooked.join(u'\n').toStdString();
}

}  // namespace

// The print dialog, driven by its controls' names as a user would.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>

#include "FakeReport.h"
#include "QtPrinters.h"
#include "reporting/PrintDialog.h"

namespace {

using namespace reporting;

template <typename W>
W* control(const QWidget& dialog, const char* name) {
    auto* widget = dialog.findChild<W*>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// A click on the button's caption: a radio button or check box takes no
// click beyond it.
void click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

void type(QWidget* widget, const QString& text) {
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(widget, text);
}

class PrintDialogTest : public ::testing::Test {
protected:
    FakeReport report;
};

TEST_F(PrintDialogTest, WithoutPrintersOffersAPdfFileUnderTheReportsDefaultName) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed";
    report.textFileName =
        QStringLiteral("($MyDocuments)\\Conferencia.pdf");  // as settings spell it
    PrintDialog dialog(report, 0);

    EXPECT_TRUE(control<QCheckBox>(dialog, "printToFile")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(dialog, "printToFile")->isEnabled());
    EXPECT_FALSE(control<QComboBox>(dialog, "printerList")->isEnabled());
    EXPECT_EQ(control<QComboBox>(dialog, "fileKind")->currentText(), QStringLiteral("PDF"));
    EXPECT_EQ(control<QLineEdit>(dialog, "fileName")->text(),
              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                  QStringLiteral("/Conferencia.pdf"));
    EXPECT_TRUE(control<QRadioButton>(dialog, "allPages")->isChecked());
    EXPECT_FALSE(control<QRadioButton>(dialog, "currentPage")->isEnabled());
    EXPECT_TRUE(control<QPushButton>(dialog, "ok")->isEnabled());
    const PrintOptions options = dialog.options();
    EXPECT_EQ(options.target, PrintOptions::Target::Pdf);
    EXPECT_TRUE(options.range.isAll());

    report.allowPrintToFile = false;
    report.allowPrintToArchive = false;
    PrintDialog nowhere(report, 0);
    EXPECT_FALSE(control<QPushButton>(nowhere, "ok")->isEnabled());
}

TEST_F(PrintDialogTest, TakesAFromToRangeAndTheFileTyped) {
    PrintDialog dialog(report, 0);
    dialog.show();
    auto* toFile = control<QCheckBox>(dialog, "printToFile");
    if (!toFile->isChecked()) click(toFile);
    auto* from = control<QSpinBox>(dialog, "fromPage");
    auto* to = control<QSpinBox>(dialog, "toPage");
    EXPECT_FALSE(from->isEnabled());
    click(control<QRadioButton>(dialog, "pageRange"));
    ASSERT_TRUE(from->isEnabled());
    type(from, QStringLiteral("5"));
    QTest::keyClick(from, Qt::Key_Tab);
    EXPECT_EQ(to->value(), 5);  // never before the first page
    type(to, QStringLiteral("7"));
    auto* fileName = control<QLineEdit>(dialog, "fileName");
    auto* ok = control<QPushButton>(dialog, "ok");
    type(fileName, QString());
    QTest::keyClick(fileName, Qt::Key_Delete);
    EXPECT_FALSE(ok->isEnabled());
    type(fileName, QStringLiteral("/tmp/notas.pdf"));
    ASSERT_TRUE(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const PrintOptions options = dialog.options();
    EXPECT_EQ(options.target, PrintOptions::Target::Pdf);
    EXPECT_EQ(options.range.from, 5);
    EXPECT_EQ(options.range.to, 7);
    EXPECT_EQ(options.fileName, QStringLiteral("/tmp/notas.pdf"));
}

TEST_F(PrintDialogTest, AnArchiveTakesItsOwnNameAndEveryPage) {
    PrintDialog dialog(report, 4);
    dialog.show();
    auto* toFile = control<QCheckBox>(dialog, "printToFile");
    if (!toFile->isChecked()) click(toFile);
    auto* current = control<QRadioButton>(dialog, "currentPage");
    ASSERT_TRUE(current->isEnabled());
    click(current);
    EXPECT_EQ(dialog.options().range.from, 4);
    EXPECT_EQ(dialog.options().range.to, 4);

    auto* kind = control<QComboBox>(dialog, "fileKind");
    kind->setFocus();
    QTest::keyClick(kind, Qt::Key_Down);
    EXPECT_EQ(kind->currentText(), QStringLiteral("Arquivo de relatório"));
    EXPECT_EQ(control<QLineEdit>(dialog, "fileName")->text(),
              expandFileName(QStringLiteral("($MyDocuments)/ReportArchive.raf")));
    EXPECT_FALSE(current->isEnabled());
    const PrintOptions options = dialog.options();
    EXPECT_EQ(options.target, PrintOptions::Target::Archive);
    EXPECT_TRUE(options.range.isAll());
}

}  // namespace

// The print dialog, driven by its controls' names as a user would.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "FakeReport.h"
#include "QtPrinters.h"
#include "reporting/PrintDialog.h"

namespace {

using namespace reporting;

// Searches by widget type as well as object name, through nested children too. A miss is reported
// with the name but does not end the test: ASSERT_NE only works in functions returning void, so a
// null still goes back to the caller.
template <typename W>
W* control(const QWidget& dialog, const char* name) {
    auto* widget = dialog.findChild<W*>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// A click on the button's caption: a radio button or check box takes no
// click beyond it.
void click(QAbstractButton* button) {
    // Eight pixels in from the left edge and halfway down stays on the indicator or its caption,
    // however wide the layout stretches the button.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// Replaces what the widget holds: Ctrl+A selects it all, so the first character typed overwrites
// it. An empty `text` sends no further key and leaves the old content selected but still there.
void type(QWidget* widget, const QString& text) {
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(widget, text);
}

// GoogleTest builds a new fixture for each test, so settings changed on `report` in one test do
// not reach the next.
class PrintDialogTest : public ::testing::Test {
protected:
    FakeReport report;
};

TEST_F(PrintDialogTest, WithoutPrintersOffersAPdfFileUnderTheReportsDefaultName) {
    // The expectations below describe a machine without printers, where a file is the one place
    // left to print to.
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed";
    report.textFileName =
        QStringLiteral("($MyDocuments)\\Conferencia.pdf");  // as settings spell it
    // Page 0 means there is no current page, which is why `currentPage` is expected to be disabled
    // further down.
    PrintDialog dialog(report, 0);

    EXPECT_TRUE(control<QCheckBox>(dialog, "printToFile")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(dialog, "printToFile")->isEnabled());
    EXPECT_FALSE(control<QComboBox>(dialog, "printerList")->isEnabled());
    EXPECT_EQ(control<QComboBox>(dialog, "fileKind")->currentText(), QStringLiteral("PDF"));
    // Both the folder macro and the backslash are resolved: "($MyDocuments)\Conferencia.pdf" shows
    // as the Documents folder followed by "/Conferencia.pdf".
    EXPECT_EQ(control<QLineEdit>(dialog, "fileName")->text(),
              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                  QStringLiteral("/Conferencia.pdf"));
    EXPECT_TRUE(control<QRadioButton>(dialog, "allPages")->isChecked());
    EXPECT_FALSE(control<QRadioButton>(dialog, "currentPage")->isEnabled());
    EXPECT_TRUE(control<QPushButton>(dialog, "ok")->isEnabled());
    const PrintOptions options = dialog.options();
    EXPECT_EQ(options.target, PrintOptions::Target::Pdf);
    EXPECT_TRUE(options.range.isAll());

    // With no printer and both kinds of file forbidden nothing is left to print to, so OK must be
    // off. A second dialog is built because the flags change after the first one was.
    report.allowPrintToFile = false;
    report.allowPrintToArchive = false;
    PrintDialog nowhere(report, 0);
    EXPECT_FALSE(control<QPushButton>(nowhere, "ok")->isEnabled());
}

TEST_F(PrintDialogTest, TakesAFromToRangeAndTheFileTyped) {
    PrintDialog dialog(report, 0);
    // Showing the dialog runs its layout, which gives the buttons the sizes that click() aims by.
    dialog.show();
    auto* toFile = control<QCheckBox>(dialog, "printToFile");
    // The box starts checked where there is no printer. Clicking only an unchecked box gives the
    // same state on every machine.
    if (!toFile->isChecked()) click(toFile);
    auto* from = control<QSpinBox>(dialog, "fromPage");
    auto* to = control<QSpinBox>(dialog, "toPage");
    EXPECT_FALSE(from->isEnabled());
    click(control<QRadioButton>(dialog, "pageRange"));
    ASSERT_TRUE(from->isEnabled());
    type(from, QStringLiteral("5"));
    // Leaving the box as a user would settles the typed 5. Nothing has been typed into `toPage`
    // yet, so its 5 can only come from the dialog.
    QTest::keyClick(from, Qt::Key_Tab);
    EXPECT_EQ(to->value(), 5);  // never before the first page
    type(to, QStringLiteral("7"));
    auto* fileName = control<QLineEdit>(dialog, "fileName");
    auto* ok = control<QPushButton>(dialog, "ok");
    // This only selects the old name, as there is nothing to type. The Delete that follows empties
    // the box, and an empty name must turn OK off.
    type(fileName, QString());
    QTest::keyClick(fileName, Qt::Key_Delete);
    EXPECT_FALSE(ok->isEnabled());
    type(fileName, QStringLiteral("/tmp/notas.pdf"));
    ASSERT_TRUE(ok->isEnabled());
    // The dialog is shown without exec(), so the click returns here and the result can be read
    // directly.
    QTest::mouseClick(ok, Qt::LeftButton);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const PrintOptions options = dialog.options();
    EXPECT_EQ(options.target, PrintOptions::Target::Pdf);
    EXPECT_EQ(options.range.from, 5);
    EXPECT_EQ(options.range.to, 7);
    EXPECT_EQ(options.fileName, QStringLiteral("/tmp/notas.pdf"));
}

TEST_F(PrintDialogTest, AnArchiveTakesItsOwnNameAndEveryPage) {
    // Page 4 is the current page, so that choice is enabled and gives the range 4 to 4.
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
    // Down moves a closed combo box to its next entry, here from PDF to the archive, and signals
    // the change as a user's choice would.
    QTest::keyClick(kind, Qt::Key_Down);
    EXPECT_EQ(kind->currentText(), QStringLiteral("Arquivo de relatório"));
    // The archive brings its own default name; the PDF name is not reused with another extension.
    EXPECT_EQ(control<QLineEdit>(dialog, "fileName")->text(),
              expandFileName(QStringLiteral("($MyDocuments)/ReportArchive.raf")));
    // `currentPage` was picked above, yet choosing the archive disables it and the options go back
    // to all pages.
    EXPECT_FALSE(current->isEnabled());
    const PrintOptions options = dialog.options();
    EXPECT_EQ(options.target, PrintOptions::Target::Archive);
    EXPECT_TRUE(options.range.isAll());
}

TEST_F(PrintDialogTest, TheFileNameShowsFromItsStartAndWhole) {
    report.textFileName = QStringLiteral("($MyDocuments)/Relatorios/Conferencia_Notas_Entrada.pdf");
    PrintDialog dialog(report, 0);
    dialog.show();
    auto* toFile = control<QCheckBox>(dialog, "printToFile");
    if (!toFile->isChecked()) click(toFile);
    auto* fileName = control<QLineEdit>(dialog, "fileName");
    // Expanded by the same function the other tests compare against, so the expected path fits
    // whatever Documents folder the machine has.
    const QString path = expandFileName(report.textFileName);
    EXPECT_EQ(fileName->text(), path);
    // QLineEdit::setText() leaves the cursor at the end, which scrolls a long path to its tail.
    // Position 0 keeps the start in view, and the tool tip holds the whole path.
    EXPECT_EQ(fileName->cursorPosition(), 0) << "the box shows the end of the path";
    EXPECT_EQ(fileName->toolTip(), path);
    // Room for about 48 average characters: at 7 pixels each the box must be at least 336 pixels
    // wide.
    EXPECT_GE(fileName->width(), fileName->fontMetrics().averageCharWidth() * 48);

    auto* kind = control<QComboBox>(dialog, "fileKind");
    kind->setFocus();
    // Another kind puts another name in the box, so the cursor and the tool tip must be set again.
    QTest::keyClick(kind, Qt::Key_Down);
    EXPECT_EQ(fileName->cursorPosition(), 0);
    EXPECT_EQ(fileName->toolTip(), fileName->text());
}

// Answers the replace question with `button` ("yes" or "no") and notes its text.
void answerReplace(const char* button, QString* asked) {
    // Call this before the click that raises the question, as the answer has to come while that
    // click is still being handled. `asked` must live until then.
    whenShown<QMessageBox>([button, asked](QMessageBox& box) {
        // Any other message box is neither noted nor answered here, so `asked` stays empty.
        if (box.objectName() != u"replaceQuestion") return;
        *asked = box.text();
        // "yes" and "no" are object names, not captions, so the language of the buttons does not
        // matter.
        auto* answer = box.findChild<QPushButton*>(QLatin1String(button));
        ASSERT_NE(answer, nullptr) << button;
        answer->click();
    });
}

TEST_F(PrintDialogTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo) {
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("notas.pdf"));
    {
        // Opening for writing creates an empty file, which is enough for it to exist. The end of
        // the block closes it before the dialog is used.
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    PrintDialog dialog(report, 0);
    dialog.show();
    auto* toFile = control<QCheckBox>(dialog, "printToFile");
    if (!toFile->isChecked()) click(toFile);
    auto* fileName = control<QLineEdit>(dialog, "fileName");
    auto* ok = control<QPushButton>(dialog, "ok");
    type(fileName, existing);

    QString asked;
    answerReplace("no", &asked);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(asked, QStringLiteral("O arquivo %1 já existe.\nDeseja substituí-lo?").arg(existing));
    EXPECT_TRUE(dialog.isVisible()) << "no keeps the dialog open";
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    // Emptied so that the text found after the second click proves the question was asked again.
    asked.clear();
    answerReplace("yes", &asked);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(asked.isEmpty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.options().fileName, existing);

    // A new file needs no question.
    PrintDialog again(report, 0);
    again.show();
    if (!control<QCheckBox>(again, "printToFile")->isChecked())
        click(control<QCheckBox>(again, "printToFile"));
    // No answer is prepared this time: the folder is new and only notas.pdf was created in it, so
    // OK must accept at once.
    type(control<QLineEdit>(again, "fileName"), dir.filePath(QStringLiteral("nova.pdf")));
    QTest::mouseClick(control<QPushButton>(again, "ok"), Qt::LeftButton);
    EXPECT_EQ(again.result(), QDialog::Accepted);
}

}  // namespace

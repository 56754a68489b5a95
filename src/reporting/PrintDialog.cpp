/*
 * Asks where a report goes (a printer, or a file of a kind the report allows), which pages and how
 * many copies. The constructor builds three groups of controls, and from then on their signals
 * lead to updateControls(), which works out from the widgets what is enabled and whether OK can be
 * pressed. OK goes through confirm(), which may ask about replacing a file before it accepts. The
 * widgets themselves hold the choices; options() reads them into a PrintOptions.
 */
#include "PrintDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "Publisher.h"
#include "ui/Application.h"

namespace reporting {
namespace {

constexpr int MaxCopies = 999;
constexpr int MaxPage = 99999;
// The file name box is wide enough for a usual path, in average characters.
constexpr int FileNameChars = 48;

// Names a widget and hands it back with its own type, so that creating, naming and storing it fit
// in one expression.
template <typename W>
W* named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QSpinBox* pageBox(const char* name) {
    auto* box = named(new QSpinBox, name);
    box->setRange(1, MaxPage);
    return box;
}

}  // namespace

// The groups must be built in this order. makeFileGroup() counts the printers in the list, and
// filling in the default file name already runs updateControls(), which touches the printer and
// range controls and OK; built earlier, it would reach pointers not yet set.
PrintDialog::PrintDialog(const Publisher& report, int currentPage, QWidget* parent)
    : QDialog(parent), report_(report), currentPageNumber_(currentPage) {
    setObjectName(QStringLiteral("PrintDialog"));
    setWindowTitle(tr("Imprimir"));
    // OK first: every other control updates it.
    ok_ = named(new QPushButton(tr("OK")), "ok");
    ok_->setDefault(true);
    auto* cancel = named(new QPushButton(tr("Cancelar")), "cancel");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makePrinterGroup());
    layout->addWidget(makeRangeGroup());
    layout->addWidget(makeFileGroup());
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok_, &QPushButton::clicked, this, &PrintDialog::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Needed although building the file group may have run it: with no file kind allowed,
    // fileKindChosen() returns before it gets there, and the box for printing to a file is checked
    // after that run.
    updateControls();
}

PrintDialog::~PrintDialog() = default;

QWidget* PrintDialog::makePrinterGroup() {
    auto* group = new QGroupBox(tr("Impressora"));
    auto* form = new QFormLayout(group);
    printerList_ = named(new QComboBox, "printerList");
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    printerList_->addItems(printers);
    const int defaultPrinter = printers.indexOf(QPrinterInfo::defaultPrinterName());
    // indexOf() gives -1 when the system has no default printer; the list then stays on its first
    // entry.
    if (defaultPrinter >= 0) printerList_->setCurrentIndex(defaultPrinter);
    if (printers.isEmpty()) printerList_->setPlaceholderText(tr("(nenhuma impressora instalada)"));
    copies_ = named(new QSpinBox, "copies");
    copies_->setRange(1, MaxCopies);
    form->addRow(tr("Nome:"), printerList_);
    form->addRow(tr("Cópias:"), copies_);
    return group;
}

QWidget* PrintDialog::makeRangeGroup() {
    auto* group = new QGroupBox(tr("Intervalo de páginas"));
    auto* layout = new QVBoxLayout(group);
    allPages_ = named(new QRadioButton(tr("Todas")), "allPages");
    allPages_->setChecked(true);
    currentPage_ = named(new QRadioButton(tr("Página atual")), "currentPage");
    // A current page of 0 or less means there is none to offer, so this choice stays disabled;
    // updateControls() keeps to the same rule.
    currentPage_->setEnabled(currentPageNumber_ > 0);
    pageRange_ = named(new QRadioButton(tr("Páginas")), "pageRange");
    fromPage_ = pageBox("fromPage");
    toPage_ = pageBox("toPage");
    auto* rangeRow = new QHBoxLayout;
    rangeRow->addWidget(pageRange_);
    rangeRow->addWidget(new QLabel(tr("de")));
    rangeRow->addWidget(fromPage_);
    rangeRow->addWidget(new QLabel(tr("até")));
    rangeRow->addWidget(toPage_);
    rangeRow->addStretch();
    layout->addWidget(allPages_);
    layout->addWidget(currentPage_);
    layout->addLayout(rangeRow);
    // The last page never comes before the first.
    connect(fromPage_, &QSpinBox::valueChanged, toPage_, &QSpinBox::setMinimum);
    // Connected after "all pages" was checked above, so that check does not run updateControls()
    // while the file controls are still to be made. Changing the choice toggles two buttons and
    // runs it twice, which does no harm: it only derives states from the widgets.
    for (QRadioButton* choice : {allPages_, currentPage_, pageRange_})
        connect(choice, &QRadioButton::toggled, this, &PrintDialog::updateControls);
    return group;
}

QWidget* PrintDialog::makeFileGroup() {
    auto* group = new QGroupBox(tr("Arquivo"));
    auto* form = new QFormLayout(group);
    printToFile_ = named(new QCheckBox(tr("Imprimir em arquivo")), "printToFile");
    fileKind_ = named(new QComboBox, "fileKind");
    fileName_ = named(new QLineEdit, "fileName");
    fileName_->setMinimumWidth(fileName_->fontMetrics().averageCharWidth() * FileNameChars);
    // A path longer than the box can still be read whole.
    connect(fileName_, &QLineEdit::textChanged, fileName_, &QWidget::setToolTip);
    browse_ = named(new QPushButton(QStringLiteral("...")), "browse");
    browse_->setToolTip(tr("Escolher o arquivo"));
    // The room goes to the name, not to the three dots.
    browse_->setFixedWidth(browse_->fontMetrics().horizontalAdvance(browse_->text()) * 3);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(fileName_, 1);
    nameRow->addWidget(browse_);
    form->addRow(printToFile_);
    form->addRow(tr("Tipo:"), fileKind_);
    form->addRow(tr("Nome:"), nameRow);
    fillFileKinds();
    const bool anyPrinter = printerList_->count() > 0;
    // Without printers the dialog starts out printing to a file. The connections come after this
    // and after the kinds are filled in, so setting up the controls does not set off their
    // handlers one by one.
    printToFile_->setChecked(!anyPrinter);
    connect(printToFile_, &QCheckBox::toggled, this, &PrintDialog::updateControls);
    connect(fileKind_, &QComboBox::currentIndexChanged, this, &PrintDialog::fileKindChosen);
    connect(fileName_, &QLineEdit::textChanged, this, &PrintDialog::updateControls);
    connect(browse_, &QPushButton::clicked, this, &PrintDialog::browse);
    return group;
}

// The kinds the report allows, PDF first: it is the default.
void PrintDialog::fillFileKinds() {
    // The target is stored with the item because positions vary: when PDF is not allowed, the
    // archive is entry 0.
    if (report_.allowPrintToFile)
        fileKind_->addItem(QStringLiteral("PDF"), int(PrintOptions::Target::Pdf));
    if (report_.allowPrintToArchive)
        fileKind_->addItem(tr("Arquivo de relatório"), int(PrintOptions::Target::Archive));
    // Called outright, as the list's signal is not connected yet when the first kind becomes
    // current.
    fileKindChosen();
}

// Each kind brings its own default name with it.
void PrintDialog::fileKindChosen() {
    if (fileKind_->count() == 0) return;
    const bool archive = target() == PrintOptions::Target::Archive;
    showFileName(expandFileName(archive ? report_.archiveFileName : report_.textFileName));
    // Changing the text leads here too, but not when both kinds have the same default name; the
    // range controls still depend on the kind.
    updateControls();
}

// A name put in the box shows from its start: the folder tells more than
// the end of the name.
void PrintDialog::showFileName(const QString& fileName) {
    fileName_->setText(fileName);
    fileName_->setCursorPosition(0);
}

void PrintDialog::browse() {
    const bool archive = target() == PrintOptions::Target::Archive;
    const QString filter = archive ? tr("Arquivo de relatório (*.raf)") : tr("PDF (*.pdf)");
    const QString chosen =
        QFileDialog::getSaveFileName(this, tr("Imprimir em arquivo"), fileName_->text(), filter);
    if (chosen.isEmpty()) return;
    // The file dialog has already asked about replacing an existing file, so mayWriteFile() does
    // not ask again for this very name. Editing it to another one brings the question back.
    confirmedFileName_ = chosen;
    showFileName(chosen);
}

void PrintDialog::confirm() {
    // When the user declines to replace the file, the dialog stays open with its choices, and
    // another name can be given.
    if (mayWriteFile()) accept();
}

// Printing to a file that exists replaces it: only when the user says so.
bool PrintDialog::mayWriteFile() {
    if (target() == PrintOptions::Target::Printer) return true;
    const QString fileName = fileName_->text().trimmed();
    if (fileName == confirmedFileName_ || !QFileInfo::exists(fileName)) return true;
    QMessageBox question(
        QMessageBox::Question, ui::messageCaption(),
        tr("O arquivo %1 já existe.\nDeseja substituí-lo?").arg(QDir::toNativeSeparators(fileName)),
        QMessageBox::NoButton, this);
    question.setObjectName(QStringLiteral("replaceQuestion"));
    QPushButton* yes = question.addButton(tr("&Sim"), QMessageBox::YesRole);
    yes->setObjectName(QStringLiteral("yes"));
    QPushButton* no = question.addButton(tr("&Não"), QMessageBox::NoRole);
    no->setObjectName(QStringLiteral("no"));
    // Enter alone replaces nothing.
    question.setDefaultButton(no);
    // Escape, or closing the box, counts as No as well.
    question.setEscapeButton(no);
    question.exec();
    // With buttons of our own, the value exec() returns does not tell which was pressed, so the
    // button itself is compared.
    return question.clickedButton() == yes;
}

// Where the output goes as the controls stand. The printer is also the answer when the box is
// checked but no file kind exists, so the conversion below always has an item to read.
PrintOptions::Target PrintDialog::target() const {
    if (!printToFile_->isChecked() || fileKind_->count() == 0) return PrintOptions::Target::Printer;
    return PrintOptions::Target(fileKind_->currentData().toInt());
}

// Derives the controls' states afresh from the choices made, so it may be called at any time and
// in any order once the controls exist.
void PrintDialog::updateControls() {
    const bool anyPrinter = printerList_->count() > 0;
    const bool anyFileKind = fileKind_->count() > 0;
    // With no printer, a file is the only way out; with no file kind, the printer is.
    printToFile_->setEnabled(anyPrinter && anyFileKind);
    // Read from the checked state, not from whether the box is enabled: with no printer and PDF
    // allowed, the box is checked and locked, and the target is still the PDF.
    const PrintOptions::Target chosen = target();
    const bool toFile = chosen != PrintOptions::Target::Printer;
    printerList_->setEnabled(!toFile && anyPrinter);
    copies_->setEnabled(!toFile && anyPrinter);
    fileKind_->setEnabled(toFile);
    fileName_->setEnabled(toFile);
    browse_->setEnabled(toFile);
    // An archive takes the whole report, so the range controls are switched off for it; their
    // checked states stay, and come back into use with another target.
    const bool rangeApplies = chosen != PrintOptions::Target::Archive;
    for (QWidget* control : {static_cast<QWidget*>(allPages_), static_cast<QWidget*>(pageRange_)})
        control->setEnabled(rangeApplies);
    currentPage_->setEnabled(rangeApplies && currentPageNumber_ > 0);
    fromPage_->setEnabled(rangeApplies && pageRange_->isChecked());
    toPage_->setEnabled(rangeApplies && pageRange_->isChecked());
    // With neither a printer nor a file kind the target is the printer and anyPrinter is false, so
    // OK stays disabled. A file name of blanks alone counts as none.
    const bool possible = toFile ? !fileName_->text().trimmed().isEmpty() : anyPrinter;
    ok_->setEnabled(possible);
}

// Printer name and copies are filled in even when the target is a file, so a caller has to look at
// the target first. With all pages chosen, the range stays as PrintOptions starts it.
PrintOptions PrintDialog::options() const {
    PrintOptions options;
    options.target = target();
    options.printerName = printerList_->currentText();
    options.copies = copies_->value();
    if (currentPage_->isChecked()) options.range = PageRange::single(currentPageNumber_);
    // The last page's minimum follows the first page: with 2 as the last, raising the first to 7
    // lifts the last to 7, and the range reads 7 to 7.
    if (pageRange_->isChecked()) options.range = {fromPage_->value(), toPage_->value()};
    // Comes after the two checks above to override them, since a disabled button may still be
    // checked.
    if (options.target == PrintOptions::Target::Archive) options.range = PageRange::all();
    options.fileName = fileName_->text().trimmed();
    return options;
}

}  // namespace reporting

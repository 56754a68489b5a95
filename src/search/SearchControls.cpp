/*
 * Makes the widgets of a search panel and the toolbar's search button, and turns the user's
 * choices into values a search can use. makeSearchControls() creates the widgets under the panel
 * and ends with retranslate(), which supplies the captions. Each operator entry carries a fixed
 * operator as item data beside its translated text, so a change of language leaves
 * currentOperator() unaffected. Copies of the struct share the same widgets, which belong to the
 * panel.
 */
#include "SearchControls.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>

#include "ToolbarStrip.h"

namespace {

QRadioButton* caseButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

QComboBox* dropDownList(QWidget* parent, const char* name, int width) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setEditable(false);
    list->setFixedWidth(width);
    return list;
}

}  // namespace

CaseMode SearchControls::caseMode() const {
    if (RadioMaiuscula->isChecked()) return CaseMode::Upper;
    if (RadioMinuscula->isChecked()) return CaseMode::Lower;
    // Also the answer when no button is checked.
    return CaseMode::Identical;
}

// Clearing first keeps a second call from appending to the old names. Qt selects the first entry
// by itself when an empty list is filled, so selectField() has to run after this, not before.
void SearchControls::fillColumns(const QStringList& names) {
    ComboBox1->clear();
    ComboBox1->addItems(names);
}

void SearchControls::selectDefaults(int defaultField, int defaultOperator) {
    selectField(defaultField);
    selectOperator(defaultOperator);
}

// Field 1 becomes index 0; with 5 columns, 0 and 6 both give -1, which leaves the list without a
// selection.
void SearchControls::selectField(int defaultField) {
    ComboBox1->setCurrentIndex(
        defaultField >= 1 && defaultField <= ComboBox1->count() ? defaultField - 1 : -1);
}

void SearchControls::selectOperator(int defaultOperator) {
    ComboBox2->setCurrentIndex(
        defaultOperator >= 1 && defaultOperator <= ComboBox2->count() ? defaultOperator - 1 : -1);
}

// The order matters to callers of selectOperator(), which counts from 1: operator 1 is "Contendo"
// here but "Iniciado" in fieldSearchOperatorList().
QStringList operatorList() {
    return {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
            QStringLiteral("="),        QStringLiteral("<"),        QStringLiteral("<="),
            QStringLiteral(">"),        QStringLiteral(">="),       QStringLiteral("<>")};
}

QStringList fieldSearchOperatorList() {
    return {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
            QStringLiteral("="),        QStringLiteral("<"),          QStringLiteral("<="),
            QStringLiteral(">"),        QStringLiteral(">="),         QStringLiteral("<>")};
}

SearchControls makeSearchControls(QWidget* panel, const QStringList& operators) {
    SearchControls c{};
    c.ComboBox1 = dropDownList(panel, "ComboBox1", 145);
    c.ComboBox2 = dropDownList(panel, "ComboBox2", 81);
    // The item's data is the operator the search builds on; its text is
    // what the user reads.
    for (const QString& op : operators)
        c.ComboBox2->addItem(op, op);
    // The designed width, or what its longest operator needs in our fonts.
    // Measured again whenever the worded operators change language.
    c.ComboBox2->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // All three radio buttons must exist before retranslate() runs, because it writes to each of
    // them. As siblings under one parent they exclude one another.
    c.Word_Search = new QLineEdit(panel);
    c.Word_Search->setObjectName(QStringLiteral("Word_Search"));
    c.RadioMaiuscula = caseButton(panel, "RadioMaiuscula", QString());
    c.RadioMinuscula = caseButton(panel, "RadioMinuscula", QString());
    c.RadioIdentico = caseButton(panel, "RadioIdentico", QString());
    c.RadioMaiuscula->setChecked(true);
    c.retranslate();
    return c;
}

// Reads the item data, not the visible text; with nothing selected the data is invalid and the
// result is an empty string.
QString SearchControls::currentOperator() const {
    return ComboBox2->currentData().toString();
}

void SearchControls::retranslate() const {
    RadioMaiuscula->setText(QCoreApplication::translate("SearchControls", "&Maiúsculas"));
    RadioMinuscula->setText(QCoreApplication::translate("SearchControls", "Mi&núsculas"));
    RadioIdentico->setText(QCoreApplication::translate("SearchControls", "&Idêntico"));
    // Only the worded operators read differently; the symbols are the same.
    for (int i = 0; i < ComboBox2->count(); ++i) {
        // The data is compared because the text may already be in another language from an earlier
        // call.
        const QString op = ComboBox2->itemData(i).toString();
        if (op == u"Contendo")
            ComboBox2->setItemText(i, QCoreApplication::translate("SearchControls", "Contendo"));
        else if (op == u"Iniciado")
            ComboBox2->setItemText(i, QCoreApplication::translate("SearchControls", "Iniciado"));
        else if (op == u"Finalizado")
            ComboBox2->setItemText(i, QCoreApplication::translate("SearchControls", "Finalizado"));
    }
    // The designed width, or what its longest operator needs in our fonts.
    ComboBox2->setFixedWidth(std::max(81, ComboBox2->sizeHint().width()));
}

// Qt treats the main Return key and the keypad's Enter as different keys, so a shortcut needs
// both. The list is built once, at the first call.
const QList<QKeySequence>& enterKeys() {
    static const QList<QKeySequence> keys{QKeySequence(Qt::Key_Return),
                                          QKeySequence(Qt::Key_Enter)};
    return keys;
}

QIcon searchIcon() {
    QPixmap picture(16, 16);
    // A new pixmap's content is undefined until it is filled.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 128), 2));
    painter.drawEllipse(QRectF(2, 2, 8, 8));
    painter.setPen(QPen(QColor(128, 64, 0), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(10, 10), QPointF(14, 14));
    return QIcon(picture);
}

// The button starts disabled and without a caption; the caller enables it and passes the text to
// setSearchButtonCaption().
QToolButton* addSearchButton(QToolBar* toolBar) {
    QToolButton* button =
        addToolbarButton(toolBar, "B_Localiza", QString(), QString(), QSize(65, 26));
    button->setIcon(searchIcon());
    button->setIconSize(QSize(16, 16));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setEnabled(false);
    return button;
}

// The size hint covers icon and text together, so the icon and button style must be set
// beforehand. A hint of 90 gives 90 pixels, a hint of 50 gives 65.
void setSearchButtonCaption(QToolButton* button, const QString& caption) {
    button->setText(caption);
    button->setFixedWidth(std::max(65, button->sizeHint().width()));
}

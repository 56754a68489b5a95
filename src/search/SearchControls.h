#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>

#include "FieldSearch.h"

class QComboBox;
class QIcon;
class QLineEdit;
class QRadioButton;
class QToolBar;
class QToolButton;
class QWidget;

// The controls of an operator dialog's search panel: the column list, the
// operator list, the value and the three case modes.
struct SearchControls {
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QLineEdit* Word_Search;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;

    CaseMode caseMode() const;
    // The selected operator as the search builds on it, whatever its text
    // reads in the user's language.
    QString currentOperator() const;
    // The case modes' and the worded operators' texts in the current language.
    void retranslate() const;
    // Fills the column list and selects `defaultField` (1-based) and the
    // operator `defaultOperator` (1-based); an index outside its list
    // selects nothing.
    void fillColumns(const QStringList& names);
    void selectDefaults(int defaultField, int defaultOperator);
    void selectField(int defaultField);
    void selectOperator(int defaultOperator);
};

// The operators of the operator dialog; the field search dialogs put the
// three LIKE operators in another order.
QStringList operatorList();
QStringList fieldSearchOperatorList();

// Makes the controls as children of `panel` (the caller lays them out and
// sizes the value); "&Maiúsculas" is selected.
SearchControls makeSearchControls(QWidget* panel, const QStringList& operators);

// Enter and keypad Enter.
const QList<QKeySequence>& enterKeys();

// A magnifying glass for the search buttons.
QIcon searchIcon();
// The toolbar's search button: the glass beside the caption (below it the
// strip's height has no room), at least the designed 65 pixels wide.
QToolButton* addSearchButton(QToolBar* toolBar);
// Gives the search button `caption` and the width it needs to show it whole.
void setSearchButtonCaption(QToolButton* button, const QString& caption);

#pragma once

#include <QComboBox>
#include <QString>
#include <QVariant>

namespace ui {

class QueryTableModel;

// A drop-down list over the rows of a query, as a data-aware lookup combo:
// each row is offered by the display text of its list field and stands for
// the value of its key field. The control works with the key value; what it
// shows follows from it. The list source is a QueryTableModel over the
// caller's query: after reopening the query, refresh the model, and the combo
// keeps its key value if a row still carries it.
class LookupComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit LookupComboBox(QWidget* parent = nullptr);

    QueryTableModel* listSource() const { return source_; }
    void setListSource(QueryTableModel* source);
    // Field names, matched without regard to case as the query's fields are.
    const QString& keyField() const { return keyField_; }
    void setKeyField(const QString& name);
    const QString& listField() const { return listField_; }
    void setListField(const QString& name);

    // The chosen row's key value; null while no row is chosen.
    QVariant keyValue() const;
    // Chooses the row whose key equals `value` (numbers compare by value,
    // whatever their type); with no such row, none is chosen and nothing
    // is shown.
    void setKeyValue(const QVariant& value);
    // The chosen row's list text as shown; empty while none is chosen.
    QString shownText() const { return currentText(); }

private:
    int columnOf(const QString& name) const;
    void showListColumn();
    void rowChosen(int row);
    void sourceResetting();
    void sourceReset();

    QueryTableModel* source_ = nullptr;
    QString keyField_;
    QString listField_;
    // The chosen key, read when the row was chosen: the query may be reopened
    // with other rows before its model is refreshed.
    QVariant key_;
    bool resetting_ = false;
};

}  // namespace ui

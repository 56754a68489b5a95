/*
 * Ties the combo's chosen row to a key value read from the query behind its model. Choosing a row
 * makes rowChosen() store its key, and setKeyValue() goes the other way by searching the rows. The
 * stored key outlives a model reset and then serves to find its row again.
 */
#include "LookupComboBox.h"

#include "QueryTableModel.h"
#include "db/Field.h"
#include "db/Query.h"

namespace ui {

LookupComboBox::LookupComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    connect(this, &QComboBox::currentIndexChanged, this, &LookupComboBox::rowChosen);
}

void LookupComboBox::setListSource(QueryTableModel* source) {
    if (source_) disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    key_.clear();
    if (!source_) return;
    setModel(source_);
    // Slots run in the order they were connected, so after setModel() the combo's own handling of
    // a reset precedes sourceReset().
    connect(source_, &QAbstractItemModel::modelAboutToBeReset, this,
            &LookupComboBox::sourceResetting);
    connect(source_, &QAbstractItemModel::modelReset, this, &LookupComboBox::sourceReset);
    showListColumn();
    setCurrentIndex(-1);
}

void LookupComboBox::setKeyField(const QString& name) {
    keyField_ = name;
}

void LookupComboBox::setListField(const QString& name) {
    listField_ = name;
    showListColumn();
}

int LookupComboBox::columnOf(const QString& name) const {
    if (!source_ || name.isEmpty() || !source_->query().active()) return -1;
    const db::Field* field = source_->query().findField(name);
    return field ? field->index() : -1;
}

void LookupComboBox::showListColumn() {
    const int column = columnOf(listField_);
    if (column >= 0) setModelColumn(column);
}

QVariant LookupComboBox::keyValue() const {
    return currentIndex() < 0 ? QVariant() : key_;
}

void LookupComboBox::setKeyValue(const QVariant& value) {
    const int column = columnOf(keyField_);
    const int rows = column < 0 || value.isNull() ? 0 : source_->rowCount();
    db::Query* query = source_ ? &source_->query() : nullptr;
    for (int row = 0; row < rows; ++row) {
        const QVariant key = query->valueAt(row, column);
        if (!key.isNull() && QVariant::compare(key, value) == QPartialOrdering::Equivalent) {
            setCurrentIndex(row);
            // Stored here as well, since setCurrentIndex() emits no signal when the row is already
            // the current one.
            key_ = key;
            return;
        }
    }
    setCurrentIndex(-1);
    key_.clear();
}

void LookupComboBox::rowChosen(int row) {
    // The combo may drop its index during a reset, which would clear the key before sourceReset()
    // can look for it.
    if (resetting_) return;
    const int column = columnOf(keyField_);
    key_ = row < 0 || column < 0 ? QVariant() : source_->query().valueAt(row, column);
}

void LookupComboBox::sourceResetting() {
    resetting_ = true;
}

void LookupComboBox::sourceReset() {
    resetting_ = false;
    showListColumn();
    // Copied because setKeyValue() takes a reference and changes key_ while it works.
    const QVariant kept = key_;
    setKeyValue(kept);
}

}  // namespace ui

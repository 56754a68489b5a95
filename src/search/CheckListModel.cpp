/*
 * Presents a query's rows with one column as check boxes and keeps each mark in the query itself
 * as 1 or 0. A click arrives through setData, which calls mark, and data reads the value back
 * through isMarked.
 */
#include "CheckListModel.h"

#include <QColor>

#include "db/Field.h"
#include "db/Query.h"

CheckListModel::CheckListModel(db::Query& query, QObject* parent)
    : ui::QueryTableModel(query, parent) {
}

// Leaves the query on the row written, so a caller looping over rows has to restore the position.
// Needs a check column of 0 or more.
void CheckListModel::mark(int row, bool marked) {
    db::Query& q = query();
    if (!q.active()) q.open();
    q.setRecNo(row + 1);
    q.edit();
    q.field(checkColumn_).setValue(marked ? 1 : 0);
    q.post();
    const QModelIndex cell = index(row, checkColumn_);
    emit dataChanged(cell, cell, {Qt::CheckStateRole});
}

bool CheckListModel::isMarked(int row) const {
    return query().valueAt(row, checkColumn_).toInt() == 1;
}

QVariant CheckListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const bool check = index.column() == checkColumn_;
    // No text, or the 0 or 1 would appear beside the box.
    if (check && role == Qt::DisplayRole) return {};
    if (check && role == Qt::CheckStateRole)
        return isMarked(index.row()) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::ForegroundRole && rowColour_) return rowColour_(index.row());
    return ui::QueryTableModel::data(index, role);
}

bool CheckListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != checkColumn_ || role != Qt::CheckStateRole)
        return false;
    // Qt::Checked is 2, yet the value stored is 1.
    mark(index.row(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags CheckListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = ui::QueryTableModel::flags(index);
    if (index.isValid() && index.column() == checkColumn_) f |= Qt::ItemIsUserCheckable;
    return f;
}

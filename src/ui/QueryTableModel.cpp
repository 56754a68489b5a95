/*
 * Presents a query to Qt's views as a read-only table. refresh() stores the row and column counts
 * inside a model reset, while cell texts are fetched from the query whenever a view asks. Titles
 * are kept apart from the counts, so a refresh does not lose them.
 */
#include "QueryTableModel.h"

#include "db/Field.h"
#include "db/Query.h"

namespace ui {

QueryTableModel::QueryTableModel(db::Query& query, QObject* parent)
    : QAbstractTableModel(parent), query_(query) {
    refresh();
}

void QueryTableModel::refresh() {
    beginResetModel();
    rows_ = query_.active() ? query_.recordCount() : 0;
    columns_ = query_.active() ? query_.fieldCount() : 0;
    endResetModel();
}

int QueryTableModel::rowCount(const QModelIndex& parent) const {
    // Cells have no children; a valid parent must give 0.
    return parent.isValid() ? 0 : rows_;
}

int QueryTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QVariant QueryTableModel::data(const QModelIndex& index, int role) const {
    // The query may have been closed since the last refresh, when the stored counts still promise
    // rows.
    if (!index.isValid() || !query_.active()) return {};
    if (role == Qt::DisplayRole) return query_.displayTextAt(index.row(), index.column());
    if (role == Qt::TextAlignmentRole) {
        const db::DataType type = query_.field(index.column()).dataType();
        const bool number = type == db::DataType::Integer || type == db::DataType::Float;
        return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }
    return {};
}

QVariant QueryTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    if (section < 0 || section >= columns_) return {};
    const QString& name = query_.field(section).name();
    return titles_.value(name.toUpper(), name);
}

void QueryTableModel::setTitle(const QString& fieldName, const QString& title) {
    titles_.insert(fieldName.toUpper(), title);
    // The whole header is announced, as the field's column is not looked up; without columns the
    // range would be 0 to -1.
    if (columns_ > 0) emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
}

Qt::ItemFlags QueryTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

}  // namespace ui

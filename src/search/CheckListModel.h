#pragma once

#include <functional>

#include "ui/QueryTableModel.h"

// The rows of the multi-select dialog: the query's columns, one of them (the
// selection column, holding 0 or 1) shown as a check box that marks the row
// in the query's own cache, and the text of each row in the colour the
// dialog gives it.
class CheckListModel : public ui::QueryTableModel {
    Q_OBJECT

public:
    using RowColour = std::function<QColor(int row)>;

    explicit CheckListModel(db::Query& query, QObject* parent = nullptr);

    // -1: no check box column.
    void setCheckColumn(int column) { checkColumn_ = column; }
    int checkColumn() const { return checkColumn_; }
    void setRowColour(RowColour colour) { rowColour_ = std::move(colour); }

    // Sets the selection column of `row` to `marked` (1 or 0) in the cache.
    void mark(int row, bool marked);
    bool isMarked(int row) const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    int checkColumn_ = -1;
    RowColour rowColour_;
};

#pragma once

#include <QTableView>

#include "QueryTableModel.h"

namespace ui {

// The data grid of the library's windows: a table over a query whose current
// row follows the query's cursor both ways. Title clicks are reported with
// the column, and a double click anywhere in the cells' area (on a cell, off
// the cells, in an empty grid) as gridDoubleClicked; the rest is QTableView's
// own.
class DataGrid : public QTableView {
    Q_OBJECT

public:
    explicit DataGrid(db::Query& query, QWidget* parent = nullptr);

    QueryTableModel& tableModel() { return model_; }
    // Reads the query again and selects its current row (after a reopen).
    void refresh();
    // Selects the query's current row.
    void followQuery();

signals:
    void titleClicked(int column);
    // QTableView's doubleClicked comes only on a cell.
    void gridDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void rowChanged(const QModelIndex& current);

    QueryTableModel model_;
};

}  // namespace ui

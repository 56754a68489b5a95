/*
 * Keeps a table view's current row and a query's cursor on the same record. A move in the view
 * reaches the query through rowChanged; a move of the query reaches the view when followQuery is
 * called. Records count from 1 and rows from 0, so record 5 is row 4.
 */
#include "DataGrid.h"

#include <QHeaderView>
#include <QMouseEvent>

#include "db/Field.h"
#include "db/Query.h"

namespace ui {

DataGrid::DataGrid(db::Query& query, QWidget* parent) : QTableView(parent), model_(query) {
    setModel(&model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &DataGrid::titleClicked);
    // setModel creates the selection model, so this connection has to come after it.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) { rowChanged(current); });
    followQuery();
}

void DataGrid::refresh() {
    model_.refresh();
    // The model's reset replaced the selection model's contents, not the object.
    followQuery();
}

void DataGrid::followQuery() {
    db::Query& q = model_.query();
    for (int c = 0; c < model_.columnCount(); ++c)
        setColumnHidden(c, !q.field(c).visible());
    if (!q.active() || q.isEmpty()) return;
    // The current column stays, or the first one shown becomes current.
    int column = currentIndex().isValid() ? currentIndex().column() : 0;
    // Stops at the last column even when that is hidden, so the index stays within the model.
    while (column < model_.columnCount() - 1 && isColumnHidden(column))
        ++column;
    setCurrentIndex(model_.index(q.recNo() - 1, column));
}

void DataGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) emit gridDoubleClicked();
}

void DataGrid::rowChanged(const QModelIndex& current) {
    if (!current.isValid()) return;
    db::Query& q = model_.query();
    // The comparison ends the round trip: followQuery's setCurrentIndex comes back here with the
    // row the query is already on.
    if (q.active() && q.recNo() != current.row() + 1) q.setRecNo(current.row() + 1);
}

}  // namespace ui

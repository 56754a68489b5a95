#pragma once

#include <QVariant>

class QKeyEvent;
class QWidget;

namespace db {
class Query;
}
namespace ui {
class DataGrid;
}

// The read-only grid of the search dialogs over `query`: cells selected one
// by one, Tab between cells, bold titles, columns as wide as their contents
// after every reopen, and the row indicator at the current row.
ui::DataGrid* makeSearchGrid(db::Query& query, QWidget* parent);

// Keeps `control` at its designed width at the form's present (designed)
// width, and widens it by as much as the user widens the form.
void growWithForm(QWidget* form, QWidget* control, int designedWidth);

// Column `column` (1-based) of the query's current row; null on an empty
// result. Throws std::out_of_range when the open query has no such column.
QVariant resultColumnValue(db::Query& query, int column);

// Whether a search dialog leaves `event` to its menus' shortcuts (Enter and
// Esc must not also close it as a QDialog).
bool isMenuKey(const QKeyEvent& event);

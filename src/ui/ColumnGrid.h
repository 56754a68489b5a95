#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QMenu;

namespace db {
class Query;
}

namespace ui {

class DataGrid;

// A grid as the library's grid toolkit shows one: a table view over a query
// with the columns it names (title centred, width, the last one taking the
// rest of the view), a footer row with a row count under one column, and the
// toolkit's own texts (the empty grid's caption, the titles' menu) taken from
// the library's grid localizer when it has them. Enter in the view moves the
// focus on, as in any other control of the form.
class ColumnGrid : public QWidget {
    Q_OBJECT

public:
    struct Column {
        QString name;   // the column's component name
        QString field;  // the query's field it shows
        QString title;
        int width = 0;  // pixels; 0 for the last column: the rest of the view
    };

    // `viewName` is the table view's component name.
    ColumnGrid(db::Query& query, const QString& viewName, QWidget* parent = nullptr);

    DataGrid* view() const { return view_; }
    QWidget* footer() const { return footer_; }
    QMenu* titleMenu() const { return titleMenu_; }

    // The columns shown, in order; fields of the query not named are hidden.
    void setColumns(QList<Column> columns);
    const QList<Column>& columns() const { return columns_; }
    // The footer cell under column `name` shows the number of rows in
    // `displayFormat` (a number format).
    void setCountSummary(const QString& name, const QString& displayFormat);
    // The footer cell's text, as shown, and the model column it is under
    // (-1: none).
    QString summaryText() const;
    int summarySection() const;

    // Reads the query again (after it was reopened) and lays the columns out.
    void refresh();

    // The texts of the toolkit: the localizer's, or these built-in ones.
    static QString text(const QString& key);

private:
    void layOutColumns();
    void fillTitleMenu();
    int columnOf(const QString& field) const;
    QString fieldOf(const QString& name) const;

    db::Query& query_;
    DataGrid* view_;
    QWidget* footer_;
    QMenu* titleMenu_;
    QLabel* noData_;
    QList<Column> columns_;
    QString summaryColumn_;
    QString summaryFormat_;
};

}  // namespace ui

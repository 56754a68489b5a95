#include "SearchGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <stdexcept>

#include "db/Field.h"
#include "db/Query.h"
#include "ui/DataGrid.h"

ui::DataGrid* makeSearchGrid(db::Query& query, QWidget* parent) {
    auto* grid = new ui::DataGrid(query, parent);
    grid->setObjectName(QStringLiteral("DBGrid1"));
    grid->tableModel().setObjectName(QStringLiteral("DataSource1"));
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid->setTabKeyNavigation(true);
    grid->setWordWrap(false);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    // Every new result is measured again: the model's reset forgets the widths.
    QObject::connect(&grid->tableModel(), &QAbstractItemModel::modelReset, grid,
                     &QTableView::resizeColumnsToContents);
    QFont bold = grid->horizontalHeader()->font();
    bold.setBold(true);
    grid->horizontalHeader()->setFont(bold);
    // The row indicator: a narrow strip that marks the current row.
    grid->verticalHeader()->show();
    grid->verticalHeader()->setHighlightSections(true);
    grid->verticalHeader()->setFixedWidth(12);
    return grid;
}

QVariant resultColumnValue(db::Query& q, int column) {
    const int count = q.active() ? q.fieldCount() : 0;
    if (column < 1 || column > count)
        throw std::out_of_range(QStringLiteral("Result column %1 is outside 1 to %2")
                                    .arg(column)
                                    .arg(count)
                                    .toStdString());
    return q.field(column - 1).value();
}

bool isMenuKey(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return true;
        default:
            return false;
    }
}

/*
 * Sets up the result grid of a search dialog and supplies small helpers around it: a control that
 * widens with its form, checked access to a result column, and the test for keys left to menu
 * shortcuts. The grid is tied to the query it is made over, and its columns are measured again
 * through the model's reset signal.
 */
#include "SearchGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>
#include <stdexcept>

#include "RowIndicator.h"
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
    // This must come before RowIndicator::install(), which copies the row height from the header
    // it replaces.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    // Every new result is measured again: the model's reset forgets the widths.
    QObject::connect(&grid->tableModel(), &QAbstractItemModel::modelReset, grid,
                     &QTableView::resizeColumnsToContents);
    QFont bold = grid->horizontalHeader()->font();
    bold.setBold(true);
    grid->horizontalHeader()->setFont(bold);
    RowIndicator::install(grid)->show();
    return grid;
}

namespace {

// Widens a control by what its form grew beyond its designed width.
class GrowWithForm : public QObject {
public:
    // The form's width at this moment counts as the designed one, so the form must already have
    // its designed size. Being a child of the control, the filter is deleted along with it.
    GrowWithForm(QWidget* form, QWidget* control, int designedWidth)
        : QObject(control),
          form_(form),
          control_(control),
          designedWidth_(designedWidth),
          designedFormWidth_(form->width()) {
        control->setFixedWidth(designedWidth);
        form->installEventFilter(this);
    }

    // With a control of 200 in a form of 400, a form of 460 gives 260, and a form of 380 still
    // gives 200. Returning false lets the form handle the resize too.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == form_ && event->type() == QEvent::Resize)
            control_->setFixedWidth(designedWidth_ +
                                    std::max(0, form_->width() - designedFormWidth_));
        return false;
    }

private:
    QWidget* form_;
    QWidget* control_;
    int designedWidth_;
    int designedFormWidth_;
};

}  // namespace

void growWithForm(QWidget* form, QWidget* control, int designedWidth) {
    new GrowWithForm(form, control, designedWidth);
}

QVariant resultColumnValue(db::Query& q, int column) {
    // A query that is not active counts as having no columns, so every column number throws. The
    // caller's numbers start at 1, those of field() at 0.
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

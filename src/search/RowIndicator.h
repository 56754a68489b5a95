#pragma once

#include <QHeaderView>

// The row indicator of the search dialogs' grids: a narrow strip left of the
// rows with a triangle at the current row, and nothing else.
class RowIndicator : public QHeaderView {
    Q_OBJECT

public:
    explicit RowIndicator(QWidget* parent = nullptr);

    // Makes it `grid`'s vertical header.
    static RowIndicator* install(class QTableView* grid);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

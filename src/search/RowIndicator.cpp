/*
 * Draws a grid's vertical header as a narrow strip whose only mark is a triangle at the current
 * row. install() swaps the strip in and ties its repainting to the grid's selection model, while
 * paintSection() asks the parent grid for its current row at each painting, so no row number is
 * kept here.
 */
#include "RowIndicator.h"

#include <QPainter>
#include <QTableView>

namespace {

constexpr int IndicatorWidth = 12;

}  // namespace

RowIndicator::RowIndicator(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {
    setObjectName(QStringLiteral("RowIndicator"));
    setFixedWidth(IndicatorWidth);
    setSectionsClickable(false);
    setSectionResizeMode(QHeaderView::Fixed);
}

// The grid must have its model by now, since selectionModel() is null before that. The row height
// is read before the old header is replaced.
RowIndicator* RowIndicator::install(QTableView* grid) {
    auto* indicator = new RowIndicator(grid);
    const int rowHeight = grid->verticalHeader()->defaultSectionSize();
    grid->setVerticalHeader(indicator);
    indicator->setDefaultSectionSize(rowHeight);
    // The triangle follows the current row.
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, indicator,
            [indicator] { indicator->viewport()->update(); });
    return indicator;
}

void RowIndicator::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    painter->save();
    painter->fillRect(rect, palette().button());
    painter->setPen(palette().color(QPalette::Mid));
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->drawLine(rect.topRight(), rect.bottomRight());
    const auto* grid = qobject_cast<const QTableView*>(parentWidget());
    const QModelIndex current = grid ? grid->currentIndex() : QModelIndex();
    if (current.isValid() && current.row() == logicalIndex) {
        // In a 12 by 20 section at (0, 0) the centre is (6, 10), which puts the triangle's tip at
        // (8.5, 10).
        const QPointF centre = QRectF(rect).center();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(Qt::black);
        painter->drawPolygon(QPolygonF{centre + QPointF(-2.5, -4), centre + QPointF(2.5, 0),
                                       centre + QPointF(-2.5, 4)});
    }
    painter->restore();
}

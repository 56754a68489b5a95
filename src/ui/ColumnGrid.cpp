/*
 * Shows a query's fields as a chosen list of columns over a DataGrid, with a painted footer under
 * them. setColumns and refresh both end in layOutColumns, which finds the section of a field
 * through columnOf, so a column appears only while the query is active. The footer keeps no copy
 * of what it shows: it asks for the header's geometry, summarySection and summaryText at each
 * paint, so code that changes one of these has to call footer_->update(). The toolkit's texts come
 * through text(), where the localizer goes before the built-in ones.
 */
#include "ColumnGrid.h"

#include <QAction>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "DataGrid.h"
#include "EnterNavigation.h"
#include "GridLocalizer.h"
#include "Retranslate.h"
#include "db/DisplayFormat.h"
#include "db/Field.h"
#include "db/Query.h"

namespace ui {
namespace {

// The toolkit's built-in texts, by the keys of the translation file.
QString builtInText(const QString& key) {
    if (key == u"NoDataToDisplay")
        return QCoreApplication::translate("ui::ColumnGrid", "<Nenhum dado para exibir>");
    if (key == u"BestFit") return QCoreApplication::translate("ui::ColumnGrid", "Ajustar largura");
    if (key == u"BestFitAllColumns")
        return QCoreApplication::translate("ui::ColumnGrid", "Ajustar largura (todas as colunas)");
    return {};
}

// The blue look of the toolkit's office style.
const char* const officeStyle = R"(
ui--ColumnGrid QTableView {
    background: white; gridline-color: #d5dde8; border: 1px solid #7f9db9;
    selection-background-color: #316ac5; selection-color: white;
}
ui--ColumnGrid QHeaderView::section {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f4f8fd, stop:1 #c3d5ee);
    color: black; border: none; border-right: 1px solid #9eb6ce;
    border-bottom: 1px solid #6f8fbc; padding: 2px 4px;
}
)";

// The footer row: one cell under each column shown, the summary in its own.
class FooterRow : public QWidget {
public:
    // The grid is still under construction when it passes itself here, so the reference is only
    // stored and first used in a paint.
    FooterRow(ColumnGrid& grid, QWidget* parent) : QWidget(parent), grid_(grid) {
        setObjectName(QStringLiteral("Footer"));
        setFixedHeight(fontMetrics().height() + 8);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0xdd, 0xe7, 0xf5));
        p.setPen(QColor(0x9e, 0xb6, 0xce));
        p.drawLine(0, 0, width(), 0);
        const QHeaderView* header = grid_.view()->horizontalHeader();
        // The left edge of the cells' area in the footer's own coordinates.
        // sectionViewportPosition already takes the scrolling off: scrolled by 30 pixels, the
        // first cell starts at origin - 30.
        const int origin = grid_.view()->viewport()->mapTo(&grid_, QPoint()).x() - x();
        for (int visual = 0; visual < header->count(); ++visual) {
            const int logical = header->logicalIndex(visual);
            if (header->isSectionHidden(logical)) continue;
            const QRect cell(origin + header->sectionViewportPosition(logical), 2,
                             header->sectionSize(logical), height() - 4);
            p.setPen(QColor(0xb8, 0xc9, 0xe0));
            // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's size,
            // hence the uneven insets. A section 100 wide at 0 gets the outline from 1 to 98, one
            // pixel free at either side.
            p.drawRect(cell.adjusted(1, 0, -2, -1));
            if (logical != grid_.summarySection()) continue;
            p.setPen(Qt::black);
            p.drawText(cell.adjusted(4, 0, -5, 0), Qt::AlignVCenter | Qt::AlignRight,
                       grid_.summaryText());
        }
    }

private:
    ColumnGrid& grid_;
};

}  // namespace

ColumnGrid::ColumnGrid(db::Query& query, const QString& viewName, QWidget* parent)
    : QWidget(parent),
      query_(query),
      view_(new DataGrid(query, this)),
      footer_(new FooterRow(*this, this)),
      titleMenu_(new QMenu(this)) {
    view_->setObjectName(viewName);
    setStyleSheet(QString::fromLatin1(officeStyle));
    setEnterMovesFocus(view_);
    QHeaderView* header = view_->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignCenter);
    header->setStretchLastSection(true);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    view_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);

    titleMenu_->setObjectName(QStringLiteral("TitleMenu"));
    connect(header, &QHeaderView::customContextMenuRequested, this, [this, header](QPoint at) {
        // The section travels to fillTitleMenu as a property of the menu, so it must be set before
        // the fill. Off the sections it is -1, which disables BestFit.
        titleMenu_->setProperty("column", header->logicalIndexAt(at));
        fillTitleMenu();
        titleMenu_->popup(header->mapToGlobal(at));
    });
    // The footer is a widget of its own that no change in the header repaints, though a resize or
    // a scroll moves its cells.
    auto repaintFooter = [this] { footer_->update(); };
    connect(header, &QHeaderView::sectionResized, footer_, repaintFooter);
    connect(header, &QHeaderView::geometriesChanged, footer_, repaintFooter);
    connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, footer_, repaintFooter);

    // The empty grid's caption, over the cells' area.
    noData_ = new QLabel(view_->viewport());
    retranslateOnLanguageChange(
        this, [this] { noData_->setText(text(QStringLiteral("NoDataToDisplay"))); });
    noData_->setObjectName(QStringLiteral("NoDataLabel"));
    noData_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    noData_->setStyleSheet(QStringLiteral("color: #6f6f6f; background: transparent;"));
    // The caption covers the cells' area; clicks have to fall through it for the view to report a
    // double click in an empty grid.
    noData_->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* overlay = new QVBoxLayout(view_->viewport());
    overlay->setContentsMargins(0, 12, 0, 0);
    overlay->addWidget(noData_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view_);
    layout->addWidget(footer_);
}

QString ColumnGrid::text(const QString& key) {
    const QString fallback = builtInText(key);
    const GridLocalizer* localizer = gridLocalizer();
    return localizer ? localizer->text(key, fallback) : fallback;
}

// Replaces the whole list. While the query is closed no section is shown; the list is kept, and
// refresh lays it out once the query is open.
void ColumnGrid::setColumns(QList<Column> columns) {
    columns_ = std::move(columns);
    for (const Column& c : columns_)
        view_->tableModel().setTitle(c.field, c.title);
    layOutColumns();
}

void ColumnGrid::setCountSummary(const QString& name, const QString& displayFormat) {
    summaryColumn_ = name;
    summaryFormat_ = displayFormat;
    footer_->update();
}

QString ColumnGrid::summaryText() const {
    if (summaryColumn_.isEmpty()) return {};
    return db::formatFloat(summaryFormat_, view_->tableModel().rowCount());
}

// The order matters: the view's refresh hides columns by the fields' own visible() flags, and
// layOutColumns then overrides that with this grid's list.
void ColumnGrid::refresh() {
    view_->refresh();
    layOutColumns();
}

int ColumnGrid::summarySection() const {
    return summaryColumn_.isEmpty() ? -1 : columnOf(fieldOf(summaryColumn_));
}

QString ColumnGrid::fieldOf(const QString& name) const {
    for (const Column& c : columns_)
        if (c.name == name) return c.field;
    return {};
}

// The index serves both as the model's column and as the header's logical section. Case is ignored
// and the first match wins, so of two fields with the same name only the first can be shown.
int ColumnGrid::columnOf(const QString& field) const {
    if (!query_.active()) return -1;
    for (int i = 0; i < query_.fieldCount(); ++i)
        if (query_.field(i).name().compare(field, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void ColumnGrid::layOutColumns() {
    QHeaderView* header = view_->horizontalHeader();
    // Hiding all sections first is what drops a column that an earlier list showed and the present
    // one does not name.
    for (int i = 0; i < header->count(); ++i)
        view_->setColumnHidden(i, true);
    // `visual` advances only for fields that are found, so a missing one leaves no gap: of A, B
    // and C without B in the query, A goes to 0 and C to 1. The present position is looked up at
    // each step because earlier moves shift the sections.
    for (int visual = 0; const Column& c : columns_) {
        const int logical = columnOf(c.field);
        if (logical < 0) continue;
        view_->setColumnHidden(logical, false);
        header->moveSection(header->visualIndex(logical), visual++);
        // A designed width narrower than what our fonts need for the shown
        // rows (a date in a wider face) grows: a cut value is no value.
        if (c.width > 0)
            header->resizeSection(
                logical,
                std::max(c.width,
                         static_cast<const QAbstractItemView*>(view_)->sizeHintForColumn(logical)));
    }
    noData_->setText(text(QStringLiteral("NoDataToDisplay")));
    noData_->setVisible(view_->tableModel().rowCount() == 0);
    footer_->update();
}

// Built anew at each opening, for the section just clicked and with the texts of the moment.
// clear() deletes the old actions, which the menu owns, and their connections go with them.
void ColumnGrid::fillTitleMenu() {
    titleMenu_->clear();
    const int column = titleMenu_->property("column").toInt();
    QAction* fit = titleMenu_->addAction(text(QStringLiteral("BestFit")));
    fit->setObjectName(QStringLiteral("BestFit"));
    fit->setEnabled(column >= 0);
    connect(fit, &QAction::triggered, this,
            [this, column] { view_->resizeColumnToContents(column); });
    QAction* fitAll = titleMenu_->addAction(text(QStringLiteral("BestFitAllColumns")));
    fitAll->setObjectName(QStringLiteral("BestFitAllColumns"));
    connect(fitAll, &QAction::triggered, this, [this] {
        for (const Column& c : columns_)
            if (const int logical = columnOf(c.field); logical >= 0)
                view_->resizeColumnToContents(logical);
    });
}

}  // namespace ui

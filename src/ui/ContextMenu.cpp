#include "ContextMenu.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace ui {

void setContextMenu(QWidget* control, QMenu* menu) {
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(control, &QWidget::customContextMenuRequested, menu,
                     [control, menu](const QPoint& at) { menu->popup(control->mapToGlobal(at)); });
    for (QAction* item : menu->actions()) {
        if (item->shortcut().isEmpty()) continue;
        item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        control->addAction(item);
    }
}

}  // namespace ui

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

QAction* addMenuItem(QMenu* menu, const char* name, const QString& caption,
                     const QKeySequence& shortcut) {
    return addMenuItem(menu, name, caption, QList<QKeySequence>{shortcut});
}

QAction* addMenuItem(QMenu* menu, const char* name, const QString& caption,
                     const QList<QKeySequence>& shortcuts) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    item->setShortcuts(shortcuts);
    return item;
}

}  // namespace ui

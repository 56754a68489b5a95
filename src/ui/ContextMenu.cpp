/*
 * Ties a menu to a control in three ways: a context menu request pops it up, its items with
 * shortcuts become actions of the control, and an event filter keeps the focused widget from
 * claiming their keys. An item added to the menu afterwards is not made an action of the control.
 */
#include "ContextMenu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

namespace ui {
namespace {

// As in the original forms, a menu's shortcut comes before the focused
// control's own use of the key (an edit claims Ctrl+Z for its undo).
class MenuShortcutsFirst : public QObject {
public:
    MenuShortcutsFirst(QWidget* control, QMenu* menu)
        : QObject(menu), control_(control), menu_(menu) {
        // Installed on the application to see the event for whichever child has the focus. The
        // menu owns this filter, and the control must live as long as it does.
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride) return false;
        auto* target = qobject_cast<QWidget*>(watched);
        if (!target || (target != control_ && !control_->isAncestorOf(target))) return false;
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        for (const QAction* item : menu_->actions()) {
            if (!item->shortcuts().contains(pressed)) continue;
            event->ignore();  // not the control's: the shortcut fires
            // Keeps the event from the focused widget, which could accept it again.
            return true;
        }
        return false;
    }

private:
    QWidget* control_;
    QMenu* menu_;
};

}  // namespace

void setContextMenu(QWidget* control, QMenu* menu) {
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(control, &QWidget::customContextMenuRequested, menu,
                     [control, menu](const QPoint& at) { menu->popup(control->mapToGlobal(at)); });
    for (QAction* item : menu->actions()) {
        if (item->shortcut().isEmpty()) continue;
        // The default context would let the shortcut fire from anywhere in the window.
        item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        control->addAction(item);
    }
    new MenuShortcutsFirst(control, menu);
}

QAction* addMenuItem(QMenu* menu, const char* name, const QString& caption,
                     const QKeySequence& shortcut) {
    // Without a shortcut the list holds one empty sequence, which gives the item none.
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

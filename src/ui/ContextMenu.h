#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace ui {

// Makes `menu` the context menu of `control`: it pops up where the user asks
// for it, and the shortcuts of its items work while the focus is in `control`
// or one of its children (a form's menu: anywhere in the form), before the
// focused control's own use of the key. Call it once the menu holds its items.
void setContextMenu(QWidget* control, QMenu* menu);

// Appends an item named `name` (its component name) to `menu`.
QAction* addMenuItem(QMenu* menu, const char* name, const QString& caption,
                     const QKeySequence& shortcut = {});
QAction* addMenuItem(QMenu* menu, const char* name, const QString& caption,
                     const QList<QKeySequence>& shortcuts);

}  // namespace ui

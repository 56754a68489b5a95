/*
 * Decides what Enter does for the focused control of a form. installEnterNavigation puts
 * navigateOnEnter into the form's key preview, where true means the key is used up and false
 * leaves it to the control. A table view steps through its columns unless setEnterMovesFocus has
 * marked it.
 */
#include "EnterNavigation.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>

#include "KeyPreview.h"

namespace ui {
namespace {

constexpr char enterMovesFocusProperty[] = "ui_enterMovesFocus";

bool isEnter(const QKeyEvent* key) {
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    // The keypad's Enter carries a modifier of its own, which must not count. Shift+Enter is taken
    // as Enter, while Ctrl or Alt leaves the key to the control.
    const Qt::KeyboardModifiers others =
        key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    return others == Qt::NoModifier;
}

bool isMemo(const QWidget* w) {
    return qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w);
}

void selectNextColumn(QTableView* grid) {
    const QModelIndex current = grid->currentIndex();
    const int columns = grid->model() ? grid->model()->columnCount() : 0;
    if (!current.isValid() || columns == 0) return;
    // Wraps within the row: of 3 columns, 0 goes to 1 and 2 goes back to 0.
    const int next = current.column() + 1 < columns ? current.column() + 1 : 0;
    grid->setCurrentIndex(current.sibling(current.row(), next));
}

// The next control of the form in tab order that can take the focus.
void focusNextControl(QWidget* form, QWidget* from) {
    QWidget* w = from;
    do {
        w = w->nextInFocusChain();
        // The focus chain is a ring, so arriving back at the start means that no other control
        // qualifies, and the focus stays.
        if (w == from) return;
    } while (!((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() &&
               form->isAncestorOf(w)));
    w->setFocus(Qt::TabFocusReason);
}

}  // namespace

bool navigateOnEnter(QWidget* form, QWidget* focused, const QKeyEvent& key, MemoEnter memo) {
    if (!isEnter(&key)) return false;
    auto* grid = qobject_cast<QTableView*>(focused);
    if (grid && !grid->property(enterMovesFocusProperty).toBool()) {
        selectNextColumn(grid);
        return false;  // the grid sees Enter too
    }
    if (memo == MemoEnter::NewLine && isMemo(focused)) return false;
    focusNextControl(form, focused);
    return true;
}

void setEnterMovesFocus(QWidget* grid) {
    grid->setProperty(enterMovesFocusProperty, true);
}

void installEnterNavigation(QWidget* form, MemoEnter memo) {
    installKeyPreview(form, [form, memo](QWidget* focused, QKeyEvent* key) {
        return navigateOnEnter(form, focused, *key, memo);
    });
}

}  // namespace ui

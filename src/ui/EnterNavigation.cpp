#include "EnterNavigation.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>

namespace ui {
namespace {

bool isEnter(const QKeyEvent* key) {
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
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
    const int next = current.column() + 1 < columns ? current.column() + 1 : 0;
    grid->setCurrentIndex(current.sibling(current.row(), next));
}

// The next control of the form in tab order that can take the focus.
void focusNextControl(QWidget* form, QWidget* from) {
    QWidget* w = from;
    do {
        w = w->nextInFocusChain();
        if (w == from) return;
    } while (!((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() &&
               form->isAncestorOf(w)));
    w->setFocus(Qt::TabFocusReason);
}

// Sees the keys of the whole application and acts on those meant for its form.
class EnterNavigation : public QObject {
public:
    EnterNavigation(QWidget* form, MemoEnter memo) : QObject(form), form_(form), memo_(memo) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* target = qobject_cast<QWidget*>(watched);
        if (!target || target != QApplication::focusWidget() || !form_->isAncestorOf(target))
            return false;
        if (!isEnter(static_cast<QKeyEvent*>(event))) return false;
        if (auto* grid = qobject_cast<QTableView*>(target)) {
            selectNextColumn(grid);
            return false;  // the grid sees Enter too
        }
        if (memo_ == MemoEnter::NewLine && isMemo(target)) return false;
        focusNextControl(form_, target);
        return true;
    }

private:
    QWidget* form_;
    MemoEnter memo_;
};

}  // namespace

void installEnterNavigation(QWidget* form, MemoEnter memo) {
    new EnterNavigation(form, memo);
}

}  // namespace ui

#pragma once

class QKeyEvent;
class QWidget;

namespace ui {

// What Enter does in a multi-line text control of the form.
enum class MemoEnter { NewLine, NextControl };

// Enter-key navigation for a form, which sees the key before the focused
// control: in a data grid Enter selects the next column (the first after the
// last) and still reaches the grid; in a memo it starts a new line when
// `memo` says so; anywhere else it is consumed and the focus moves to the
// next control in tab order. Lives as long as the form.
void installEnterNavigation(QWidget* form, MemoEnter memo);
// The same for a form that previews its keys itself: acts on `key` pressed in
// `focused` and returns true when the key is used up.
bool navigateOnEnter(QWidget* form, QWidget* focused, const QKeyEvent& key, MemoEnter memo);
// Makes Enter in `grid` move the focus on like any other control instead of
// stepping its columns (a grid whose toolkit leaves Enter to the form).
void setEnterMovesFocus(QWidget* grid);

}  // namespace ui

#pragma once

#include <QString>

class QFrame;
class QSize;
class QToolBar;
class QToolButton;
class QWidget;

// The white strip at the top of the library's windows: a 37-pixel panel with
// a 5-pixel spacer, the tool bar and a bottom rule.
struct ToolbarStrip {
    QWidget* Panel_ToolBar;
    QWidget* Panel_TopToolBar;
    QToolBar* ToolBar1;
    QFrame* Bevel_Panel;
};

// Builds the strip as a child of `form`; the caller places Panel_ToolBar.
ToolbarStrip makeToolbarStrip(QWidget* form);

// Stacks `toolbar` at the top of `form` and returns the content area below
// it, named "Content", which takes the rest of the window.
QWidget* placeBelowToolbar(QWidget* form, QWidget* toolbar);

// A white panel (the toolbar's spacers).
QWidget* makeWhitePanel(QWidget* parent, const char* name);

// A flat tool-bar button that never takes the focus, with the library's bold
// navy caption (grey while disabled), appended to `bar`: `size` high, and
// `size` wide unless its caption needs more.
QToolButton* addToolbarButton(QToolBar* bar, const char* name, const QString& caption,
                              const QString& tooltip, const QSize& size);

#pragma once

#include <QDialog>

class QFrame;
class QToolBar;
class QWidget;

// The plain window of the library: a white toolbar strip at the top (its
// buttons are the descendants') and the content below.
class TF_Global_Form5 : public QDialog {
    Q_OBJECT

public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);

    QWidget* Panel_ToolBar;
    QWidget* Panel_TopToolBar;
    QToolBar* ToolBar1;
    QWidget* Panel_Separator_1;
    QFrame* Bevel_Panel;
    // Where a descendant puts its content, below the toolbar.
    QWidget* Content;
};

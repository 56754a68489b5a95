#pragma once

#include <QDialog>

#include "ui/FormLifecycle.h"

class QColor;
class QFrame;
class QToolBar;
class QWidget;

// The plain window of the library: a white toolbar strip at the top (its
// buttons are the descendants') and the content below. A descendant's
// FormCreate and FormDestroy run as ui::FormLifecycle says.
class TF_Global_Form5 : public QDialog, public ui::FormLifecycle {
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

protected:
    bool event(QEvent* event) override;
    // The colour of the window font, which the window's texts take.
    void setWindowTextColour(const QColor& colour);
};

#pragma once

#include "C_Global_Form5.h"

class QAction;
class QKeyEvent;
class QMenu;
class QToolButton;

// The single-form base: a close button, Esc to close, Enter to the next field
// (a memo keeps Enter for a new line). Descendants that supply a handler of
// the same name call the base's first.
class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT

public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);

    QToolButton* B_Sair;
    QMenu* PopupMenu3;
    QAction* Sair1;

    // Lets the window that opened this one repaint.
    void FormCreate(QObject* sender) override;
    virtual void FormShow(QObject* sender);
    void FormDestroy(QObject* sender) override;
    // Sees every key before the focused control (Enter navigation); true
    // when the key is used up.
    virtual bool FormKeyPress(QObject* sender, QKeyEvent* key);
    // Closes the form; a modal one ends with the cancel result.
    virtual void B_SairClick(QObject* sender);
    // Clicks B_Sair, so whatever it carries then runs.
    virtual void Sair1Click(QObject* sender);

protected:
    void showEvent(QShowEvent* event) override;
    // Esc reaching the form itself goes the way of the menu's shortcut.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void retranslateUi();
};

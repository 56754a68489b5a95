#pragma once

#include <QDialog>
#include <functional>

#include "ui/FormLifecycle.h"

class QAction;
class QFrame;
class QKeyEvent;
class QMenu;
class QPrintDialog;
class QToolBar;
class QToolButton;

// The base of the library's report windows: a filter window with "Visualiza",
// "Imprime" and "Sair" in its toolbar. A descendant supplies the filter
// fields (in Content) and the two actions by overriding B_VisualizaClick and
// B_ImprimeClick. The base runs one action at a time, takes the focus away
// from the field being edited before an action starts, enables the buttons
// through the print right, and moves on with Enter. A descendant's
// FormCreate and FormDestroy run as ui::FormLifecycle says.
class TF_Print_Form : public QDialog, public ui::FormLifecycle {
    Q_OBJECT

public:
    using ClickHandler = std::function<void(QObject* sender)>;

    explicit TF_Print_Form(QWidget* parent = nullptr);

    QWidget* Panel_ToolBar;
    QWidget* Panel_TopToolBar;
    QToolBar* ToolBar1;
    QToolButton* B_Visualiza;
    QToolButton* B_Imprime;
    QWidget* ToolButton7;
    QToolButton* B_Sair;
    QFrame* Bevel_Panel;
    // The system's print dialog, made when first needed.
    QPrintDialog* PrintDialog1 = nullptr;
    QMenu* PopupMenu1;
    QAction* Visualiza1;
    QAction* Imprime1;
    QAction* N1;
    QAction* Sair1;
    // Where a descendant puts its filter fields, below the toolbar.
    QWidget* Content;

    // True while a Visualiza or Imprime action runs.
    bool BotaoClicado = false;
    // The actions the buttons carried at creation, run by the guarded wrappers.
    ClickHandler EventoVisualizaFilho;
    ClickHandler EventoImprimeFilho;

    // Keeps the buttons' actions and puts the guarded wrappers in their place.
    void FormCreate(QObject* sender) override;
    // Enables both action buttons exactly when the print right is granted.
    virtual void FormShow(QObject* sender);
    // Sees every key before the focused control (Enter navigation); true
    // when the key is used up.
    virtual bool FormKeyPress(QObject* sender, QKeyEvent* key);
    // The descendant's preview and print actions; empty here.
    virtual void B_VisualizaClick(QObject* sender);
    virtual void B_ImprimeClick(QObject* sender);
    // Closes the form; a modal one ends with the cancel result.
    virtual void B_SairClick(QObject* sender);
    // Opens the system print dialog for a descendant's printer set-up button.
    virtual void B_ConfiguraClick(QObject* sender);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void retranslateUi();
    void ExecutaVisualiza(QObject* sender);
    void ExecutaImprime(QObject* sender);
    void runGuarded(const ClickHandler& action, QObject* sender);
};

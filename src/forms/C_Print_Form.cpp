/*
 * Builds a filter window whose two action buttons work through guarded wrappers. FormCreate stores
 * the virtual actions and connects the buttons, FormShow enables them by permission, and a click
 * then passes through ExecutaVisualiza or ExecutaImprime into runGuarded. Both actions share the
 * BotaoClicado flag, so one cannot start while the other runs. The closing button goes to reject()
 * through B_SairClick, outside that guard.
 */
#include "C_Print_Form.h"

#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QShowEvent>
#include <QToolBar>
#include <QToolButton>
#include <utility>

#include "ButtonPictures.h"
#include "DatabaseHelpers.h"
#include "FormFont.h"
#include "ToolbarStrip.h"
#include "ui/Application.h"
#include "ui/Bind.h"
#include "ui/ContextMenu.h"
#include "ui/EnterNavigation.h"
#include "ui/KeyPreview.h"
#include "ui/Retranslate.h"
#include "ui/SilentAbort.h"

TF_Print_Form::TF_Print_Form(QWidget* parent) : QDialog(parent), ui::FormLifecycle(this) {
    setObjectName(QStringLiteral("F_Print_Form"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(467, 199);
    setFont(windowFont());

    const ToolbarStrip strip = makeToolbarStrip(this);
    Panel_ToolBar = strip.Panel_ToolBar;
    Panel_TopToolBar = strip.Panel_TopToolBar;
    ToolBar1 = strip.ToolBar1;
    Bevel_Panel = strip.Bevel_Panel;
    const QSize buttonSize(80, 26);
    B_Visualiza = addToolbarButton(ToolBar1, "B_Visualiza", {}, {}, buttonSize);
    B_Imprime = addToolbarButton(ToolBar1, "B_Imprime", {}, {}, buttonSize);
    auto* divider = new QFrame(ToolBar1);
    divider->setObjectName(QStringLiteral("ToolButton7"));
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);
    divider->setFixedSize(8, 22);
    ToolButton7 = divider;
    ToolBar1->addWidget(ToolButton7);
    B_Sair = addToolbarButton(ToolBar1, "B_Sair", {}, {}, buttonSize);
    // Each button's picture at the left of its caption.
    for (const auto& [button, picture] :
         {std::pair{B_Visualiza, previewPicture()}, std::pair{B_Imprime, printerPicture()},
          std::pair{B_Sair, closePicture()}}) {
        button->setIcon(picture);
        button->setIconSize(QSize(16, 16));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }

    // The menu's items carry no action of their own: their shortcuts are
    // taken up and nothing else happens.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Visualiza1 = ui::addMenuItem(PopupMenu1, "Visualiza1", {}, QKeySequence(Qt::CTRL | Qt::Key_L));
    Imprime1 = ui::addMenuItem(PopupMenu1, "Imprime1", {}, QKeySequence(Qt::CTRL | Qt::Key_P));
    N1 = PopupMenu1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    Sair1 = ui::addMenuItem(PopupMenu1, "Sair1", {}, Qt::Key_Escape);
    ui::setContextMenu(this, PopupMenu1);

    Content = placeBelowToolbar(this, Panel_ToolBar);

    ui::bind(B_Sair, &QToolButton::clicked, this, &TF_Print_Form::B_SairClick);
    ui::installKeyPreview(this,
                          [this](QWidget*, QKeyEvent* key) { return FormKeyPress(this, key); });
    ui::retranslateOnLanguageChange(this, [this] { retranslateUi(); });
}

void TF_Print_Form::retranslateUi() {
    setWindowTitle(tr("Relatorio"));
    B_Visualiza->setText(tr("&Visualiza"));
    B_Visualiza->setToolTip(tr("Exibe o relatório no vídeo"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprime o relatório"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fecha a tela"));
    Visualiza1->setText(tr("&Visualiza"));
    Imprime1->setText(tr("&Imprime"));
    Sair1->setText(tr("&Sair"));
}

void TF_Print_Form::FormCreate(QObject*) {
    if (ui::Application* app = ui::Application::instance()) app->processEvents();
    // What the buttons carry: the descendant's overrides, called virtually.
    EventoVisualizaFilho = [this](QObject* sender) { B_VisualizaClick(sender); };
    EventoImprimeFilho = [this](QObject* sender) { B_ImprimeClick(sender); };
    // An override of FormCreate that leaves out the base call leaves both action buttons
    // unconnected.
    ui::bind(B_Visualiza, &QToolButton::clicked, this, &TF_Print_Form::ExecutaVisualiza);
    ui::bind(B_Imprime, &QToolButton::clicked, this, &TF_Print_Form::ExecutaImprime);
    BotaoClicado = false;
}

void TF_Print_Form::FormShow(QObject*) {
    // The right is looked up under the object name, so a descendant needs its own name set before
    // it is shown; otherwise it is asked for as F_Print_Form.
    const bool granted = VerificaPermissao(QStringLiteral("print"), objectName());
    B_Imprime->setEnabled(granted);
    B_Visualiza->setEnabled(granted);
}

bool TF_Print_Form::FormKeyPress(QObject*, QKeyEvent* key) {
    return ui::navigateOnEnter(this, focusWidget(), *key, ui::MemoEnter::NextControl);
}

void TF_Print_Form::B_VisualizaClick(QObject*) {
}

void TF_Print_Form::B_ImprimeClick(QObject*) {
}

void TF_Print_Form::B_SairClick(QObject*) {
    reject();
}

void TF_Print_Form::B_ConfiguraClick(QObject*) {
    // Made once and owned by the form, so later calls open the same dialog with the same printer
    // object.
    if (!PrintDialog1) {
        PrintDialog1 = new QPrintDialog(this);
        PrintDialog1->setObjectName(QStringLiteral("PrintDialog1"));
        PrintDialog1->setOption(QAbstractPrintDialog::PrintPageRange);
    }
    PrintDialog1->exec();
}

void TF_Print_Form::ExecutaVisualiza(QObject* sender) {
    // The handler is read at the click, so one assigned after FormCreate is the one that runs.
    runGuarded(EventoVisualizaFilho, sender);
}

void TF_Print_Form::ExecutaImprime(QObject* sender) {
    runGuarded(EventoImprimeFilho, sender);
}

void TF_Print_Form::runGuarded(const ClickHandler& action, QObject* sender) {
    // The field being edited gives up the focus now, so that its exit
    // handler has run before the action reads the fields. A field that
    // refuses to be left (a date that does not exist) has said why: the
    // action does not start.
    if (QWidget* focused = focusWidget()) {
        focused->clearFocus();
        // clearFocus() delivers the focus-out event before it returns, so a refusal shows at once.
        // In a TNumEdit limited to 1 to 31, a typed 40 fails ValidateRange, the edit calls
        // setFocus() on itself, and focusWidget() is the same field again.
        if (focusWidget() == focused) throw ui::SilentAbort();
    }
    // Reached when the running action processes events, for instance in a modal dialog, and a
    // second click arrives.
    if (BotaoClicado) throw ui::SilentAbort();  // another action is under way
    BotaoClicado = true;
    // The destructor clears the flag on a normal return and on an exception alike; otherwise one
    // failed action would block both buttons for as long as the form lives. It stands after the
    // check above, so a refused second click leaves the first action's flag set.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{BotaoClicado};
    // Calling an empty std::function would throw, so an unset handler is passed over.
    if (action) action(sender);
}

bool TF_Print_Form::event(QEvent* event) {
    return lifecycleEvent(event) || QDialog::event(event);
}

void TF_Print_Form::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The window system showing it again (after a minimise) is no new showing.
    if (event->spontaneous()) return;
    // A new show() after a hide() comes here too, so the permission is asked for again.
    ui::dispatchEvent(this, [this] { FormShow(this); });
}

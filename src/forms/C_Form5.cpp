/*
 * Turns the fixed toolbar window into a resizable dialog that closes by button, menu item or Esc
 * through one path. Esc and the menu item trigger Sair1, Sair1Click clicks B_Sair, and the click
 * reaches B_SairClick, which rejects the dialog. An override of B_SairClick therefore serves all
 * three.
 */
#include "C_Form5.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QShowEvent>
#include <QToolBar>
#include <QToolButton>

#include "ButtonPictures.h"
#include "ToolbarStrip.h"
#include "ui/Application.h"
#include "ui/Bind.h"
#include "ui/ContextMenu.h"
#include "ui/EnterNavigation.h"
#include "ui/KeyPreview.h"
#include "ui/Retranslate.h"

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_Single_Form5"));
    // The base fixed the size, which pins minimum and maximum alike; both must be opened or the
    // user could not resize the window.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(398, 210);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    setWindowTextColour(Qt::black);

    B_Sair = addToolbarButton(ToolBar1, "B_Sair", {}, {}, QSize(65, 26));
    // The picture beside the caption: the button's 26 pixels are too low for
    // a picture above a caption that can still be read.
    B_Sair->setIcon(closePicture());
    B_Sair->setIconSize(QSize(16, 16));
    B_Sair->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = PopupMenu3->addAction(QString());
    Sair1->setObjectName(QStringLiteral("Sair1"));
    Sair1->setShortcut(Qt::Key_Escape);
    ui::setContextMenu(this, PopupMenu3);  // Esc works anywhere in the form

    ui::bind(B_Sair, &QToolButton::clicked, this, &TF_Single_Form5::B_SairClick);
    ui::bind(Sair1, &QAction::triggered, this, &TF_Single_Form5::Sair1Click);
    ui::installKeyPreview(this,
                          [this](QWidget*, QKeyEvent* key) { return FormKeyPress(this, key); });
    ui::retranslateOnLanguageChange(this, [this] { retranslateUi(); });
}

void TF_Single_Form5::retranslateUi() {
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a tela"));
    Sair1->setText(tr("&Sair"));
}

void TF_Single_Form5::FormCreate(QObject*) {
    if (ui::Application* app = ui::Application::instance()) app->processEvents();
}

void TF_Single_Form5::FormShow(QObject*) {
}

void TF_Single_Form5::FormDestroy(QObject*) {
}

bool TF_Single_Form5::FormKeyPress(QObject*, QKeyEvent* key) {
    return ui::navigateOnEnter(this, focusWidget(), *key, ui::MemoEnter::NewLine);
}

void TF_Single_Form5::B_SairClick(QObject*) {
    reject();
}

void TF_Single_Form5::Sair1Click(QObject*) {
    // click() does nothing on a disabled button, so disabling B_Sair also stops the menu item and
    // its shortcut.
    B_Sair->click();
}

void TF_Single_Form5::keyPressEvent(QKeyEvent* event) {
    // Returning here keeps QDialog from answering Esc with its own reject(), which would pass by
    // an override of B_SairClick.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Sair1->trigger();
        return;
    }
    TF_Global_Form5::keyPressEvent(event);
}

void TF_Single_Form5::showEvent(QShowEvent* event) {
    TF_Global_Form5::showEvent(event);
    // The window system showing it again (after a minimise) is no new showing.
    if (event->spontaneous()) return;
    // Runs again after a hide() and a new show(), so overrides must bear being called more than
    // once.
    ui::dispatchEvent(this, [this] { FormShow(this); });
}

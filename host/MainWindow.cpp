/*
 * Builds the host window's menus and central label, and turns what the user does there into
 * signals. The two report actions differ only in the bool they send with reportRequested; the
 * window itself neither opens a report nor ends the program, so both signals need a receiver. The
 * quit action goes through close(), so it ends in closeEvent like any other way of closing the
 * window.
 */
#include "MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>

namespace host {

MainWindow::MainWindow(const QString& sessionText, QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(tr("Sistema ERP"));

    QMenu* file = menuBar()->addMenu(tr("&Arquivo"));
    QAction* quit = file->addAction(tr("&Sair"));
    quit->setObjectName(QStringLiteral("A_Sair"));
    quit->setShortcut(QKeySequence::Quit);
    connect(quit, &QAction::triggered, this, &QWidget::close);

    QMenu* reports = menuBar()->addMenu(tr("&Relatórios"));
    reportModal_ = reports->addAction(tr("Conferência Notas Entrada"));
    reportModal_->setObjectName(QStringLiteral("A_Conferencia_Nota_Entrada"));
    reportModeless_ = reports->addAction(tr("Conferência Notas Entrada (não modal)"));
    reportModeless_->setObjectName(QStringLiteral("A_Conferencia_Nota_Entrada_Nao_Modal"));
    connect(reportModal_, &QAction::triggered, this, [this] { emit reportRequested(true); });
    connect(reportModeless_, &QAction::triggered, this, [this] { emit reportRequested(false); });

    auto* label = new QLabel(sessionText, this);
    label->setObjectName(QStringLiteral("L_Sessao"));
    label->setAlignment(Qt::AlignCenter);
    label->setMargin(24);
    setCentralWidget(label);
    resize(560, 200);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The base class decides first, since it may leave the event ignored; closed() then goes out
    // only for an accepted close.
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) emit closed();
}

}  // namespace host

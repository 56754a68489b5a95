#include "C_Global_Form5.h"

#include <QFrame>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

QWidget* whitePanel(QWidget* parent, const char* name) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setAutoFillBackground(true);
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, Qt::white);
    panel->setPalette(p);
    return panel;
}

}  // namespace

TF_Global_Form5::TF_Global_Form5(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Global_Form5"));
    setWindowTitle(QStringLiteral("<Inserir um Título>"));
    setFixedSize(398, 210);

    Panel_ToolBar = whitePanel(this, "Panel_ToolBar");
    Panel_ToolBar->setFixedHeight(37);
    Panel_TopToolBar = whitePanel(Panel_ToolBar, "Panel_TopToolBar");
    Panel_TopToolBar->setFixedHeight(5);
    ToolBar1 = new QToolBar(Panel_ToolBar);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setFixedHeight(30);
    ToolBar1->setIconSize(QSize(26, 26));
    ToolBar1->setStyleSheet(QStringLiteral("QToolBar { background: white; border: none; }"));
    Panel_Separator_1 = whitePanel(ToolBar1, "Panel_Separator_1");
    Panel_Separator_1->setFixedWidth(1);
    Bevel_Panel = new QFrame(Panel_ToolBar);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFixedHeight(3);

    auto* bar = new QVBoxLayout(Panel_ToolBar);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);
    bar->addWidget(Panel_TopToolBar);
    bar->addWidget(ToolBar1);
    bar->addWidget(Bevel_Panel);

    Content = new QWidget(this);
    Content->setObjectName(QStringLiteral("Content"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel_ToolBar);
    layout->addWidget(Content, 1);
}

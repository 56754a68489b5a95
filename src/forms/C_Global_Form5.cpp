/*
 * Builds a dialog fixed at 398 by 210 pixels with a toolbar strip and a content area beneath it.
 * Each event goes to the lifecycle base first and to QDialog only if not taken there.
 */
#include "C_Global_Form5.h"

#include <QFrame>
#include <QToolBar>

#include "FormFont.h"
#include "ToolbarStrip.h"
#include "ui/Retranslate.h"

TF_Global_Form5::TF_Global_Form5(QWidget* parent) : QDialog(parent), ui::FormLifecycle(this) {
    setObjectName(QStringLiteral("F_Global_Form5"));
    setFixedSize(398, 210);
    setFont(windowFont());
    setWindowTextColour(Qt::white);

    const ToolbarStrip strip = makeToolbarStrip(this);
    Panel_ToolBar = strip.Panel_ToolBar;
    Panel_TopToolBar = strip.Panel_TopToolBar;
    ToolBar1 = strip.ToolBar1;
    Bevel_Panel = strip.Bevel_Panel;
    Panel_Separator_1 = makeWhitePanel(ToolBar1, "Panel_Separator_1");
    Panel_Separator_1->setFixedWidth(1);

    Content = placeBelowToolbar(this, Panel_ToolBar);
    ui::retranslateOnLanguageChange(this, [this] { setWindowTitle(tr("<Inserir um Título>")); });
}

void TF_Global_Form5::setWindowTextColour(const QColor& colour) {
    // Changing a copy keeps the other roles; without a colour group, setColor() covers active,
    // inactive and disabled text alike.
    QPalette text = palette();
    text.setColor(QPalette::WindowText, colour);
    setPalette(text);
}

bool TF_Global_Form5::event(QEvent* event) {
    return lifecycleEvent(event) || QDialog::event(event);
}

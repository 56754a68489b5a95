#include "ToolbarStrip.h"

#include <QFrame>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// A tool-bar button of a described size that grows where its caption (and its
// picture) need more width in the button's font, as the style measures them:
// a longer word in another language, or a desktop face wider than the one the
// size was made for. The bar lays it out at that width.
class ToolbarButton : public QToolButton {
public:
    ToolbarButton(QWidget* parent, const QSize& described)
        : QToolButton(parent), described_(described) {}

    QSize sizeHint() const override {
        return {std::max(described_.width(), QToolButton::sizeHint().width()), described_.height()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    QSize described_;
};

}  // namespace

QWidget* makeWhitePanel(QWidget* parent, const char* name) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setAutoFillBackground(true);
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, Qt::white);
    panel->setPalette(p);
    return panel;
}

ToolbarStrip makeToolbarStrip(QWidget* form) {
    ToolbarStrip strip{};
    strip.Panel_ToolBar = makeWhitePanel(form, "Panel_ToolBar");
    strip.Panel_ToolBar->setFixedHeight(37);
    strip.Panel_TopToolBar = makeWhitePanel(strip.Panel_ToolBar, "Panel_TopToolBar");
    strip.Panel_TopToolBar->setFixedHeight(5);
    strip.ToolBar1 = new QToolBar(strip.Panel_ToolBar);
    strip.ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    strip.ToolBar1->setFixedHeight(30);
    strip.ToolBar1->setIconSize(QSize(26, 26));
    strip.ToolBar1->setStyleSheet(QStringLiteral("QToolBar { background: white; border: none; }"));
    strip.Bevel_Panel = new QFrame(strip.Panel_ToolBar);
    strip.Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    strip.Bevel_Panel->setFrameShape(QFrame::HLine);
    strip.Bevel_Panel->setFixedHeight(3);

    auto* layout = new QVBoxLayout(strip.Panel_ToolBar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(strip.Panel_TopToolBar);
    layout->addWidget(strip.ToolBar1);
    layout->addWidget(strip.Bevel_Panel);
    return strip;
}

QWidget* placeBelowToolbar(QWidget* form, QWidget* toolbar) {
    auto* content = new QWidget(form);
    content->setObjectName(QStringLiteral("Content"));
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar);
    layout->addWidget(content, 1);
    return content;
}

QToolButton* addToolbarButton(QToolBar* bar, const char* name, const QString& caption,
                              const QString& tooltip, const QSize& size) {
    auto* button = new ToolbarButton(bar, size);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setToolTip(tooltip);
    button->setAutoRaise(true);
    // Like the original speed buttons: clicked, never focused.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedHeight(size.height());
    // A style sheet colour holds in every state unless the disabled one says
    // otherwise: a button the user may not use must not look usable.
    button->setStyleSheet(
        QStringLiteral("QToolButton { color: navy; font-weight: bold; }"
                       "QToolButton:disabled { color: gray; }"));
    bar->addWidget(button);
    return button;
}

#include "Retranslate.h"

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <vector>

namespace ui {
namespace {

// One per window, a child that filters the window's own events.
class Retranslator : public QObject {
public:
    explicit Retranslator(QWidget* window) : QObject(window) {
        setObjectName(QStringLiteral("Retranslator"));
        window->installEventFilter(this);
    }

    void add(std::function<void()> retranslate) {
        retranslate();
        functions_.push_back(std::move(retranslate));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::LanguageChange)
            for (const auto& retranslate : functions_)
                retranslate();
        return false;
    }

private:
    std::vector<std::function<void()>> functions_;
};

}  // namespace

void retranslateOnLanguageChange(QWidget* window, std::function<void()> retranslate) {
    // Only this file makes children of that name, always of this class.
    auto* retranslator = static_cast<Retranslator*>(
        window->findChild<QObject*>(QStringLiteral("Retranslator"), Qt::FindDirectChildrenOnly));
    if (!retranslator) retranslator = new Retranslator(window);
    retranslator->add(std::move(retranslate));
}

}  // namespace ui

#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>

// While it lives, the engine's print dialog is cancelled as soon as it is up,
// as a user pressing Cancel would; `shown` counts how often it came up.
class PrintDialogCanceller : public QObject {
public:
    PrintDialogCanceller() { qApp->installEventFilter(this); }
    ~PrintDialogCanceller() override { qApp->removeEventFilter(this); }

    int shown = 0;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || watched->objectName() != u"PrintDialog") return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog) return false;
        ++shown;
        QTimer::singleShot(0, dialog, &QDialog::reject);
        return false;
    }
};

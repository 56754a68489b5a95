#pragma once

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QWidget>

// What the plug-in put on the screen: each modal window is recorded and
// closed as soon as it shows, as a person pressing OK would.
struct Screen {
    QStringList seen;
    QStringList boxCaptions;  // the title bar of each box seen
    QObject watching;         // the look-outs end with the Screen

    void watch() {
        QTimer::singleShot(50, &watching, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return watch();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                seen << QStringLiteral("box: ") + box->text();
                boxCaptions << box->windowTitle();
            } else
                seen << QStringLiteral("window: ") + modal->windowTitle();
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        });
    }
};

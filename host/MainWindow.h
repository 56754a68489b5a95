#pragma once

#include <QMainWindow>

class QAction;

namespace host {

// The host's main window: the menu that offers the plug-in's report and a
// line on the open session.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(const QString& sessionText, QWidget* parent = nullptr);

    QAction* reportModalAction() const { return reportModal_; }
    QAction* reportModelessAction() const { return reportModeless_; }

signals:
    void reportRequested(bool modal);
    // The user closed the window: the host quits.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* reportModal_ = nullptr;
    QAction* reportModeless_ = nullptr;
};

}  // namespace host

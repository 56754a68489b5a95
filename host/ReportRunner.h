#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

namespace host {

class PluginLoader;

// Opens the plug-in's report when the menu or the script asks, and, when
// told to, quits the host once that report is over: at once after a modal
// report returns, or when the last window of a modeless one is gone.
class ReportRunner : public QObject {
    Q_OBJECT

public:
    ReportRunner(PluginLoader& plugin, QWidget* hostWindow, QObject* parent = nullptr);

    // Quit after the next report opened is over.
    void setQuitAfterReport(bool on) { quitAfterReport_ = on; }

    // The plug-in's windows: visible top-level windows that are not the host's.
    bool pluginWindowsOpen() const;
    // Opens the report modelessly and saves a picture of its window to
    // `file`; false when there was no window to take or the file could not
    // be written.
    bool grabReport(const QString& file);

public slots:
    void openReport(bool modal);

private:
    void checkPluginWindows();
    QWidget* pluginWindow() const;

    PluginLoader& plugin_;
    QPointer<QWidget> hostWindow_;
    bool quitAfterReport_ = false;
    QTimer watch_;
};

}  // namespace host

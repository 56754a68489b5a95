/*
 * Opens reports through the PluginLoader and finds the resulting windows by looking through the
 * application's visible top-level widgets, as the plug-in hands back no window. For a modeless
 * report a timer repeats that search until nothing is found, then ends the event loop.
 */
#include "ReportRunner.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>

#include "PluginLoader.h"

namespace host {
namespace {

// How often the plug-in's modeless windows are looked for.
constexpr int watchIntervalMs = 100;

// The walk starts at the widget itself and follows parents across window borders, so a dialog
// whose parent is the host window counts as the host's.
bool belongsTo(const QWidget* widget, const QWidget* window) {
    for (; widget; widget = widget->parentWidget())
        if (widget == window) return true;
    return false;
}

}  // namespace

ReportRunner::ReportRunner(PluginLoader& plugin, QWidget* hostWindow, QObject* parent)
    : QObject(parent), plugin_(plugin), hostWindow_(hostWindow) {
    watch_.setInterval(watchIntervalMs);
    connect(&watch_, &QTimer::timeout, this, &ReportRunner::checkPluginWindows);
}

QWidget* ReportRunner::pluginWindow() const {
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows)
        if (w->isVisible() && !belongsTo(w, hostWindow_)) return w;
    return nullptr;
}

bool ReportRunner::pluginWindowsOpen() const {
    return pluginWindow() != nullptr;
}

bool ReportRunner::grabReport(const QString& file) {
    if (!plugin_.openReport(false)) return false;
    // Handles the events that opening left pending, before the window is looked for and drawn.
    QCoreApplication::processEvents();
    QWidget* window = pluginWindow();
    return window && window->grab().save(file, "PNG");
}

void ReportRunner::openReport(bool modal) {
    plugin_.openReport(modal);
    if (!quitAfterReport_) return;
    // The request holds for one report only; later ones from the menu do not quit the host.
    quitAfterReport_ = false;
    if (modal)
        QCoreApplication::exit(0);
    else
        watch_.start();
}

void ReportRunner::checkPluginWindows() {
    if (pluginWindowsOpen()) return;
    watch_.stop();
    QCoreApplication::exit(0);
}

}  // namespace host

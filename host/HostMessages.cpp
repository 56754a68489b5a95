/*
 * Sends the host's messages either to a box or to stderr, a choice made once in the constructor
 * and kept. Build the object after the application, because the platform name is not known
 * earlier.
 */
#include "HostMessages.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTextStream>

namespace host {
namespace {

bool screenless() {
    const QString platform = QGuiApplication::platformName();
    return platform == u"offscreen" || platform == u"minimal";
}

}  // namespace

HostMessages::HostMessages(bool toStderr) : toStderr_(toStderr || screenless()) {
}

void HostMessages::error(const QString& text) const {
    if (toStderr_) {
        QTextStream(stderr) << "erp-host: " << text << '\n';
        return;
    }
    QMessageBox::critical(parent_, QCoreApplication::translate("host", "Sistema ERP"), text);
}

bool HostMessages::secretNotice(const QString& caption, const QString& text) const {
    // Returning before any output leaves the caller to deal with a secret that could not be shown.
    if (toStderr_) return false;
    QMessageBox::information(parent_, caption, text);
    return true;
}

}  // namespace host

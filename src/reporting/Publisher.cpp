/*
 * Holds pointers to the devices attached to a report, without deleting them, and expands the
 * folder placeholder in file names.
 */
#include "Publisher.h"

#include <QStandardPaths>
#include <algorithm>

namespace reporting {

Publisher::Publisher(QObject* parent) : QObject(parent) {
}

Publisher::~Publisher() = default;

// A null or already attached device is ignored, so no device is listed twice.
void Publisher::attachDevice(Device* device) {
    if (!device || std::find(devices_.begin(), devices_.end(), device) != devices_.end()) return;
    devices_.push_back(device);
}

void Publisher::detachDevice(Device* device) {
    devices_.erase(std::remove(devices_.begin(), devices_.end(), device), devices_.end());
}

QString expandFileName(const QString& fileName) {
    QString expanded = fileName;
    // Report settings write folders the Windows way ("($MyDocuments)\\Report.pdf").
    expanded.replace(u'\\', u'/');
    // The separators are already forward slashes here, so only the folder is left to fill in.
    expanded.replace(QStringLiteral("($MyDocuments)"),
                     QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    return expanded;
}

}  // namespace reporting

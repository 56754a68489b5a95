#include "FileError.h"

#include <QCoreApplication>
#include <QDir>

namespace reporting {

FileError::FileError(const QString& fileName, const QString& reason)
    : std::runtime_error(QCoreApplication::translate("reporting::FileError", "Arquivo \"%1\": %2")
                             .arg(QDir::toNativeSeparators(fileName), reason)
                             .toStdString()),
      fileName_(fileName) {
}

}  // namespace reporting

#include "FileError.h"

#include <QDir>

namespace reporting {

FileError::FileError(const QString& fileName, const QString& reason)
    : std::runtime_error(QStringLiteral("Arquivo \"%1\": %2")
                             .arg(QDir::toNativeSeparators(fileName), reason)
                             .toStdString()),
      fileName_(fileName) {
}

}  // namespace reporting

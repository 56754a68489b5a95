#pragma once

#include <QString>
#include <stdexcept>

namespace reporting {

// A report file that cannot be written or read: the message names the file
// and says why, ready to be shown to the user.
class FileError : public std::runtime_error {
public:
    FileError(const QString& fileName, const QString& reason);

    const QString& fileName() const { return fileName_; }
    QString message() const { return QString::fromUtf8(what()); }

private:
    QString fileName_;
};

}  // namespace reporting

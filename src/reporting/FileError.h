#pragma once

#include <QString>
#include <stdexcept>

namespace reporting {

// A report file that cannot be written or read: the message names the file
// and says why, ready to be shown to the user.
class FileError : public std::runtime_error {
public:
    FileError(const QString& fileName, const QString& reason);

    // The file was not written: `errnoValue` says why (see systemReason).
    static FileError notWritten(const QString& fileName, int errnoValue);
    // A file of that name is there and was to be left alone.
    static FileError existsAlready(const QString& fileName);

    const QString& fileName() const { return fileName_; }
    QString message() const { return QString::fromUtf8(what()); }

private:
    QString fileName_;
};

// What the system's error `errnoValue` means for a file, in the user's
// language: one of our own phrases for the errors a file meets (the C
// library's texts are English whatever the language).
QString systemReason(int errnoValue);

}  // namespace reporting

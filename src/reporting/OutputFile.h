#pragma once

#include <QFile>
#include <QString>

namespace reporting {

// A report file written under a temporary name beside its real one and
// published under that name only when complete, so that a cancelled or
// failed run leaves whatever had the name as it was. Publishing replaces a
// file of that name only when allowed; otherwise it never replaces one,
// not even one that another run made while this one was writing.
class OutputFile {
public:
    OutputFile(const QString& fileName, bool replaceExisting);
    // Removes the temporary file unless it was published.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Makes the temporary file; throws FileError when the folder takes none.
    void open();
    // Where the contents go between open() and commit().
    QFile& device() { return file_; }
    // Publishes the contents under the real name. Throws FileError when they
    // could not all be written, or when the name is taken and may not be
    // replaced; the temporary file is gone then.
    void commit();
    // Drops the contents.
    void cancel();

private:
    QString fileName_;
    bool replaceExisting_;
    QString temporaryName_;
    QFile file_;
};

}  // namespace reporting

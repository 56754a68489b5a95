/*
 * Writes a report to a temporary file in the target's own folder and renames it into place once
 * its contents are on disk. open() creates the file, the caller fills it through device(), and
 * commit() publishes it or removes it and throws. A non-empty temporaryName_ marks a file still to
 * be removed, so it is cleared after publishing and the destructor's cancel() then deletes
 * nothing.
 */
#include "OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>

#include "FileError.h"
#include "db/FilePublishing.h"

namespace reporting {
namespace {

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

// The file that a name stands for: replacing a symbolic link replaces what
// it points to, as saving over it in place would.
QString resolvedTarget(const QString& fileName) {
    const QFileInfo info(fileName);
    if (!info.isSymLink()) return info.absoluteFilePath();
    const QString target = info.canonicalFilePath();
    // A link whose target does not exist has no canonical path; the link's own path is used then.
    return target.isEmpty() ? info.absoluteFilePath() : target;
}

}  // namespace

OutputFile::OutputFile(const QString& fileName, bool replaceExisting)
    : fileName_(fileName), replaceExisting_(replaceExisting) {
}

OutputFile::~OutputFile() {
    cancel();
}

void OutputFile::open() {
    cancel();
    const QFileInfo target(resolvedTarget(fileName_));
    int fd = -1;
    // O_EXCL refuses a name already in use, so a clash draws another random number; any other
    // error ends the loop.
    do {
        temporaryName_ = target.absoluteDir().filePath(
            QStringLiteral(".%1.%2.part")
                .arg(target.fileName())
                .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0')));
        // Made as any new file is, so that it gets the permissions the user's
        // umask gives.
        fd = ::open(native(temporaryName_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                    0666);
    } while (fd < 0 && errno == EEXIST);
    if (fd < 0) {
        const int error = errno;
        // No file was made, so cancel() must find no name to unlink.
        temporaryName_.clear();
        throw FileError::notWritten(fileName_, error);
    }
    // A replaced file keeps its permissions.
    struct stat existing {};
    if (replaceExisting_ && ::stat(native(target.filePath()).constData(), &existing) == 0 &&
        S_ISREG(existing.st_mode))
        ::fchmod(fd, existing.st_mode & 07777);
    // From here file_ owns the descriptor and closes it; only a failed open leaves that to this
    // function.
    if (!file_.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        cancel();
        throw FileError::notWritten(fileName_, EIO);
    }
}

void OutputFile::commit() {
    const QString target = resolvedTarget(fileName_);
    // A failure that sets no errno is then reported as EIO instead of some older error.
    errno = 0;
    // flush() hands Qt's buffer to the system and fsync() puts it on disk, both before the rename,
    // so the real name never stands for half-written contents.
    const bool written =
        file_.flush() && file_.error() == QFileDevice::NoError && ::fsync(file_.handle()) == 0;
    const int writeError = errno ? errno : EIO;
    file_.close();
    if (!written) {
        cancel();
        throw FileError::notWritten(fileName_, writeError);
    }
    const QByteArray from = native(temporaryName_);
    const bool published = replaceExisting_
                               ? std::rename(from.constData(), native(target).constData()) == 0
                               : db::renameNoReplace(temporaryName_, target);
    if (published) {
        temporaryName_.clear();
        return;
    }
    // Saved first because the unlink in cancel() may change errno.
    const int error = errno;
    cancel();
    if (error == EEXIST) throw FileError::existsAlready(fileName_);
    throw FileError::notWritten(fileName_, error);
}

void OutputFile::cancel() {
    file_.close();
    if (temporaryName_.isEmpty()) return;
    ::unlink(native(temporaryName_).constData());
    temporaryName_.clear();
}

}  // namespace reporting

#include "NewDatabaseFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>

#include "db/Error.h"
#include "db/FilePublishing.h"
#include "db/ShownPath.h"
#include "db/sqlite/ErrorMapping.h"

namespace hostdb {
namespace {

// What SQLite keeps beside a database file.
const char* const sidecars[] = {"-journal", "-wal", "-shm"};

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

db::Error existsAlready(const QString& path) {
    return db::Error(
        QStringLiteral("%1 exists already; nothing was changed").arg(db::shownPath(path)));
}

// Whether `fd` is still the file named `path` (a cleaner may have removed
// the name between its creation and its lock).
bool stillNamed(int fd, const QString& path) {
    struct stat open {
    }, named{};
    return ::fstat(fd, &open) == 0 && ::lstat(native(path).constData(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

void removeWithSidecars(const QString& file) {
    for (const char* suffix : sidecars)
        ::unlink(native(file + QLatin1String(suffix)).constData());
    ::unlink(native(file).constData());
}

QString leftoverPattern(const QFileInfo& target) {
    return QStringLiteral(".%1.*.part").arg(target.fileName());
}

}  // namespace

NewDatabaseFile::NewDatabaseFile(const QString& path)
    : name_(path), path_(QFileInfo(path).absoluteFilePath()) {
    if (QFileInfo::exists(path_) || QFileInfo(path_).isSymLink()) throw existsAlready(path);
    const QFileInfo target(path_);
    for (;;) {
        part_ = target.absoluteDir().filePath(
            QStringLiteral(".%1.%2.part")
                .arg(target.fileName())
                .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0')));
        fd_ = ::open(native(part_).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd_ < 0 && errno == EEXIST) continue;
        if (fd_ < 0)
            throw db::sqlite::databaseFileError(path, SQLITE_CANTOPEN, errno, /*creating=*/true);
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0 && stillNamed(fd_, part_)) return;
        ::close(fd_);  // removed by a cleaner before it was locked: take another name
    }
}

NewDatabaseFile::~NewDatabaseFile() {
    if (fd_ >= 0) discard();
}

void NewDatabaseFile::discard() {
    removeWithSidecars(part_);
    ::close(fd_);
    fd_ = -1;
}

void NewDatabaseFile::publish() {
    if (db::renameNoReplace(part_, path_)) {
        ::close(fd_);  // the lock goes with it
        fd_ = -1;
        return;
    }
    const int error = errno;
    discard();
    if (error == EEXIST) throw existsAlready(name_);
    throw db::Error(QStringLiteral("Cannot name the new database %1: %2")
                        .arg(db::shownPath(name_), qt_error_string(error)));
}

void removeLeftovers(const QString& path) {
    const QFileInfo target(QFileInfo(path).absoluteFilePath());
    const QDir folder = target.absoluteDir();
    const QStringList parts =
        folder.entryList({leftoverPattern(target)}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : parts) {
        const QString part = folder.filePath(name);
        const int fd =
            ::open(native(part).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        // Locked: a creation is running. Unlocked and still under its name:
        // its maker is gone, and no new one can take this name before it goes.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && stillNamed(fd, part)) removeWithSidecars(part);
        ::close(fd);
    }
}

}  // namespace hostdb

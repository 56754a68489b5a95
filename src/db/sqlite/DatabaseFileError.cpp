#include <sqlite3.h>
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <optional>

#include "ErrorMapping.h"
#include "db/ShownPath.h"

namespace db::sqlite {
namespace {

QString folderCannotBeWritten(const QFileInfo& folder) {
    return QStringLiteral("the folder %1 cannot be written").arg(shownPath(folder.filePath()));
}

// What a path that exists but is no regular file is, or nothing. SQLite
// would wait forever on a pipe and take a device such as /dev/null for an
// empty database.
QString specialFileCause(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || S_ISREG(status.st_mode))
        return {};
    if (S_ISDIR(status.st_mode)) return QStringLiteral("it is a folder, not a file");
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return QStringLiteral("it is a device, not a file");
    if (S_ISFIFO(status.st_mode)) return QStringLiteral("it is a pipe, not a file");
    return QStringLiteral("it is not a regular file");
}

// Why a file that SQLite could not open or read is no usable database.
// SQLite retries a refused read-write open read-only, so the system error
// may be that of the retry: the file system tells more.
QString openCause(const QFileInfo& file, const QFileInfo& folder, int extendedCode, int systemErrno,
                  bool creating) {
    if ((extendedCode & 0xff) == SQLITE_NOTADB) return QStringLiteral("the file is not a database");
    if (!folder.isDir())
        return QStringLiteral("the folder %1 does not exist").arg(shownPath(folder.filePath()));
    if (file.isDir()) return QStringLiteral("it is a folder, not a file");
    if (const QString special = specialFileCause(file.filePath()); !special.isEmpty())
        return special;
    if (!file.exists())
        return creating && !folder.isWritable() ? folderCannotBeWritten(folder)
                                                : QStringLiteral("the file does not exist");
    if (!file.isReadable()) return QStringLiteral("permission denied");
    if (systemErrno == EROFS) return QStringLiteral("the file system is read-only");
    // SQLite writes its journal beside the file: the folder must take new files.
    if ((systemErrno == EACCES || systemErrno == EPERM) && !folder.isWritable())
        return folderCannotBeWritten(folder);
    if (systemErrno == EACCES || systemErrno == EPERM) return QStringLiteral("permission denied");
    return QString::fromUtf8(sqlite3_errstr(extendedCode));
}

// Why a database that is open cannot take a change.
QString writeCause(const QFileInfo& file, const QFileInfo& folder, int extendedCode) {
    if (extendedCode == SQLITE_READONLY_DIRECTORY) return folderCannotBeWritten(folder);
    if (file.exists() && !file.isWritable()) return QStringLiteral("the file is read-only");
    return QStringLiteral("it is open for read-only access");
}

}  // namespace

std::optional<Error> specialFileError(const QString& path) {
    const QString cause = specialFileCause(path);
    if (cause.isEmpty()) return std::nullopt;
    return Error(
        QStringLiteral("ORA-12154: cannot open the database %1: %2").arg(shownPath(path), cause));
}

Error databaseFileError(const QString& path, int extendedCode, int systemErrno, bool creating) {
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    const QString name = shownPath(path);
    if ((extendedCode & 0xff) == SQLITE_READONLY)
        return Error(QStringLiteral("ORA-16000: cannot write the database %1: %2")
                         .arg(name, writeCause(file, folder, extendedCode)));
    return Error(QStringLiteral("ORA-12154: cannot open the database %1: %2")
                     .arg(name, openCause(file, folder, extendedCode, systemErrno, creating)));
}

}  // namespace db::sqlite

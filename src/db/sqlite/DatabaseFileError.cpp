#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>
#include <cerrno>

#include "ErrorMapping.h"

namespace db::sqlite {
namespace {

QString folderCannotBeWritten(const QFileInfo& folder) {
    return QStringLiteral("the folder %1 cannot be written")
        .arg(QDir::toNativeSeparators(folder.filePath()));
}

// Why a file that SQLite could not open or read is no usable database.
// SQLite retries a refused read-write open read-only, so the system error
// may be that of the retry: the file system tells more.
QString openCause(const QFileInfo& file, const QFileInfo& folder, int extendedCode, int systemErrno,
                  bool creating) {
    if ((extendedCode & 0xff) == SQLITE_NOTADB) return QStringLiteral("the file is not a database");
    if (!folder.isDir())
        return QStringLiteral("the folder %1 does not exist")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    if (file.isDir()) return QStringLiteral("it is a folder, not a file");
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

Error databaseFileError(const QString& path, int extendedCode, int systemErrno, bool creating) {
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    const QString name = QDir::toNativeSeparators(path);
    if ((extendedCode & 0xff) == SQLITE_READONLY)
        return Error(QStringLiteral("ORA-16000: cannot write the database %1: %2")
                         .arg(name, writeCause(file, folder, extendedCode)));
    return Error(QStringLiteral("ORA-12154: cannot open the database %1: %2")
                     .arg(name, openCause(file, folder, extendedCode, systemErrno, creating)));
}

}  // namespace db::sqlite

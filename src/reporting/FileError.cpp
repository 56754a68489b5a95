/*
 * Turns a failure on a report file into a message for the user: systemReason finds a translated
 * phrase for an errno value, the factories choose the reason, and the constructor puts it behind
 * the file's name.
 */
#include "FileError.h"

#include <QCoreApplication>
#include <cerrno>

#include "db/ShownPath.h"

namespace reporting {
namespace {

// The system's errors a report file meets, each in our own words.
struct Reason {
    int errnoValue;
    const char* text;
};
// QT_TRANSLATE_NOOP only marks the texts for extraction; systemReason translates them when called.
// Both must use the same context, or the lookup falls back to the text as written here.
const Reason reasons[] = {
    {ENOENT, QT_TRANSLATE_NOOP("reporting::FileError", "arquivo ou pasta inexistente")},
    {ENOTDIR, QT_TRANSLATE_NOOP("reporting::FileError", "uma parte do caminho não é uma pasta")},
    {EISDIR, QT_TRANSLATE_NOOP("reporting::FileError", "é uma pasta")},
    {EACCES, QT_TRANSLATE_NOOP("reporting::FileError", "permissão negada")},
    {EPERM, QT_TRANSLATE_NOOP("reporting::FileError", "permissão negada")},
    {EROFS, QT_TRANSLATE_NOOP("reporting::FileError", "o sistema de arquivos é somente leitura")},
    {ENOSPC, QT_TRANSLATE_NOOP("reporting::FileError", "o disco está cheio")},
    {EDQUOT, QT_TRANSLATE_NOOP("reporting::FileError", "o disco está cheio")},
    {EFBIG, QT_TRANSLATE_NOOP("reporting::FileError", "o arquivo ficou grande demais")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("reporting::FileError", "o nome é longo demais")},
    {ELOOP, QT_TRANSLATE_NOOP("reporting::FileError", "há links simbólicos demais no caminho")},
    {EIO, QT_TRANSLATE_NOOP("reporting::FileError", "erro de leitura ou gravação no disco")},
    {EMFILE, QT_TRANSLATE_NOOP("reporting::FileError", "há arquivos abertos demais")},
    {ENFILE, QT_TRANSLATE_NOOP("reporting::FileError", "há arquivos abertos demais")},
    {EEXIST, QT_TRANSLATE_NOOP("reporting::FileError", "o arquivo já existe")},
};

}  // namespace

// Both places are filled by one arg call, so a "%2" within a file name is not taken for a
// placeholder. The text is stored as UTF-8, which message() decodes; fileName_ keeps the name as
// given.
FileError::FileError(const QString& fileName, const QString& reason)
    : std::runtime_error(QCoreApplication::translate("reporting::FileError", "Arquivo \"%1\": %2")
                             .arg(db::shownPath(fileName), reason)
                             .toStdString()),
      fileName_(fileName) {
}

// For ENOSPC the reason reads "não pode ser gravado (o disco está cheio)".
FileError FileError::notWritten(const QString& fileName, int errnoValue) {
    return FileError(
        fileName, QCoreApplication::translate("reporting::FileError", "não pode ser gravado (%1)")
                      .arg(systemReason(errnoValue)));
}

FileError FileError::existsAlready(const QString& fileName) {
    return FileError(fileName, QCoreApplication::translate("reporting::FileError",
                                                           "já existe e não foi substituído"));
}

QString systemReason(int errnoValue) {
    for (const Reason& reason : reasons)
        if (reason.errnoValue == errnoValue)
            return QCoreApplication::translate("reporting::FileError", reason.text);
    // A value without an entry still shows its number, as in "erro 99 do sistema".
    return QCoreApplication::translate("reporting::FileError", "erro %1 do sistema")
        .arg(errnoValue);
}

}  // namespace reporting

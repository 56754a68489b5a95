/*
 * Formats the session text shown in the main window, translating the language's name at each call
 * because the table holds only the marked source texts.
 */
#include "SessionLine.h"

#include <QCoreApplication>
#include <iterator>

namespace host {
namespace {

// In the order of the session's language numbers, from 1.
const char* const languageNames[] = {
    QT_TRANSLATE_NOOP("host", "Português"),
    QT_TRANSLATE_NOOP("host", "Espanhol"),
    QT_TRANSLATE_NOOP("host", "Inglês"),
};

QString languageName(int language) {
    // Language 2 reads entry 1, "Espanhol"; 0 or 4 is shown as the bare number.
    if (language < 1 || language > int(std::size(languageNames))) return QString::number(language);
    return QCoreApplication::translate("host", languageNames[language - 1]);
}

}  // namespace

QString sessionLine(const QString& database, const QString& user, int company, int language) {
    return QCoreApplication::translate("host", "%1\nUsuário %2 · empresa %3 · idioma %4")
        .arg(database, user, QString::number(company), languageName(language));
}

}  // namespace host

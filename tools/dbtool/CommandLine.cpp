/*
 * Finds a request for help among the arguments, takes the value that follows an option, and words
 * the errors for a missing value or an unknown option.
 */
#include "CommandLine.h"

#include <algorithm>

namespace {

bool isHelp(const QString& argument) {
    return argument == u"-h" || argument == u"--help";
}

}  // namespace

bool asksForHelp(const QStringList& arguments) {
    return std::any_of(arguments.begin(), arguments.end(), isHelp);
}

bool takeOptionValue(const QStringList& arguments, qsizetype& i, QString& value, QString& error) {
    const QString& option = arguments[i];
    if (i + 1 >= arguments.size()) {
        error = QStringLiteral("%1 needs a value").arg(option);
        return false;
    }
    // A negative number is refused here too, as in "--seed -1".
    if (arguments[i + 1].startsWith(u'-')) {
        error =
            QStringLiteral("%1 needs a value, not '%2' (a name starting with '-' is written ./%2)")
                .arg(option, arguments[i + 1]);
        return false;
    }
    // Moves onto the value only on success, so the caller's own ++i then steps past it.
    value = arguments[++i];
    return true;
}

QString unknownOption(const QString& argument) {
    return QStringLiteral("unknown option '%1' (a file name starting with '-' is written ./%1)")
        .arg(argument);
}

#include "StatementSplitter.h"

#include <QStringList>

namespace {

bool isBlock(const QString& statement) {
    const QString head = statement.trimmed().left(8).toUpper();
    return head.startsWith(QLatin1String("BEGIN")) || head.startsWith(QLatin1String("DECLARE"));
}

}  // namespace

std::vector<ScriptStatement> splitStatements(const QString& text) {
    std::vector<ScriptStatement> statements;
    QStringList current;
    int startLine = 0;
    int firstLine = 0;  // the first that is more than a comment
    const auto finish = [&] {
        const QString statement = current.join(u'\n').trimmed();
        if (!statement.isEmpty())
            statements.push_back({statement, firstLine ? firstLine : startLine});
        current.clear();
        firstLine = 0;
    };
    int lineNumber = 0;
    for (const QString& line : text.split(u'\n')) {
        ++lineNumber;
        const QString trimmed = line.trimmed();
        if (trimmed == u"/") {
            finish();
            continue;
        }
        if (current.isEmpty() && trimmed.isEmpty()) continue;
        if (current.isEmpty()) startLine = lineNumber;
        if (firstLine == 0 && !trimmed.isEmpty() && !trimmed.startsWith(QLatin1String("--")))
            firstLine = lineNumber;
        current << line;
        if (!trimmed.endsWith(u';') || isBlock(current.join(u'\n'))) continue;
        current.last() = line.left(line.lastIndexOf(u';'));
        finish();
    }
    finish();
    return statements;
}

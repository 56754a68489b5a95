#include "StatementSplitter.h"

namespace {

bool isBlock(const QString& statement) {
    const QString head = statement.trimmed().left(8).toUpper();
    return head.startsWith(QLatin1String("BEGIN")) || head.startsWith(QLatin1String("DECLARE"));
}

}  // namespace

QStringList splitStatements(const QString& text) {
    QStringList statements;
    QStringList current;
    const auto finish = [&] {
        const QString statement = current.join(u'\n').trimmed();
        if (!statement.isEmpty()) statements << statement;
        current.clear();
    };
    for (const QString& line : text.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed == u"/") {
            finish();
            continue;
        }
        if (current.isEmpty() && trimmed.isEmpty()) continue;
        current << line;
        if (!trimmed.endsWith(u';') || isBlock(current.join(u'\n'))) continue;
        current.last() = line.left(line.lastIndexOf(u';'));
        finish();
    }
    finish();
    return statements;
}

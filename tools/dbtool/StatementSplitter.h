#pragma once

#include <QString>
#include <vector>

// One statement of a file. Its text starts at the beginning of line
// `textLine` (comments before its first word included); `line` is the line
// of its first word, where the statement is said to start.
struct ScriptStatement {
    QString text;
    int line = 0;
    int textLine = 0;

    bool operator==(const ScriptStatement&) const = default;
};

// Splits a file of host statements the way the host's SQL console reads
// one: a statement ends with ';' as the last thing on a line (a comment may
// follow it), a block (its first word BEGIN or DECLARE) ends with a line
// holding only '/', and a '/' line also ends any statement. A ';' or '/'
// inside quotes or comments ends nothing. The ';' that ends a statement is
// not part of it; a block keeps its "END;". A piece holding only comments is
// no statement.
std::vector<ScriptStatement> splitStatements(const QString& text);

// The first word of a statement after blanks and comments, upper-cased, and
// where it is; a character that starts no word is a word of its own ("(").
// Empty, at -1, when there is none.
struct StatementHead {
    QString word;
    qsizetype offset = -1;
};
StatementHead statementHead(QStringView statement);

#pragma once

#include <QString>
#include <vector>

// One statement of a file and the line (from 1) where it starts, after any
// comment lines ("--") in front of it.
struct ScriptStatement {
    QString text;
    int line = 0;

    bool operator==(const ScriptStatement&) const = default;
};

// Splits a file of host statements the way the host's SQL console reads
// one: a statement ends with ';' at the end of a line, a block (BEGIN ...)
// ends with a line holding only '/', and a '/' line also ends any statement.
// The ';' that ends a statement is not part of it; a block keeps its "END;".
std::vector<ScriptStatement> splitStatements(const QString& text);

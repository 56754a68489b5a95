#pragma once

#include <QString>
#include <QStringList>

// Splits a file of host statements the way the host's SQL console reads
// one: a statement ends with ';' at the end of a line, a block (BEGIN ...)
// ends with a line holding only '/', and a '/' line also ends any statement.
// The ';' that ends a statement is not part of it; a block keeps its "END;".
QStringList splitStatements(const QString& text);

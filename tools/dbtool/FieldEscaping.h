#pragma once

#include <QString>

// A value as one field of a tab-separated line, escaped as PostgreSQL's text
// COPY format does: backslash, tab, line feed and carriage return become
// \\, \t, \n and \r, so that every row stays one line of fields.
QString escapedField(const QString& value);

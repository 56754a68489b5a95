#pragma once

#include <QStringList>

// "sql": runs host statements against a database file and prints each
// result as a tab-separated header and rows (NULL as an empty field).
// Returns the process exit code; errors go to stderr in the host's words.
int runSqlCommand(const QStringList& arguments);

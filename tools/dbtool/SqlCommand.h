#pragma once

#include <QStringList>

// "sql": runs host statements against a database file and prints each
// result as a tab-separated header and rows (NULL as an empty field, tabs,
// line breaks and backslashes escaped). Returns the process exit code;
// errors go to stderr in the host's words; -h or --help prints the help.
int runSqlCommand(const QStringList& arguments);

// The command's help: usage, output format and where the password comes from.
QString sqlCommandHelp();

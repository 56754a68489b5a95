#pragma once

#include <QString>

// A password for the tool: from the environment variable `variable` when it
// is set, else read from the terminal without echo after `prompt`. Never
// taken from the command line, where other users could read it.
QString readPassword(const QString& variable, const QString& prompt);

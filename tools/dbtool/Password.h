#pragma once

#include <QString>
#include <optional>

// A password for the tool: from the environment variable `variable` when it
// is set, else read from the terminal without echo after `prompt`. Never
// taken from the command line, where other users could read it. Nothing
// when the variable is not set and stdin is no terminal (or ends at once):
// an empty password is never tried in place of an answer.
std::optional<QString> readPassword(const QString& variable, const QString& prompt);

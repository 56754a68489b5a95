#pragma once

#include <QString>
#include <optional>

namespace hostdb {

// What the programs that read passwords from their environment (the host,
// the database console) do to keep them from other eyes.

// No core dump of this process: it would hold the passwords. The process
// becomes non-dumpable (which also keeps other processes of the user from
// reading its memory) and its core size limit 0.
void keepSecretsOutOfCoreDumps();

// The value of the environment variable `name`, nothing when it is not set.
// The variable is removed, and its text in the environment block the
// process started with (which /proc/PID/environ shows) is overwritten.
std::optional<QString> takeSecretVariable(const char* name);

// Overwrites the text of `secret` where it is its only holder, then empties it.
void wipe(QString& secret);

}  // namespace hostdb

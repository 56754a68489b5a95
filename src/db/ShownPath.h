#pragma once

#include <QString>

namespace db {

// A file's path as messages print it: in the system's spelling, with each
// control character (a line break, an escape sequence) written as a
// backslash escape, so that a name can neither break a message's line nor
// steer the terminal.
QString shownPath(const QString& path);

}  // namespace db

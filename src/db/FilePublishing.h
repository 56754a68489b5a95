#pragma once

#include <QString>

namespace db {

// Gives the finished file `from` the name `to` in one step, never replacing
// a file that has that name: renameat2's RENAME_NOREPLACE where the file
// system has it, else a hard link and the removal of the old name (which
// never replaces either). False with errno set when it cannot, EEXIST when
// `to` exists.
bool renameNoReplace(const QString& from, const QString& to);

}  // namespace db

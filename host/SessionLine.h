#pragma once

#include <QString>

namespace host {

// The main window's line on the open session, in the host's language: the
// database, the user, the company and the language by its name (by its
// number when the host does not know it).
QString sessionLine(const QString& database, const QString& user, int company, int language);

}  // namespace host

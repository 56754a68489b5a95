#pragma once

#include <memory>

#include "db/Driver.h"

namespace hostdb {

// Logs in to the host database on a PostgreSQL server: "SERVER NAME" is the
// server's URL, "USER NAME" and "PASSWORD" the account's own server login,
// checked by the server. The host's dialect goes in front of the session.
// A refused login gives the host's ORA-01017, as on a database file. The
// session needs nothing else from the client: the server's routines read
// the company and the language settings from the session, its clock offset
// from the database's settings, and the server applies the account's rights.
std::shared_ptr<db::Driver> makeServerLoginDriver();

}  // namespace hostdb

#pragma once

namespace hostdb {

// Registers the driver "ORACLE" for the stand-in host database: a login
// takes "USER NAME" and "PASSWORD" of the parameter list and the database
// from "SERVER NAME", a PostgreSQL server's URL (postgresql://… or
// postgres://…, see ServerLogin.h) or else a database file; each session
// gets the server's routines, its clock setting and the rights of its
// account, and reaches only what they allow.
void registerHostDriver();

}  // namespace hostdb

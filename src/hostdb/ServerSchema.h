#pragma once

namespace hostdb {

// The server's part of the stand-in host database (server.sql): owner and
// application roles, the session's own rows, the routines, the role check
// and the rights of KORVA.PRIVILEGIO. Native PostgreSQL, run over the tables
// that the copy of schema.sql made.
const char* serverSchemaSql();

}  // namespace hostdb

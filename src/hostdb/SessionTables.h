#pragma once

struct sqlite3;

namespace hostdb {

// Gives a connection to the database file its own, empty copy of the tables
// whose rows belong to one session (the connection parameters the host leaves
// for the plug-in in KORVA.KORVA_SESSION, the recorded accounting
// inconsistencies), as the host's temporary tables keep them. The copies live
// in the connection's temporary schema, which SQLite searches before the
// file's, so the host's statements reach them unchanged; they go with the
// connection.
void createSessionTables(sqlite3* db);

}  // namespace hostdb

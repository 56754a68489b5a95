#pragma once

struct sqlite3;

namespace hostdb {

// Creates every table and index of the stand-in host database (schema.sql)
// on an empty SQLite database. Throws db::Error on failure.
void createSchema(sqlite3* db);

}  // namespace hostdb

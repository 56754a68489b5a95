#pragma once

namespace db::postgres {

class PgConnection;

// Creates or replaces the host's SQL functions (ora.ora_substr, ...) in the
// schema `ora` on the connection's database, in one transaction: the schema
// is made when missing and is not writable by PUBLIC, and every account may
// call the functions. Running it again changes nothing but the functions'
// bodies. Needs the right to create in the database (its owner's).
void installHostFunctions(PgConnection& connection);

}  // namespace db::postgres

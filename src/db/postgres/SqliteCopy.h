#pragma once

struct sqlite3;

namespace db::postgres {

class PgConnection;

// Copies every table of a SQLite database to the server, in one transaction:
// the table "SCHEMA.TABLE" becomes "SCHEMA"."TABLE" (a name without a schema
// goes to public), names upper-cased as the host folds them, declared types
// mapped to the server's (NUMBER(p,s) numeric(p,s), VARCHAR2(n) varchar(n),
// DATE timestamp(0), BLOB bytea...), with NOT NULL, primary keys, unique
// constraints and indexes; every row is loaded with COPY. Empty text is
// loaded as NULL, as the host keeps it. Throws db::Error when anything
// fails, leaving nothing made on the server.
void copySqliteDatabase(sqlite3* source, PgConnection& target);

}  // namespace db::postgres

#pragma once

#include <QString>

struct sqlite3;

namespace db::postgres {
class PgConnection;
}

namespace hostdb {

// The stand-in host database on a PostgreSQL server. Each function runs as
// the server's administrator (`admin`, a superuser or a role that may create
// roles) on the database that is to hold it.

// Makes the host database from `source`, a SQLite database made by
// createSchema with any data in it: its tables copied with their rows, owned
// by the role KORVA_OWNER that no one logs in as; the server routines;
// korva.korva_session and the recorded accounting inconsistencies as each
// session's own rows; the application role KORVA_USER (no login) with the
// rights of KORVA.PRIVILEGIO as grants; the host's SQL functions (schema ora,
// installHostFunctions). Refuses a database that holds the schema KORVA
// already. All in one transaction (a savepoint of the caller's when it has
// one open): throws db::Error, leaving the database as it was. The roles
// KORVA_OWNER and KORVA_USER belong to the whole server; a creation that
// finds them made by another database takes them as they are.
void createServerDatabase(sqlite3* source, db::postgres::PgConnection& admin);

// A login of the server (names in upper case, as the host keeps them),
// checked by the server's own password authentication: only the password's
// SCRAM verifier is sent, never the password. The account may enable
// KORVA_USER; it reaches no table before it does. An existing login of that
// name takes the new password, unless it holds server-wide powers.
void createServerAccount(db::postgres::PgConnection& admin, const QString& name,
                         const QString& password);
// An account with every right on the host's objects (a member of their
// owner), accounts' rights and the roles' keys included.
void createServerAdministrator(db::postgres::PgConnection& admin, const QString& name,
                               const QString& password);
// The password that enables `role` (KORVA_USER) with SET ROLE: its SCRAM
// key, kept in KORVA.PAPEL, which only the owner reads.
void setServerRolePassword(db::postgres::PgConnection& admin, const QString& role,
                           const QString& password);
void grantServerRight(db::postgres::PgConnection& admin, const QString& account,
                      const QString& form, const QString& action);
// How far the server's clock (SYSDATE) runs from the real one, for the
// database's sessions that start afterwards.
void setServerClockOffset(db::postgres::PgConnection& admin, qint64 seconds);

}  // namespace hostdb

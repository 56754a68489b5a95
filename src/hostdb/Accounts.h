#pragma once

#include <QString>

struct sqlite3;

namespace hostdb {

// Accounts, roles, rights and the stand-in server's settings, written
// directly into the database file (the host's administration does this).
// Names are kept in upper case, as the host keeps unquoted names.
void createAccount(sqlite3* db, const QString& name, const QString& password);
// An account that administers the database: every right on every object.
void createAdministrator(sqlite3* db, const QString& name, const QString& password);
void createRole(sqlite3* db, const QString& name, const QString& password);
void grantRight(sqlite3* db, const QString& account, const QString& form, const QString& action);

// Whether the account or role exists with that password.
bool accountPasswordMatches(sqlite3* db, const QString& name, const QString& password);
enum class RoleCheck { Granted, WrongPassword, NoSuchRole };
RoleCheck checkRolePassword(sqlite3* db, const QString& name, const QString& password);

// How far the server's clock (SYSDATE) runs from the local one; read by each new session.
void setClockOffset(sqlite3* db, qint64 seconds);
qint64 clockOffset(sqlite3* db);

}  // namespace hostdb

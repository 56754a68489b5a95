/*
 * Keeps the accounts, roles, form rights and clock offset of the SQLite database that plays the
 * server. Passwords are stored only as salt, hash and iteration count: storeSecret writes them and
 * storedSecret reads them back for checking. Both raise the name to upper case, so lookups ignore
 * the case in which a name was typed. The dots in the table names are part of quoted identifiers,
 * not schema separators. The caller keeps ownership of the handle.
 */
#include "Accounts.h"

#include "NativeStatement.h"
#include "PasswordHash.h"

namespace hostdb {
namespace {

// `sql` must take its four placeholders in the order name, salt, hash, iterations.
void storeSecret(sqlite3* db, const char* sql, const QString& name, const QString& password) {
    const PasswordHash h = PasswordHash::make(password);
    NativeStatement(db, sql)
        .bind(1, name.toUpper())
        .bind(2, QString::fromLatin1(h.salt))
        .bind(3, QString::fromLatin1(h.hash))
        .bind(4, h.iterations)
        .run();
}

// The stored hash of a name in KORVA.USUARIO or KORVA.PAPEL; iterations 0 when missing.
PasswordHash storedSecret(sqlite3* db, const char* sql, const QString& name) {
    // `sql` must select salt, hash and iterations in this order, since the columns are read by
    // position.
    NativeStatement s(db, sql);
    s.bind(1, name.toUpper());
    PasswordHash h;
    if (!s.step()) return h;
    h.salt = s.text(0).toLatin1();
    h.hash = s.text(1).toLatin1();
    h.iterations = int(s.integer(2));
    return h;
}

}  // namespace

void createAccount(sqlite3* db, const QString& name, const QString& password) {
    storeSecret(
        db,
        "INSERT OR REPLACE INTO \"KORVA.USUARIO\" (NOME, SAL, HASH, ITERACOES) VALUES (?, ?, ?, ?)",
        name, password);
}

void createAdministrator(sqlite3* db, const QString& name, const QString& password) {
    createAccount(db, name, password);
    // Uses the same upper-case name as the account row, so the two match. OR IGNORE lets a
    // repeated call renew the password without failing on an existing entry.
    NativeStatement(db, "INSERT OR IGNORE INTO \"KORVA.ADMINISTRADOR\" (NOME) VALUES (?)")
        .bind(1, name.toUpper())
        .run();
}

// Roles have a table of their own, so a role and an account can share a name without sharing a
// password.
void createRole(sqlite3* db, const QString& name, const QString& password) {
    storeSecret(
        db,
        "INSERT OR REPLACE INTO \"KORVA.PAPEL\" (NOME, SAL, HASH, ITERACOES) VALUES (?, ?, ?, ?)",
        name, password);
}

// Only the account is raised ("maria" is stored as "MARIA"). Form and action are stored as given,
// so a later check must spell them the same way.
void grantRight(sqlite3* db, const QString& account, const QString& form, const QString& action) {
    NativeStatement(db,
                    "INSERT OR IGNORE INTO \"KORVA.DIREITO_FORMULARIO\" (USUARIO, FORMULARIO, "
                    "ACAO) VALUES (?, ?, ?)")
        .bind(1, account.toUpper())
        .bind(2, form)
        .bind(3, action)
        .run();
}

bool accountPasswordMatches(sqlite3* db, const QString& name, const QString& password) {
    return storedSecret(db, "SELECT SAL, HASH, ITERACOES FROM \"KORVA.USUARIO\" WHERE NOME = ?",
                        name)
        .matches(password);
}

RoleCheck checkRolePassword(sqlite3* db, const QString& name, const QString& password) {
    const PasswordHash h =
        storedSecret(db, "SELECT SAL, HASH, ITERACOES FROM \"KORVA.PAPEL\" WHERE NOME = ?", name);
    // Tested before the password, because zero iterations is the only sign that the role has no
    // row.
    if (h.iterations == 0) return RoleCheck::NoSuchRole;
    return h.matches(password) ? RoleCheck::Granted : RoleCheck::WrongPassword;
}

void setClockOffset(sqlite3* db, qint64 seconds) {
    NativeStatement(db,
                    "INSERT OR REPLACE INTO \"KORVA.CONFIG_SERVIDOR\" (NOME, VALOR) VALUES "
                    "('DESLOCAMENTO_RELOGIO_SEGUNDOS', ?)")
        .bind(1, QString::number(seconds))
        .run();
}

qint64 clockOffset(sqlite3* db) {
    NativeStatement s(
        db,
        "SELECT VALOR FROM \"KORVA.CONFIG_SERVIDOR\" WHERE NOME = 'DESLOCAMENTO_RELOGIO_SEGUNDOS'");
    // A missing row means no offset, and a stored text that is not an integer also reads as 0.
    return s.step() ? s.text(0).toLongLong() : 0;
}

}  // namespace hostdb

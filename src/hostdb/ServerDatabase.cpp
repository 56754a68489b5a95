#include "ServerDatabase.h"

#include <libpq-fe.h>

#include <QRegularExpression>
#include <QStringList>
#include <optional>

#include "ServerSchema.h"
#include "db/Error.h"
#include "db/postgres/HostFunctions.h"
#include "db/postgres/PgConnection.h"
#include "db/postgres/SqliteCopy.h"

namespace hostdb {
namespace {

using db::postgres::PgConnection;

QString escaped(PgConnection& c, const QString& text,
                char* (*escape)(PGconn*, const char*, size_t)) {
    pg_conn* conn = c.nativeConnection();
    const QByteArray utf8 = text.toUtf8();
    char* raw = escape(conn, utf8.constData(), size_t(utf8.size()));
    if (!raw) throw db::Error(QString::fromUtf8(PQerrorMessage(conn)).trimmed());
    const QString out = QString::fromUtf8(raw);
    PQfreemem(raw);
    return out;
}

QString literal(PgConnection& c, const QString& text) {
    return escaped(c, text, PQescapeLiteral);
}

QString identifier(PgConnection& c, const QString& name) {
    return escaped(c, name, PQescapeIdentifier);
}

// The first column of the first row of `sql` as text; nothing without a row.
std::optional<QString> scalar(PgConnection& c, const QString& sql) {
    const std::vector<QStringList> rows = c.queryNative(sql);
    if (rows.empty() || rows.front().front().isNull()) return std::nullopt;
    return rows.front().front();
}

// Runs `sql` in a transaction of its own, without the server's notices.
void inTransaction(PgConnection& c, const QString& sql) {
    c.inTransaction([&] {
        c.executeNative(QStringLiteral("SET LOCAL client_min_messages = warning"));
        c.executeNative(sql);
    });
}

// The password's SCRAM-SHA-256 verifier, made on this side: what the server
// keeps, from which the password cannot be read back.
QString scramVerifier(PgConnection& c, const QString& role, const QString& password) {
    pg_conn* conn = c.nativeConnection();
    const QByteArray user = role.toUtf8();
    const QByteArray secret = password.toUtf8();
    char* raw = PQencryptPasswordConn(conn, secret.constData(), user.constData(), "scram-sha-256");
    if (!raw) throw db::Error(QString::fromUtf8(PQerrorMessage(conn)).trimmed());
    const QString verifier = QString::fromLatin1(raw);
    PQfreemem(raw);
    return verifier;
}

QString roleName(const QString& name) {
    const QString role = name.trimmed().toUpper();
    if (role.isEmpty()) throw db::Error(QStringLiteral("ORA-01935: missing user or role name"));
    return role;
}

db::Error nameConflict(const QString& role) {
    return db::Error(
        QStringLiteral("ORA-01920: user name '%1' conflicts with another user or role name")
            .arg(role));
}

// Whether a role of that name exists, refusing one that a host account or
// role must not take over: one with server-wide powers, or one of the
// other kind (a login where a role is wanted, or the reverse).
bool existingRole(PgConnection& c, const QString& role, bool login) {
    const std::optional<QString> kind =
        scalar(c, QStringLiteral("SELECT CASE WHEN rolsuper OR rolcreaterole OR rolcreatedb OR"
                                 " rolreplication OR rolbypassrls THEN 'powers'"
                                 " WHEN rolcanlogin THEN 'login' ELSE 'role' END"
                                 " FROM pg_roles WHERE rolname = %1")
                      .arg(literal(c, role)));
    if (!kind) return false;
    if (*kind != (login ? QLatin1String("login") : QLatin1String("role"))) throw nameConflict(role);
    return true;
}

void createLogin(PgConnection& c, const QString& name, const QString& password, bool inherit) {
    const QString role = roleName(name);
    const QString verb =
        existingRole(c, role, true) ? QStringLiteral("ALTER") : QStringLiteral("CREATE");
    const QString id = identifier(c, role);
    inTransaction(
        c, QStringLiteral("%1 ROLE %2 LOGIN %3 PASSWORD %4; GRANT \"KORVA_USER\" TO %2")
               .arg(verb, id, inherit ? QStringLiteral("INHERIT") : QStringLiteral("NOINHERIT"),
                    literal(c, scramVerifier(c, role, password))));
}

}  // namespace

void createServerDatabase(sqlite3* source, PgConnection& admin) {
    // One transaction: a creation that fails or is killed half-way leaves
    // nothing behind, so the next one starts afresh.
    admin.inTransaction([&] {
        if (scalar(admin, QStringLiteral("SELECT 1 FROM pg_namespace WHERE nspname = 'KORVA'")))
            throw db::Error(
                QStringLiteral("ORA-00955: name is already used by an existing object: the "
                               "database holds the host's schema KORVA already"));
        db::postgres::copySqliteDatabase(source, admin);
        // The host's statements reach the server through the host's SQL
        // functions: they come with the database.
        db::postgres::installHostFunctions(admin);
        inTransaction(admin, QString::fromUtf8(serverSchemaSql()));
    });
}

void createServerAccount(PgConnection& admin, const QString& name, const QString& password) {
    createLogin(admin, name, password, false);
}

void createServerAdministrator(PgConnection& admin, const QString& name, const QString& password) {
    createLogin(admin, name, password, true);
    const QString role = roleName(name);
    inTransaction(admin,
                  QStringLiteral("GRANT \"KORVA_OWNER\" TO %1;"
                                 " INSERT INTO \"KORVA\".\"ADMINISTRADOR\" (\"NOME\") VALUES (%2)"
                                 " ON CONFLICT DO NOTHING")
                      .arg(identifier(admin, role), literal(admin, role)));
}

void setServerRolePassword(PgConnection& admin, const QString& roleText, const QString& password) {
    const QString role = roleName(roleText);
    static const QRegularExpression scram(
        QStringLiteral("^SCRAM-SHA-256\\$(\\d+):([^$]+)\\$([^:]+):.+$"));
    const QRegularExpressionMatch key = scram.match(scramVerifier(admin, role, password));
    if (!key.hasMatch()) throw db::Error(QStringLiteral("ORA-00600: unexpected password verifier"));
    // The key is bound, never written into the statement: a failing
    // statement's text reaches the server's log.
    const bool exists = existingRole(admin, role, false);
    admin.inTransaction([&] {
        admin.executeNative(QStringLiteral("SET LOCAL client_min_messages = warning"));
        if (!exists)
            admin.executeNative(
                QStringLiteral("CREATE ROLE %1 NOLOGIN").arg(identifier(admin, role)));
        admin.executeNative(
            QStringLiteral(
                "INSERT INTO \"KORVA\".\"PAPEL\" (\"NOME\", \"SAL\", \"HASH\", \"ITERACOES\")"
                " VALUES ($1, $2, $3, $4) ON CONFLICT (\"NOME\") DO UPDATE SET"
                " \"SAL\" = EXCLUDED.\"SAL\", \"HASH\" = EXCLUDED.\"HASH\","
                " \"ITERACOES\" = EXCLUDED.\"ITERACOES\""),
            {role, key.captured(2), key.captured(3), key.captured(1)});
    });
}

void grantServerRight(PgConnection& admin, const QString& account, const QString& form,
                      const QString& action) {
    admin.executeNative(
        QStringLiteral("INSERT INTO \"KORVA\".\"DIREITO_FORMULARIO\" (\"USUARIO\", \"FORMULARIO\","
                       " \"ACAO\") VALUES (%1, %2, %3) ON CONFLICT DO NOTHING")
            .arg(literal(admin, account.toUpper()), literal(admin, form), literal(admin, action)));
}

void setServerClockOffset(PgConnection& admin, qint64 seconds) {
    inTransaction(
        admin,
        QStringLiteral("INSERT INTO \"KORVA\".\"CONFIG_SERVIDOR\" (\"NOME\", \"VALOR\")"
                       " VALUES ('DESLOCAMENTO_RELOGIO_SEGUNDOS', '%1') ON CONFLICT (\"NOME\")"
                       " DO UPDATE SET \"VALOR\" = EXCLUDED.\"VALOR\";"
                       " SELECT hostdb.apply_clock_offset()")
            .arg(seconds));
}

}  // namespace hostdb

/*
 * Builds the driver registered as ORACLE on top of the SQLite one. Each connection's setup adds
 * the host functions, the dialect runtime, a default role check and case-sensitive LIKE, then
 * installs the translator. The database's own setup, if given, runs after all of this and can
 * replace what was registered.
 */
#include "OracleDriver.h"

#include <sqlite3.h>

#include "DialectRuntime.h"
#include "HostFunctions.h"
#include "SqliteConnection.h"
#include "dialect/OracleTranslator.h"

namespace db::sqlite {
namespace {

// SET ROLE without a database that knows roles: no role is granted. The host
// database registers its own check in its place.
void noRoleGranted(sqlite3_context* context, int, sqlite3_value** arguments) {
    // A NULL role yields a null pointer, which QByteArray takes as empty.
    const QByteArray role(reinterpret_cast<const char*>(sqlite3_value_text(arguments[0])));
    const QByteArray message = "ORA-01924: role '" + role + "' not granted or does not exist";
    sqlite3_result_error(context, message.constData(), int(message.size()));
}

}  // namespace

void useHostDialect(SqliteConnection& connection) {
    sqlite3* db = connection.handle();
    registerHostFunctions(db, &connection.hostSettings());
    registerDialectRuntime(db);
    // SQLite tells functions apart by name and argument count, so a replacement must also take two
    // arguments.
    sqlite3_create_function(db, "ora_set_role", 2, SQLITE_UTF8, nullptr, noRoleGranted, nullptr,
                            nullptr);
    // LIKE compares case by case on the host.
    sqlite3_exec(db, "PRAGMA case_sensitive_like = ON", nullptr, nullptr, nullptr);
    // The translator's callback holds a reference to the connection, which must therefore outlive
    // it.
    connection.setTranslator(std::make_unique<dialect::OracleTranslator>(
        db, connection.routines(),
        [&connection](const QString& table) { return connection.canSee(table); }));
}

std::shared_ptr<SqliteDriver> makeOracleDriver(SqliteDriver::Setup databaseSetup,
                                               SqliteDriver::Check fileCheck) {
    auto setup = [databaseSetup](SqliteConnection& connection, const ConnectionParams& params) {
        useHostDialect(connection);
        if (databaseSetup) databaseSetup(connection, params);
    };
    return std::make_shared<SqliteDriver>(setup, std::move(fileCheck));
}

void registerOracleDriver(SqliteDriver::Setup databaseSetup) {
    registerDriver(QStringLiteral("ORACLE"), makeOracleDriver(std::move(databaseSetup)));
}

}  // namespace db::sqlite

#pragma once

#include <functional>
#include <memory>

#include "db/Driver.h"

namespace db::postgres {

class PgConnection;

// Logs in to a PostgreSQL server. "SERVER NAME" of the parameter list is a
// connection URL (postgresql://user@host:port/database); "USER NAME" and
// "PASSWORD", when given, override the URL's. Without a password libpq looks
// in PGPASSWORD and the password file (PGPASSFILE, ~/.pgpass). A set-up hook
// runs on every new connection: a dialect goes in front by calling
// PgConnection::setTranslator there, as the SQLite driver's hook does.
class PgDriver final : public Driver {
public:
    using Setup = std::function<void(PgConnection&, const ConnectionParams&)>;

    explicit PgDriver(Setup setup = nullptr) : setup_(std::move(setup)) {}

    std::shared_ptr<Connection> connect(const ConnectionParams& params) override;

private:
    Setup setup_;
};

// Registers the plain PostgreSQL driver as "POSTGRESQL".
void registerPostgresDriver();

// A set-up hook that puts the host's dialect in front of a connection.
void useHostDialect(PgConnection& connection, const ConnectionParams& params);
// The PostgreSQL driver with the host's dialect in front, running `setup`
// after it on each new connection.
std::shared_ptr<PgDriver> makePostgresOracleDriver(PgDriver::Setup setup = nullptr);
// Registers the PostgreSQL driver with the host's dialect in front as
// "ORACLE POSTGRESQL", running `setup` after it on each new connection.
void registerPostgresOracleDriver(PgDriver::Setup setup = nullptr);

}  // namespace db::postgres

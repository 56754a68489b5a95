#pragma once

#include <functional>
#include <memory>

#include "db/Driver.h"

namespace db::sqlite {

class SqliteConnection;

// Logs in to a SQLite database file: "SERVER NAME" of the parameter list is
// the file, which must exist. A set-up hook runs on every new connection
// (to check the login, register functions, put a dialect in front).
class SqliteDriver final : public Driver {
public:
    using Setup = std::function<void(SqliteConnection&, const ConnectionParams&)>;

    explicit SqliteDriver(Setup setup = nullptr) : setup_(std::move(setup)) {}

    std::shared_ptr<Connection> connect(const ConnectionParams& params) override;

private:
    Setup setup_;
};

// Registers the plain SQLite driver as "SQLITE".
void registerSqliteDriver();

}  // namespace db::sqlite

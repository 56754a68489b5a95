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
    // Looks at the file opened read-only, before it is opened for writing
    // (which may change it: the write-ahead log is turned on), and throws
    // when it is no file of the kind the driver serves.
    using Check = std::function<void(SqliteConnection&, const ConnectionParams&)>;

    explicit SqliteDriver(Setup setup = nullptr, Check check = nullptr)
        : setup_(std::move(setup)), check_(std::move(check)) {}

    std::shared_ptr<Connection> connect(const ConnectionParams& params) override;

private:
    Setup setup_;
    Check check_;
};

// Registers the plain SQLite driver as "SQLITE".
void registerSqliteDriver();

}  // namespace db::sqlite

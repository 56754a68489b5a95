#pragma once

#include "SqliteDriver.h"

namespace db::sqlite {

// The driver that "ORACLE" registers, for a caller that puts it behind a
// driver of its own; `fileCheck` looks at each file before it is opened for
// writing (see SqliteDriver::Check).
std::shared_ptr<SqliteDriver> makeOracleDriver(SqliteDriver::Setup databaseSetup = nullptr,
                                               SqliteDriver::Check fileCheck = nullptr);

// Registers the driver "ORACLE": SQLite database files spoken to in the
// host's SQL dialect, with the host's functions on every connection.
// `databaseSetup` runs after that on each new connection (the host database
// adds its routines, accounts and login check there).
void registerOracleDriver(SqliteDriver::Setup databaseSetup = nullptr);

// Puts the host dialect on an open connection (what the driver does for each
// login); for tools and tests that open a file directly.
void useHostDialect(SqliteConnection& connection);

}  // namespace db::sqlite

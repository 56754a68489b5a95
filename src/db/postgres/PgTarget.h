#pragma once

#include "db/sqlite/dialect/Target.h"

namespace db::postgres {

// What the host dialect's generator writes differently for PostgreSQL.
const sqlite::dialect::Target& postgresTarget();

}  // namespace db::postgres

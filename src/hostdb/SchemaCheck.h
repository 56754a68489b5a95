#pragma once

#include <QStringList>

struct sqlite3;

namespace hostdb {

// The tables of the host schema as createSchema makes them ("SCHEMA.TABLE"),
// in name order.
const QStringList& hostTables();

// The tables of hostTables() that the database lacks.
QStringList missingHostTables(sqlite3* db);

}  // namespace hostdb

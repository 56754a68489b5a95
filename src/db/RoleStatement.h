#pragma once

#include <QString>

namespace db {

class Query;

// Enables `role` on the query's database with SET ROLE ... IDENTIFIED BY,
// the password going in as a quoted identifier so that no password can
// change the statement. An error never shows the password; an empty one is
// refused as a wrong one. `role` must be a plain name the caller has checked
// or chosen.
void enableRole(Query& query, const QString& role, const QString& password);

}  // namespace db

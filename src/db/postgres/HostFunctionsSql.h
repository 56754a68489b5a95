#pragma once

namespace db::postgres {

// The SQL that creates the host's functions (sql/ora_*.sql, in order).
const char* hostFunctionsSql();

}  // namespace db::postgres

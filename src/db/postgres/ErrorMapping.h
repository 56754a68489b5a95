#pragma once

#include "db/Error.h"

struct pg_conn;
struct pg_result;

namespace db::postgres {

// A server error worded as the host server words it, where the host has an
// equivalent, followed by the SQLSTATE and the server's own message:
// "ORA-00942: table or view does not exist [SQLSTATE 42P01: relation ...]".
// An error raised on the server with the host's own message (RAISE EXCEPTION
// 'ORA-01722: invalid number') comes through as it is.
Error mapError(const QString& sqlState, const QString& message);
// The error a failed result carries.
Error resultError(const pg_result* result);
// A connection that could not be made (no SQLSTATE): the host's wording for a
// refused password, a server that does not answer, an unknown host.
Error connectError(pg_conn* connection);
// Any statement on a connection that is closed or was lost.
Error notConnected();

}  // namespace db::postgres

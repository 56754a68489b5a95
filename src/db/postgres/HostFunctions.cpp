#include "HostFunctions.h"

#include "HostFunctionsSql.h"
#include "PgConnection.h"

namespace db::postgres {

// One simple query of many statements runs as one transaction: a failure
// leaves the database as it was.
void installHostFunctions(PgConnection& connection) {
    connection.executeNative(QString::fromUtf8(hostFunctionsSql()));
}

}  // namespace db::postgres

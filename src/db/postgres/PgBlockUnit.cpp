#include "PgBlockUnit.h"

#include <libpq-fe.h>

#include "ErrorMapping.h"
#include "db/Error.h"

namespace db::postgres {

void PgBlockUnit::execute(const char* sql) {
    handle_->claim(nullptr);
    const Result result(PQexec(handle_->conn, sql));
    if (!result) throw notConnected();
    if (PQresultStatus(result.get()) != PGRES_COMMAND_OK) throw resultError(result.get());
}

void PgBlockUnit::begin() {
    if (!handle_->open()) throw notConnected();
    handle_->claim(nullptr);
    inTransaction_ = PQtransactionStatus(handle_->conn) != PQTRANS_IDLE;
    execute(inTransaction_ ? "SAVEPOINT block_statement" : "BEGIN");
}

void PgBlockUnit::commit() {
    execute(inTransaction_ ? "RELEASE SAVEPOINT block_statement" : "COMMIT");
}

void PgBlockUnit::rollback() noexcept {
    if (!inTransaction_) {
        PQclear(PQexec(handle_->conn, "ROLLBACK"));
        return;
    }
    PQclear(PQexec(handle_->conn, "ROLLBACK TO SAVEPOINT block_statement"));
    PQclear(PQexec(handle_->conn, "RELEASE SAVEPOINT block_statement"));
}

}  // namespace db::postgres

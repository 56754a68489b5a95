#include "PgBlockUnit.h"

#include <libpq-fe.h>

#include "ErrorMapping.h"
#include "db/Error.h"

namespace db::postgres {

void PgBlockUnit::begin() {
    if (!handle_->open()) throw notConnected();
    handle_->claim(nullptr);
    inTransaction_ = PQtransactionStatus(handle_->conn) != PQTRANS_IDLE;
    handle_->execute(inTransaction_ ? "SAVEPOINT block_statement" : "BEGIN");
}

void PgBlockUnit::commit() {
    handle_->execute(inTransaction_ ? "RELEASE SAVEPOINT block_statement" : "COMMIT");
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

/*
 * Sends the commands that make a block take effect as a whole or not at all. begin notes whether a
 * transaction was already open, and commit or rollback reads that note to send the matching
 * command, so begin must come first.
 */
#include "PgBlockUnit.h"

#include <libpq-fe.h>

namespace db::postgres {

void PgBlockUnit::begin() {
    inTransaction_ = PQtransactionStatus(handle_->ready()) != PQTRANS_IDLE;
    handle_->execute(inTransaction_ ? "SAVEPOINT block_statement" : "BEGIN");
}

void PgBlockUnit::commit() {
    handle_->execute(inTransaction_ ? "RELEASE SAVEPOINT block_statement" : "COMMIT");
}

void PgBlockUnit::rollback() noexcept {
    if (!inTransaction_) {
        handle_->executeQuietly("ROLLBACK");
        return;
    }
    // ROLLBACK TO leaves the savepoint defined; RELEASE removes it.
    handle_->executeQuietly("ROLLBACK TO SAVEPOINT block_statement");
    handle_->executeQuietly("RELEASE SAVEPOINT block_statement");
}

}  // namespace db::postgres

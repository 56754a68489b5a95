/*
 * Runs several prepared statements as one unit on a shared connection handle. The constructor
 * merges their parameter names into one list, bind passes a value on to each statement that uses
 * the name, and step wraps the run in a savepoint or a transaction.
 */
#include "PgBlockStatement.h"

#include <libpq-fe.h>

#include "ErrorMapping.h"
#include "db/Error.h"

namespace db::postgres {

PgBlockStatement::PgBlockStatement(std::shared_ptr<PgHandle> handle,
                                   std::vector<std::unique_ptr<PgStatement>> statements,
                                   QString sql)
    : handle_(std::move(handle)), statements_(std::move(statements)), sql_(std::move(sql)) {
    // Statements using (a, b) and (B, c) give the names a, b, c. Binding index 1 then sets the
    // second parameter of the first statement and the first of the second.
    for (const auto& s : statements_)
        for (int i = 0; i < s->parameterCount(); ++i)
            if (!parameterNames_.contains(s->parameterName(i), Qt::CaseInsensitive))
                parameterNames_.append(s->parameterName(i));
}

void PgBlockStatement::bind(int index, const QVariant& value, DataType type) {
    const QString& name = parameterNames_[index];
    for (const auto& s : statements_)
        for (int i = 0; i < s->parameterCount(); ++i)
            if (s->parameterName(i).compare(name, Qt::CaseInsensitive) == 0)
                s->bind(i, value, type);
}

void PgBlockStatement::execute(const char* sql) {
    handle_->claim(nullptr);
    const Result result(PQexec(handle_->conn, sql));
    // libpq gives no result at all when the command could not be sent or the connection broke.
    if (!result) throw notConnected();
    if (PQresultStatus(result.get()) != PGRES_COMMAND_OK) throw resultError(result.get());
}

// Inside a transaction the block is a savepoint of it; outside, a
// transaction of its own.
bool PgBlockStatement::step() {
    if (!handle_->open()) throw notConnected();
    handle_->claim(nullptr);
    // A transaction that has already failed is not idle either: the server refuses the SAVEPOINT,
    // and execute throws before a statement of the block runs.
    const bool inTransaction = PQtransactionStatus(handle_->conn) != PQTRANS_IDLE;
    execute(inTransaction ? "SAVEPOINT block_statement" : "BEGIN");
    try {
        run();
    } catch (const Error& e) {
        reset();
        if (inTransaction) {
            // ROLLBACK TO keeps the savepoint itself, so it is released as well. The outcome of
            // these commands is dropped so that the block's own error is the one reported.
            PQclear(PQexec(handle_->conn, "ROLLBACK TO SAVEPOINT block_statement"));
            PQclear(PQexec(handle_->conn, "RELEASE SAVEPOINT block_statement"));
        } else {
            PQclear(PQexec(handle_->conn, "ROLLBACK"));
        }
        // The host names the block on the error's stack.
        throw Error(e.message() + QStringLiteral("\nORA-06512: at line 1"));
    }
    execute(inTransaction ? "RELEASE SAVEPOINT block_statement" : "COMMIT");
    return false;
}

void PgBlockStatement::run() {
    for (const auto& s : statements_) {
        // Rows a statement returns are stepped over, since the block yields none.
        while (s->step()) {
        }
        s->reset();
    }
}

void PgBlockStatement::reset() {
    for (const auto& s : statements_)
        s->reset();
}

}  // namespace db::postgres

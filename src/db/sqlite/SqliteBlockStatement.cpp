/*
 * Runs several prepared statements as one, all or nothing. The constructor merges their parameters
 * into one list, bind passes a value to each statement that uses the name, and step runs them in
 * order inside a savepoint, which is undone when one throws an Error.
 */
#include "SqliteBlockStatement.h"

#include <sqlite3.h>

#include "ErrorMapping.h"
#include "SqliteConnection.h"
#include "db/Error.h"

namespace db::sqlite {

SqliteBlockStatement::SqliteBlockStatement(std::shared_ptr<SqliteHandle> handle,
                                           std::vector<std::unique_ptr<SqliteStatement>> statements,
                                           QString sql)
    : handle_(std::move(handle)), statements_(std::move(statements)), sql_(std::move(sql)) {
    // Names merge without regard to case: :id in one statement and :ID in another become one
    // parameter, at the index where the name first appears.
    for (const auto& s : statements_)
        for (int i = 0; i < s->parameterCount(); ++i)
            if (!parameterNames_.contains(s->parameterName(i), Qt::CaseInsensitive))
                parameterNames_.append(s->parameterName(i));
}

void SqliteBlockStatement::bind(int index, const QVariant& value, DataType type) {
    const QString& name = parameterNames_[index];
    for (const auto& s : statements_)
        for (int i = 0; i < s->parameterCount(); ++i)
            if (s->parameterName(i).compare(name, Qt::CaseInsensitive) == 0)
                s->bind(i, value, type);
}

bool SqliteBlockStatement::step() {
    if (!handle_->open()) throw Error(QStringLiteral("ORA-03114: not connected to ORACLE"));
    const auto exec = [this](const char* sql) {
        const int rc = sqlite3_exec(handle_->db, sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) throw mapError(handle_->db, rc);
    };
    exec("SAVEPOINT block_statement");
    try {
        run();
    } catch (const Error& e) {
        // ROLLBACK TO undoes the changes but leaves the savepoint open, so RELEASE must follow.
        // Neither goes through exec, whose throw would replace the error being reported.
        sqlite3_exec(handle_->db, "ROLLBACK TO block_statement", nullptr, nullptr, nullptr);
        sqlite3_exec(handle_->db, "RELEASE block_statement", nullptr, nullptr, nullptr);
        reset();
        // The host names the block on the error's stack.
        throw Error(e.message() + QStringLiteral("\nORA-06512: at line 1"));
    }
    exec("RELEASE block_statement");
    return false;
}

void SqliteBlockStatement::run() {
    for (const auto& s : statements_) {
        // Rows are dropped, but stepping to the end is what completes the statement.
        while (s->step()) {
        }
        s->reset();
    }
}

void SqliteBlockStatement::reset() {
    for (const auto& s : statements_)
        s->reset();
}

}  // namespace db::sqlite

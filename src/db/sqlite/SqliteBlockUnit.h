#pragma once

#include <memory>

#include "db/BlockStatement.h"

namespace db::sqlite {

struct SqliteHandle;

// A block is a savepoint: inside the caller's transaction it is part of it,
// outside it is a transaction of its own.
class SqliteBlockUnit final : public BlockUnit {
public:
    explicit SqliteBlockUnit(std::shared_ptr<SqliteHandle> handle) : handle_(std::move(handle)) {}

    void begin() override;
    void commit() override;
    void rollback() noexcept override;

private:
    void execute(const char* sql);

    std::shared_ptr<SqliteHandle> handle_;
};

}  // namespace db::sqlite

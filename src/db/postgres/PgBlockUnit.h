#pragma once

#include <memory>

#include "PgHandle.h"
#include "db/BlockStatement.h"

namespace db::postgres {

// Inside the caller's transaction a block is a savepoint of it; outside, a
// transaction of its own.
class PgBlockUnit final : public BlockUnit {
public:
    explicit PgBlockUnit(std::shared_ptr<PgHandle> handle) : handle_(std::move(handle)) {}

    void begin() override;
    void commit() override;
    void rollback() noexcept override;

private:
    std::shared_ptr<PgHandle> handle_;
    bool inTransaction_ = false;  // when the unit began
};

}  // namespace db::postgres

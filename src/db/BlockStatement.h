#pragma once

#include <QStringList>
#include <memory>
#include <vector>

#include "Driver.h"

namespace db {

// How a driver makes the statements of a block one unit of work.
class BlockUnit {
public:
    virtual ~BlockUnit() = default;
    // Opens the unit; throws the host's error (e.g. not connected).
    virtual void begin() = 0;
    virtual void commit() = 0;
    // Undoes what the unit's statements changed; never throws.
    virtual void rollback() noexcept = 0;
};

// The statements of a block, run in order as one unit: a failure undoes what
// the block's earlier statements changed, and the error carries the host's
// "ORA-06512: at line 1". A parameter name is one parameter for every
// statement that uses it. Yields no rows.
class BlockStatement final : public Statement {
public:
    BlockStatement(std::unique_ptr<BlockUnit> unit,
                   std::vector<std::unique_ptr<Statement>> statements, QString sql);
    ~BlockStatement() override;

    const QString& sql() const override { return sql_; }
    int parameterCount() const override { return int(parameterNames_.size()); }
    QString parameterName(int index) const override { return parameterNames_[index]; }
    void bind(int index, const QVariant& value, DataType type) override;

    int columnCount() const override { return 0; }
    QString columnName(int) const override { return {}; }
    DataType columnType(int) const override { return DataType::Unknown; }

    bool step() override;
    void readRow(RowStore&) const override {}
    // A block reports no rows changed, as on the host.
    qint64 changes() const override { return 0; }
    void reset() override;

private:
    void run();

    std::unique_ptr<BlockUnit> unit_;
    std::vector<std::unique_ptr<Statement>> statements_;
    QString sql_;
    QStringList parameterNames_;
};

}  // namespace db

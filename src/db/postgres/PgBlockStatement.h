#pragma once

#include <QStringList>
#include <memory>
#include <vector>

#include "PgStatement.h"

namespace db::postgres {

// The statements of a block, run in order as one unit: a failure undoes what
// the block's earlier statements changed, and the error carries the host's
// "ORA-06512: at line 1". A parameter name is one parameter for every
// statement that uses it. Yields no rows.
class PgBlockStatement final : public Statement {
public:
    PgBlockStatement(std::shared_ptr<PgHandle> handle,
                     std::vector<std::unique_ptr<PgStatement>> statements, QString sql);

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
    void execute(const char* sql);
    void run();

    std::shared_ptr<PgHandle> handle_;
    std::vector<std::unique_ptr<PgStatement>> statements_;
    QString sql_;
    QStringList parameterNames_;
};

}  // namespace db::postgres

#pragma once

#include <QByteArray>
#include <QStringList>
#include <deque>
#include <memory>
#include <vector>

#include "PgHandle.h"
#include "db/Driver.h"
#include "db/RowStore.h"

namespace db::postgres {

// A statement prepared on the server. Its rows come one at a time (libpq's
// single-row mode), so a large result never sits in memory at once.
class PgStatement final : public Statement {
public:
    // `name` is the server's name of the prepared statement, `description`
    // what the server told of its parameters and columns; `columnTypes`
    // override the described types where known.
    PgStatement(std::shared_ptr<PgHandle> handle, QByteArray name, QString sql,
                QStringList parameterNames, const pg_result* description,
                const std::vector<DataType>& columnTypes = {});
    ~PgStatement() override;

    const QString& sql() const override { return sql_; }
    int parameterCount() const override { return int(parameterNames_.size()); }
    QString parameterName(int index) const override { return parameterNames_[index]; }
    void bind(int index, const QVariant& value, DataType type) override;

    int columnCount() const override { return int(columnNames_.size()); }
    QString columnName(int column) const override { return columnNames_[column]; }
    DataType columnType(int column) const override { return columnTypes_[size_t(column)]; }

    bool step() override;
    void readRow(RowStore& store) const override;
    qint64 changes() const override { return changes_; }
    void reset() override;

    // Reads the rest of the rows into memory: another statement needs the connection.
    void takeRest();
    // The columns' names where known better than the server's.
    void nameColumns(const std::vector<QString>& names);
    // An empty text bound to a parameter binds NULL.
    void setEmptyStringIsNull(bool empty) { emptyStringIsNull_ = empty; }

private:
    void send();
    Result nextResult();
    void finish();

    std::shared_ptr<PgHandle> handle_;
    QByteArray name_;
    QString sql_;
    QStringList parameterNames_;
    QStringList columnNames_;
    std::vector<DataType> columnTypes_;
    std::vector<unsigned> columnOids_;
    std::vector<QByteArray> values_;
    std::vector<bool> nulls_;
    std::vector<int> formats_;  // 1: binary (blobs), 0: text
    bool emptyStringIsNull_ = false;
    bool sent_ = false;         // since the last reset
    bool finished_ = false;     // every result of the run read
    std::deque<Result> taken_;  // rows read ahead by takeRest
    Result row_;                // the current row
    qint64 changes_ = 0;
    mutable std::vector<RowStore::CellRef> cells_;
    mutable std::vector<QByteArray> decoded_;  // converted cells of the row being read
};

}  // namespace db::postgres

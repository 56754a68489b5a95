#pragma once

#include <QStringList>
#include <memory>
#include <vector>

#include "db/Driver.h"
#include "db/RowStore.h"

struct sqlite3_stmt;

namespace db::sqlite {

struct SqliteHandle;

class SqliteStatement final : public Statement {
public:
    // Takes ownership of `statement`; `sql` is the caller's text. Known
    // column types override the declared ones; an empty text bound to a
    // parameter binds NULL when `emptyStringIsNull`.
    SqliteStatement(std::shared_ptr<SqliteHandle> handle, sqlite3_stmt* statement, QString sql,
                    const std::vector<DataType>& knownTypes = {}, bool emptyStringIsNull = false);
    ~SqliteStatement() override;

    const QString& sql() const override { return sql_; }
    int parameterCount() const override { return int(parameterNames_.size()); }
    QString parameterName(int index) const override { return parameterNames_[index]; }
    void bind(int index, const QVariant& value, DataType type) override;

    int columnCount() const override { return int(columnNames_.size()); }
    QString columnName(int column) const override { return columnNames_[column]; }
    DataType columnType(int column) const override { return columnTypes_[size_t(column)]; }

    bool step() override;
    void readRow(RowStore& store) const override;
    qint64 changes() const override;
    void reset() override;

private:
    void check(int resultCode) const;

    std::shared_ptr<SqliteHandle> handle_;
    sqlite3_stmt* statement_;
    QString sql_;
    QStringList parameterNames_;
    QStringList columnNames_;
    std::vector<DataType> columnTypes_;
    bool emptyStringIsNull_;
    bool stepped_ = false;  // since the last reset
    qint64 totalBefore_ = 0;
    qint64 changes_ = 0;
    mutable std::vector<RowStore::CellRef> cells_;  // the row being read
};

}  // namespace db::sqlite

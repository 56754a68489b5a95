#pragma once

#include <QDateTime>
#include <QVariant>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "DataType.h"

namespace db {

// The rows a query has fetched, packed as the database delivered them (a tag
// and the raw bytes per cell) in large blocks, and turned into values only
// when read. Keeps a large result compact and cheap to fill.
class RowStore {
    template <typename T>
    static T load(const char* p) {
        T value;
        std::memcpy(&value, p, sizeof value);
        return value;
    }

public:
    enum class Kind : unsigned char { Null, Integer, Float, Text, Blob };

    RowStore() = default;
    RowStore(const RowStore&) = delete;
    RowStore& operator=(const RowStore&) = delete;

    // Drops every row and sets the number of cells per row.
    void reset(int columns);
    int rowCount() const { return int(rows_.size()); }
    int columnCount() const { return columns_; }

    // One cell of a row being appended; `bytes` must stay valid only until
    // appendRow returns.
    struct CellRef {
        Kind kind = Kind::Null;
        qint64 integer = 0;
        double real = 0;
        const void* bytes = nullptr;
        int length = 0;
    };
    // Appends a row of columnCount() cells.
    void appendRow(const CellRef* cells);

    // A stored cell, read in place.
    class CellView {
    public:
        Kind kind() const { return Kind(*p_); }
        // Payload readers for a cell of the matching kind.
        qint64 integer() const { return load<qint64>(p_ + 1); }
        double real() const { return load<double>(p_ + 1); }
        QString text() const;
        QByteArray bytes() const;
        // A text cell in the stored date-time form; invalid when it is not one.
        QDateTime dateTime() const;
        // The cell as a value of a field of type `type`: Float fields read
        // numbers as double, Integer fields read whole numbers as qlonglong (a
        // fractional one keeps its fraction), DateTime fields read stored
        // date text as QDateTime; other types take the value as stored.
        QVariant value(DataType type) const;

    private:
        friend class RowStore;
        explicit CellView(const char* p) : p_(p) {}
        const char* p_;
    };

    CellView at(int row, int column) const {
        const char* start = rows_[size_t(row)];
        return CellView(start + load<uint32_t>(start + size_t(column) * sizeof(uint32_t)));
    }

private:
    char* allocate(size_t size);

    int columns_ = 0;
    std::vector<const char*> rows_;
    struct BlockDeleter {
        size_t size = 0;
        void operator()(char* p) const;
    };
    using Block = std::unique_ptr<char, BlockDeleter>;  // the deleter knows its size
    std::vector<Block> blocks_;
    char* free_ = nullptr;
    size_t freeSize_ = 0;
};

}  // namespace db

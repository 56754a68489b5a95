#include "RowStore.h"

#include <sys/mman.h>

#include <QByteArray>
#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

#include "DateTimeText.h"

namespace db {
namespace {

// Blocks grow from 16 KiB to 2 MiB, so that a small result costs one small
// block. Full-size blocks are aligned so that the kernel may back each with
// one huge page: a large result then costs a few page faults, not thousands.
constexpr size_t firstBlockSize = size_t(16) << 10;
constexpr size_t blockSize = size_t(2) << 20;

// Full-size blocks that results let go of wait here for the next large
// result (up to 64 MiB), so that reading a large result again does not pay
// for fresh pages from the system each time.
class BlockPool {
public:
    ~BlockPool() {
        for (char* p : free_)
            std::free(p);
    }
    char* take() {
        const std::lock_guard lock(mutex_);
        if (free_.empty()) return nullptr;
        char* p = free_.back();
        free_.pop_back();
        return p;
    }
    bool give(char* p) {
        const std::lock_guard lock(mutex_);
        if (free_.size() >= maxBlocks) return false;
        free_.push_back(p);
        return true;
    }

private:
    static constexpr size_t maxBlocks = 32;
    std::mutex mutex_;
    std::vector<char*> free_;
};

BlockPool& pool() {
    static BlockPool blocks;
    return blocks;
}

char* newBlock(size_t size) {
    if (size != blockSize) return static_cast<char*>(std::malloc(size));
    if (char* reused = pool().take()) return reused;
    char* p = static_cast<char*>(std::aligned_alloc(blockSize, blockSize));
#ifdef MADV_HUGEPAGE
    if (p) madvise(p, blockSize, MADV_HUGEPAGE);
#endif
    return p;
}

// A row is a table of cell offsets (one uint32_t per column, counted from the
// row's start) followed by the cells; a cell is its kind byte and its payload:
// 8 bytes for numbers, a uint32_t length and the bytes for text and blobs.

size_t payloadSize(const RowStore::CellRef& c) {
    switch (c.kind) {
        case RowStore::Kind::Null:
            return 0;
        case RowStore::Kind::Integer:
        case RowStore::Kind::Float:
            return 8;
        case RowStore::Kind::Text:
        case RowStore::Kind::Blob:
            return sizeof(uint32_t) + size_t(c.length);
    }
    return 0;
}

}  // namespace

void RowStore::BlockDeleter::operator()(char* p) const {
    if (size != blockSize || !pool().give(p)) std::free(p);
}

void RowStore::reset(int columns) {
    columns_ = columns;
    rows_.clear();
    if (rows_.capacity() > 4096) std::vector<const char*>().swap(rows_);
    // The first block stays for the next result of the query.
    if (blocks_.size() > 1) blocks_.erase(blocks_.begin() + 1, blocks_.end());
    free_ = blocks_.empty() ? nullptr : blocks_.front().get();
    freeSize_ = blocks_.empty() ? 0 : blocks_.front().get_deleter().size;
}

void RowStore::appendRow(const CellRef* cells) {
    const size_t table = size_t(columns_) * sizeof(uint32_t);
    size_t size = table;
    for (int c = 0; c < columns_; ++c)
        size += 1 + payloadSize(cells[c]);

    char* row = allocate(size);
    char* out = row + table;
    for (int c = 0; c < columns_; ++c) {
        const CellRef& cell = cells[c];
        const uint32_t offset = uint32_t(out - row);
        std::memcpy(row + size_t(c) * sizeof(uint32_t), &offset, sizeof offset);
        *out++ = char(cell.kind);
        switch (cell.kind) {
            case Kind::Null:
                break;
            case Kind::Integer:
                std::memcpy(out, &cell.integer, 8);
                out += 8;
                break;
            case Kind::Float:
                std::memcpy(out, &cell.real, 8);
                out += 8;
                break;
            case Kind::Text:
            case Kind::Blob: {
                const uint32_t length = uint32_t(cell.length);
                std::memcpy(out, &length, sizeof length);
                out += sizeof length;
                if (length) std::memcpy(out, cell.bytes, length);
                out += length;
                break;
            }
        }
    }
    rows_.push_back(row);
}

char* RowStore::allocate(size_t size) {
    if (size > freeSize_) {
        const size_t grown = blocks_.empty()
                                 ? firstBlockSize
                                 : std::min(blockSize, blocks_.back().get_deleter().size * 2);
        const size_t length = std::max(size, grown);
        char* block = newBlock(length);
        if (!block) throw std::bad_alloc();
        blocks_.emplace_back(block, BlockDeleter{length});
        free_ = block;
        freeSize_ = length;
    }
    char* result = free_;
    free_ += size;
    freeSize_ -= size;
    return result;
}

QString RowStore::CellView::text() const {
    return QString::fromUtf8(p_ + 1 + sizeof(uint32_t), qsizetype(load<uint32_t>(p_ + 1)));
}

QByteArray RowStore::CellView::bytes() const {
    return QByteArray(p_ + 1 + sizeof(uint32_t), qsizetype(load<uint32_t>(p_ + 1)));
}

QDateTime RowStore::CellView::dateTime() const {
    return fromStorageText(p_ + 1 + sizeof(uint32_t), int(load<uint32_t>(p_ + 1)));
}

QVariant RowStore::CellView::value(DataType type) const {
    switch (kind()) {
        case Kind::Null:
            return {};
        case Kind::Integer:
            if (type == DataType::Float) return double(integer());
            return qlonglong(integer());
        case Kind::Float: {
            const double v = real();
            if (type == DataType::Integer && v == std::trunc(v) && std::fabs(v) < 9.2e18)
                return qlonglong(v);
            return v;
        }
        case Kind::Text:
            if (type == DataType::DateTime) {
                const QDateTime dt = dateTime();
                if (dt.isValid()) return dt;
            }
            return text();
        case Kind::Blob:
            return bytes();
    }
    return {};
}

}  // namespace db

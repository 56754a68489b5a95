#pragma once

#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

namespace hostdb {

// One native SQLite statement of the host database's own code (accounts,
// routines): prepared at construction, finalized at destruction. Errors are
// db::Error in the host's wording.
class NativeStatement {
public:
    NativeStatement(sqlite3* db, const char* sql);
    ~NativeStatement();
    NativeStatement(const NativeStatement&) = delete;
    NativeStatement& operator=(const NativeStatement&) = delete;

    // Binds by 1-based position: null, integer, double, text or bytes.
    NativeStatement& bind(int index, const QVariant& value);
    // Runs to the next row: true while a row is current.
    bool step();
    // Runs to the end.
    void run();
    // Ready to run again with new bindings.
    void reset();

    QVariant value(int column) const;
    QString text(int column) const;
    qint64 integer(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace hostdb

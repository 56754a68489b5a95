#pragma once

#include <QString>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace hostdb {

// The last answer of a routine that only reads the database, for one
// argument, kept while nothing it read can have changed: no transaction or
// writing statement is open on the connection, and neither this connection
// nor another one has written since. A report asks an invoice's routines
// once for each of its item lines, one line after the other.
class RememberedAnswer {
public:
    RememberedAnswer() = default;
    RememberedAnswer(const RememberedAnswer&) = delete;
    RememberedAnswer& operator=(const RememberedAnswer&) = delete;
    // Before its connection closes (the session goes first).
    ~RememberedAnswer();

    // The answer remembered for `argument`, if it still holds.
    std::optional<QString> find(sqlite3* db, qint64 argument) const;
    void remember(sqlite3* db, qint64 argument, const QString& answer);

private:
    struct Stamp {
        long long changes = 0;      // this connection's rows written so far
        long long dataVersion = 0;  // moved by every commit of another connection
        bool operator==(const Stamp&) const = default;
    };
    // None while a write may be under way on the connection.
    std::optional<Stamp> stamp(sqlite3* db) const;

    std::optional<Stamp> stamp_;
    qint64 argument_ = 0;
    QString answer_;
    mutable sqlite3_stmt* dataVersion_ = nullptr;
};

}  // namespace hostdb

#pragma once

#include <memory>

struct pg_conn;
struct pg_result;

namespace db::postgres {

class PgStatement;

struct ResultDeleter {
    void operator()(pg_result* result) const;
};
using Result = std::unique_ptr<pg_result, ResultDeleter>;

// What a connection and its statements share: the libpq connection (null
// once closed) and the statement whose rows are streaming from it. The
// server sends one statement's rows at a time, so before anything else is
// sent the streaming statement takes the rest of its rows in.
struct PgHandle {
    pg_conn* conn = nullptr;
    PgStatement* streaming = nullptr;

    bool open() const { return conn != nullptr; }
    // Frees the connection for `next` (null: for the connection itself).
    void claim(const PgStatement* next);
    // Sends `sql`, of the server's own dialect, once the connection is free:
    // its result, or the server's error (the host's wording).
    Result execute(const char* sql);
};

}  // namespace db::postgres

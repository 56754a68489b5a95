#pragma once

#include <memory>
#include <vector>

#include "db/Error.h"

struct pg_conn;
struct pg_result;

namespace db::postgres {

class PgStatement;

struct ResultDeleter {
    void operator()(pg_result* result) const;
};
using Result = std::unique_ptr<pg_result, ResultDeleter>;

// How long the driver waits for an answer of the server unless the
// environment variable ERP_PG_RESPONSE_TIMEOUT says otherwise (seconds, 0
// for no limit): minutes, for a report's query may rightly run long.
inline constexpr int defaultResponseTimeoutSeconds = 600;

// What a connection and its statements share: the libpq connection (null
// once closed) and the statement whose rows are streaming from it. The
// server sends one statement's rows at a time, so before anything else is
// sent the streaming statement takes the rest of its rows in.
//
// Every answer is waited for at most the response timeout: a server that
// stopped answering (its process frozen, the network gone) would otherwise
// hold the program forever. The connection is then closed.
struct PgHandle {
    pg_conn* conn = nullptr;
    PgStatement* streaming = nullptr;
    int responseTimeoutSeconds = defaultResponseTimeoutSeconds;  // 0: no limit
    bool unanswered = false;  // closed because the server did not answer in time

    bool open() const { return conn != nullptr; }
    // Frees the connection for `next` (null: for the connection itself).
    void claim(const PgStatement* next);
    // The connection, freed for `next`; throws when it is closed.
    pg_conn* ready(const PgStatement* next = nullptr);
    // Sends `sql`, of the server's own dialect, once the connection is free:
    // its result, or the server's error (the host's wording).
    Result execute(const char* sql);
    // The same for one statement with `values` bound to $1, $2, … as text
    // (a null pointer binds NULL).
    Result execute(const char* sql, const std::vector<const char*>& values);
    // The same where nothing may throw (clean-up): the answer is dropped.
    void executeQuietly(const char* sql) noexcept;
    // What was just sent (`sent`, libpq's answer to sending it) comes to, as
    // PQexec gives it: the first error, else the last result. Throws when
    // the sending failed or the connection was lost.
    Result resultOf(int sent);
    // The next result of what was sent, once the server gave it; null when
    // there is no more, or when the server did not answer in time (the
    // connection is then closed, and lost() says so).
    Result nextResult() noexcept;
    // The error for a connection that closed while waiting for the server.
    Error lost() const;
    void close() noexcept;

private:
    bool awaitAnswer() const noexcept;
};

}  // namespace db::postgres

#include "PgHandle.h"

#include <libpq-fe.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>

#include "ErrorMapping.h"
#include "PgStatement.h"

namespace db::postgres {
namespace {

bool failed(const pg_result* result) {
    const ExecStatusType status = PQresultStatus(result);
    return status == PGRES_FATAL_ERROR || status == PGRES_BAD_RESPONSE ||
           status == PGRES_NONFATAL_ERROR;
}

// A COPY waits for data: no further result comes before it is sent.
bool copying(const pg_result* result) {
    const ExecStatusType status = PQresultStatus(result);
    return status == PGRES_COPY_IN || status == PGRES_COPY_OUT || status == PGRES_COPY_BOTH;
}

// A statement's result, or the server's error (the host's wording).
Result succeeded(Result result) {
    const ExecStatusType status = PQresultStatus(result.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) throw resultError(result.get());
    return result;
}

}  // namespace

void ResultDeleter::operator()(pg_result* result) const {
    PQclear(result);
}

void PgHandle::claim(const PgStatement* next) {
    if (streaming && streaming != next) streaming->takeRest();
}

pg_conn* PgHandle::ready(const PgStatement* next) {
    if (!open()) throw notConnected();
    claim(next);
    if (!open()) throw lost();
    return conn;
}

Result PgHandle::execute(const char* sql) {
    return succeeded(resultOf(PQsendQuery(ready(), sql)));
}

Result PgHandle::execute(const char* sql, const std::vector<const char*>& values) {
    return succeeded(resultOf(PQsendQueryParams(ready(), sql, int(values.size()), nullptr,
                                                values.data(), nullptr, nullptr, 0)));
}

void PgHandle::executeQuietly(const char* sql) noexcept {
    if (!open()) return;
    claim(nullptr);
    if (!open() || !PQsendQuery(conn, sql)) return;
    while (nextResult()) {
    }
}

Result PgHandle::resultOf(int sent) {
    if (!sent) throw notConnected();
    Result kept;
    while (Result next = nextResult()) {
        const bool stop = copying(next.get());
        if (!kept || !failed(kept.get())) kept = std::move(next);
        if (stop) break;
    }
    if (!open()) throw lost();
    if (!kept) throw notConnected();
    return kept;
}

Result PgHandle::nextResult() noexcept {
    if (!open()) return nullptr;
    if (!awaitAnswer()) {
        unanswered = true;
        close();
        return nullptr;
    }
    return Result(PQgetResult(conn));
}

// Whether the next result can be taken without waiting further; false when
// the response timeout passed first. A broken connection counts as
// answered: its error is the next result.
bool PgHandle::awaitAnswer() const noexcept {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(responseTimeoutSeconds);
    for (;;) {
        // Input is read only while no whole result is in: each read moves
        // what is buffered to the front, a cost not to pay once a row.
        if (!PQisBusy(conn) || !PQconsumeInput(conn) || !PQisBusy(conn)) return true;
        int wait = -1;
        if (responseTimeoutSeconds > 0) {
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return false;
            wait = int(std::min<long long>(left, INT_MAX));
        }
        pollfd socket{PQsocket(conn), POLLIN, 0};
        if (::poll(&socket, 1, wait) < 0 && errno != EINTR) return true;
    }
}

Error PgHandle::lost() const {
    if (!unanswered) return notConnected();
    return Error(QStringLiteral("ORA-12609: TNS:Receive timeout occurred (the server did not "
                                "answer within %1 s; the connection was closed)")
                     .arg(responseTimeoutSeconds));
}

void PgHandle::close() noexcept {
    if (!open()) return;
    PQfinish(conn);
    conn = nullptr;
    streaming = nullptr;
}

}  // namespace db::postgres

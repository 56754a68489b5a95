#pragma once

#include <memory>

#include "PgHandle.h"
#include "SqlTranslator.h"
#include "db/Driver.h"

namespace db::postgres {

// A connection to a PostgreSQL server. Each distinct statement text is
// translated (a pass-through unless a translator is set), its named
// parameters numbered, and prepared once on the server; the engine's
// statement cache hands the prepared statement out again.
class PgConnection final : public Connection {
public:
    // Takes ownership of an open libpq connection.
    explicit PgConnection(pg_conn* connection, std::unique_ptr<SqlTranslator> translator = nullptr);
    ~PgConnection() override;

    QString userName() const override;

    void setTranslator(std::unique_ptr<SqlTranslator> translator);

    // Runs statements of the server's own dialect (schema set-up, settings);
    // several may be given at once, without parameters.
    void executeNative(const QString& sql);

    // The libpq connection, freed of any statement streaming rows, for what
    // statements do not offer (COPY). Throws when the connection is closed.
    pg_conn* nativeConnection();

protected:
    std::unique_ptr<Statement> prepare(const QString& sql) override;
    void closeConnection() override;

private:
    std::shared_ptr<PgHandle> handle_;
    std::unique_ptr<SqlTranslator> translator_;
    quint64 prepared_ = 0;  // names the server's prepared statements
};

}  // namespace db::postgres

#pragma once

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "PgHandle.h"
#include "SqlTranslator.h"
#include "db/Driver.h"

namespace db::postgres {

class PgStatement;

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
    // How long to wait for each answer of the server before giving the
    // connection up (0: no limit); see PgHandle.
    void setResponseTimeout(int seconds) { handle_->responseTimeoutSeconds = seconds; }

    // Runs statements of the server's own dialect (schema set-up, settings);
    // several may be given at once, without parameters.
    void executeNative(const QString& sql);
    // Runs one statement of the server's own dialect with its values bound
    // to $1, $2, … as text (a null QString binds NULL): for values that must
    // not appear in the statement's text, as a password's key.
    void executeNative(const QString& sql, const QStringList& values);
    // Runs one query of the server's own dialect, without parameters: its
    // rows as text, NULL as a null QString.
    std::vector<QStringList> queryNative(const QString& sql);

    // Runs `work` in a transaction of its own: committed when it returns,
    // rolled back when it throws. Inside a transaction already, `work` runs
    // in a savepoint of it: undone alone when it throws, committed with it.
    void inTransaction(const std::function<void()>& work);

    // The libpq connection, freed of any statement streaming rows, for what
    // statements do not offer (COPY). Throws when the connection is closed.
    pg_conn* nativeConnection();

protected:
    std::unique_ptr<Statement> prepare(const QString& sql) override;
    void closeConnection() override;

private:
    std::unique_ptr<PgStatement> prepareOne(const QString& sql, const QString& text,
                                            const std::vector<DataType>& columnTypes);

    std::shared_ptr<PgHandle> handle_;
    std::unique_ptr<SqlTranslator> translator_;
    quint64 prepared_ = 0;  // names the server's prepared statements
};

}  // namespace db::postgres

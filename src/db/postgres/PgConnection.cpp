#include "PgConnection.h"

#include <libpq-fe.h>

#include "ErrorMapping.h"
#include "NamedParameters.h"
#include "PgStatement.h"

namespace db::postgres {
namespace {

Result checked(pg_result* raw, ExecStatusType expected) {
    Result result(raw);
    if (!result) throw notConnected();
    if (PQresultStatus(result.get()) != expected) throw resultError(result.get());
    return result;
}

}  // namespace

PgConnection::PgConnection(pg_conn* connection, std::unique_ptr<SqlTranslator> translator)
    : handle_(std::make_shared<PgHandle>()) {
    handle_->conn = connection;
    setTranslator(std::move(translator));
}

PgConnection::~PgConnection() {
    closeConnection();
}

QString PgConnection::userName() const {
    return handle_->open() ? QString::fromUtf8(PQuser(handle_->conn)) : QString();
}

void PgConnection::setTranslator(std::unique_ptr<SqlTranslator> translator) {
    translator_ = translator ? std::move(translator) : std::make_unique<PassThroughTranslator>();
}

void PgConnection::executeNative(const QString& sql) {
    if (!handle_->open()) throw notConnected();
    handle_->claim(nullptr);
    const QByteArray text = sql.toUtf8();
    Result result(PQexec(handle_->conn, text.constData()));
    if (!result) throw notConnected();
    const ExecStatusType status = PQresultStatus(result.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) throw resultError(result.get());
}

pg_conn* PgConnection::nativeConnection() {
    if (!handle_->open()) throw notConnected();
    handle_->claim(nullptr);
    return handle_->conn;
}

std::unique_ptr<Statement> PgConnection::prepare(const QString& sql) {
    if (!handle_->open()) throw notConnected();
    const Translation translation = translator_->translate(sql);
    const NumberedStatement numbered = numberParameters(translation.statement);
    handle_->claim(nullptr);
    const QByteArray name = "erp_" + QByteArray::number(++prepared_);
    const QByteArray text = numbered.text.toUtf8();
    checked(PQprepare(handle_->conn, name.constData(), text.constData(), 0, nullptr),
            PGRES_COMMAND_OK);
    const Result description =
        checked(PQdescribePrepared(handle_->conn, name.constData()), PGRES_COMMAND_OK);
    auto statement = std::make_unique<PgStatement>(handle_, name, sql, numbered.names,
                                                   description.get(), translation.columnTypes);
    if (translation.secret) statement->forbidReuse();
    return statement;
}

void PgConnection::closeConnection() {
    if (!handle_->open()) return;
    PQfinish(handle_->conn);
    handle_->conn = nullptr;
    handle_->streaming = nullptr;
}

}  // namespace db::postgres

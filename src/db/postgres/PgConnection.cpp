#include "PgConnection.h"

#include <libpq-fe.h>

#include "ErrorMapping.h"
#include "NamedParameters.h"
#include "PgBlockUnit.h"
#include "PgStatement.h"
#include "db/SecretStatement.h"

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
    handle_->execute(sql.toUtf8().constData());
}

std::vector<QStringList> PgConnection::queryNative(const QString& sql) {
    const Result result = handle_->execute(sql.toUtf8().constData());
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK) throw resultError(result.get());
    std::vector<QStringList> rows;
    const int columns = PQnfields(result.get());
    for (int r = 0; r < PQntuples(result.get()); ++r) {
        QStringList row;
        for (int c = 0; c < columns; ++c)
            row << (PQgetisnull(result.get(), r, c)
                        ? QString()
                        : QString::fromUtf8(PQgetvalue(result.get(), r, c),
                                            PQgetlength(result.get(), r, c)));
        rows.push_back(std::move(row));
    }
    return rows;
}

void PgConnection::inTransaction(const std::function<void()>& work) {
    executeNative(QStringLiteral("BEGIN"));
    try {
        work();
    } catch (...) {
        try {
            executeNative(QStringLiteral("ROLLBACK"));
        } catch (const Error&) {
            // A lost connection took the transaction with it.
        }
        throw;
    }
    executeNative(QStringLiteral("COMMIT"));
}

pg_conn* PgConnection::nativeConnection() {
    if (!handle_->open()) throw notConnected();
    handle_->claim(nullptr);
    return handle_->conn;
}

std::unique_ptr<Statement> PgConnection::prepare(const QString& sql) {
    if (!handle_->open()) throw notConnected();
    const Translation translation = translator_->translate(sql);
    std::unique_ptr<Statement> statement;
    if (translation.block) {
        std::vector<std::unique_ptr<Statement>> statements;
        for (const QString& text : translation.blockStatements)
            statements.push_back(prepareOne(sql, text, {}));
        statement = std::make_unique<BlockStatement>(std::make_unique<PgBlockUnit>(handle_),
                                                     std::move(statements), sql);
    } else {
        statement = prepareOne(sql, translation.statement, translation.columnTypes);
        static_cast<PgStatement&>(*statement).nameColumns(translation.columnNames);
    }
    if (!translation.secrets.isEmpty())
        statement = withSecrets(std::move(statement), translation.secrets);
    return statement;
}

// `text`, the server's statement for `sql`, prepared under a name of its own.
std::unique_ptr<PgStatement> PgConnection::prepareOne(const QString& sql, const QString& text,
                                                      const std::vector<DataType>& columnTypes) {
    const NumberedStatement numbered = numberParameters(text);
    handle_->claim(nullptr);
    const QByteArray name = "erp_" + QByteArray::number(++prepared_);
    const QByteArray server = numbered.text.toUtf8();
    checked(PQprepare(handle_->conn, name.constData(), server.constData(), 0, nullptr),
            PGRES_COMMAND_OK);
    const Result description =
        checked(PQdescribePrepared(handle_->conn, name.constData()), PGRES_COMMAND_OK);
    auto statement = std::make_unique<PgStatement>(handle_, name, sql, numbered.names,
                                                   description.get(), columnTypes);
    statement->setEmptyStringIsNull(translator_->emptyStringIsNull());
    return statement;
}

void PgConnection::closeConnection() {
    if (!handle_->open()) return;
    PQfinish(handle_->conn);
    handle_->conn = nullptr;
    handle_->streaming = nullptr;
}

}  // namespace db::postgres

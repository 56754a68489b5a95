/*
 * Runs SQL on one libpq connection, either as the server's own text (the native methods) or as the
 * engine's text through prepare. prepare translates the text, numbers its named parameters, has
 * the server parse and describe it, and returns a statement object, one per block or single
 * statement. The connection and its statements share one PgHandle, so the handle object outlives
 * the connection object while a statement still holds it.
 */
#include "PgConnection.h"

#include <libpq-fe.h>

#include "ErrorMapping.h"
#include "NamedParameters.h"
#include "PgBlockUnit.h"
#include "PgStatement.h"
#include "db/SecretStatement.h"

namespace db::postgres {
namespace {

// The most distinct parameters one statement may have. The protocol takes
// 65,535, but libpq reads a statement's description (4 bytes a parameter)
// only up to 30,000 bytes and drops the connection on a longer one.
constexpr qsizetype maxParameters = 7498;

// Passes a result through when it has the expected status; otherwise its error is thrown and the
// result is released.
Result checked(Result result, ExecStatusType expected) {
    if (PQresultStatus(result.get()) != expected) throw resultError(result.get());
    return result;
}

}  // namespace

PgConnection::PgConnection(pg_conn* connection, std::unique_ptr<SqlTranslator> translator)
    : handle_(std::make_shared<PgHandle>()) {
    // From here the connection belongs to the handle, and the destructor closes it.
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
    // translator_ is never null after this, which prepare relies on when it calls it unchecked.
    translator_ = translator ? std::move(translator) : std::make_unique<PassThroughTranslator>();
}

void PgConnection::executeNative(const QString& sql) {
    handle_->execute(sql.toUtf8().constData());
}

void PgConnection::executeNative(const QString& sql, const QStringList& values) {
    // texts owns the bytes that pointers refers to, so it has to live until execute returns. A
    // null QString goes as a null pointer, libpq's form of SQL NULL, while an empty one goes as
    // empty text.
    std::vector<QByteArray> texts;
    std::vector<const char*> pointers;
    texts.reserve(values.size());
    for (const QString& value : values) {
        texts.push_back(value.toUtf8());
        pointers.push_back(value.isNull() ? nullptr : texts.back().constData());
    }
    handle_->execute(sql.toUtf8().constData(), pointers);
}

std::vector<QStringList> PgConnection::queryNative(const QString& sql) {
    const Result result = handle_->execute(sql.toUtf8().constData());
    // Only SQL that returns rows belongs here: an UPDATE without RETURNING ends in
    // PGRES_COMMAND_OK and throws, although it has run.
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK) throw resultError(result.get());
    std::vector<QStringList> rows;
    const int columns = PQnfields(result.get());
    for (int r = 0; r < PQntuples(result.get()); ++r) {
        QStringList row;
        // NULL becomes a null QString, which keeps it distinct from an empty text.
        for (int c = 0; c < columns; ++c)
            row << (PQgetisnull(result.get(), r, c)
                        ? QString()
                        : QString::fromUtf8(PQgetvalue(result.get(), r, c),
                                            PQgetlength(result.get(), r, c)));
        rows.push_back(std::move(row));
    }
    return rows;
}

// Called inside an open transaction, `work` runs under a savepoint, and a failure undoes only its
// own changes. rollback does not throw, so the caller gets the exception `work` raised.
void PgConnection::inTransaction(const std::function<void()>& work) {
    PgBlockUnit unit(handle_);
    unit.begin();
    try {
        work();
    } catch (...) {
        unit.rollback();
        throw;
    }
    unit.commit();
}

pg_conn* PgConnection::nativeConnection() {
    return handle_->ready();
}

std::unique_ptr<Statement> PgConnection::prepare(const QString& sql) {
    // Checked before translating, because the translator may itself query the server's catalog.
    if (!handle_->open()) throw notConnected();
    const Translation translation = translator_->translate(sql);
    std::unique_ptr<Statement> statement;
    if (translation.block) {
        std::vector<std::unique_ptr<Statement>> statements;
        // Each statement keeps the block's whole text as its sql, and no column types are passed,
        // as a block yields no rows.
        for (const QString& text : translation.blockStatements)
            statements.push_back(prepareOne(sql, text, {}));
        statement = std::make_unique<BlockStatement>(std::make_unique<PgBlockUnit>(handle_),
                                                     std::move(statements), sql);
    } else {
        statement = prepareOne(sql, translation.statement, translation.columnTypes);
        // The cast holds because prepareOne returns a PgStatement.
        static_cast<PgStatement&>(*statement).nameColumns(translation.columnNames);
    }
    // Wrapping comes last, so it covers blocks and single statements alike.
    if (!translation.secrets.isEmpty())
        statement = withSecrets(std::move(statement), translation.secrets);
    return statement;
}

// `text`, the server's statement for `sql`, prepared under a name of its own.
std::unique_ptr<PgStatement> PgConnection::prepareOne(const QString& sql, const QString& text,
                                                      const std::vector<DataType>& columnTypes) {
    const NumberedStatement numbered = numberParameters(text);
    // 7,498 parameters take 29,992 bytes, plus 6 for the message's length and count: 29,998. One
    // more would make 30,002. A name used many times counts once.
    if (numbered.names.size() > maxParameters)
        throw Error(QStringLiteral("ORA-03001: unimplemented feature (more than %1 distinct "
                                   "parameters in one statement)")
                        .arg(maxParameters));
    // The counter only grows, so names on one connection do not collide: erp_1, erp_2 and so on.
    const QByteArray name = "erp_" + QByteArray::number(++prepared_);
    const QByteArray server = numbered.text.toUtf8();
    // Passing no parameter types leaves the server to infer them. A syntax error or an unknown
    // table is therefore reported by prepare, before anything is run.
    checked(handle_->resultOf(
                PQsendPrepare(handle_->ready(), name.constData(), server.constData(), 0, nullptr)),
            PGRES_COMMAND_OK);
    // The description supplies the parameter and column types the statement is built from. It is
    // owned here and passed as a bare pointer, valid only until this function returns.
    const Result description =
        checked(handle_->resultOf(PQsendDescribePrepared(handle_->ready(), name.constData())),
                PGRES_COMMAND_OK);
    auto statement = std::make_unique<PgStatement>(handle_, name, sql, numbered.names,
                                                   description.get(), columnTypes);
    statement->setEmptyStringIsNull(translator_->emptyStringIsNull());
    return statement;
}

void PgConnection::closeConnection() {
    handle_->close();
}

}  // namespace db::postgres

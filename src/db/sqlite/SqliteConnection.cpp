#include "SqliteConnection.h"

#include <sqlite3.h>

#include <cctype>
#include <utility>

#include "ErrorMapping.h"
#include "SqlTranslator.h"
#include "SqliteBlockUnit.h"
#include "SqliteStatement.h"
#include "db/SecretStatement.h"

namespace db::sqlite {
namespace {

int openFlags(SqliteConnection::OpenMode mode) {
    switch (mode) {
        case SqliteConnection::OpenMode::ReadOnly:
            return SQLITE_OPEN_READONLY;
        case SqliteConnection::OpenMode::ReadWrite:
            return SQLITE_OPEN_READWRITE;
        case SqliteConnection::OpenMode::ReadWriteCreate:
            return SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    }
    return SQLITE_OPEN_READWRITE;
}

QString nameText(const char* name) {
    return name ? QString::fromUtf8(name) : QString();
}

// SQLite's request as an action of the session on an object.
std::pair<AccessControl::Action, QString> request(int action, const char* first,
                                                  const char* second) {
    using Action = AccessControl::Action;
    switch (action) {
        case SQLITE_READ:
            return {Action::Read, nameText(first)};
        case SQLITE_INSERT:
            return {Action::Insert, nameText(first)};
        case SQLITE_UPDATE:
            return {Action::Update, nameText(first)};
        case SQLITE_DELETE:
            return {Action::Delete, nameText(first)};
        case SQLITE_FUNCTION:
            return {Action::Call, nameText(second)};
        default:
            return {Action::Other, QString()};
    }
}

// What every statement does, whatever its rights: select, and the
// savepoints a block runs in.
bool alwaysAllowed(int action) {
    return action == SQLITE_SELECT || action == SQLITE_TRANSACTION || action == SQLITE_SAVEPOINT ||
           action == SQLITE_RECURSIVE;
}

bool onlyBlanks(const char* text) {
    for (; *text; ++text)
        if (!std::isspace(static_cast<unsigned char>(*text)) && *text != ';') return false;
    return true;
}

}  // namespace

SqliteConnection::SqliteConnection(const QString& path, OpenMode mode,
                                   std::unique_ptr<SqlTranslator> translator)
    : handle_(std::make_shared<SqliteHandle>()),
      translator_(translator ? std::move(translator) : std::make_unique<PassThroughTranslator>()) {
    if (std::optional<Error> special = specialFileError(path)) throw *special;
    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(path.toUtf8().constData(), &db,
                        openFlags(mode) | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE, nullptr);
    if (rc != SQLITE_OK) {
        const Error error =
            databaseFileError(path, db ? sqlite3_extended_errcode(db) : rc,
                              db ? sqlite3_system_errno(db) : 0, mode == OpenMode::ReadWriteCreate);
        sqlite3_close_v2(db);
        throw error;
    }
    handle_->db = db;
    sqlite3_busy_timeout(db, 5000);
    sqlite3_exec(db, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
    // A report sorts its whole period before the first row: with SQLite's
    // 2 MB default the sort spills to temporary files. 32 MB of page cache
    // keeps a year of invoices in memory, and what still spills stays there.
    sqlite3_exec(db, "PRAGMA cache_size = -32768", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr);
    // With the write-ahead log a cursor left open in one process does not
    // hold off another's writes. The mode stays with the file; where it
    // cannot be set (a folder that takes no new files) the file keeps its own.
    if (mode != OpenMode::ReadOnly)
        sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
}

SqliteConnection::~SqliteConnection() {
    close();
}

void SqliteConnection::setTranslator(std::unique_ptr<SqlTranslator> translator) {
    translator_ = std::move(translator);
}

void SqliteConnection::executeNative(const QString& sql) {
    if (!handle_->open()) throw Error(QStringLiteral("ORA-03114: not connected to ORACLE"));
    char* message = nullptr;
    const int rc = sqlite3_exec(handle_->db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    sqlite3_free(message);  // the connection keeps the same message for mapError
    if (rc != SQLITE_OK) throw mapError(handle_->db, rc);
}

void SqliteConnection::setAccessControl(std::shared_ptr<const AccessControl> access) {
    access_ = std::move(access);
    sqlite3_set_authorizer(handle_->db, access_ ? &SqliteConnection::authorize : nullptr, this);
}

int SqliteConnection::authorize(void* self, int action, const char* first, const char* second,
                                const char*, const char*) {
    auto& connection = *static_cast<SqliteConnection*>(self);
    if (connection.trusted_ > 0 || alwaysAllowed(action)) return SQLITE_OK;
    const auto [what, object] = request(action, first, second);
    const QString refusal = connection.access_->refusal(what, object);
    if (refusal.isEmpty()) return SQLITE_OK;
    if (connection.refusal_.isEmpty()) {  // the first one tells
        connection.refusal_ = refusal;
        connection.refused_ = object;
    }
    return SQLITE_DENY;
}

std::unique_ptr<Statement> SqliteConnection::prepare(const QString& sql) {
    const Translation translation = [&] {
        const TrustedScope trusted(*this);  // the translation reads SQLite's catalog
        return translator_->translate(sql);
    }();
    const bool emptyIsNull = translator_->emptyStringIsNull();
    std::unique_ptr<Statement> statement;
    if (translation.statements.size() == 1 && !translation.block) {
        statement =
            prepareOne(translation.statements.front(), sql, translation.columnTypes, emptyIsNull);
    } else {
        std::vector<std::unique_ptr<Statement>> parts;
        for (const QString& part : translation.statements)
            parts.push_back(prepareOne(part, sql, {}, emptyIsNull));
        statement = std::make_unique<BlockStatement>(std::make_unique<SqliteBlockUnit>(handle_),
                                                     std::move(parts), sql);
    }
    if (!translation.secrets.isEmpty())
        statement = withSecrets(std::move(statement), translation.secrets);
    return statement;
}

std::unique_ptr<SqliteStatement> SqliteConnection::prepareOne(const QString& native,
                                                              const QString& sql,
                                                              const std::vector<DataType>& types,
                                                              bool emptyStringIsNull) {
    const QByteArray text = native.toUtf8();
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    refusal_.clear();
    const int rc = sqlite3_prepare_v3(handle_->db, text.constData(), int(text.size()),
                                      SQLITE_PREPARE_PERSISTENT, &statement, &tail);
    // SQLite words a refusal its own way (and a refused function as an error).
    if (rc != SQLITE_OK && !refusal_.isEmpty()) throw Error(refusal_, refused_);
    if (rc != SQLITE_OK) throw mapError(handle_->db, rc);
    if (!statement) throw Error(QStringLiteral("ORA-00900: invalid SQL statement"));
    if (tail && !onlyBlanks(tail)) {
        sqlite3_finalize(statement);
        throw Error(QStringLiteral("ORA-00933: SQL command not properly ended"));
    }
    return std::make_unique<SqliteStatement>(handle_, statement, sql, types, emptyStringIsNull);
}

// Statements still held elsewhere keep the SQLite connection alive as a
// zombie until they are finalized; the shared handle tells them it is closed.
void SqliteConnection::closeConnection() {
    kept_.clear();
    sqlite3* db = handle_->db;
    handle_->db = nullptr;
    sqlite3_set_authorizer(db, nullptr, nullptr);  // a zombie connection outlives this object
    sqlite3_close_v2(db);
}

}  // namespace db::sqlite

/*
 * Wraps a single SQLite statement so that the host code can bind, step and read columns with Qt
 * types. The usual order is bind, step until false while reading the current row, then reset
 * before binding again. Failures in preparing, binding and stepping are thrown as mapped errors.
 */
#include "NativeStatement.h"

#include <sqlite3.h>

#include "db/sqlite/ErrorMapping.h"

namespace hostdb {

// If this throws, the destructor does not run; nothing leaks, because SQLite sets the statement to
// null when preparing fails.
NativeStatement::NativeStatement(sqlite3* db, const char* sql) : db_(db) {
    const int rc = sqlite3_prepare_v2(db_, sql, -1, &statement_, nullptr);
    if (rc != SQLITE_OK) throw db::sqlite::mapError(db_, rc);
}

// Must run before the connection is closed.
NativeStatement::~NativeStatement() {
    sqlite3_finalize(statement_);
}

NativeStatement& NativeStatement::bind(int index, const QVariant& value) {
    int rc = SQLITE_OK;
    switch (value.typeId()) {
        case QMetaType::UnknownType:
            rc = sqlite3_bind_null(statement_, index);
            break;
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::Bool:
            rc = sqlite3_bind_int64(statement_, index, value.toLongLong());
            break;
        case QMetaType::Double:
            rc = sqlite3_bind_double(statement_, index, value.toDouble());
            break;
        // The local copy dies at the end of this block, so SQLite is told to take its own.
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            rc = sqlite3_bind_blob(statement_, index, bytes.constData(), int(bytes.size()),
                                   SQLITE_TRANSIENT);
            break;
        }
        // Types not listed above are bound as their QString conversion in UTF-8.
        default: {
            if (value.isNull()) {
                rc = sqlite3_bind_null(statement_, index);
                break;
            }
            const QByteArray text = value.toString().toUtf8();
            rc = sqlite3_bind_text(statement_, index, text.constData(), int(text.size()),
                                   SQLITE_TRANSIENT);
        }
    }
    if (rc != SQLITE_OK) throw db::sqlite::mapError(db_, rc);
    return *this;
}

// Columns may be read only after a true result.
bool NativeStatement::step() {
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw db::sqlite::mapError(db_, rc);
}

void NativeStatement::run() {
    while (step()) {
    }
}

// The result of sqlite3_reset is ignored because it repeats the last step's error, which step()
// has already thrown. Bindings survive a reset, hence the second call.
void NativeStatement::reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

// Chooses by how the current row stores the value, not by the column's declared type, so rows of
// one column can give different types.
QVariant NativeStatement::value(int column) const {
    switch (sqlite3_column_type(statement_, column)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return qlonglong(sqlite3_column_int64(statement_, column));
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement_, column);
        case SQLITE_BLOB:
            return QByteArray(static_cast<const char*>(sqlite3_column_blob(statement_, column)),
                              sqlite3_column_bytes(statement_, column));
        default:
            return text(column);
    }
}

// Copies the text, since SQLite's pointer holds only until the next step or reset. NULL gives an
// empty string.
QString NativeStatement::text(int column) const {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement_, column)),
                             sqlite3_column_bytes(statement_, column));
}

// NULL reads as 0; use value() where the difference matters.
qint64 NativeStatement::integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

}  // namespace hostdb

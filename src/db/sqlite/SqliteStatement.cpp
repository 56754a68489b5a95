/*
 * Runs one prepared SQLite statement from binding to reading rows. The constructor asks SQLite
 * once for the parameter names, column names and column types and keeps them for the accessors.
 * bind() converts a value by its DataType, step() moves on and tells whether a row is there, and
 * readRow() hands that row to a RowStore, so it belongs after a step() that returned true. bind()
 * and step() throw when the shared handle is no longer open, and SQLite's own failures are thrown
 * through mapError().
 */
#include "SqliteStatement.h"

#include <sqlite3.h>

#include <QDateTime>

#include "ErrorMapping.h"
#include "SqliteConnection.h"
#include "db/DateTimeText.h"
#include "db/Error.h"
#include "db/RowStore.h"
#include "dialect/DeclaredType.h"

namespace db::sqlite {
namespace {

QString notConnected() {
    return QStringLiteral("ORA-03114: not connected to ORACLE");
}

}  // namespace

SqliteStatement::SqliteStatement(std::shared_ptr<SqliteHandle> handle, sqlite3_stmt* statement,
                                 QString sql, const std::vector<DataType>& knownTypes,
                                 bool emptyStringIsNull)
    : handle_(std::move(handle)),
      statement_(statement),
      sql_(std::move(sql)),
      emptyStringIsNull_(emptyStringIsNull) {
    const int parameters = sqlite3_bind_parameter_count(statement_);
    for (int i = 1; i <= parameters; ++i) {
        // SQLite numbers parameters from 1 and keeps the prefix in the name, so ":id" is stored as
        // "id". A bare ? has no name (null) and gets an empty one, which keeps list positions in
        // step with bind()'s index.
        const char* name = sqlite3_bind_parameter_name(statement_, i);
        parameterNames_.append(name ? QString::fromUtf8(name + 1) : QString());
    }
    const int columns = sqlite3_column_count(statement_);
    for (int i = 0; i < columns; ++i) {
        columnNames_.append(QString::fromUtf8(sqlite3_column_name(statement_, i)));
        // The known types may be fewer than the columns; a missing or Unknown entry falls back to
        // the declaration. SQLite has no declared type for an expression and passes null there.
        const DataType known =
            size_t(i) < knownTypes.size() ? knownTypes[size_t(i)] : DataType::Unknown;
        columnTypes_.push_back(known != DataType::Unknown
                                   ? known
                                   : typeFromDeclaration(sqlite3_column_decltype(statement_, i)));
    }
}

SqliteStatement::~SqliteStatement() {
    // handle_ is released only after this body, so the handle object still exists while the
    // statement is finalized.
    sqlite3_finalize(statement_);
}

void SqliteStatement::check(int resultCode) const {
    // Fits the bind calls only: sqlite3_step reports success as SQLITE_ROW or SQLITE_DONE, which
    // would throw here.
    if (resultCode != SQLITE_OK) throw mapError(handle_->db, resultCode);
}

void SqliteStatement::bind(int index, const QVariant& value, DataType type) {
    if (!handle_->open()) throw Error(notConnected());
    // Callers count parameters from 0, SQLite from 1.
    const int at = index + 1;
    // A null value binds NULL whatever its type, before any conversion could turn it into 0 or an
    // empty text.
    if (value.isNull()) return check(sqlite3_bind_null(statement_, at));
    switch (type) {
        case DataType::Integer:
            return check(sqlite3_bind_int64(statement_, at, value.toLongLong()));
        case DataType::Float:
            return check(sqlite3_bind_double(statement_, at, value.toDouble()));
        case DataType::Date:
        case DataType::DateTime: {
            // A bare date becomes midnight UTC, so dates and date-times are both written by
            // toStorageText().
            const QDateTime dt = value.typeId() == QMetaType::QDate
                                     ? QDateTime(value.toDate(), QTime(0, 0), Qt::UTC)
                                     : value.toDateTime();
            // SQLITE_TRANSIENT makes SQLite copy the bytes during the call; `text` is gone once
            // this returns.
            const QByteArray text = toStorageText(dt).toLatin1();
            return check(sqlite3_bind_text(statement_, at, text.constData(), int(text.size()),
                                           SQLITE_TRANSIENT));
        }
        case DataType::Blob: {
            // An empty array still binds a blob of length 0, since constData() is not null;
            // emptyStringIsNull_ concerns text alone.
            const QByteArray bytes = value.toByteArray();
            return check(sqlite3_bind_blob(statement_, at, bytes.constData(), int(bytes.size()),
                                           SQLITE_TRANSIENT));
        }
        case DataType::String:
        case DataType::Unknown:
            break;
    }
    // Unknown types end here too, so a number bound without a type reaches SQLite as text.
    const QByteArray text = value.toString().toUtf8();
    if (text.isEmpty() && emptyStringIsNull_) return check(sqlite3_bind_null(statement_, at));
    check(sqlite3_bind_text(statement_, at, text.constData(), int(text.size()), SQLITE_TRANSIENT));
}

bool SqliteStatement::step() {
    if (!handle_->open()) throw Error(notConnected());
    if (!stepped_) {
        stepped_ = true;
        changes_ = 0;
        totalBefore_ = sqlite3_total_changes64(handle_->db);
    }
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    // Only what this statement changed: SQLite's own count would still show
    // the last data-changing statement's after a query.
    if (rc == SQLITE_DONE) {
        // The difference of totals includes rows changed by triggers and foreign key actions,
        // which sqlite3_changes64 leaves out.
        if (!sqlite3_stmt_readonly(statement_))
            changes_ = sqlite3_total_changes64(handle_->db) - totalBefore_;
        return false;
    }
    throw mapError(handle_->db, rc);
}

// Reads each column through its value object: one lookup per column instead
// of one per call (the connection runs without a mutex, so the column's
// value may be read directly).
void SqliteStatement::readRow(RowStore& store) const {
    const int columns = int(columnNames_.size());
    // The buffer is kept between rows, so later rows of the same width allocate nothing here.
    cells_.resize(size_t(columns));
    for (int c = 0; c < columns; ++c) {
        RowStore::CellRef& cell = cells_[size_t(c)];
        sqlite3_value* v = sqlite3_column_value(statement_, c);
        switch (sqlite3_value_type(v)) {
            case SQLITE_NULL:
                // Only the kind is set; the other fields may still hold an earlier row's values.
                cell.kind = RowStore::Kind::Null;
                break;
            case SQLITE_INTEGER:
                cell.kind = RowStore::Kind::Integer;
                cell.integer = sqlite3_value_int64(v);
                break;
            case SQLITE_FLOAT:
                cell.kind = RowStore::Kind::Float;
                cell.real = sqlite3_value_double(v);
                break;
            case SQLITE_BLOB:
                cell.kind = RowStore::Kind::Blob;
                // Points into SQLite's memory, valid until the statement is next stepped, reset or
                // finalized. A blob of length 0 gives a null pointer.
                cell.bytes = sqlite3_value_blob(v);
                cell.length = sqlite3_value_bytes(v);
                break;
            default:
                cell.kind = RowStore::Kind::Text;
                cell.bytes = sqlite3_value_text(v);
                // Asked after the text, so that the length is that of the UTF-8 form.
                cell.length = sqlite3_value_bytes(v);
                break;
        }
    }
    store.appendRow(cells_.data());
}

qint64 SqliteStatement::changes() const {
    return changes_;
}

void SqliteStatement::reset() {
    sqlite3_reset(statement_);
}

}  // namespace db::sqlite

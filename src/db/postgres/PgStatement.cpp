/*
 * Runs a statement prepared on the server and hands its rows over one at a time. Bound values wait
 * as bytes in values_ until the first step() after a reset sends them; step() then fetches a row
 * into row_, which readRow() turns into cells for the row store. The connection is shared through
 * the handle, whose streaming pointer names the statement still receiving: when another needs the
 * connection, takeRest() moves the outstanding results into taken_, and stepping continues from
 * there. A finished statement runs again only after reset(), which keeps its bound values.
 */
#include "PgStatement.h"

#include <libpq-fe.h>

#include <QDateTime>
#include <charconv>

#include "ErrorMapping.h"
#include "db/DateTimeText.h"
#include "db/Error.h"

namespace db::postgres {
namespace {

// The server's type numbers (pg_type.oid) the driver reads.
enum Oid : unsigned {
    BoolOid = 16,
    ByteaOid = 17,
    CharOid = 18,
    NameOid = 19,
    Int8Oid = 20,
    Int2Oid = 21,
    Int4Oid = 23,
    TextOid = 25,
    OidOid = 26,
    Float4Oid = 700,
    Float8Oid = 701,
    BpcharOid = 1042,
    VarcharOid = 1043,
    DateOid = 1082,
    TimestampOid = 1114,
    TimestampTzOid = 1184,
    NumericOid = 1700,
};

// NUMERIC(p, s) carries ((p << 16) | s) + 4; -1 when unconstrained.
bool wholeNumeric(int modifier) {
    // NUMERIC(10,0) carries 655364: less 4, its low 16 bits are 0, so it is whole. NUMERIC(10,2)
    // carries 655366 and leaves 2. The -1 of an unconstrained column fails the first test, so its
    // type is reported as Float.
    return modifier >= 4 && ((modifier - 4) & 0xffff) == 0;
}

DataType typeOf(unsigned oid, int modifier) {
    switch (oid) {
        case BoolOid:
        case Int2Oid:
        case Int4Oid:
        case Int8Oid:
        case OidOid:
            return DataType::Integer;
        case Float4Oid:
        case Float8Oid:
            return DataType::Float;
        case NumericOid:
            return wholeNumeric(modifier) ? DataType::Integer : DataType::Float;
        case DateOid:
        case TimestampOid:
        case TimestampTzOid:
            return DataType::DateTime;
        case ByteaOid:
            return DataType::Blob;
        case CharOid:
        case NameOid:
        case TextOid:
        case BpcharOid:
        case VarcharOid:
            return DataType::String;
        // Types not listed are reported as Unknown, yet readRow() still delivers them as the
        // server's text.
        default:
            return DataType::Unknown;
    }
}

// The whole text must be one integer that fits 64 bits: "12.0" stops at the point and "" has
// nothing to read, so both fail.
bool parseInteger(const char* text, int length, qint64& value) {
    const auto [end, error] = std::from_chars(text, text + length, value);
    return error == std::errc() && end == text + length;
}

// A number in the server's text form: whole ones that fit as integers (as
// the embedded database keeps them), others as doubles.
void readNumber(RowStore::CellRef& cell, const char* text, int length, bool mayBeWhole) {
    if (mayBeWhole && parseInteger(text, length, cell.integer)) {
        cell.kind = RowStore::Kind::Integer;
        return;
    }
    double real = 0;
    std::from_chars(text, text + length, real);
    cell.kind = RowStore::Kind::Float;
    cell.real = real;
}

QByteArray numberText(const QVariant& value, DataType type) {
    if (type == DataType::Integer) return QByteArray::number(value.toLongLong());
    return QByteArray::number(value.toDouble(), 'g', 17);
}

}  // namespace

PgStatement::PgStatement(std::shared_ptr<PgHandle> handle, QByteArray name, QString sql,
                         QStringList parameterNames, const pg_result* description,
                         const std::vector<DataType>& columnTypes)
    : handle_(std::move(handle)),
      name_(std::move(name)),
      sql_(std::move(sql)),
      parameterNames_(std::move(parameterNames)) {
    const int columns = PQnfields(description);
    for (int c = 0; c < columns; ++c) {
        columnNames_.append(QString::fromUtf8(PQfname(description, c)));
        const unsigned oid = PQftype(description, c);
        // Kept even where columnTypes overrides the reported type, because readRow() decodes by
        // what the server really sends.
        columnOids_.push_back(oid);
        const DataType known =
            size_t(c) < columnTypes.size() ? columnTypes[size_t(c)] : DataType::Unknown;
        columnTypes_.push_back(known != DataType::Unknown ? known
                                                          : typeOf(oid, PQfmod(description, c)));
    }
    const size_t parameters = size_t(parameterNames_.size());
    values_.resize(parameters);
    // A parameter that is never bound is sent as NULL.
    nulls_.assign(parameters, true);
    formats_.assign(parameters, 0);
}

// Surplus names are ignored, and columns beyond the list keep the names they had.
void PgStatement::nameColumns(const std::vector<QString>& names) {
    for (size_t c = 0; c < names.size() && c < size_t(columnNames_.size()); ++c)
        columnNames_[qsizetype(c)] = names[c];
}

PgStatement::~PgStatement() {
    if (!handle_->open()) return;
    // Dropped here first, or executeQuietly() would claim the connection and make this dying
    // statement buffer its remaining rows through takeRest().
    if (handle_->streaming == this) finish();
    const QByteArray deallocate = "DEALLOCATE \"" + name_ + '"';
    handle_->executeQuietly(deallocate.constData());
}

void PgStatement::bind(int index, const QVariant& value, DataType type) {
    if (!handle_->open()) throw notConnected();
    const size_t at = size_t(index);
    nulls_[at] = value.isNull();
    // An earlier blob may have left a 1 here, which would send the new text as binary.
    formats_[at] = 0;
    if (nulls_[at]) return;
    switch (type) {
        case DataType::Integer:
        case DataType::Float:
            values_[at] = numberText(value, type);
            return;
        case DataType::Date:
        case DataType::DateTime: {
            const QDateTime dt = value.typeId() == QMetaType::QDate
                                     ? QDateTime(value.toDate(), QTime(0, 0), Qt::UTC)
                                     : value.toDateTime();
            values_[at] = toStorageText(dt).toLatin1();
            return;
        }
        case DataType::Blob:
            values_[at] = value.toByteArray();
            formats_[at] = 1;
            return;
        case DataType::String:
        case DataType::Unknown:
            values_[at] = value.toString().toUtf8();
            // With the flag set, "" goes out as NULL; otherwise it stays an empty text.
            nulls_[at] = values_[at].isEmpty() && emptyStringIsNull_;
            return;
    }
}

void PgStatement::send() {
    // Another statement still streaming buffers its rows during this call, which throws if the
    // connection is closed or gets lost meanwhile.
    pg_conn* conn = handle_->ready(this);
    const int count = parameterCount();
    std::vector<const char*> values(size_t(count), nullptr);
    std::vector<int> lengths(size_t(count), 0);
    for (size_t i = 0; i < size_t(count); ++i) {
        // A null pointer tells libpq to send NULL. The lengths matter for binary values only, as
        // text is read up to its terminating zero.
        if (nulls_[i]) continue;
        values[i] = values_[i].constData();
        lengths[i] = int(values_[i].size());
    }
    // The final 0 asks for results in text form, which readRow() depends on.
    if (!PQsendQueryPrepared(conn, name_.constData(), count, values.data(), lengths.data(),
                             formats_.data(), 0))
        throw notConnected();
    // libpq accepts this only between the sending and the first result fetched; without it the
    // whole result would be collected in memory.
    PQsetSingleRowMode(conn);
    handle_->streaming = this;
    sent_ = true;
    finished_ = false;
    changes_ = 0;
}

Result PgStatement::nextResult() {
    // This comes before the test of finished_, since takeRest() sets that flag while buffered
    // results are still waiting.
    if (!taken_.empty()) {
        Result next = std::move(taken_.front());
        taken_.pop_front();
        return next;
    }
    if (finished_ || handle_->streaming != this) return nullptr;
    Result next = handle_->nextResult();
    // Null means the run is over or the connection was closed for want of an answer; step() tells
    // them apart by open().
    if (!next) {
        finished_ = true;
        handle_->streaming = nullptr;
    }
    return next;
}

bool PgStatement::step() {
    if (!handle_->open()) throw notConnected();
    if (!sent_) send();
    row_.reset();
    while (Result result = nextResult()) {
        switch (PQresultStatus(result.get())) {
            case PGRES_SINGLE_TUPLE:
                row_ = std::move(result);
                return true;
            case PGRES_COMMAND_OK: {
                const char* count = PQcmdTuples(result.get());
                qint64 changed = 0;
                // The count is empty for commands such as CREATE TABLE; changes_ then keeps the 0
                // that send() set.
                if (parseInteger(count, int(qstrlen(count)), changed)) changes_ = changed;
                break;
            }
            // In single-row mode a result without rows follows the last row, so the loop goes on
            // to the end of the run.
            case PGRES_TUPLES_OK:
            case PGRES_EMPTY_QUERY:
                break;
            default: {
                Error error = resultError(result.get());
                // Draining frees the connection for other statements. As sent_ stays true, a
                // further step() returns false instead of running the statement again.
                finish();
                throw error;
            }
        }
    }
    if (!handle_->open()) throw handle_->lost();
    return false;
}

// The cells point into row_ or decoded_, so both must stay unchanged until appendRow() returns.
// Sizing decoded_ before the loop keeps its elements in place.
void PgStatement::readRow(RowStore& store) const {
    const int columns = columnCount();
    cells_.resize(size_t(columns));
    decoded_.resize(size_t(columns));
    for (int c = 0; c < columns; ++c) {
        RowStore::CellRef& cell = cells_[size_t(c)];
        if (PQgetisnull(row_.get(), 0, c)) {
            cell.kind = RowStore::Kind::Null;
            continue;
        }
        const char* text = PQgetvalue(row_.get(), 0, c);
        int length = PQgetlength(row_.get(), 0, c);
        switch (columnOids_[size_t(c)]) {
            case BoolOid:
                cell.kind = RowStore::Kind::Integer;
                cell.integer = text[0] == 't' ? 1 : 0;
                continue;
            case Int2Oid:
            case Int4Oid:
            case Int8Oid:
            case OidOid:
            case NumericOid:
                readNumber(cell, text, length, true);
                continue;
            case Float4Oid:
            case Float8Oid:
                readNumber(cell, text, length, false);
                continue;
            case ByteaOid:  // text form: \x and the bytes in hex
                // "\x4142" loses its first two characters and decodes to the two bytes "AB".
                decoded_[size_t(c)] =
                    QByteArray::fromHex(QByteArray::fromRawData(text + 2, length - 2));
                cell.kind = RowStore::Kind::Blob;
                cell.bytes = decoded_[size_t(c)].constData();
                cell.length = int(decoded_[size_t(c)].size());
                continue;
            // "2024-03-01 12:30:45.678+02" is cut to "2024-03-01 12:30:45": the offset is dropped,
            // not applied.
            case TimestampOid:
            case TimestampTzOid:
                // The engine keeps whole seconds, without a zone.
                if (length > 19 && (text[19] == '.' || text[19] == '+' || text[19] == '-'))
                    length = 19;
                break;
            default:
                break;
        }
        cell.kind = RowStore::Kind::Text;
        cell.bytes = text;
        cell.length = length;
    }
    store.appendRow(cells_.data());
}

// Error results are queued like rows, so they surface in this statement's own step() and not in
// the statement that wanted the connection.
void PgStatement::takeRest() {
    while (handle_->streaming == this) {
        Result result = handle_->nextResult();
        if (!result) {
            finished_ = true;
            handle_->streaming = nullptr;
            return;
        }
        taken_.push_back(std::move(result));
    }
}

// Reads and drops what is left of the run, so the connection is free again.
// Dropping rows rather than cancelling keeps an open transaction usable.
void PgStatement::finish() {
    while (handle_->streaming == this) {
        // Errors among the dropped results are discarded too. A timeout closes the handle, which
        // also ends the loop.
        if (!handle_->nextResult()) handle_->streaming = nullptr;
    }
    taken_.clear();
    finished_ = true;
}

void PgStatement::reset() {
    row_.reset();
    if (sent_ && handle_->open()) finish();
    // Needed as well when the connection is closed, since finish() is skipped then and buffered
    // rows would leak into the next run.
    taken_.clear();
    sent_ = false;
    finished_ = false;
}

}  // namespace db::postgres

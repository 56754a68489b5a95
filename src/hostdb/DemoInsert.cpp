/*
 * Wraps one prepared INSERT that is run again for each row. The constructor builds the statement
 * from the table and column names; after that values are bound by position, run() executes them
 * and makes the statement ready for the next row. SQLite failures are thrown as mapped database
 * errors.
 */
#include "DemoInsert.h"

#include <sqlite3.h>

#include "db/sqlite/ErrorMapping.h"

namespace hostdb::demo {
namespace {

// Units 12345 with scale 2 become 12345 / 100 = 123.45. A single division at the end rounds once,
// where repeated steps of a tenth would add up errors.
double scaled(Decimal value) {
    double divisor = 1;
    for (int i = 0; i < value.scale; ++i)
        divisor *= 10;
    return double(value.units) / divisor;
}

}  // namespace

Insert::Insert(sqlite3* db, const char* table, std::initializer_list<const char*> columns)
    : db_(db), table_(table), columns_(int(columns.size())) {
    QByteArray names;
    QByteArray marks;
    for (const char* column : columns) {
        if (!names.isEmpty()) {
            names += ", ";
            marks += ", ";
        }
        names += column;
        marks += '?';
    }
    // The quotes make the dotted name one table name; without them SQLite would read the part
    // before the dot as a database.
    const QByteArray sql = "INSERT INTO \"" + table_ + "\" (" + names + ") VALUES (" + marks + ")";
    check(sqlite3_prepare_v2(db_, sql.constData(), int(sql.size()), &statement_, nullptr));
}

Insert::~Insert() {
    sqlite3_finalize(statement_);
}

void Insert::checkCount(int values) const {
    if (values == columns_) return;
    throw db::Error(QStringLiteral("ORA-00913: too many values (%1 for %2 columns of %3)")
                        .arg(values)
                        .arg(columns_)
                        .arg(QString::fromUtf8(table_)));
}

void Insert::check(int resultCode) const {
    if (resultCode != SQLITE_OK) throw db::sqlite::mapError(db_, resultCode);
}

void Insert::bindNull(int index) {
    check(sqlite3_bind_null(statement_, index));
}

void Insert::bind(int index, qint64 value) {
    check(sqlite3_bind_int64(statement_, index, value));
}

void Insert::bind(int index, Decimal value) {
    check(sqlite3_bind_double(statement_, index, scaled(value)));
}

void Insert::bind(int index, const char* text) {
    // An empty text is stored as NULL, as Oracle does, so an empty string and no string end up the
    // same.
    if (!text || !*text) return bindNull(index);
    check(sqlite3_bind_text(statement_, index, text, -1, SQLITE_TRANSIENT));
}

void Insert::bind(int index, const QByteArray& text) {
    if (text.isEmpty()) return bindNull(index);
    check(
        sqlite3_bind_text(statement_, index, text.constData(), int(text.size()), SQLITE_TRANSIENT));
}

void Insert::bind(int index, const QString& text) {
    // The UTF-8 bytes are a temporary that is gone before the row runs, which is why the text is
    // bound with SQLITE_TRANSIENT: SQLite then takes its own copy.
    bind(index, text.toUtf8());
}

void Insert::bind(int index, QDate date) {
    bind(index, date.toString(Qt::ISODate).toLatin1() + " 00:00:00");
}

void Insert::bind(int index, const Blob& blob) {
    check(sqlite3_bind_blob(statement_, index, blob.bytes.constData(), int(blob.bytes.size()),
                            SQLITE_TRANSIENT));
}

void Insert::run() {
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_DONE) {
        // A reset keeps the bound values, so a column that is not bound again would repeat the
        // last row's value.
        sqlite3_reset(statement_);
        return;
    }
    // The error is read from the connection before the reset, itself an SQLite call that could
    // alter it.
    const db::Error error = db::sqlite::mapError(db_, rc);
    sqlite3_reset(statement_);
    throw error;
}

}  // namespace hostdb::demo

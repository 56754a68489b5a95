/*
 * Reads one column at the query's current row and converts it to the type asked for. The row, its
 * edits and the fetched cells belong to the query, so a field holds little more than a reference
 * and a column index and must not outlive it. Writing goes the other way, into the query's pending
 * edit.
 */
#include "Field.h"

#include "DateTimeText.h"
#include "DisplayFormat.h"
#include "Error.h"
#include "Query.h"

namespace db {

// Only a start: Query::open() sets type_ from the declared type, and the values may then change
// it.
Field::Field(Query& query, int index, QString name, DataType declared)
    : query_(query), index_(index), name_(std::move(name)), declared_(declared), type_(declared) {
}

QVariant Field::value() const {
    return query_.cell(index_);
}

// The typed readers take a fetched cell straight from the query's rows and
// fall back to the value (an edit, or a conversion) otherwise.

QString Field::asString() const {
    // A DateTime column must go on to dateTimeToText() below, not give out the cell's raw text.
    if (const auto cell = query_.plainCell(index_); cell && type_ != DataType::DateTime) {
        if (cell->kind() == RowStore::Kind::Text) return cell->text();
        if (cell->kind() == RowStore::Kind::Null) return {};
    }
    const QVariant v = value();
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::Double) return floatToText(v.toDouble());
    if (v.typeId() == QMetaType::QDateTime) return dateTimeToText(v.toDateTime());
    return v.toString();
}

qint64 Field::asInteger() const {
    if (const auto cell = query_.plainCell(index_)) {
        switch (cell->kind()) {
            case RowStore::Kind::Null:
                return 0;
            case RowStore::Kind::Integer:
                return cell->integer();
            case RowStore::Kind::Float:
                // The fraction is cut off, so 2.9 gives 2 and -2.9 gives -2.
                return qint64(cell->real());
            default:
                break;
        }
    }
    const QVariant v = value();
    if (v.isNull()) return 0;
    if (v.typeId() == QMetaType::LongLong) return v.toLongLong();
    if (v.typeId() == QMetaType::Double) return qint64(v.toDouble());
    bool ok = false;
    // " 42 " gives 42, while "4.5" and empty text throw.
    const qint64 result = v.toString().trimmed().toLongLong(&ok);
    if (!ok) throw Error(QStringLiteral("'%1' is not a valid integer value").arg(v.toString()));
    return result;
}

double Field::asFloat() const {
    if (const auto cell = query_.plainCell(index_)) {
        switch (cell->kind()) {
            case RowStore::Kind::Null:
                return 0;
            case RowStore::Kind::Integer:
                return double(cell->integer());
            case RowStore::Kind::Float:
                return cell->real();
            default:
                break;
        }
    }
    const QVariant v = value();
    if (v.isNull()) return 0;
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong) return v.toDouble();
    bool ok = false;
    // Expects a '.' whatever the user's locale, so "1,5" throws.
    const double result = v.toString().trimmed().toDouble(&ok);
    if (!ok)
        throw Error(QStringLiteral("'%1' is not a valid floating point value").arg(v.toString()));
    return result;
}

QDateTime Field::asDateTime() const {
    if (const auto cell = query_.plainCell(index_); cell && cell->kind() == RowStore::Kind::Text) {
        const QDateTime stored = cell->dateTime();
        // An unreadable cell is not refused here but left to the path below.
        if (stored.isValid()) return stored;
    }
    const QVariant v = value();
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime();
    const QDateTime parsed = fromStorageText(v.toString());
    if (!parsed.isValid())
        throw Error(QStringLiteral("'%1' is not a valid date and time").arg(v.toString()));
    return parsed;
}

QByteArray Field::asBytes() const {
    const QVariant v = value();
    if (v.typeId() == QMetaType::QByteArray) return v.toByteArray();
    // Other types give the UTF-8 of their text: the integer 42 becomes the two bytes "42".
    return asString().toUtf8();
}

QString Field::displayText() const {
    return db::displayText(value(), type_, displayFormat_);
}

void Field::setValue(const QVariant& value) {
    // Pending until post() or a cursor move; cancel() drops it.
    query_.setCell(index_, value);
}

}  // namespace db

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include "DataType.h"

namespace db {

class Query;

// One column of a query's result, read at the query's current row.
class Field {
public:
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    const QString& name() const { return name_; }
    int index() const { return index_; }
    DataType dataType() const { return type_; }

    // The current row's value; a null QVariant for NULL or when there is no row.
    QVariant value() const;
    bool isNull() const { return value().isNull(); }
    // Typed readers: NULL reads as empty text, 0 or an invalid date-time.
    // Text that does not convert is an error that carries it.
    QString asString() const;
    qint64 asInteger() const;
    double asFloat() const;
    QDateTime asDateTime() const;
    QByteArray asBytes() const;

    const QString& displayFormat() const { return displayFormat_; }
    void setDisplayFormat(const QString& format) { displayFormat_ = format; }
    // The value as the user reads it, under the display format.
    QString displayText() const;

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

    // Writes the value into the query's own row cache (the query must be in
    // edit mode); the database is never written.
    void setValue(const QVariant& value);

private:
    friend class Query;
    Field(Query& query, int index, QString name, DataType declared);

    Query& query_;
    int index_;
    QString name_;
    DataType declared_;  // as the statement declares it; Unknown: the values tell
    DataType type_;
    QString displayFormat_;
    bool visible_ = true;
};

}  // namespace db

#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

#include "DataType.h"

namespace db {

// A named statement parameter with its type and value.
class Param {
public:
    explicit Param(QString name) : name_(std::move(name)) {}

    const QString& name() const { return name_; }
    DataType dataType() const { return type_; }
    const QVariant& value() const { return value_; }
    bool isNull() const { return value_.isNull(); }
    // False until a value (NULL included) has been set.
    bool isBound() const { return bound_; }

    void setString(const QString& value);
    void setInteger(qint64 value);
    void setFloat(double value);
    void setDate(QDate value);
    void setDateTime(const QDateTime& value);
    // NULL, keeping the type.
    void setNull();
    // Type taken from the variant; a null variant is setNull().
    void setValue(const QVariant& value);

    void assign(const Param& other);

private:
    void set(DataType type, QVariant value);

    QString name_;
    DataType type_ = DataType::Unknown;
    QVariant value_;
    bool bound_ = false;
};

// The parameters of a statement, in order of first appearance; names match
// without regard to case.
class Params {
public:
    int count() const { return int(params_.size()); }
    Param& at(int index) { return params_[size_t(index)]; }
    const Param& at(int index) const { return params_[size_t(index)]; }
    int indexOf(const QString& name) const;
    Param* find(const QString& name);
    const Param* find(const QString& name) const;
    // Throws db::Error naming the parameter when there is none of that name.
    Param& byName(const QString& name);

    // Copies type and value of every parameter of `other` whose name this
    // list has too.
    void assignValues(const Params& other);
    // Replaces the list by parameters of these names, keeping the values of
    // the names that were there before.
    void rebuild(const QStringList& names);

private:
    std::vector<Param> params_;
};

// The parameter names of a statement text: `:name` outside string literals,
// quoted identifiers and comments (not `:=`), each name once, in order of
// first appearance, spelled as first written.
QStringList parameterNames(QStringView sql);

}  // namespace db

/*
 * Holds the named parameters of a statement and finds their names in the SQL text. The setters end
 * in one place, which records type and value and marks the parameter bound. When the SQL changes,
 * the names parsed from it are used to build a new list, which takes over what the old list held
 * under the same names.
 */
#include "Params.h"

#include "Error.h"

namespace db {

void Param::set(DataType type, QVariant value) {
    type_ = type;
    value_ = std::move(value);
    bound_ = true;
}

void Param::setString(const QString& value) {
    set(DataType::String, value);
}
void Param::setInteger(qint64 value) {
    set(DataType::Integer, qlonglong(value));
}
void Param::setFloat(double value) {
    set(DataType::Float, value);
}
void Param::setDate(QDate value) {
    set(DataType::Date, value);
}
void Param::setDateTime(const QDateTime& value) {
    set(DataType::DateTime, value);
}
void Param::setNull() {
    set(type_, QVariant());
}

void Param::setValue(const QVariant& value) {
    if (value.isNull()) return setNull();
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Bool:
            return setInteger(value.toLongLong());
        case QMetaType::Double:
        case QMetaType::Float:
            return setFloat(value.toDouble());
        case QMetaType::QDate:
            return setDate(value.toDate());
        case QMetaType::QDateTime:
            return setDateTime(value.toDateTime());
        case QMetaType::QByteArray:
            return set(DataType::Blob, value);
        default:
            // Other types, QTime among them, are stored as their text.
            return setString(value.toString());
    }
}

// Leaves the name alone and copies the bound flag as well, so an unset source makes this parameter
// unset.
void Param::assign(const Param& other) {
    type_ = other.type_;
    value_ = other.value_;
    bound_ = other.bound_;
}

int Params::indexOf(const QString& name) const {
    for (size_t i = 0; i < params_.size(); ++i)
        if (params_[i].name().compare(name, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

Param* Params::find(const QString& name) {
    const int i = indexOf(name);
    return i < 0 ? nullptr : &params_[size_t(i)];
}

const Param* Params::find(const QString& name) const {
    const int i = indexOf(name);
    return i < 0 ? nullptr : &params_[size_t(i)];
}

Param& Params::byName(const QString& name) {
    if (Param* p = find(name)) return *p;
    throw Error(QStringLiteral("Parameter '%1' not found").arg(name));
}

void Params::assignValues(const Params& other) {
    for (Param& p : params_)
        if (const Param* source = other.find(p.name())) p.assign(*source);
}

void Params::rebuild(const QStringList& names) {
    Params fresh;
    fresh.params_.reserve(size_t(names.size()));
    for (const QString& name : names)
        fresh.params_.emplace_back(name);
    // The old values must be read before params_ is replaced. Going from a, b to b, c keeps b,
    // drops a and leaves c unbound. Pointers and references to the old parameters end here.
    fresh.assignValues(*this);
    params_ = std::move(fresh.params_);
}

namespace {

bool isNameChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}

// Index just past the quoted run that starts at `at` with `quote`; a doubled
// quote inside stands for itself.
qsizetype skipQuoted(QStringView sql, qsizetype at, QChar quote) {
    // In 'it''s' the pair at 3 and 4 is stepped over and the quote at 6 ends the run, giving 7; an
    // unclosed quote takes the rest of the text.
    for (qsizetype i = at + 1; i < sql.size(); ++i) {
        if (sql[i] != quote) continue;
        if (i + 1 < sql.size() && sql[i + 1] == quote) {
            ++i;
            continue;
        }
        return i + 1;
    }
    return sql.size();
}

}  // namespace

QStringList parameterNames(QStringView sql) {
    QStringList names;
    for (qsizetype i = 0; i < sql.size();) {
        const QChar c = sql[i];
        // Null at the end of the text, which is no name character, so a closing ':' is passed
        // over.
        const QChar next = i + 1 < sql.size() ? sql[i + 1] : QChar();
        if (c == u'\'' || c == u'"') {
            i = skipQuoted(sql, i, c);
        } else if (c == u'-' && next == u'-') {
            const qsizetype eol = sql.indexOf(u'\n', i);
            i = eol < 0 ? sql.size() : eol + 1;
        } else if (c == u'/' && next == u'*') {
            const qsizetype end = sql.indexOf(u"*/", i + 2);
            i = end < 0 ? sql.size() : end + 2;
        } else if (c == u':' && isNameChar(next)) {
            qsizetype end = i + 1;
            while (end < sql.size() && isNameChar(sql[end]))
                ++end;
            const QString name = sql.mid(i + 1, end - i - 1).toString();
            // A repeat in another case, such as :ID after :id, adds nothing, matching how
            // indexOf() looks names up.
            bool seen = false;
            for (const QString& n : names)
                seen = seen || n.compare(name, Qt::CaseInsensitive) == 0;
            if (!seen) names.append(name);
            i = end;
        } else {
            ++i;
        }
    }
    return names;
}

}  // namespace db

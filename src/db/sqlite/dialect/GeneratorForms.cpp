// Syntax forms that are not plain calls: EXTRACT, TRIM with its keywords,
// CAST and the DATE and TIMESTAMP literals, written with the host functions
// and the dialect's own checks (ora_cast_text, ora_fits_precision,
// ora_trim_character; see DialectRuntime.h).
#include <QDate>
#include <QRegularExpression>

#include "DialectError.h"
#include "Generator.h"
#include "db/DateTimeText.h"
#include "db/DayNumber.h"

namespace db::sqlite::dialect {
namespace {

bool isNumeric(DataType t) {
    return t == DataType::Integer || t == DataType::Float;
}

QString typeWord(DataType t) {
    if (isNumeric(t)) return QStringLiteral("NUMBER");
    if (t == DataType::DateTime) return QStringLiteral("DATE");
    return QStringLiteral("CHAR");
}

// CAST's targets, by what the value becomes.
enum class CastTarget {
    Number,
    WholeNumber,
    Text,
    FixedText,
    Date,
    Timestamp,
    Unimplemented,
    None
};

CastTarget targetOf(const QString& name) {
    static const QHash<QString, CastTarget> targets = {
        {QStringLiteral("NUMBER"), CastTarget::Number},
        {QStringLiteral("DECIMAL"), CastTarget::WholeNumber},
        {QStringLiteral("DEC"), CastTarget::WholeNumber},
        {QStringLiteral("NUMERIC"), CastTarget::WholeNumber},
        {QStringLiteral("INTEGER"), CastTarget::WholeNumber},
        {QStringLiteral("INT"), CastTarget::WholeNumber},
        {QStringLiteral("SMALLINT"), CastTarget::WholeNumber},
        {QStringLiteral("VARCHAR2"), CastTarget::Text},
        {QStringLiteral("VARCHAR"), CastTarget::Text},
        {QStringLiteral("NVARCHAR2"), CastTarget::Text},
        {QStringLiteral("CHAR"), CastTarget::FixedText},
        {QStringLiteral("NCHAR"), CastTarget::FixedText},
        {QStringLiteral("CHARACTER"), CastTarget::FixedText},
        {QStringLiteral("DATE"), CastTarget::Date},
        {QStringLiteral("TIMESTAMP"), CastTarget::Timestamp},
        {QStringLiteral("FLOAT"), CastTarget::Unimplemented},
        {QStringLiteral("REAL"), CastTarget::Unimplemented},
        {QStringLiteral("BINARY_FLOAT"), CastTarget::Unimplemented},
        {QStringLiteral("BINARY_DOUBLE"), CastTarget::Unimplemented},
        {QStringLiteral("RAW"), CastTarget::Unimplemented},
        {QStringLiteral("LONG"), CastTarget::Unimplemented},
        {QStringLiteral("CLOB"), CastTarget::Unimplemented},
        {QStringLiteral("NCLOB"), CastTarget::Unimplemented},
        {QStringLiteral("BLOB"), CastTarget::Unimplemented},
        {QStringLiteral("ROWID"), CastTarget::Unimplemented},
        {QStringLiteral("UROWID"), CastTarget::Unimplemented},
    };
    return targets.value(name, CastTarget::None);
}

// Characters of a text, a surrogate pair counted once.
qsizetype characterCount(const QString& text) {
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!text[i].isLowSurrogate()) ++count;
    return count;
}

}  // namespace

// "CAST LP expr AS typetoken RP"
Typed Generator::sqliteCast(const Typed& value, QStringView sqliteType, DataType type,
                            int offset) const {
    Piece p(offset);
    p << u"CAST(";
    p.add(value, 2);
    p << u" AS " << sqliteType << u")";
    p.reaches(6);
    return node(p, type, Prec::Primary);
}

// EXTRACT(field FROM x): a DATE gives its year, month and day; hours,
// minutes and seconds need a TIMESTAMP.
Typed Generator::extract(const Expr& e, const Scope& scope) {
    static const struct {
        QStringView field;
        const char* format;
        bool timeOfDay;
    } fields[] = {{u"YEAR", "'%Y'", false}, {u"MONTH", "'%m'", false}, {u"DAY", "'%d'", false},
                  {u"HOUR", "'%H'", true},  {u"MINUTE", "'%M'", true}, {u"SECOND", "'%S'", true}};
    Typed source = expr(*e.args[0], scope);
    const auto invalid = [&] {
        return errorAt(sql_, e.offset,
                       QStringLiteral("ORA-30076: invalid extract field for extract source"));
    };
    const auto* field = std::find_if(std::begin(fields), std::end(fields),
                                     [&](const auto& f) { return f.field == e.text; });
    if (field == std::end(fields)) throw invalid();
    if (source.type != DataType::DateTime && source.type != DataType::Unknown) throw invalid();
    if (field->timeOfDay && source.type == DataType::DateTime && !source.timestamp) throw invalid();
    // A value of no known type is read as the host reads a date (stored form
    // or the session's format): adding no days does that.
    if (source.type == DataType::Unknown)
        source = function(u"ora_date_add",
                          {source, leaf(QStringLiteral("0"), DataType::Integer, e.offset)},
                          DataType::DateTime, e.offset);
    if (target_.nativeExtract) {
        // "EXTRACT(field FROM x)" as one primary, the cast around it as SQLite's.
        Piece p(e.offset);
        p << u"EXTRACT(" << field->field << u" FROM ";
        p.add(source, 2);
        p << u")";
        return sqliteCast(node(p, DataType::Float, Prec::Primary), u"INTEGER", DataType::Integer,
                          e.offset);
    }
    const Typed text = function(
        u"strftime", {leaf(QString::fromLatin1(field->format), DataType::String, e.offset), source},
        DataType::String, e.offset);
    return sqliteCast(text, u"INTEGER", DataType::Integer, e.offset);
}

// TRIM(LEADING c FROM s) is LTRIM(s, c), TRAILING RTRIM, BOTH (or no side) both.
Typed Generator::trim(const Expr& e, const Scope& scope) {
    const Typed source = textOf(expr(*e.args[0], scope), e.offset);
    std::vector<Typed> args{source};
    if (e.args.size() > 1) args.push_back(trimCharacter(*e.args[1], scope));
    if (e.op == u"LEADING") return function(u"ora_ltrim", args, DataType::String, e.offset);
    if (e.op == u"TRAILING") return function(u"ora_rtrim", args, DataType::String, e.offset);
    if (args.size() == 1) return function(u"ora_trim", args, DataType::String, e.offset);
    args[0] = function(u"ora_rtrim", args, DataType::String, e.offset);
    return function(u"ora_ltrim", args, DataType::String, e.offset);
}

// The one character TRIM removes: a text literal is checked here, anything
// else (a number in the host's text form among them) when it runs.
Typed Generator::trimCharacter(const Expr& e, const Scope& scope) {
    Typed c = expr(e, scope);
    if (e.kind != Expr::Kind::String)
        return function(u"ora_trim_character", {textOf(c, e.offset)}, DataType::String, e.offset);
    if (e.text.isEmpty()) return c;  // NULL
    if (characterCount(e.text) != 1)
        throw errorAt(sql_, e.offset,
                      QStringLiteral("ORA-30001: trim set should have only one character"));
    return c;
}

Typed Generator::cast(const Expr& e, const Scope& scope) {
    Typed value = expr(*e.args[0], scope);
    const TypeName& type = e.type;
    const CastTarget target = targetOf(type.name);
    if (target == CastTarget::None)
        throw errorAt(sql_, e.offset, QStringLiteral("ORA-00902: invalid datatype"));
    if (target == CastTarget::Unimplemented) fail(e.offset, QStringLiteral("CAST AS ") + type.name);
    const bool sized = target == CastTarget::Number || type.name == u"DECIMAL" ||
                       type.name == u"DEC" || type.name == u"NUMERIC" ||
                       target == CastTarget::Text || target == CastTarget::FixedText ||
                       target == CastTarget::Timestamp;
    if ((type.size && !sized) ||
        (type.scale && target != CastTarget::Number && target != CastTarget::WholeNumber))
        throw errorAt(sql_, e.offset, QStringLiteral("ORA-00907: missing right parenthesis"));
    // NULL becomes a NULL of the type.
    if (e.args[0]->kind == Expr::Kind::Null) value.type = DataType::Unknown;
    switch (target) {
        case CastTarget::Number:
        case CastTarget::WholeNumber:
            return castToNumber(std::move(value), type, e.offset);
        case CastTarget::Text:
        case CastTarget::FixedText:
            return castToText(std::move(value), type, e.offset);
        default:
            return castToDate(std::move(value), target == CastTarget::Timestamp, e.offset);
    }
}

// To NUMBER(p, s): text read as a number, rounded to s places, refused
// when it needs more than p - s digits before the point. DECIMAL and
// INTEGER hold whole numbers unless a scale says otherwise.
Typed Generator::castToNumber(Typed value, const TypeName& type, int offset) const {
    constexpr int largestPrecision = 38;
    if (type.size && (*type.size < 1 || *type.size > largestPrecision))
        throw errorAt(sql_, offset,
                      QStringLiteral("ORA-01727: numeric precision specifier is out of range (1 "
                                     "to 38)"));
    if (type.scale && (*type.scale < -84 || *type.scale > 127))
        throw errorAt(sql_, offset,
                      QStringLiteral("ORA-01728: numeric scale specifier is out of range (-84 "
                                     "to 127)"));
    if (value.type == DataType::DateTime)
        throw errorAt(sql_, offset,
                      QStringLiteral("ORA-00932: inconsistent datatypes: expected NUMBER got %1")
                          .arg(typeWord(value.type)));
    if (!isNumeric(value.type))
        value = function(u"ora_to_number", {value}, DataType::Float, offset);
    const bool whole = type.name != u"NUMBER";
    // NUMBER(p) has no places; NUMBER alone keeps them all.
    const std::optional<int> scale = type.scale             ? type.scale
                                     : (whole || type.size) ? 0
                                                            : std::optional<int>();
    if (scale) {
        const DataType rounded = *scale <= 0 ? DataType::Integer : DataType::Float;
        if (*scale > 0 || value.type != DataType::Integer)
            value = function(u"ora_round",
                             {value, leaf(QString::number(*scale), DataType::Integer, offset)},
                             rounded, offset);
        value.type = rounded;
    }
    if (!type.size) return value;
    const DataType result = value.type;
    return function(
        u"ora_fits_precision",
        {value, leaf(QString::number(*type.size - scale.value_or(0)), DataType::Integer, offset)},
        result, offset);
}

// To VARCHAR2(n) or CHAR(n): numbers and dates as the host writes them,
// refused when longer than n, CHAR padded with blanks to n.
Typed Generator::castToText(Typed value, const TypeName& type, int offset) const {
    const bool fixed = targetOf(type.name) == CastTarget::FixedText;
    if (!type.size && !fixed)
        throw errorAt(sql_, offset, QStringLiteral("ORA-00906: missing left parenthesis"));
    const int length = type.size.value_or(1);
    if (length < 1)
        throw errorAt(sql_, offset,
                      QStringLiteral("ORA-01723: zero-length columns are not allowed"));
    const int longest = fixed ? 2000 : 4000;
    if (length > longest)
        throw errorAt(sql_, offset,
                      QStringLiteral("ORA-00910: specified length too long for its datatype"));
    if (isNumeric(value.type))
        value = function(u"ora_num_text", {value}, DataType::String, offset);
    else if (value.type == DataType::DateTime)
        value = function(u"ora_date_to_char", {value}, DataType::String, offset);
    Typed text = function(
        u"ora_cast_text",
        {value, leaf(QString::number(length), DataType::Integer, offset),
         leaf(fixed ? QStringLiteral("1") : QStringLiteral("0"), DataType::Integer, offset),
         leaf(type.unit == u"BYTE" ? QStringLiteral("1") : QStringLiteral("0"), DataType::Integer,
              offset)},
        DataType::String, offset);
    text.fixedWidth = fixed;
    return text;
}

// To DATE or TIMESTAMP: text read with the session's date format.
Typed Generator::castToDate(Typed value, bool timestamp, int offset) const {
    if (value.type != DataType::DateTime && value.type != DataType::String &&
        value.type != DataType::Unknown)
        throw errorAt(sql_, offset,
                      QStringLiteral("ORA-00932: inconsistent datatypes: expected %1 got %2")
                          .arg(timestamp ? QStringLiteral("TIMESTAMP") : QStringLiteral("DATE"),
                               typeWord(value.type)));
    if (value.type != DataType::DateTime)
        value = function(u"ora_to_date", {value}, DataType::DateTime, offset);
    value.timestamp = timestamp;
    return value;
}

// x op ANY (a, b) is x op a OR x op b; ALL joins them with AND. Over a
// query, in the host's three-valued logic: true or false as soon as a row
// decides it, NULL when only a comparison with NULL could, e.g. for ANY
//   CASE WHEN EXISTS (rows where x op c) THEN 1
//        WHEN EXISTS (rows where (x op c) IS NULL) THEN NULL ELSE 0 END
// and for ALL a row where NOT (x op c) decides 0, none at all 1.
// "SELECT 1 FROM (query) AS q WHERE cond" as EXISTS (subquery) writes it.
Typed Generator::quantified(const Expr& e, const Scope& scope) {
    const Typed left = expr(*e.args[0], scope);
    const bool all = e.text == u"ALL";
    if (!e.query) {
        std::vector<Typed> terms;
        for (size_t i = 1; i < e.args.size(); ++i)
            terms.push_back(comparison(e.op, left, expr(*e.args[i], scope), e.offset));
        if (terms.size() == 1) return terms.front();
        const std::vector<QString> ops(terms.size() - 1,
                                       all ? QStringLiteral("AND") : QStringLiteral("OR"));
        return run(std::move(terms), ops, all ? Prec::And : Prec::Or, DataType::Unknown, e.offset);
    }
    std::vector<OutputColumn> outputs;
    const Typed rows = select(*e.query, &scope, outputs);
    if (outputs.size() > 1) throw Error(QStringLiteral("ORA-00913: too many values"));
    const QString alias = QStringLiteral("quantified_%1").arg(++subqueryCount_);
    Typed column = leaf(quoteIdentifier(alias) + u'.' + quoteIdentifier(outputs.front().name),
                        outputs.front().type, e.offset, 3, 2);
    column.fixedWidth = outputs.front().fixedWidth;
    const Typed test = comparison(e.op, left, column, e.offset);
    const auto exists = [&](const Typed& condition) {
        Piece inner(e.offset);
        inner << u"SELECT 1 FROM (";
        fromItem(inner, rows.sql, rows.reach, 6);
        inner << u") AS " << quoteIdentifier(alias) << u" WHERE ";
        inner.reaches(10);
        clause(inner, condition, 5);
        Piece p(e.offset);
        p << u"EXISTS (";
        p.add(query(inner), 2);
        p << u")";
        p.reaches(4);
        return node(p, DataType::Unknown, Prec::Primary);
    };
    // The answer is a condition: a boolean where the engine has them.
    const auto number = [&](const char* value) {
        QString text = QString::fromLatin1(value);
        if (target_.booleanConditions && text != u"NULL")
            text = text == u"1" ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        return leaf(text, DataType::Integer, e.offset);
    };
    const Typed decided =
        all ? prefixed(u"NOT", test, Prec::Not, DataType::Unknown, e.offset) : test;
    const Typed undecided = all ? number("1") : number("0");
    return caseOf(nullptr,
                  {{exists(decided), all ? number("0") : number("1")},
                   {exists(isTest(test, nullptr, false, e.offset)), number("NULL")}},
                  &undecided, e.offset);
}

// DATE 'yyyy-mm-dd' and TIMESTAMP 'yyyy-mm-dd hh24:mi:ss[.ff]', the time's
// later parts optional: checked here, written in the stored form.
Typed Generator::datetime(const Expr& e) const {
    const bool timestamp = e.op == u"TIMESTAMP";
    static const QRegularExpression dateForm(
        QStringLiteral(R"(^\s*(\d{1,4})-(\d{1,2})-(\d{1,2})\s*$)"));
    static const QRegularExpression timestampForm(QStringLiteral(
        R"(^\s*(\d{1,4})-(\d{1,2})-(\d{1,2})(?:\s+(\d{1,2})(?::(\d{1,2})(?::(\d{1,2})(?:\.(\d{1,9}))?)?)?)?\s*$)"));
    const QRegularExpressionMatch m = (timestamp ? timestampForm : dateForm).match(e.text);
    const auto error = [&](const char* message) {
        return errorAt(sql_, e.offset, QString::fromLatin1(message));
    };
    if (!m.hasMatch()) throw error("ORA-01861: literal does not match format string");
    const auto part = [&](int i) { return m.captured(i).toInt(); };
    if (part(1) == 0)
        throw error("ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
    if (part(2) < 1 || part(2) > 12) throw error("ORA-01843: not a valid month");
    const QDate date(part(1), part(2), 1);
    if (part(3) < 1 || part(3) > date.daysInMonth())
        throw error("ORA-01847: day of month must be between 1 and last day of month");
    if (part(4) > 23) throw error("ORA-01850: hour must be between 0 and 23");
    if (part(5) > 59) throw error("ORA-01851: minutes must be between 0 and 59");
    if (part(6) > 59) throw error("ORA-01852: seconds must be between 0 and 59");
    if (part(7) != 0) fail(e.offset, QStringLiteral("fractions of a second"));
    const QDateTime value =
        naiveDateTime(QDate(part(1), part(2), part(3)), QTime(part(4), part(5), part(6)));
    const QString stored = quoteString(toStorageText(value));
    Typed t = leaf(target_.typedDateLiterals ? u"TIMESTAMP " + stored : stored, DataType::DateTime,
                   e.offset);
    t.timestamp = timestamp;
    return t;
}

}  // namespace db::sqlite::dialect

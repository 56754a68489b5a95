/*
 * Splits a command-line parameter into name, type and value, and later sets it on a query
 * parameter with the setter for that type. The value stays text until bindTo, so a bad one is
 * reported only when a statement uses the parameter.
 */
#include "ParameterArgument.h"

#include <QRegularExpression>

#include "db/DateTimeText.h"
#include "db/Error.h"
#include "db/Params.h"

// The first '=' ends the key, so "p=a=b" gives the value "a=b", and a ':' counts only before it:
// "t=10:30" has no type.
bool ParameterArgument::parse(const QString& text, ParameterArgument& out) {
    const qsizetype eq = text.indexOf(u'=');
    if (eq <= 0) return false;
    const QString key = text.left(eq);
    const qsizetype colon = key.indexOf(u':');
    out.name = colon < 0 ? key : key.left(colon);
    out.type = colon < 0 ? QString() : key.mid(colon + 1).toLower();
    out.value = text.mid(eq + 1);
    return !out.name.isEmpty();
}

void ParameterArgument::bindTo(db::Param& param) const {
    static const QRegularExpression whole(QStringLiteral("^-?\\d+$"));
    static const QRegularExpression number(
        QStringLiteral("^-?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?$"));
    static const QRegularExpression date(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\d( \\d\\d:\\d\\d:\\d\\d)?$"));
    QString t = type;
    if (t.isEmpty()) {
        // The order matters: "12" fits the float pattern too and must be tried as int first. A
        // whole number too large for 64 bits still counts as int and ends in the error below.
        t = whole.match(value).hasMatch()    ? QStringLiteral("int")
            : number.match(value).hasMatch() ? QStringLiteral("float")
            : date.match(value).hasMatch()   ? QStringLiteral("date")
                                             : QStringLiteral("string");
    }
    bool ok = true;
    if (t == u"int") {
        param.setInteger(value.toLongLong(&ok));
    } else if (t == u"float") {
        param.setFloat(value.toDouble(&ok));
    } else if (t == u"date") {
        const QDateTime d = db::fromStorageText(value);
        ok = d.isValid();
        param.setDateTime(d);
    } else if (t == u"string") {
        param.setString(value);
    } else if (t == u"null") {
        param.setNull();
    } else {
        throw db::Error(
            QStringLiteral("Unknown parameter type '%1' (int, float, string, date, null)").arg(t));
    }
    if (!ok)
        throw db::Error(
            QStringLiteral("'%1' is not a valid %2 for parameter %3").arg(value, t, name));
}

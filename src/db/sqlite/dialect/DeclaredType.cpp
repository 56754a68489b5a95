/*
 * Classifies a column by the text of its declared type, upper-casing it and searching for
 * substrings rather than parsing it. Each function reads the declaration afresh and shares no
 * state with the others, so one column can get answers that differ in kind: "DATE" is DateTime as
 * a field type but Numeric as an affinity. In both classifiers the order of the tests decides when
 * several substrings match.
 */
#include "DeclaredType.h"

#include <QByteArray>

namespace db::sqlite {
namespace {

// Matches inside longer words too, so "CHAR" also finds "VARCHAR2" and "INT" finds "BIGINT".
bool containsWord(const QByteArray& text, const char* word) {
    return text.contains(word);
}

// "NUMBER(10)", "NUMBER(10,0)" and "DECIMAL(5)" hold whole numbers.
bool hasZeroScale(const QByteArray& declared) {
    const qsizetype open = declared.indexOf('(');
    // A bare "NUMBER" has no declared scale and may hold fractions, so it ends up as Float.
    if (open < 0) return false;
    const qsizetype comma = declared.indexOf(',', open);
    if (comma < 0) return true;
    const QByteArray scale =
        declared.mid(comma + 1, declared.indexOf(')', comma) - comma - 1).trimmed();
    return scale == "0";
}

}  // namespace

DataType typeFromDeclaration(const char* declared) {
    if (!declared || !*declared) return DataType::Unknown;
    const QByteArray type = QByteArray(declared).toUpper();
    if (containsWord(type, "INT")) return DataType::Integer;
    if (containsWord(type, "DATE") || containsWord(type, "TIMESTAMP")) return DataType::DateTime;
    if (containsWord(type, "CHAR") || containsWord(type, "TEXT") || containsWord(type, "CLOB"))
        return DataType::String;
    if (containsWord(type, "BLOB") || containsWord(type, "RAW")) return DataType::Blob;
    if (containsWord(type, "NUMBER") || containsWord(type, "DECIMAL") ||
        containsWord(type, "NUMERIC"))
        return hasZeroScale(type) ? DataType::Integer : DataType::Float;
    if (containsWord(type, "REAL") || containsWord(type, "FLOA") || containsWord(type, "DOUB"))
        return DataType::Float;
    return DataType::Unknown;
}

// SQLite's rules, first match wins: "INT"; "CHAR", "CLOB", "TEXT"; "BLOB" or
// no type; anything else converts to numbers ("REAL", "NUMBER", "DATE").
Affinity affinityFromDeclaration(const char* declared) {
    // A null pointer makes an empty array, which falls through to Blob below.
    const QByteArray type = QByteArray(declared).toUpper();
    if (type.contains("INT")) return Affinity::Numeric;
    if (type.contains("CHAR") || type.contains("CLOB") || type.contains("TEXT"))
        return Affinity::Text;
    if (type.isEmpty() || type.contains("BLOB")) return Affinity::Blob;
    return Affinity::Numeric;
}

int fixedTextLength(const char* declared) {
    const QByteArray type = QByteArray(declared).trimmed().toUpper();
    const qsizetype open = type.indexOf('(');
    const QByteArray name = type.left(open < 0 ? type.size() : open).trimmed();
    if (name != "CHAR" && name != "NCHAR" && name != "CHARACTER") return 0;
    if (open < 0) return 1;
    const qsizetype close = type.indexOf(')', open);
    QByteArray size = type.mid(open + 1, close < 0 ? -1 : close - open - 1).trimmed();
    // Drops the length unit: "2 CHAR" becomes "2 ", which the trim below turns into 2. A size that
    // is missing, zero or not a number counts as 1.
    if (size.endsWith("CHAR") || size.endsWith("BYTE")) size.chop(4);
    bool ok = false;
    const int length = size.trimmed().toInt(&ok);
    return ok && length > 0 ? length : 1;
}

bool isTimestamp(const char* declared) {
    return QByteArray(declared).toUpper().contains("TIMESTAMP");
}

}  // namespace db::sqlite

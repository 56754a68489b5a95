/*
 * Chooses the text form of a value by its declared type, leaving numbers and dates to their own
 * formatters and giving an empty string for null.
 */
#include "DisplayFormat.h"

namespace db {

QString displayText(const QVariant& value, DataType type, const QString& format,
                    const QLocale& locale) {
    if (value.isNull()) return {};
    switch (type) {
        case DataType::Integer:
        case DataType::Float:
            // Printed straight from the integer, because a double cannot hold every whole number
            // beyond 2^53.
            if (format.isEmpty() && value.typeId() == QMetaType::LongLong)
                return QString::number(value.toLongLong());
            return format.isEmpty() ? floatToText(value.toDouble(), locale)
                                    : formatFloat(format, value.toDouble(), locale);
        case DataType::Date:
        case DataType::DateTime:
            return formatDateTime(format, value.toDateTime(), locale);
        case DataType::Blob:
            return QStringLiteral("(BLOB)");
        case DataType::String:
        case DataType::Unknown:
            break;
    }
    return value.toString();
}

}  // namespace db

#pragma once

namespace db {

// Type of a field or a parameter, as the engine hands values to its callers:
// Integer as qlonglong, Float as double, String as QString, DateTime as
// QDateTime, Blob as QByteArray. Date is a parameter type bound as a
// date-time at midnight.
enum class DataType { Unknown, String, Integer, Float, Date, DateTime, Blob };

const char* dataTypeName(DataType type);

}  // namespace db

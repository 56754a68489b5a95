#pragma once

#include "db/DataType.h"

namespace db::sqlite {

// The field type for a declared column type ("NUMBER(10)" is Integer,
// "NUMBER(15,2)" Float, "DATE" DateTime); Unknown when there is none.
DataType typeFromDeclaration(const char* declared);

// How SQLite converts a value stored in, or compared with, a column of a
// declared type: its type affinity (INTEGER, REAL and NUMERIC convert alike).
enum class Affinity { Text, Numeric, Blob };
Affinity affinityFromDeclaration(const char* declared);

}  // namespace db::sqlite

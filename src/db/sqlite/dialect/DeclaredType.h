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

// The length of fixed-width text ("CHAR(5)", "NCHAR(2 CHAR)"; "CHAR" is 1),
// 0 for any other type ("VARCHAR2(5)" among them).
int fixedTextLength(const char* declared);
// Whether a date type keeps fractions of a second and its time ("TIMESTAMP(6)").
bool isTimestamp(const char* declared);

}  // namespace db::sqlite

#pragma once

#include "db/DataType.h"

namespace db::sqlite {

// The field type for a declared column type ("NUMBER(10)" is Integer,
// "NUMBER(15,2)" Float, "DATE" DateTime); Unknown when there is none.
DataType typeFromDeclaration(const char* declared);

}  // namespace db::sqlite

/*
 * Turns a DataType into its fixed English name.
 */
#include "DataType.h"

namespace db {

const char* dataTypeName(DataType type) {
    switch (type) {
        case DataType::Unknown:
            return "Unknown";
        case DataType::String:
            return "String";
        case DataType::Integer:
            return "Integer";
        case DataType::Float:
            return "Float";
        case DataType::Date:
            return "Date";
        case DataType::DateTime:
            return "DateTime";
        case DataType::Blob:
            return "Blob";
    }
    // Reached only by a value outside the enumerators; without a default case a compiler can warn
    // when a new enumerator is not handled above.
    return "Unknown";
}

}  // namespace db

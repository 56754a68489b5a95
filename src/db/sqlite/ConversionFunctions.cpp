// The host's implicit conversions between numbers and texts, TO_CHAR on
// numbers and TO_NUMBER.
#include "HostFunctionTable.h"
#include "NumberMask.h"

namespace db::sqlite {
namespace {

void numberToText(HostCall& call) {
    if (call.isNull(0)) return call.setNull();
    if (!call.isNumber(0)) return call.setArgument(0);
    call.setText(call.text(0));
}

void textToNumber(HostCall& call) {
    if (call.isNull(0)) return call.setNull();
    if (call.isNumber(0)) return call.setArgument(0);
    call.setNumber(call.number(0));
}

// Without a mask a text passes unchanged; with one it must read as a number.
void toChar(HostCall& call) {
    if (call.anyNull()) return call.setNull();
    if (call.count() == 1) return numberToText(call);
    call.setText(formatNumberMask(call.number(0), call.text(1)));
}

constexpr HostFunction functions[] = {
    {"ora_num_text", 1, 1, numberToText},
    {"ora_text_num", 1, 1, textToNumber},
    {"ora_to_number", 1, 1, textToNumber},
    {"ora_to_char", 1, 2, toChar},
};

}  // namespace

std::span<const HostFunction> conversionFunctions() {
    return functions;
}

}  // namespace db::sqlite

// Functions that read the connection's settings.
#include "HostFunctionTable.h"
#include "HostFunctions.h"
#include "db/DateTimeText.h"

namespace db::sqlite {
namespace {

// Takes the time from the call, not from SQLite's own date functions, and hands it back as text in
// the form that toStorageText writes.
void sysdate(HostCall& call) {
    call.setText(toStorageText(call.now()));
}

void user(HostCall& call) {
    call.setText(call.settings().userName);
}

constexpr HostFunction functions[] = {
    {"ora_sysdate", 0, 0, sysdate, false},
    {"ora_user", 0, 0, user, false},
};

}  // namespace

std::span<const HostFunction> sessionFunctions() {
    return functions;
}

}  // namespace db::sqlite

// Linked into every test program that makes accounts: they make and check
// them by the hundred, which at the production cost would take minutes.
// Each hash keeps its own cost, so the programs under test check these
// cheap ones quickly and still make their own at full cost.
#include "PasswordHash.h"

namespace {

[[maybe_unused]] const bool cheapHashes = [] {
    hostdb::setPasswordHashIterationsForTests(1000);
    return true;
}();

}  // namespace

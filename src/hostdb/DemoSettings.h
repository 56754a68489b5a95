#pragma once

struct sqlite3;

namespace hostdb::demo {

// The host's configuration row, and the user's wording of common server
// errors (KORVA.MENSAGEM_ERRO).
void writeSettings(sqlite3* db);

}  // namespace hostdb::demo

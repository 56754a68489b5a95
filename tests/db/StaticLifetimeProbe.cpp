// A program shaped like a tool that keeps its data sets in a static made
// before the engine is first used: its Database and Query objects are
// destroyed at exit after the engine's own statics. Exits with 0 when the
// way out goes well. Argument: a SQLite file holding table T.
#include <QString>
#include <memory>

#include "db/ConnectionParams.h"
#include "db/Database.h"
#include "db/Query.h"
#include "db/Session.h"
#include "db/sqlite/SqliteDriver.h"

namespace {

struct Leftovers {
    db::Database own;      // logs in by itself, so it closes its connection at the end
    db::Database adopted;  // adopts a connection the session opened
    db::Query ownQuery{QStringLiteral("Own_Base")};
    db::Query adoptedQuery{QStringLiteral("Adopted_Base")};
};

// Constant-initialised, so destroyed after every static made while main runs.
std::unique_ptr<Leftovers> leftovers;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    db::sqlite::registerSqliteDriver();
    const QString params = QStringLiteral("SERVER NAME=") + QString::fromLocal8Bit(argv[1]);
    const db::Handle handle = db::Session::defaultSession().openConnection(
        QStringLiteral("SQLITE"), db::ConnectionParams(params));

    leftovers = std::make_unique<Leftovers>();
    leftovers->own.setDatabaseName(QStringLiteral("Own_Base"));
    leftovers->own.setDriverName(QStringLiteral("SQLITE"));
    leftovers->own.setParamsText(params);
    leftovers->adopted.setDatabaseName(QStringLiteral("Adopted_Base"));
    leftovers->adopted.setHandle(handle);
    for (db::Query* q : {&leftovers->ownQuery, &leftovers->adoptedQuery}) {
        q->setSqlText(QStringLiteral("SELECT ID FROM T"));
        q->open();
    }
    return 0;
}

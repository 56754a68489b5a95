// libFuzzer target for what runs: a host statement is translated as the
// ORACLE driver translates it, then each SQLite statement it became is
// prepared and stepped on a fixture database (the stand-in host schema with
// the golden cases' rows), and its changes rolled back. No input may crash;
// the translator's errors are the host's; what it writes is SQL that SQLite
// reads, exactly one statement per text; what fails as it runs fails with
// the host's error (through the driver's own mapping).
#include <sqlite3.h>

#include <QFile>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "HostSchema.h"
#include "db/Error.h"
#include "db/sqlite/ErrorMapping.h"
#include "db/sqlite/OracleDriver.h"
#include "db/sqlite/SqliteConnection.h"

namespace {

// Steps of SQLite's machine a statement may take before it is interrupted.
constexpr int stepBudget = 200000;
int progress = 0;

[[noreturn]] void failWith(const char* what, const QString& sql, const QString& detail) {
    std::fprintf(stderr, "%s\n--- statement\n%s\n--- detail\n%s\n", what, qPrintable(sql),
                 qPrintable(detail));
    std::abort();
}

void constant(sqlite3_context* c, int, sqlite3_value**) {
    sqlite3_result_int(c, 1);
}

// Server routines of fixed arity, as the stand-in host database offers them.
void addRoutines(db::sqlite::SqliteConnection& connection) {
    const struct {
        const char* hostName;
        const char* function;
        int arguments;
        db::DataType result;
    } routines[] = {
        {"KORVA.PKG_KORVA.GET_EMPRESA", "fuzz_get_empresa", 0, db::DataType::Integer},
        {"KORVA.PKG_KORVA.SET_EMPRESA", "fuzz_set_empresa", 1, db::DataType::Unknown},
        {"KORVA.PKG_ERRO.MENSAGEM_ERRO", "fuzz_mensagem_erro", 1, db::DataType::String},
        {"KORVA_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA", "fuzz_ordem_compra", 1,
         db::DataType::String},
    };
    for (const auto& r : routines) {
        sqlite3_create_function(connection.handle(), r.function, r.arguments, SQLITE_UTF8, nullptr,
                                constant, nullptr, nullptr);
        connection.routines().add(QString::fromLatin1(r.hostName),
                                  {QString::fromLatin1(r.function), r.result, false, r.arguments});
    }
}

db::sqlite::SqliteConnection& fixture() {
    static db::sqlite::SqliteConnection* connection = [] {
        auto* c = new db::sqlite::SqliteConnection(
            QStringLiteral(":memory:"), db::sqlite::SqliteConnection::OpenMode::ReadWriteCreate);
        db::sqlite::useHostDialect(*c);
        addRoutines(*c);
        c->hostSettings().userName = QStringLiteral("DEMO");
        hostdb::createSchema(c->handle());
        QFile rows(QStringLiteral(GOLDEN_DIR "/fixture.sql"));
        if (!rows.open(QIODevice::ReadOnly)) failWith("no fixture", rows.fileName(), {});
        c->executeNative(QString::fromUtf8(rows.readAll()));
        sqlite3_progress_handler(
            c->handle(), 1000, [](void*) { return int(++progress > stepBudget / 1000); }, nullptr);
        return c;
    }();
    return *connection;
}

bool onlyBlanks(const char* text) {
    for (; *text; ++text)
        if (*text != ' ' && *text != '\n' && *text != '\t' && *text != '\r') return false;
    return true;
}

// Prepares and steps one statement SQLite is given.
void run(sqlite3* db, const QString& sql, const QString& native) {
    const QByteArray text = native.toUtf8();
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v3(db, text.constData(), int(text.size()), 0, &statement, &tail) !=
        SQLITE_OK)
        failWith("SQLite cannot read the translation", sql,
                 native + u'\n' + QString::fromUtf8(sqlite3_errmsg(db)));
    if (!statement) failWith("the translation is empty", sql, native);
    if (!onlyBlanks(tail)) failWith("the translation holds more than one statement", sql, native);
    progress = 0;
    int rc = SQLITE_ROW;
    while (rc == SQLITE_ROW)
        rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE && rc != SQLITE_INTERRUPT) {
        const QString message = db::sqlite::mapError(db, rc).message();
        if (message.startsWith(u"ORA-00600")) failWith("not the host's error", sql, message);
    }
    sqlite3_finalize(statement);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString sql = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    db::sqlite::SqliteConnection& connection = fixture();
    db::sqlite::Translation translation;
    try {
        translation = connection.translator().translate(sql);
    } catch (const db::Error& e) {
        if (!e.message().startsWith(u"ORA-")) failWith("not the host's error", sql, e.message());
        return 0;
    }
    sqlite3* db = connection.handle();
    sqlite3_exec(db, "SAVEPOINT fuzz", nullptr, nullptr, nullptr);
    for (const QString& native : translation.statements)
        run(db, sql, native);
    sqlite3_exec(db, "ROLLBACK TO fuzz; RELEASE fuzz", nullptr, nullptr, nullptr);
    return 0;
}

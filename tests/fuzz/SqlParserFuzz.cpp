// libFuzzer target for the host dialect's tokenizer, parser and generator:
// no input may crash them, and printing a parsed statement and parsing the
// print again gives the same tree (compared through its print).
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "db/Error.h"
#include "db/sqlite/dialect/Generator.h"
#include "db/sqlite/dialect/Parser.h"
#include "db/sqlite/dialect/Printer.h"
#include "db/sqlite/dialect/SqliteCatalog.h"

using namespace db::sqlite::dialect;

namespace {

// Each input is parsed, printed, parsed again and printed again, and the two prints must match;
// the first tree then goes through the generator, where only a crash counts. The generator looks
// names up in a catalog over this in-memory database, which is made on first use and kept for all
// later inputs. A dotted name such as KORVA_MAT.NOTA_ENTRADA is one quoted SQLite table name, not
// a schema and a table.
sqlite3* fixture() {
    static sqlite3* db = [] {
        sqlite3* d = nullptr;
        sqlite3_open(":memory:", &d);
        sqlite3_exec(d,
                     "CREATE TABLE \"KORVA_MAT.NOTA_ENTRADA\" (SEQUENCIAL_NOTA_ENTRADA NUMBER(10),"
                     " NOTA_ENTRADA NUMBER(10), DATA_ENTRADA DATE, ORIGEM VARCHAR2(1));"
                     "CREATE TABLE \"KORVA_MAT.ITEM_ENTRADA\" (SEQUENCIAL_NOTA_ENTRADA NUMBER(10),"
                     " CODIGO_MATERIAL NUMBER(10), VALOR_TOTAL NUMBER(15,2));"
                     "CREATE TABLE T (A NUMBER, B VARCHAR2(10), C CHAR(5), D TIMESTAMP);",
                     nullptr, nullptr, nullptr);
        return d;
    }();
    return db;
}

[[noreturn]] void failWith(const char* what, const QString& a, const QString& b) {
    // Both texts go to stderr before the abort, which libFuzzer reports as a crash of this input.
    std::fprintf(stderr, "%s\n--- first\n%s\n--- second\n%s\n", what, qPrintable(a), qPrintable(b));
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString sql = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    StatementPtr first;
    try {
        first = parseStatement(sql);
    } catch (const db::Error&) {
        // Input the parser refuses with its own error is a normal outcome.
        return 0;
    }
    const QString printed = printStatement(*first);
    try {
        const StatementPtr second = parseStatement(printed);
        const QString reprinted = printStatement(*second);
        if (reprinted != printed)
            failWith("print of the reparsed tree differs", printed, reprinted);
    } catch (const db::Error& e) {
        // Once the first parse has succeeded, an error on its print is a failure: the printer
        // wrote something the parser does not take.
        failWith("the printed statement does not parse", printed, e.message());
    }

    static SqliteCatalog catalog(fixture());
    static const db::sqlite::RoutineRegistry routines;
    try {
        // The generator gets the source text along with the tree, so the tree must be the one
        // parsed from sql, not the one from its print.
        Generator(sql, catalog, routines).generate(*first);
    } catch (const db::Error&) {
    }
    return 0;
}

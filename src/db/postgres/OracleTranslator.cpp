/*
 * Turns the host's SQL into the server's by running the shared dialect translator against the
 * session's catalog. translate goes through the cache and hands it generate for a text that has
 * yet to be translated.
 */
#include "OracleTranslator.h"

#include "PgTarget.h"
#include "db/Error.h"
#include "db/sqlite/dialect/Translate.h"

namespace db::postgres {

// A name found nowhere may be a routine created since the routines were read.
Translation OracleTranslator::generate(const QString& sql) {
    sqlite::Translation written;
    try {
        written = sqlite::dialect::translateStatement(sql, catalog_, catalog_.routines(),
                                                      postgresTarget());
    } catch (const Error& e) {
        // 904 is the host's "invalid identifier". The routines are read again and the translation
        // is tried once more; a second failure, like an error with another code, reaches the
        // caller.
        if (e.serverCode() != 904) throw;
        catalog_.reloadRoutines();
        written = sqlite::dialect::translateStatement(sql, catalog_, catalog_.routines(),
                                                      postgresTarget());
    }
    Translation translation;
    translation.columnTypes = std::move(written.columnTypes);
    translation.columnNames = std::move(written.columnNames);
    translation.secrets = std::move(written.secrets);
    translation.block = written.block;
    // A block hands over its whole list; otherwise only `statement` is filled, and it stays empty
    // when nothing was generated.
    if (written.block)
        translation.blockStatements = std::move(written.statements);
    else if (!written.statements.empty())
        translation.statement = written.statements.front();
    return translation;
}

Translation OracleTranslator::translate(const QString& sql) {
    return cache_.get(sql, [&] { return generate(sql); });
}

}  // namespace db::postgres

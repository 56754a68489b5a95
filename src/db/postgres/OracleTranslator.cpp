#include "OracleTranslator.h"

#include "PgTarget.h"
#include "db/Error.h"
#include "db/sqlite/dialect/Translate.h"

namespace db::postgres {

namespace {
constexpr qsizetype cacheLimit = 1024;
}

// A name found nowhere may be a routine created since the routines were read.
Translation OracleTranslator::generate(const QString& sql) {
    sqlite::Translation written;
    try {
        written = sqlite::dialect::translateStatement(sql, catalog_, catalog_.routines(),
                                                      postgresTarget());
    } catch (const Error& e) {
        if (e.serverCode() != 904) throw;
        catalog_.reloadRoutines();
        written = sqlite::dialect::translateStatement(sql, catalog_, catalog_.routines(),
                                                      postgresTarget());
    }
    Translation translation;
    translation.columnTypes = std::move(written.columnTypes);
    translation.columnNames = std::move(written.columnNames);
    translation.secret = written.secret;
    translation.block = written.block;
    if (written.block)
        translation.blockStatements = std::move(written.statements);
    else if (!written.statements.empty())
        translation.statement = written.statements.front();
    return translation;
}

Translation OracleTranslator::translate(const QString& sql) {
    const auto cached = cache_.constFind(sql);
    if (cached != cache_.constEnd()) return cached.value();
    Translation translation = generate(sql);
    if (translation.secret) return translation;
    if (cache_.size() >= cacheLimit) cache_.clear();
    cache_.insert(sql, translation);
    return translation;
}

}  // namespace db::postgres

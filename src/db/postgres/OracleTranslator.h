#pragma once

#include "PgCatalog.h"
#include "SqlTranslator.h"
#include "db/sqlite/dialect/KeptTranslations.h"

namespace db::postgres {

class PgConnection;

// The host's dialect on the server: parses each distinct text once and
// keeps what it became, unless it carries a password. Names resolve against
// the server's catalog as the session sees it.
class OracleTranslator final : public SqlTranslator {
public:
    explicit OracleTranslator(PgConnection& connection) : catalog_(connection) {}

    Translation translate(const QString& sql) override;
    bool emptyStringIsNull() const override { return true; }
    // Whether the translation of `sql` is kept for the next use.
    bool keeps(const QString& sql) const { return cache_.contains(sql); }

private:
    Translation generate(const QString& sql);

    PgCatalog catalog_;
    sqlite::dialect::KeptTranslations<Translation> cache_;
};

}  // namespace db::postgres

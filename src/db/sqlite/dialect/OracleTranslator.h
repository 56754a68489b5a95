#pragma once

#include <memory>

#include "KeptTranslations.h"
#include "SqliteCatalog.h"
#include "db/sqlite/Routines.h"
#include "db/sqlite/SqlTranslator.h"

struct sqlite3;

namespace db::sqlite::dialect {

// The translation stage for statements in the host's dialect: parses each
// distinct text once and keeps what it became, unless it carries a password.
class OracleTranslator final : public SqlTranslator {
public:
    OracleTranslator(sqlite3* db, const RoutineRegistry& routines,
                     SqliteCatalog::Visibility visible = nullptr);

    Translation translate(const QString& sql) override;
    bool emptyStringIsNull() const override { return true; }
    // Whether the translation of `sql` is kept for the next use.
    bool keeps(const QString& sql) const { return cache_.contains(sql); }

private:
    SqliteCatalog catalog_;
    const RoutineRegistry& routines_;
    KeptTranslations<Translation> cache_;
};

}  // namespace db::sqlite::dialect

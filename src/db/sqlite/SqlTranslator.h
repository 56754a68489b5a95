#pragma once

#include <QString>

namespace db::sqlite {

// The translation stage in front of SQLite: turns a statement written in the
// callers' dialect into SQLite's. Runs once per distinct text of a
// connection (the prepared statement is cached by the original text).
class SqlTranslator {
public:
    virtual ~SqlTranslator() = default;
    virtual QString translate(const QString& sql) = 0;
};

// Hands statements to SQLite as written.
class PassThroughTranslator final : public SqlTranslator {
public:
    QString translate(const QString& sql) override { return sql; }
};

}  // namespace db::sqlite

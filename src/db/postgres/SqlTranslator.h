#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "db/DataType.h"

namespace db::postgres {

// What a statement becomes for the server, with the types of the result's
// columns where the source statement tells them (Unknown: the server's
// types tell).
struct Translation {
    QString statement;
    std::vector<DataType> columnTypes;
    // The result's column names where the source statement tells them (the
    // server cuts names to 63 bytes); empty: the server's names.
    std::vector<QString> columnNames;
    // Secrets of the statement (a role's password), the values of its first
    // parameters: never in its text. The statement is not kept for reuse.
    QStringList secrets;
    // A block: `blockStatements` run in order as one unit (`statement` unused).
    bool block = false;
    std::vector<QString> blockStatements;
};

// The translation stage in front of the server: turns a statement written
// in the callers' dialect into PostgreSQL's. Runs once per distinct text of a
// connection (the prepared statement is cached by the original text). Named
// parameters (:NAME) are numbered after it, so it leaves them in place.
class SqlTranslator {
public:
    virtual ~SqlTranslator() = default;
    virtual Translation translate(const QString& sql) = 0;
    // Whether an empty text bound to a parameter stands for NULL.
    virtual bool emptyStringIsNull() const { return false; }
};

// Hands statements to the server as written.
class PassThroughTranslator final : public SqlTranslator {
public:
    Translation translate(const QString& sql) override { return {sql, {}, {}, {}, false, {}}; }
};

}  // namespace db::postgres

#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "db/DataType.h"

namespace db::sqlite {

// What a statement becomes for SQLite: one statement, or the statements of a
// block run in order as one unit, with the types of the result's columns
// where the source statement tells them (Unknown: the declared type or the
// values tell).
struct Translation {
    std::vector<QString> statements;
    std::vector<DataType> columnTypes;
    // The result's column names as the host gives them, where the statement tells them.
    std::vector<QString> columnNames;
    bool block = false;
    // Secrets of the statement (the password of SET ROLE ... IDENTIFIED BY
    // ...), the values of its first parameters: never in its text. Neither
    // the translation nor the prepared statement is kept for reuse.
    QStringList secrets;
};

// The translation stage in front of SQLite: turns a statement written in the
// callers' dialect into SQLite's. Runs once per distinct text of a
// connection (the prepared statement is cached by the original text), and
// again for each use of a secret one.
class SqlTranslator {
public:
    virtual ~SqlTranslator() = default;
    virtual Translation translate(const QString& sql) = 0;
    // Whether an empty text bound to a parameter stands for NULL.
    virtual bool emptyStringIsNull() const { return false; }
};

// Hands statements to SQLite as written.
class PassThroughTranslator final : public SqlTranslator {
public:
    Translation translate(const QString& sql) override { return {{sql}, {}, {}, false, {}}; }
};

}  // namespace db::sqlite

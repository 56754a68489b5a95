#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// One golden case: a host statement, its parameters and what the host
// answers (rows, rows changed, or an error).
struct GoldenCase {
    QString name;
    QString sql;
    QStringList params;  // "NAME: type value"
    enum class Expect { Rows, RowsAnyOrder, Columns, Affected, Error } expect = Expect::Rows;
    QStringList lines;  // header and rows, the number changed, or the message
    int line = 0;       // where the case starts in the file
};

// Reads a file of cases ("=== name", statement, "--- params", "--- rows",
// "--- rows (any order)", "--- columns", "--- affected", "--- error", "--- end").
std::vector<GoldenCase> readGoldenCases(const QString& path);

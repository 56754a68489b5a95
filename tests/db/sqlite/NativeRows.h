#pragma once

#include <sqlite3.h>

#include <QString>
#include <QStringList>

// The rows of SQLite's own `sql` in their order, each as its fields joined by
// '|' (NULL as nothing); SQLite's message when it cannot prepare the text.
inline QStringList nativeRows(sqlite3* db, const QString& sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
        return {QString::fromUtf8(sqlite3_errmsg(db))};
    QStringList out;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        QStringList fields;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i)
            fields << QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)));
        out << fields.join(u'|');
    }
    sqlite3_finalize(stmt);
    return out;
}

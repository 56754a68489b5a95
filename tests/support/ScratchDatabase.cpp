/*
 * Builds a SQLite file in its own temporary directory, runs the schema through a short-lived
 * creating connection, then opens a driver session on the file, whose handle the destructor
 * closes. The run and scalar helpers open separate connections by path, so they see just what has
 * been committed to the file.
 */
#include "ScratchDatabase.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "db/ConnectionParams.h"
#include "db/Error.h"
#include "db/sqlite/SqliteConnection.h"
#include "db/sqlite/SqliteDriver.h"

ScratchDatabase::ScratchDatabase(const QString& schema) {
    db::sqlite::registerSqliteDriver();
    path_ = dir_.filePath(QStringLiteral("scratch.db"));
    {
        db::sqlite::SqliteConnection create(
            path_, db::sqlite::SqliteConnection::OpenMode::ReadWriteCreate);
        if (!schema.isEmpty()) create.executeNative(schema);
    }
    handle_ = openHandle();
}

ScratchDatabase::~ScratchDatabase() {
    db::Session::defaultSession().closeConnection(handle_);
}

QString ScratchDatabase::paramsText() const {
    return QStringLiteral("SERVER NAME=") + path_;
}

db::Handle ScratchDatabase::openHandle(db::Session& session) {
    return session.openConnection(QStringLiteral("SQLITE"), db::ConnectionParams(paramsText()));
}

void ScratchDatabase::run(const QString& sql) const {
    db::sqlite::SqliteConnection c(path_, db::sqlite::SqliteConnection::OpenMode::ReadWrite);
    c.executeNative(sql);
}

QString ScratchDatabase::scalar(const QString& sql) const {
    db::sqlite::SqliteConnection c(path_, db::sqlite::SqliteConnection::OpenMode::ReadOnly);
    sqlite3_stmt* stmt = nullptr;
    // A statement that fails to prepare leaves stmt null, so the result stays empty, as it does
    // for no row.
    sqlite3_prepare_v2(c.handle(), sql.toUtf8().constData(), -1, &stmt, nullptr);
    QString result;
    if (stmt && sqlite3_step(stmt) == SQLITE_ROW)
        result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    return result;
}

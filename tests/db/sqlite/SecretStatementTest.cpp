// A statement whose text carries a password is dropped once used: neither
// the connection's statement cache nor the dialect's translations keep it.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QTemporaryDir>

#include "ErrorOf.h"
#include "QtPrinters.h"
#include "db/sqlite/OracleDriver.h"
#include "db/sqlite/SqliteConnection.h"
#include "db/sqlite/dialect/OracleTranslator.h"

namespace {

using db::sqlite::SqliteConnection;

// The texts of the SQLite statements still prepared on `db`.
QStringList preparedTexts(sqlite3* db) {
    QStringList texts;
    for (sqlite3_stmt* s = sqlite3_next_stmt(db, nullptr); s; s = sqlite3_next_stmt(db, s))
        texts << QString::fromUtf8(sqlite3_sql(s));
    return texts;
}

void roleGranted(sqlite3_context* context, int, sqlite3_value**) {
    sqlite3_result_null(context);
}

// Runs `sql` to the end as a query does, and gives the statement back.
QString run(SqliteConnection& c, const QString& sql) {
    return errorOf([&] {
        std::unique_ptr<db::Statement> statement = c.acquire(sql);
        try {
            while (statement->step()) {
            }
        } catch (...) {
            c.release(std::move(statement));
            throw;
        }
        c.release(std::move(statement));
    });
}

TEST(SecretStatementTest, SetRoleLeavesNoTextWithThePasswordInACache) {
    QTemporaryDir dir;
    SqliteConnection c(dir.filePath(QStringLiteral("secret.db")),
                       SqliteConnection::OpenMode::ReadWriteCreate);
    db::sqlite::useHostDialect(c);
    auto& translator = static_cast<db::sqlite::dialect::OracleTranslator&>(c.translator());
    const QString select = QStringLiteral("SELECT 1 FROM DUAL");
    const QString refused = QStringLiteral("SET ROLE KORVA_USER IDENTIFIED BY \"Segredo-1\"");
    const QString granted = QStringLiteral("SET ROLE KORVA_USER IDENTIFIED BY Segredo2");

    EXPECT_EQ(run(c, select), QStringLiteral("<no error>"));
    EXPECT_TRUE(run(c, refused).startsWith(u"ORA-01924"));
    sqlite3_create_function(c.handle(), "ora_set_role", 2, SQLITE_UTF8, nullptr, roleGranted,
                            nullptr, nullptr);
    EXPECT_EQ(run(c, granted), QStringLiteral("<no error>"));

    EXPECT_TRUE(translator.keeps(select));  // what carries no secret is kept
    EXPECT_EQ(preparedTexts(c.handle()).size(), 1);
    for (const QString& sql : {refused, granted})
        EXPECT_FALSE(translator.keeps(sql)) << sql.toStdString();
    for (const QString& text : preparedTexts(c.handle()))
        EXPECT_FALSE(text.contains(u"Segredo")) << text.toStdString();
}

}  // namespace

// A server URL's password stays out of what is shown: the URL as written
// down, and the client library's messages about a URL it cannot use.
#include <gtest/gtest.h>

#include "ErrorOf.h"
#include "db/ConnectionParams.h"
#include "db/postgres/PgDriver.h"
#include "db/postgres/ServerUrl.h"

namespace {

TEST(ServerUrlTest, PasswordsAreLeftOutOfTheUrlAsShown) {
    const std::pair<const char*, const char*> cases[] = {
        {"postgresql://erp@db.example:5432/erp", "postgresql://erp@db.example:5432/erp"},
        {"postgresql://erp:s3cr@t@db/erp", "postgresql://erp@db/erp"},
        {"postgres://erp:x@[::1]:5432", "postgres://erp@[::1]:5432"},
        {"postgresql://db/erp?password=x&sslmode=require", "postgresql://db/erp?sslmode=require"},
        {"postgresql://db/erp?sslmode=require&PASSWORD=x", "postgresql://db/erp?sslmode=require"},
        {"postgresql://db/erp?password=x", "postgresql://db/erp"},
        {"/home/ana/erp:x@y.db", "/home/ana/erp:x@y.db"},
    };
    for (const auto& [url, shown] : cases)
        EXPECT_EQ(db::postgres::withoutPassword(QString::fromUtf8(url)), QString::fromUtf8(shown))
            << url;
}

// Every one fails before any server is asked: no server is needed.
TEST(ServerUrlTest, AUrlTheClientCannotUseIsQuotedWithoutItsPassword) {
    const char* const urls[] = {
        "postgresql://u:Pw4Url@[bad/db",
        "postgresql://u@127.0.0.1:1/db?password=Pw4Url&sslmode=bogus",
        "postgresql://u:Pw4Url@127.0.0.1:1/db?connect_timeout=abc",
    };
    for (const char* url : urls) {
        db::postgres::PgDriver driver;
        const QString error = errorOf([&] {
            driver.connect(
                db::ConnectionParams(QStringLiteral("SERVER NAME=") + QString::fromUtf8(url)));
        });
        EXPECT_TRUE(error.startsWith(QLatin1String("ORA-12154"))) << error.toStdString();
        EXPECT_FALSE(error.contains(QLatin1String("Pw4Url"))) << error.toStdString();
    }
}

}  // namespace

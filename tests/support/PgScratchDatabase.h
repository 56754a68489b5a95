#pragma once

#include <QString>
#include <memory>

namespace db::postgres {
class PgConnection;
}

// A throw-away database on the test server (ERP_TEST_PG_URL), made empty for
// one test and dropped after it, so that tests running at once never see each
// other's tables. Tests skip when no server is named (see available()).
class PgScratchDatabase {
public:
    PgScratchDatabase();
    ~PgScratchDatabase();
    PgScratchDatabase(const PgScratchDatabase&) = delete;
    PgScratchDatabase& operator=(const PgScratchDatabase&) = delete;

    // Whether a test server is named; fixtures GTEST_SKIP() when not.
    static bool available();

    // postgresql://… naming the scratch database.
    const QString& url() const { return url_; }
    // "SERVER NAME=<url>", the parameter list that logs in to it.
    QString paramsText() const;
    // A connection to it as the server's superuser, for set-up and checks.
    std::shared_ptr<db::postgres::PgConnection> connect() const;

private:
    QString name_;
    QString url_;
};

#pragma once

#include <QStringList>
#include <memory>

namespace db::postgres {
class PgConnection;
}

// Logins a test makes on the test server. Logins belong to the whole server,
// not to one database: each gets a name no other test uses, and all are
// dropped when this goes (declare it before the PgScratchDatabase, so that
// the database, which holds their rights, goes first).
class PgTestLogins {
public:
    PgTestLogins() = default;
    ~PgTestLogins();
    PgTestLogins(const PgTestLogins&) = delete;
    PgTestLogins& operator=(const PgTestLogins&) = delete;

    // A new name made from `base` ("DEMO_1234_0"), to be dropped at the end.
    QString name(const char* base);
    // A fixed name that the test makes (through a tool), dropped at the end.
    // Logins belong to the whole server, so the tests of other processes that
    // adopt fixed names wait until this one has dropped its own.
    void adopt(const QString& name);

private:
    QStringList names_;
    std::shared_ptr<db::postgres::PgConnection> fixedNamesLock_;
};

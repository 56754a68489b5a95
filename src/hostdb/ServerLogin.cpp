#include "ServerLogin.h"

#include "db/ConnectionParams.h"
#include "db/Error.h"
#include "db/postgres/PgDriver.h"

namespace hostdb {
namespace {

db::Error logonDenied() {
    return db::Error(QStringLiteral("ORA-01017: invalid username/password; logon denied"));
}

class ServerLoginDriver final : public db::Driver {
public:
    std::shared_ptr<db::Connection> connect(const db::ConnectionParams& params) override {
        // Logins are the host's upper-case account names; an empty user or
        // password never falls back to the URL's, the environment's or a
        // password file's, so that only the account's own login gets in.
        const QString user = params.value(QStringLiteral("USER NAME")).trimmed().toUpper();
        if (user.isEmpty() || params.value(QStringLiteral("PASSWORD")).isEmpty())
            throw logonDenied();
        db::ConnectionParams login = params;
        login.setValue(QStringLiteral("USER NAME"), user);
        try {
            return server_->connect(login);
        } catch (const db::Error& e) {
            if (e.serverCode() == 1017) throw logonDenied();
            throw;
        }
    }

private:
    std::shared_ptr<db::Driver> server_ = db::postgres::makePostgresOracleDriver();
};

}  // namespace

std::shared_ptr<db::Driver> makeServerLoginDriver() {
    return std::make_shared<ServerLoginDriver>();
}

}  // namespace hostdb

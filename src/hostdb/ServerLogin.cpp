#include "ServerLogin.h"

#include "ServerUrl.h"
#include "db/ConnectionParams.h"
#include "db/Error.h"
#include "db/postgres/PgDriver.h"

namespace hostdb {
namespace {

db::Error logonDenied() {
    return db::Error(QStringLiteral("ORA-01017: invalid username/password; logon denied"));
}

// The client library quotes a URL it cannot read, or a part of it: the
// message goes to screens and logs without the URL's password.
db::Error scrubbed(const db::Error& error, const QString& url) {
    QString message = error.message();
    message.replace(url, withoutPassword(url));
    for (const QString& password : urlPasswords(url))
        message.replace(password, QStringLiteral("***"));
    return message == error.message() ? error : db::Error(message);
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
            throw scrubbed(e, params.value(QStringLiteral("SERVER NAME")));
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

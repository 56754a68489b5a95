#include "RoleStatement.h"

#include "Error.h"
#include "Query.h"

namespace db {

void enableRole(Query& query, const QString& role, const QString& password) {
    // No statement can carry an empty password (it would be an empty quoted
    // identifier), and no role has one.
    if (password.isEmpty())
        throw Error(
            QStringLiteral("ORA-01979: missing or invalid password for role '%1'").arg(role));
    QString quoted = password;
    quoted.replace(u'"', QLatin1String("\"\""));
    quoted = u'"' + quoted + u'"';
    try {
        query.setSqlText(QStringLiteral("SET ROLE ") + role + QStringLiteral(" IDENTIFIED BY ") +
                         quoted);
        query.execute();
    } catch (const Error& e) {
        QString message = e.message();
        message.replace(quoted, QLatin1String("***"));
        if (!password.isEmpty()) message.replace(password, QLatin1String("***"));
        throw Error(message);
    }
}

}  // namespace db

#pragma once

#include <QString>

#include "db/Database.h"
#include "db/Query.h"

// Enables the application role KORVA_USER with `password` each time
// `database` logs in by itself, as the plug-in's data module does: an
// account reaches the host's tables and routines only through the role.
inline void enableRoleOnConnect(db::Database& database, const QString& password) {
    database.setAfterConnect([password](db::Database& connected) {
        QString quoted = password;
        quoted.replace(u'"', QStringLiteral("\"\""));
        db::Query q(connected.databaseName(), connected.session());
        q.setSqlText(QStringLiteral("SET ROLE KORVA_USER IDENTIFIED BY \"") + quoted + u'"');
        q.execute();
    });
}

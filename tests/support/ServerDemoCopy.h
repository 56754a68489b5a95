#pragma once

#include <QMap>
#include <QString>

#include "PgScratchDatabase.h"
#include "PgTestLogins.h"

// The host database of a SQLite file copied to a scratch database of the
// test server. Logins belong to the whole server, so each account of the
// file becomes a login of its own name there (DEMO_1234_0), with the
// account's password, its rights on forms and its employee's companies.
class ServerDemoCopy {
public:
    ServerDemoCopy(const QString& file, const QStringList& accounts, const QString& password,
                   const QString& rolePassword);

    const QString& url() const { return server_.url(); }
    // The server login of an account of the file.
    QString login(const QString& account) const { return logins_.value(account); }

private:
    PgTestLogins names_;  // dropped after the database that holds their rights
    PgScratchDatabase server_;
    QMap<QString, QString> logins_;
};

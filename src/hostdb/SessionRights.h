#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include "db/sqlite/AccessControl.h"

struct sqlite3;

namespace hostdb {

// The rights of a session: those of its account and of the roles it
// enabled, or every right for an administrator. Read from the rights tables
// when the account logs in and when it enables a role; SQLite asks them for
// each statement it prepares.
class SessionRights final : public db::sqlite::AccessControl {
public:
    // Reads the rights of `account` and `roles`; throws db::Error when the
    // rights tables cannot be read.
    void load(sqlite3* db, const QString& account, const QStringList& roles);

    bool canSee(const QString& table) const override;
    QString refusal(Action action, const QString& object) const override;

private:
    bool holds(const QString& privilege, const QString& object) const;

    bool administrator_ = false;
    QSet<QString> granted_;  // "PRIVILEGE OBJECT"
};

}  // namespace hostdb

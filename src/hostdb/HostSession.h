#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "RememberedAnswer.h"

struct sqlite3;

namespace db::sqlite {
class SqliteConnection;
}

namespace hostdb {

class NativeStatement;
class SessionRights;

// An accounting inconsistency the host's online accounting left pending in
// the session, until grava_inconsistencia records it.
struct PendingInconsistency {
    qint64 company = 0;
    QString date;  // stored form
    qint64 key = 0;
    QString kind;
    QString document;
    QString description;
};

// What a database session of the stand-in server keeps: its account and
// rights, its current company, the roles it enabled, its pending
// inconsistencies. One per connection: two connections keep their own.
struct HostSession {
    db::sqlite::SqliteConnection* connection = nullptr;
    sqlite3* db = nullptr;
    QString account;
    std::shared_ptr<SessionRights> rights;
    std::optional<qint64> company;
    QStringList roles;
    std::vector<PendingInconsistency> pending;

    // Statements of the routines, prepared once per session.
    std::unique_ptr<NativeStatement> purchaseOrders;
    std::unique_ptr<NativeStatement> dueDates;
    std::unique_ptr<NativeStatement> errorText;
    RememberedAnswer lastPurchaseOrders;
    RememberedAnswer lastDueDates;

    ~HostSession();
};

// Registers the server routines on a connection that just logged in as
// `account` with `rights`, each with its host name in the connection's
// routine registry. A routine runs with its owner's rights, whatever the
// caller's: its own statements are not checked.
void installRoutines(db::sqlite::SqliteConnection& connection, const QString& account,
                     std::shared_ptr<SessionRights> rights);

// The routine (SCHEMA.PACKAGE.ROUTINE) that a SQLite function of a session
// carries out; empty for a function that is no routine.
QString routineOfFunction(const QString& sqliteFunction);

}  // namespace hostdb

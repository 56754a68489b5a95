#pragma once

#include <QHash>

#include "db/sqlite/Routines.h"
#include "db/sqlite/dialect/Catalog.h"

namespace db::postgres {

class PgConnection;

// The host's tables and routines on a PostgreSQL server, as the session may
// see them: the tables it holds a right on (host table SCHEMA.TABLE is
// "SCHEMA"."TABLE", a table outside any schema is in public), with their
// columns' types read back as the host declares them, and the functions it
// may execute, a host routine SCHEMA.PACKAGE.ROUTINE being the function
// "SCHEMA"."PACKAGE.ROUTINE". Read on demand and again when a table is not found.
class PgCatalog final : public sqlite::dialect::Catalog {
public:
    explicit PgCatalog(PgConnection& connection) : connection_(connection) {}

    const sqlite::dialect::TableInfo* find(const QString& schema, const QString& table) override;
    const std::vector<std::vector<QString>>& uniqueKeys(
        const sqlite::dialect::TableInfo& table) override;

    const sqlite::RoutineRegistry& routines();
    // Reads the routines again (one may have been created since).
    void reloadRoutines();

private:
    const sqlite::dialect::TableInfo* lookup(const QString& schema, const QString& table) const;
    void load();

    PgConnection& connection_;
    bool loaded_ = false;
    bool routinesLoaded_ = false;
    QHash<QString, sqlite::dialect::TableInfo> tables_;             // by "SCHEMA.TABLE" or "TABLE"
    QHash<QString, std::vector<std::vector<QString>>> uniqueKeys_;  // by full name
    sqlite::RoutineRegistry routines_;
};

// The host's declared type for a column type as PostgreSQL writes it
// (format_type): numeric(10,2) is NUMBER(10,2), timestamp(0) without time
// zone is DATE, character varying(20) is VARCHAR2(20).
QByteArray hostDeclaredType(const QString& serverType);

}  // namespace db::postgres

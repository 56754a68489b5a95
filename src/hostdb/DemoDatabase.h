#pragma once

#include <QString>

#include "DemoData.h"

namespace hostdb {

// The report window's component name, as the host's rights name it.
inline constexpr char16_t reportForm[] = u"F_Relatorio_Conferencia_Nota_Entrada";

// Makes a new demo database file at `path`, which must not exist yet: the
// host's schema, the demo data of `options`, the accounts DEMO (who may print
// the report) and ANA (who may not) with `demoPassword`, the application
// role KORVA_USER with `rolePassword`, and the administrator ADMIN with
// `adminPassword` (without one, with a generated password no one is told).
// The file appears only when complete, readable by its owner alone (see
// NewDatabaseFile); what stopped creations of it left behind goes first.
// Throws db::Error on failure, leaving no file behind.
void createDemoDatabase(const QString& path, const DemoOptions& options,
                        const QString& demoPassword, const QString& rolePassword,
                        const QString& adminPassword = {});

// The same demo database on the PostgreSQL server that `url`
// (postgresql://…, as its administrator) names: generated as above into
// SQLite's private temporary database (no file name on disk), loaded with
// COPY (createServerDatabase), with the accounts as the server's logins, all
// in one transaction. Refuses a database that holds the host's schemas
// already; a failure (or a kill) leaves the database and the logins as they
// were.
void createDemoServerDatabase(const QString& url, const DemoOptions& options,
                              const QString& demoPassword, const QString& rolePassword,
                              const QString& adminPassword = {});

}  // namespace hostdb

#pragma once

#include <QString>

namespace host {

// The database the host logs in to by default: demo.db in the user's data
// folder (QStandardPaths::AppLocalDataLocation).
QString demoDatabasePath();

// Makes the demo database at `path` as "dbtool create" makes it (1000
// invoices from seed 1, the accounts DEMO and ANA with `demoPassword`, the
// role KORVA_USER with `rolePassword`), creating its folder when needed. The
// file appears only when complete, readable by its owner alone, and what an
// interrupted first run left behind is removed. Throws db::Error when it
// cannot be made; nothing is left behind then.
void createDemoDatabaseFile(const QString& path, const QString& demoPassword,
                            const QString& rolePassword);

}  // namespace host

#pragma once

#include <QString>
#include <QStringList>

namespace db::postgres {

// Whether `name` names a PostgreSQL server (postgresql://… or postgres://…)
// rather than a database file.
bool isServerUrl(const QString& name);

// `url` as it may be shown or written down: without the password of its
// user part (postgresql://user:secret@host/db) or of its parameters
// (?password=secret). Anything that is not a server URL comes back as is.
QString withoutPassword(const QString& url);
// The passwords `url` holds, as written in it (for scrubbing them from a
// message that quotes the URL or a part of it).
QStringList urlPasswords(const QString& url);

}  // namespace db::postgres

#include "SessionTables.h"

#include "NativeStatement.h"
#include "db/Error.h"

namespace hostdb {
namespace {

const char* const sessionTables[] = {"KORVA.KORVA_SESSION",
                                     "KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO"};

}  // namespace

void createSessionTables(sqlite3* db) {
    // The file's own definitions, so that the copies keep its columns and
    // types. SQLite stores each as it was written, starting "CREATE TABLE ".
    NativeStatement definition(
        db, "SELECT sql FROM main.sqlite_schema WHERE type = 'table' AND name = ?");
    const QString create = QStringLiteral("CREATE TABLE ");
    for (const char* table : sessionTables) {
        definition.reset();
        definition.bind(1, QString::fromLatin1(table));
        const QString sql = definition.step() ? definition.text(0) : QString();
        definition.reset();
        if (!sql.startsWith(create))
            throw db::Error(QStringLiteral("ORA-00942: table or view does not exist: %1")
                                .arg(QLatin1String(table)));
        NativeStatement(
            db,
            QStringLiteral("CREATE TEMP TABLE %1").arg(sql.mid(create.size())).toUtf8().constData())
            .run();
    }
}

}  // namespace hostdb

/*
 * Copies the host database of a SQLite file to a scratch server database, sets the role's password
 * and then gives each account a server login of its own. The copy comes first because the
 * statements run per account work on rows it brought over.
 */
#include "ServerDemoCopy.h"

#include "ServerDatabase.h"
#include "db/postgres/PgConnection.h"
#include "db/sqlite/SqliteConnection.h"

ServerDemoCopy::ServerDemoCopy(const QString& file, const QStringList& accounts,
                               const QString& password, const QString& rolePassword) {
    const auto admin = server_.connect();
    db::sqlite::SqliteConnection source(file, db::sqlite::SqliteConnection::OpenMode::ReadOnly);
    hostdb::createServerDatabase(source.handle(), *admin);
    hostdb::setServerRolePassword(*admin, QStringLiteral("KORVA_USER"), rolePassword);
    for (const QString& account : accounts) {
        const QString login = names_.name(account.toLatin1().constData());
        // The form rights are duplicated under the new login, while the employee row moves to it.
        hostdb::createServerAccount(*admin, login, password);
        // The names are the file's accounts and made ones: plain upper-case words.
        admin->executeNative(
            QStringLiteral("INSERT INTO \"KORVA\".\"DIREITO_FORMULARIO\" SELECT '%2', "
                           "\"FORMULARIO\", \"ACAO\" FROM \"KORVA\".\"DIREITO_FORMULARIO\" "
                           "WHERE \"USUARIO\" = '%1';"
                           "UPDATE \"KORVA_RH\".\"FUNCIONARIO\" SET \"USERNAME\" = '%2' "
                           "WHERE \"USERNAME\" = '%1'")
                .arg(account, login));
        logins_[account] = login;
    }
}

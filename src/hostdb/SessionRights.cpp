/*
 * Decides what a session may do from a set of granted rights held in memory. load() fills the set
 * from the rights tables, and refusal() and canSee() answer from it without querying those tables
 * again. An empty text from refusal() means allowed; any other text is the error to report. An
 * administrator passes before the set is consulted.
 */
#include "SessionRights.h"

#include "HostSession.h"
#include "NativeStatement.h"

namespace hostdb {
namespace {

using Action = db::sqlite::AccessControl::Action;

// Object names are folded to upper case both when stored and when looked up, the privilege is not:
// SELECT on korva.papel gives "SELECT KORVA.PAPEL".
QString key(const QString& privilege, const QString& object) {
    return privilege + u' ' + object.toUpper();
}

QString tablePrivilege(Action action) {
    switch (action) {
        case Action::Read:
            return QStringLiteral("SELECT");
        case Action::Insert:
            return QStringLiteral("INSERT");
        case Action::Update:
            return QStringLiteral("UPDATE");
        case Action::Delete:
            return QStringLiteral("DELETE");
        case Action::Call:
        case Action::Other:
            break;
    }
    // Empty for Call and Other, which refusal() settles before it asks for a table privilege.
    return {};
}

// What EXECUTE is granted on: a packaged routine's package, else the routine.
QString executable(const QString& routine) {
    // "A.B.C" has three parts and gives "A.B"; "A.B" has two and stays whole.
    const QStringList parts = routine.split(u'.');
    return parts.size() > 2 ? parts.mid(0, 2).join(u'.') : routine;
}

// "A.B.C" -> "\"A\".\"B\".\"C\"", as the host names an identifier it does not know.
QString quotedName(const QString& name) {
    QStringList parts = name.split(u'.');
    for (QString& part : parts)
        part = u'"' + part + u'"';
    return parts.join(u'.');
}

const QString noSuchTable = QStringLiteral("ORA-00942: table or view does not exist");
const QString insufficient = QStringLiteral("ORA-01031: insufficient privileges");

}  // namespace

void SessionRights::load(sqlite3* db, const QString& account, const QStringList& roles) {
    NativeStatement admin(db, "SELECT 1 FROM \"KORVA.ADMINISTRADOR\" WHERE NOME = ?");
    const bool administrator = admin.bind(1, account).step();
    NativeStatement rights(
        db, "SELECT PRIVILEGIO, OBJETO FROM \"KORVA.PRIVILEGIO\" WHERE BENEFICIARIO = ?");
    QSet<QString> granted;
    for (const QString& grantee : QStringList{account} + roles) {
        // The statement is reused for the account and then each role; a right held by several of
        // them is kept once in the set.
        rights.reset();
        rights.bind(1, grantee);
        while (rights.step())
            granted.insert(key(rights.text(0), rights.text(1)));
    }
    // Changed only once all is read: a failure leaves the rights as they were.
    administrator_ = administrator;
    granted_ = std::move(granted);
}

bool SessionRights::holds(const QString& privilege, const QString& object) const {
    return granted_.contains(key(privilege, object));
}

bool SessionRights::canSee(const QString& table) const {
    if (administrator_) return true;
    // A single right is enough to show the table, even DELETE alone.
    for (Action a : {Action::Read, Action::Insert, Action::Update, Action::Delete})
        if (holds(tablePrivilege(a), table)) return true;
    return false;
}

QString SessionRights::refusal(Action action, const QString& object) const {
    if (administrator_) return {};
    if (action == Action::Other) return insufficient;
    if (action == Action::Call) {
        const QString routine = routineOfFunction(object);
        // A function that maps to no routine is open to every session. A missing EXECUTE is
        // reported as an unknown identifier, not as a lacking privilege.
        if (routine.isEmpty() || holds(QStringLiteral("EXECUTE"), executable(routine))) return {};
        return QStringLiteral("ORA-00904: %1: invalid identifier").arg(quotedName(routine));
    }
    if (holds(tablePrivilege(action), object)) return {};
    // With only SELECT held, an UPDATE gives ORA-01031; with no right on the table it gives
    // ORA-00942, as if the table did not exist.
    return canSee(object) ? insufficient : noSuchTable;
}

}  // namespace hostdb

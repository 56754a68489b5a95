// The stand-in server's routines as SQLite functions of a session.
#include <sqlite3.h>

#include <QRegularExpression>

#include "Accounts.h"
#include "HostSession.h"
#include "NativeStatement.h"
#include "SessionRights.h"
#include "db/Error.h"
#include "db/sqlite/HostFunctions.h"
#include "db/sqlite/SqliteConnection.h"

namespace hostdb {

// Defined here rather than in the header, which only forward-declares NativeStatement: destroying
// the unique_ptr members needs the complete type.
HostSession::~HostSession() = default;

namespace {

using Body = void (*)(HostSession&, sqlite3_context*, sqlite3_value**);

// The pointer is the one installRoutines hands to SQLite at registration, so a function finds the
// session of its own connection without any global state.
HostSession& sessionOf(sqlite3_context* c) {
    return *static_cast<HostSession*>(sqlite3_user_data(c));
}

// Runs a routine's body with its owner's rights; its db::Error becomes the
// statement's error.
template <Body body>
void guarded(sqlite3_context* c, int, sqlite3_value** args) {
    HostSession& session = sessionOf(c);
    // Lasts until this function returns, so whatever the body prepares and steps falls inside it.
    const db::sqlite::SqliteConnection::TrustedScope owner(*session.connection);
    try {
        body(session, c, args);
    } catch (const db::Error& e) {
        // SQLite's C code is the caller, so the exception is turned into a result here. SQLite
        // copies the message, which lets the local byte array go afterwards.
        const QByteArray message = e.message().toUtf8();
        sqlite3_result_error(c, message.constData(), int(message.size()));
    }
}

// NULL gives a null string, and numbers take the host's number format instead of SQLite's own text
// conversion. Text and blobs are read as UTF-8.
QString textArgument(sqlite3_value* v) {
    if (sqlite3_value_type(v) == SQLITE_NULL) return {};
    if (sqlite3_value_type(v) == SQLITE_INTEGER)
        return db::sqlite::hostNumberText(qint64(sqlite3_value_int64(v)));
    if (sqlite3_value_type(v) == SQLITE_FLOAT)
        return db::sqlite::hostNumberText(sqlite3_value_double(v));
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                             sqlite3_value_bytes(v));
}

// An empty list of orders or dates therefore reaches the caller as NULL. SQLITE_TRANSIENT makes
// SQLite copy the bytes before `utf8` is destroyed.
void resultText(sqlite3_context* c, const QString& text) {
    if (text.isEmpty()) return sqlite3_result_null(c);  // the host has no empty text
    const QByteArray utf8 = text.toUtf8();
    sqlite3_result_text(c, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// Prepares on the first call for a slot and reuses that statement afterwards, so `sql` counts only
// the first time. The reset also drops the former bindings: callers must bind again before
// stepping. The slot keeps ownership.
NativeStatement& prepared(std::unique_ptr<NativeStatement>& slot, sqlite3* db, const char* sql) {
    if (!slot) slot = std::make_unique<NativeStatement>(db, sql);
    slot->reset();
    return *slot;
}

// ---- KORVA.PKG_KORVA, KORVA.SET_NLS_PARAMETERS, roles -------------------------

void getCompany(HostSession& s, sqlite3_context* c, sqlite3_value**) {
    if (!s.company) return sqlite3_result_null(c);
    sqlite3_result_int64(c, *s.company);
}

// NULL leaves the session without a company, after which getCompany answers NULL too.
void setCompany(HostSession& s, sqlite3_context* c, sqlite3_value** args) {
    if (sqlite3_value_type(args[0]) == SQLITE_NULL) {
        s.company.reset();
        return sqlite3_result_null(c);
    }
    // Read as a double, then cut to an integer: 12.9 selects company 12.
    const qint64 code = qint64(sqlite3_value_double(args[0]));
    NativeStatement exists(s.db, "SELECT 1 FROM \"KORVA_FIS.EMPRESA\" WHERE CODIGO_EMPRESA = ?");
    // Checked before the assignment, so an unknown code raises the error and leaves the former
    // company selected.
    if (!exists.bind(1, code).step())
        throw db::Error(QStringLiteral("ORA-20001: Empresa %1 não cadastrada").arg(code));
    s.company = code;
    sqlite3_result_null(c);
}

void setNlsParameters(HostSession&, sqlite3_context* c, sqlite3_value**) {
    // The session's language settings are the embedded database's own.
    sqlite3_result_null(c);
}

// The name is upper-cased before the check, so callers may write it in any case. A failed check
// throws before the rights or the role list are touched.
void setRole(HostSession& s, sqlite3_context* c, sqlite3_value** args) {
    const QString role = textArgument(args[0]).toUpper();
    switch (checkRolePassword(s.db, role, textArgument(args[1]))) {
        case RoleCheck::Granted:
            // The roles named are the session's roles from now on.
            s.rights->load(s.db, s.account, {role});
            // Replaces the list instead of adding to it: enabling a second role drops the first.
            // The rights object was loaded in place, and logIn gives that same object to the
            // connection as its access control, so rightsChanged comes after the load.
            s.roles = QStringList{role};
            s.connection->rightsChanged();
            return sqlite3_result_null(c);
        case RoleCheck::WrongPassword:
            throw db::Error(
                QStringLiteral("ORA-01979: missing or invalid password for role '%1'").arg(role));
        case RoleCheck::NoSuchRole:
            throw db::Error(
                QStringLiteral("ORA-01924: role '%1' not granted or does not exist").arg(role));
    }
}

// ---- korva.pkg_erro ----------------------------------------------------------------

// The user's text for a raw error: the translation of the first host error
// code in it, else the raw text.
void errorMessage(HostSession& s, sqlite3_context* c, sqlite3_value** args) {
    // For a text starting "ORA-00942:" the pattern captures "00942", which is looked up as the
    // number 942. Without a five-digit code, or without a row for it, the raw text comes back
    // unchanged.
    const QString raw = textArgument(args[0]);
    if (raw.isEmpty()) return sqlite3_result_null(c);
    // Static, so the pattern is built once and shared by later calls.
    static const QRegularExpression code(QStringLiteral("ORA-(\\d{5})"));
    const QRegularExpressionMatch m = code.match(raw);
    if (!m.hasMatch()) return resultText(c, raw);
    NativeStatement& q = prepared(
        s.errorText, s.db, "SELECT MENSAGEM FROM \"KORVA.MENSAGEM_ERRO\" WHERE CODIGO_ERRO = ?");
    q.bind(1, m.captured(1).toLongLong());
    resultText(c, q.step() ? q.text(0) : raw);
}

// ---- KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL ---------------------------------------

void recordInconsistencies(HostSession& s, sqlite3_context* c, sqlite3_value**) {
    // Writes one row for each pending entry through a single statement. The list itself is left
    // alone; emptying it is resetInconsistencies' task, so a second call without that writes the
    // same entries again.
    NativeStatement insert(s.db,
                           "INSERT INTO \"KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO\""
                           " (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) "
                           "VALUES (?, ?, ?, ?, ?, ?)");
    for (const PendingInconsistency& p : s.pending) {
        // SQLite refuses new bindings on a statement that has been stepped and not reset.
        insert.reset();
        insert.bind(1, p.company)
            .bind(2, p.date)
            .bind(3, p.key)
            .bind(4, p.kind)
            .bind(5, p.document)
            .bind(6, p.description);
        insert.run();
    }
    sqlite3_result_null(c);
}

void resetInconsistencies(HostSession& s, sqlite3_context* c, sqlite3_value**) {
    s.pending.clear();
    sqlite3_result_null(c);
}

// What the host's online accounting leaves behind when it finds a problem.
void leavePending(HostSession& s, sqlite3_context* c, sqlite3_value** args) {
    // The argument order here is the routine's calling order: company, date, key, kind, document,
    // description. A NULL company or key is stored as 0.
    PendingInconsistency p;
    p.company = sqlite3_value_int64(args[0]);
    p.date = textArgument(args[1]);
    p.key = sqlite3_value_int64(args[2]);
    p.kind = textArgument(args[3]);
    p.document = textArgument(args[4]);
    p.description = textArgument(args[5]);
    s.pending.push_back(p);
    sqlite3_result_null(c);
}

// The online accounting's check: an error marked CTB_ONLINE while inconsistencies are pending.
void checkAccounting(HostSession& s, sqlite3_context* c, sqlite3_value**) {
    // With two entries pending the message says "encontrou 2". The list is not changed, so
    // recordInconsistencies can still write the entries after this error.
    if (!s.pending.empty())
        throw db::Error(
            QStringLiteral(
                "ORA-20900: CTB_ONLINE - a contabilização on-line encontrou %1 inconsistência(s)")
                .arg(s.pending.size()));
    sqlite3_result_null(c);
}

// ---- purchase orders and due dates of an invoice -------------------------------

void purchaseOrders(HostSession& s, sqlite3_context* c, sqlite3_value** args) {
    // Looks for a remembered answer first and queries only when there is none. Orders 12 and 15
    // give "12, 15"; an order on two rows is listed twice.
    const qint64 invoice = sqlite3_value_int64(args[0]);
    if (const std::optional<QString> known = s.lastPurchaseOrders.find(s.db, invoice))
        return resultText(c, *known);
    NativeStatement& q =
        prepared(s.purchaseOrders, s.db,
                 "SELECT NUMERO_ORDEM_COMPRA FROM \"KORVA_MAT.ORDEM_COMPRA_ENTREGUE\""
                 " WHERE SEQUENCIAL_NOTA_ENTRADA = ? ORDER BY NUMERO_ORDEM_COMPRA");
    // prepared() has just cleared the parameter, so it is bound on each run.
    q.bind(1, invoice);
    QStringList orders;
    while (q.step())
        orders << QString::number(q.integer(0));
    const QString answer = orders.join(QStringLiteral(", "));
    s.lastPurchaseOrders.remember(s.db, invoice, answer);
    resultText(c, answer);
}

// Same path as purchaseOrders, with its own statement and remembered answer. Sorting uses the
// stored column, not the formatted text: 10 February must precede 5 March, though "05/03" sorts
// before "10/02" as text.
void dueDates(HostSession& s, sqlite3_context* c, sqlite3_value** args) {
    const qint64 invoice = sqlite3_value_int64(args[0]);
    if (const std::optional<QString> known = s.lastDueDates.find(s.db, invoice))
        return resultText(c, *known);
    // SQLite writes the dates as dd/mm/yyyy from their storage text.
    NativeStatement& q =
        prepared(s.dueDates, s.db,
                 "SELECT strftime('%d/%m/%Y', DATA_VENCIMENTO) FROM \"KORVA_FIN.TITULO_PAGAR\""
                 " WHERE SEQUENCIAL_NOTA_ENTRADA = ? AND DATA_VENCIMENTO IS NOT NULL"
                 " ORDER BY DATA_VENCIMENTO");
    q.bind(1, invoice);
    QStringList dates;
    while (q.step())
        dates << q.text(0);
    const QString answer = dates.join(QStringLiteral(", "));
    s.lastDueDates.remember(s.db, invoice, answer);
    resultText(c, answer);
}

// Ties the name callers know in the host to the SQLite function that does the work, with the
// result type and kind that go into the connection's routine registry.
struct RoutineEntry {
    const char* hostName;
    const char* function;
    // SQLite rejects a call with another number of arguments, which is why the bodies index `args`
    // without checking a count.
    int arguments;
    void (*call)(sqlite3_context*, int, sqlite3_value**);
    db::DataType result;
    bool procedure;
};

// A new routine needs a body and a line here; installRoutines and routineOfFunction both read this
// table. The count must cover the highest index the body reads: leavePending reads args[5], so its
// line says 6.
const RoutineEntry routines[] = {
    {"KORVA.PKG_KORVA.GET_EMPRESA", "hostdb_get_empresa", 0, guarded<getCompany>,
     db::DataType::Integer, false},
    {"KORVA.PKG_KORVA.SET_EMPRESA", "hostdb_set_empresa", 1, guarded<setCompany>,
     db::DataType::Unknown, true},
    {"KORVA.SET_NLS_PARAMETERS", "hostdb_set_nls_parameters", 0, guarded<setNlsParameters>,
     db::DataType::Unknown, true},
    {"KORVA.PKG_ERRO.MENSAGEM_ERRO", "hostdb_mensagem_erro", 1, guarded<errorMessage>,
     db::DataType::String, false},
    {"KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA", "hostdb_grava_inconsistencia", 0,
     guarded<recordInconsistencies>, db::DataType::Unknown, true},
    {"KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA", "hostdb_zera_inconsistencia", 0,
     guarded<resetInconsistencies>, db::DataType::Unknown, true},
    {"KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.REGISTRA_PENDENTE", "hostdb_registra_pendente", 6,
     guarded<leavePending>, db::DataType::Unknown, true},
    {"KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.VALIDA_CONTABILIZACAO", "hostdb_valida_contabilizacao",
     0, guarded<checkAccounting>, db::DataType::Unknown, true},
    {"KORVA_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA", "hostdb_concatena_ordem_compra",
     1, guarded<purchaseOrders>, db::DataType::String, false},
    {"KORVA_FIN.PKG_TITULO_PAGAR.CONCATENA_VENCIMENTO_NOTA", "hostdb_concatena_vencimento_nota", 1,
     guarded<dueDates>, db::DataType::String, false},
};

}  // namespace

// Compares without regard to case. "ora_set_role" is not in the table, so it yields an empty
// string.
QString routineOfFunction(const QString& sqliteFunction) {
    for (const RoutineEntry& r : routines)
        if (sqliteFunction.compare(QLatin1String(r.function), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(r.hostName);
    return {};
}

// Builds the session, gives the connection ownership of it, then registers each function with a
// raw pointer to it. Needs an open connection; logIn calls it after loading the rights.
void installRoutines(db::sqlite::SqliteConnection& connection, const QString& account,
                     std::shared_ptr<SessionRights> rights) {
    sqlite3* db = connection.handle();
    // The session lives as long as the connection and goes before SQLite
    // closes it, with the statements it prepared.
    auto session = std::make_shared<HostSession>();
    // A plain pointer, since the connection holds the session; a shared one would keep both alive
    // in a cycle.
    session->connection = &connection;
    session->db = db;
    session->account = account;
    session->rights = std::move(rights);
    connection.keepUntilClose(session);
    for (const RoutineEntry& r : routines) {
        sqlite3_create_function(db, r.function, r.arguments, SQLITE_UTF8, session.get(), r.call,
                                nullptr, nullptr);
        // Lets the connection translate the host's routine name into the SQLite function
        // registered just above.
        connection.routines().add(
            QString::fromLatin1(r.hostName),
            {QString::fromLatin1(r.function), r.result, r.procedure, r.arguments});
    }
    // Registered apart from the table, so it gets no host name in the registry. It still runs
    // through guarded, like the others.
    sqlite3_create_function(db, "ora_set_role", 2, SQLITE_UTF8, session.get(), guarded<setRole>,
                            nullptr, nullptr);
}

}  // namespace hostdb

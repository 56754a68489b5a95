#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

#include "ReportFilters.h"

class QCryptographicHash;

namespace db {
class Connection;
}

// The entry-invoice report's statements as one user's session runs them,
// straight on a connection of the host dialect (the engine's Database and
// Query belong to the user-interface thread; a connection and its statements
// belong to whoever holds them, so each thread brings its own).
//
// One round is: the session's company set and read back; the host's
// connection rows for the plug-in written and read back; the main query over
// the period and, as the band handlers do, for each invoice the settings, the
// distribution and the tax summary, for each item its cost objects; then
// pending accounting inconsistencies left, checked, written and zeroed.
namespace report_mix {

using Params = std::vector<std::pair<QString, QVariant>>;
using Rows = QList<QVariantList>;

// Runs one host-dialect statement on `connection` and returns its rows.
// Parameters are bound by name, each typed from its value; `columns`, when
// given, receives the column names.
Rows run(db::Connection& connection, const QString& sql, const Params& params = {},
         QStringList* columns = nullptr);

// Logs in to the server `url` names as `user` and enables the application
// role KORVA_USER with `rolePassword`, as the plug-in does after its login.
std::shared_ptr<db::Connection> connectSession(const QString& url, const QString& user,
                                               const QString& password,
                                               const QString& rolePassword);

// What one round read and left: the report's rows summed up as a digest
// (equal digests, equal rows in the same order), the session's own rows.
struct RoundResult {
    QVariant company;   // GET_EMPRESA after SET_EMPRESA
    QByteArray digest;  // of every row of the report's queries
    int invoices = 0;
    int items = 0;
    int statements = 0;              // statements run in the round
    QList<QStringList> sessionRows;  // korva_session as the plug-in reads it back
    QString accountingError;         // VALIDA_CONTABILIZACAO with the pending rows
};

// One session's share of the load: its company, the period it reports on,
// the text that marks its rows, and how many inconsistencies it leaves per round.
struct SessionWork {
    int company = 1;
    ReportFilters filters;
    QString tag;
    int pendingPerRound = 2;
};

class ReportQueryMix {
public:
    explicit ReportQueryMix(db::Connection& connection) : connection_(connection) {}

    RoundResult runRound(const SessionWork& work, int round);

    // The report's queries alone; adds to `result` and counts statements.
    void runReport(const ReportFilters& filters, RoundResult& result);

private:
    Rows run(const QString& sql, const Params& params, RoundResult& result,
             QStringList* columns = nullptr);
    QVariant setCompany(int company, RoundResult& result);
    void runInvoice(const Params& byInvoice, QCryptographicHash& hash, RoundResult& result);
    void leaveSessionRows(const SessionWork& work, int round, RoundResult& result);
    void recordInconsistencies(const SessionWork& work, int round, RoundResult& result);

    db::Connection& connection_;
};

// The rows the host leaves in korva_session in `round` of `work`, as the
// plug-in reads them back.
QList<QStringList> expectedSessionRows(const SessionWork& work, int round);
// The accounting check's error while `count` inconsistencies are pending.
QString pendingError(int count);
// Text that tells, in a recorded inconsistency, whose and which round it is.
QString inconsistencyDocument(const SessionWork& work, int round);

}  // namespace report_mix

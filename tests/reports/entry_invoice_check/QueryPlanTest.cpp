// How SQLite reads the report's queries on the host schema: the main query
// and each invoice's and item's sub-report query find their rows through
// indexes, so that a report costs in proportion to its invoices rather than
// to their square.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QStringList>

#include "HostSchema.h"
#include "HostSession.h"
#include "QtPrinters.h"
#include "ReportQueries.h"
#include "SessionRights.h"
#include "SubReportQueries.h"
#include "db/sqlite/OracleDriver.h"
#include "db/sqlite/SqliteConnection.h"

namespace {

using db::sqlite::SqliteConnection;
using namespace Qt::StringLiterals;

// The steps of SQLite's plan of each statement `hostSql` becomes.
QStringList planOf(SqliteConnection& c, const QStringList& hostSql) {
    QStringList steps;
    for (const QString& sql : c.translator().translate(hostSql.join(u'\n')).statements) {
        sqlite3_stmt* stmt = nullptr;
        const QByteArray text = "EXPLAIN QUERY PLAN " + sql.toUtf8();
        if (sqlite3_prepare_v2(c.handle(), text.constData(), -1, &stmt, nullptr) != SQLITE_OK)
            steps << QString::fromUtf8(sqlite3_errmsg(c.handle()));
        while (stmt && sqlite3_step(stmt) == SQLITE_ROW)
            steps << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3)));
        sqlite3_finalize(stmt);
    }
    return steps;
}

TEST(QueryPlanTest, NoQueryScansATableOrIndexesOneAsItRuns) {
    SqliteConnection c(QStringLiteral(":memory:"), SqliteConnection::OpenMode::ReadWriteCreate);
    hostdb::createSchema(c.handle());
    db::sqlite::useHostDialect(c);
    hostdb::installRoutines(c, QStringLiteral("DEMO"), std::make_shared<hostdb::SessionRights>());
    const struct {
        const char* name;
        QStringList sql;
        QStringList derived;  // the query's own sub-selects, read whole by design
    } queries[] = {
        {"tributacao", tributacaoSql(), {u"V"_s}},
        {"nota entrada custo", notaEntradaCustoSql(), {}},
        {"custo titulo pagar", custoTituloPagarSql(), {}},
        {"objeto custo empenho", objetoCustoEmpenhoSql(), {u"TMP"_s}},
        {"report", relatorioBackupSql(), {u"X"_s}},
        {"report without items", relatorioSemItensSql(), {u"X"_s}},
    };
    for (const auto& q : queries) {
        const QStringList plan = planOf(c, q.sql);
        ASSERT_FALSE(plan.isEmpty()) << q.name;
        for (const QString& step : plan) {
            const QString scanned = step.startsWith(u"SCAN ") ? step.mid(5) : QString();
            const bool derived = q.derived.contains(scanned) || scanned.startsWith(u"(subquery-");
            EXPECT_TRUE(scanned.isEmpty() || derived) << q.name << ": " << step.toStdString();
            EXPECT_FALSE(step.contains(u"AUTOMATIC")) << q.name << ": " << step.toStdString();
        }
    }
}

}  // namespace

// The entry-invoice report's SQL workload on the embedded database and on a
// PostgreSQL server, side by side in one run, at each size asked for.
//
//   engine_bench [--invoices N[,N...]]   (10000 unless told)
//
// The server is ERP_TEST_PG_URL's (its superuser; scripts/pg-server url);
// without it only the embedded engine runs. Each engine gets its own demo
// database of the same invoices (same seed), made for the run. Printed per
// size and engine: making the database (create_s: data generated, loaded,
// accounts made; the embedded one's accounts take four password hashes of
// 600,000 iterations), the whole workload (sql_s: the main query read to
// the end with every invoice's and item's band handlers, as the report runs
// them), its parts (main_s: the main query's own share; invoice_ms and
// item_ms: one invoice's and one item's handler queries), and the invoices
// and rows read, which the two engines must agree on.
#include <QApplication>
#include <QLocale>
#include <QTextStream>
#include <algorithm>

#include "EntryInvoiceWorkload.h"
#include "ServerDemo.h"
#include "db/Error.h"

namespace {

using entry_invoice_workload::Demo;
using entry_invoice_workload::SqlRun;

struct EngineRun {
    double createSeconds = 0;
    SqlRun sql;
};

EngineRun measure(std::unique_ptr<Demo> demo) {
    EngineRun run;
    run.createSeconds = demo->createSeconds();
    run.sql = entry_invoice_workload::runSqlWorkload();
    return run;
}

void print(QTextStream& out, int invoices, const char* engine, const EngineRun& run) {
    const SqlRun& s = run.sql;
    out << qSetFieldWidth(9) << invoices << qSetFieldWidth(12) << engine << qSetFieldWidth(10)
        << QString::number(run.createSeconds, 'f', 1) << QString::number(s.seconds, 'f', 2)
        << QString::number(s.seconds - s.invoiceSeconds - s.itemSeconds, 'f', 2)
        << QString::number(s.invoiceSeconds * 1000 / std::max(1, s.invoices), 'f', 3)
        << QString::number(s.itemSeconds * 1000 / std::max(1, s.rows), 'f', 3) << s.invoices
        << s.rows << qSetFieldWidth(0) << '\n';
    out.flush();
}

bool readSizes(const QStringList& args, QList<int>& sizes) {
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] != QLatin1String("--invoices") || i + 1 >= args.size()) return false;
        sizes.clear();
        for (const QString& part : args[++i].split(u',')) {
            bool ok = false;
            const int n = part.toInt(&ok);
            if (!ok || n < 1) return false;
            sizes << n;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QTextStream out(stdout);
    QTextStream err(stderr);
    QList<int> sizes{10000};
    if (!readSizes(app.arguments(), sizes)) {
        err << "engine_bench: usage: engine_bench [--invoices N[,N...]]\n";
        return 2;
    }
    const QString server = ServerDemo::serverFromEnvironment();
    if (server.isEmpty())
        err << "engine_bench: ERP_TEST_PG_URL names no server: the embedded engine only\n";
    out << " invoices      engine  create_s     sql_s    main_s  invoice_ms   item_ms  "
           "invoices      rows\n";
    try {
        for (int invoices : sizes) {
            const EngineRun embedded = measure(Demo::embedded(invoices));
            print(out, invoices, "sqlite", embedded);
            if (server.isEmpty()) continue;
            const EngineRun postgres = measure(Demo::onServer(server, invoices));
            print(out, invoices, "postgresql", postgres);
            if (postgres.sql.rows != embedded.sql.rows ||
                postgres.sql.invoices != embedded.sql.invoices) {
                err << "engine_bench: the engines read different rows\n";
                return 1;
            }
            out << "  postgresql over sqlite: sql " << qSetRealNumberPrecision(3)
                << postgres.sql.seconds / embedded.sql.seconds << ", create "
                << postgres.createSeconds / embedded.createSeconds << '\n';
        }
    } catch (const db::Error& e) {
        err << "engine_bench: " << e.message() << '\n';
        return 1;
    }
    return 0;
}

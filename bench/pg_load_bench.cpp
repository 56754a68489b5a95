// Concurrent sessions on one PostgreSQL server running the entry-invoice
// report's statements and the session routines (ReportQueryMix: one round
// is one report of a company's year with its sub-report queries, its
// connection rows and its pending inconsistencies), on a demo database made
// for the run.
//
//   pg_load_bench [--invoices N] [--seconds S]
//
// The server is ERP_TEST_PG_URL's (its superuser; scripts/pg-server url).
// For 1, 8 and 32 clients, each a thread with its own connection, every
// client runs rounds back to back for S seconds (5 by default) on a demo of
// N invoices (300 by default), the clients spread over the demo's companies.
// Printed per level: rounds a second, statements a second, and the
// latency of one round at the 50th, 90th and 99th percentiles.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <atomic>
#include <latch>
#include <thread>
#include <vector>

#include "DemoData.h"
#include "ReportQueryMix.h"
#include "ServerDemo.h"
#include "db/Driver.h"
#include "db/Error.h"

namespace {

struct Options {
    int invoices = 300;
    int seconds = 5;
};

struct Level {
    int clients = 0;
    int rounds = 0;
    qint64 statements = 0;
    double seconds = 0;
    std::vector<double> latencies;  // ms, sorted
    QString error;
};

double percentile(const std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0;
    const size_t at = std::min(sorted.size() - 1, size_t(p * double(sorted.size())));
    return sorted[at];
}

std::vector<int> companies(const ServerDemo& demo) {
    const auto connection = report_mix::connectSession(demo.url(), demo.account(), demo.password(),
                                                       demo.rolePassword());
    std::vector<int> codes;
    for (const QVariantList& row :
         report_mix::run(*connection,
                         QStringLiteral("select codigo_empresa from korva_fis.empresa order by 1")))
        codes.push_back(row.value(0).toInt());
    return codes;
}

struct Client {
    report_mix::SessionWork work;
    std::vector<double> latencies;
    int rounds = 0;
    qint64 statements = 0;
    QString error;
};

void runClient(const ServerDemo& demo, Client& client, std::latch& ready,
               const std::atomic<bool>& stop) {
    std::shared_ptr<db::Connection> connection;
    try {
        connection = report_mix::connectSession(demo.url(), demo.account(), demo.password(),
                                                demo.rolePassword());
    } catch (const db::Error& e) {
        client.error = e.message();
    }
    ready.arrive_and_wait();
    if (!connection) return;
    report_mix::ReportQueryMix mix(*connection);
    try {
        while (!stop.load(std::memory_order_relaxed)) {
            QElapsedTimer clock;
            clock.start();
            const report_mix::RoundResult result = mix.runRound(client.work, client.rounds + 1);
            client.latencies.push_back(double(clock.nsecsElapsed()) / 1e6);
            client.statements += result.statements;
            ++client.rounds;
        }
    } catch (const db::Error& e) {
        client.error = e.message();
    }
}

Level runLevel(const ServerDemo& demo, const std::vector<int>& codes, int clients, int seconds) {
    std::vector<Client> pool(static_cast<size_t>(clients));
    for (int i = 0; i < clients; ++i) {
        Client& c = pool[size_t(i)];
        c.work.company = codes[size_t(i) % codes.size()];
        c.work.filters.end = hostdb::demoReferenceDate();
        c.work.filters.start = c.work.filters.end.addDays(-365);
        c.work.tag = QStringLiteral("C%1").arg(i);
    }
    std::latch ready(clients + 1);
    std::atomic<bool> stop{false};
    Level level;
    level.clients = clients;
    {
        std::vector<std::jthread> threads;
        for (Client& c : pool)
            threads.emplace_back([&demo, &c, &ready, &stop] { runClient(demo, c, ready, stop); });
        ready.arrive_and_wait();  // every client logged in
        QElapsedTimer clock;
        clock.start();
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        stop = true;
        threads.clear();  // each finishes its round
        level.seconds = double(clock.nsecsElapsed()) / 1e9;
    }
    for (const Client& c : pool) {
        level.rounds += c.rounds;
        level.statements += c.statements;
        level.latencies.insert(level.latencies.end(), c.latencies.begin(), c.latencies.end());
        if (level.error.isEmpty()) level.error = c.error;
    }
    std::sort(level.latencies.begin(), level.latencies.end());
    return level;
}

bool readOptions(const QStringList& args, Options& options) {
    for (int i = 1; i < args.size(); ++i) {
        bool ok = false;
        const QString value = args.value(i + 1);
        if (args[i] == QLatin1String("--invoices"))
            options.invoices = value.toInt(&ok);
        else if (args[i] == QLatin1String("--seconds"))
            options.seconds = value.toInt(&ok);
        if (!ok) return false;
        ++i;
    }
    return options.invoices > 0 && options.seconds > 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    Options options;
    if (!readOptions(app.arguments(), options)) {
        err << "pg_load_bench: usage: pg_load_bench [--invoices N] [--seconds S]\n";
        return 2;
    }
    const QString server = ServerDemo::serverFromEnvironment();
    if (server.isEmpty()) {
        err << "pg_load_bench: ERP_TEST_PG_URL names no server (scripts/pg-server url)\n";
        return 2;
    }
    try {
        ServerDemo demo(server, options.invoices);
        out << "demo database: " << options.invoices << " invoices made in "
            << QString::number(demo.createSeconds(), 'f', 1) << " s\n";
        const std::vector<int> codes = companies(demo);
        out << "clients  rounds/s  statements/s  p50_ms  p90_ms  p99_ms  rounds\n";
        for (int clients : {1, 8, 32}) {
            const Level level = runLevel(demo, codes, clients, options.seconds);
            if (!level.error.isEmpty()) {
                err << "pg_load_bench: " << level.error << '\n';
                return 1;
            }
            out << qSetFieldWidth(7) << level.clients << qSetFieldWidth(10)
                << QString::number(level.rounds / level.seconds, 'f', 2) << qSetFieldWidth(14)
                << QString::number(double(level.statements) / level.seconds, 'f', 0)
                << qSetFieldWidth(8) << QString::number(percentile(level.latencies, 0.5), 'f', 1)
                << QString::number(percentile(level.latencies, 0.9), 'f', 1)
                << QString::number(percentile(level.latencies, 0.99), 'f', 1) << level.rounds
                << qSetFieldWidth(0) << '\n';
            out.flush();
        }
    } catch (const db::Error& e) {
        err << "pg_load_bench: " << e.message() << '\n';
        return 1;
    }
    return 0;
}

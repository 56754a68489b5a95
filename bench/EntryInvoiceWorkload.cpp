/*
 * Measures the report's SQL by driving the report object's own band handlers from a loop over the
 * main query, and sets up the logged-in demo database that the loop runs on. A Demo factory
 * creates the data, registers a driver and then calls logIn, which opens the connection named
 * "Data_Base". runSqlWorkload finds the database by that name alone, so a login has to be open
 * under it until the run returns.
 */
#include "EntryInvoiceWorkload.h"

#include <QElapsedTimer>

#include "DemoData.h"
#include "DemoDatabase.h"
#include "HostDriver.h"
#include "PasswordHash.h"
#include "ReportQueries.h"
#include "ServerDemo.h"
#include "db/Field.h"
#include "db/RoleStatement.h"
#include "db/postgres/PgDriver.h"
#include "reporting/Group.h"

namespace entry_invoice_workload {
namespace {

double seconds(const QElapsedTimer& clock) {
    return double(clock.nsecsElapsed()) / 1e9;
}

void readToEnd(db::Query& query) {
    // A sub-query that its handler left closed counts as read.
    if (!query.active()) return;
    while (!query.eof())
        query.next();
}

}  // namespace

ReportWindow::ReportWindow() {
    Q_Relatorio.setAfterOpen(setReportDisplayFormats);
}

ReportFilters wholePeriod() {
    ReportFilters filters;
    filters.end = hostdb::demoReferenceDate();
    filters.start = filters.end.addDays(-365);
    return filters;
}

SqlRun runSqlWorkload(int invoiceLimit) {
    ReportWindow window;
    EntryInvoiceReport& report = window.report;
    db::Query& main = window.Q_Relatorio;
    SqlRun run;

    QElapsedTimer clock;
    clock.start();
    openReportQuery(main, wholePeriod());
    report.ppRelatorioBeforePrint(&report.ppRelatorio);
    const QString breakField = report.ppGroup1->breakField;
    QVariant invoice;
    for (; !main.eof(); main.next()) {
        const QVariant key = main.fieldByName(breakField).value();
        // Only neighbouring rows are compared, so rows must come grouped by the break field: keys
        // 7, 7, 9, 7 would count as three invoices. The test for the first row lets even a null
        // key open an invoice.
        if (run.rows == 0 || key != invoice) {
            // Checked when the next invoice begins, so a limit of 2 still reads all items of the
            // second invoice and stops on the first row of the third.
            if (run.invoices == invoiceLimit && invoiceLimit > 0) break;
            invoice = key;
            ++run.invoices;
            QElapsedTimer handler;
            handler.start();
            report.ppGroupHeaderBand1BeforePrint(report.ppGroupHeaderBand1);
            readToEnd(report.Q_Resumo_Distribuicao);
            readToEnd(report.Q_Tributacao);
            run.invoiceSeconds += seconds(handler);
        }
        ++run.rows;
        QElapsedTimer handler;
        handler.start();
        report.ppDetailBand1BeforePrint(report.ppDetailBand1);
        readToEnd(report.Q_Objeto_Custo_Empenho);
        run.itemSeconds += seconds(handler);
    }
    main.close();
    run.seconds = seconds(clock);
    return run;
}

std::unique_ptr<Demo> Demo::embedded(int invoices) {
    // The constructor is private, out of reach of std::make_unique.
    std::unique_ptr<Demo> demo(new Demo);
    const QString file = demo->dir_.filePath(QStringLiteral("demo.db"));
    const QString password = hostdb::generatePassword();
    const QString rolePassword = hostdb::generatePassword();
    QElapsedTimer clock;
    clock.start();
    hostdb::createDemoDatabase(file, {1, invoices}, password, rolePassword);
    demo->createSeconds_ = seconds(clock);
    hostdb::registerHostDriver();
    demo->logIn(QStringLiteral("ORACLE"), file, QStringLiteral("DEMO"), password, rolePassword);
    return demo;
}

std::unique_ptr<Demo> Demo::onServer(const QString& adminUrl, int invoices) {
    std::unique_ptr<Demo> demo(new Demo);
    demo->server_ = std::make_unique<ServerDemo>(adminUrl, invoices);
    const ServerDemo& server = *demo->server_;
    demo->createSeconds_ = server.createSeconds();
    db::postgres::registerPostgresOracleDriver();
    demo->logIn(QStringLiteral("ORACLE POSTGRESQL"), server.url(), server.account(),
                server.password(), server.rolePassword());
    return demo;
}

Demo::~Demo() {
    // Members go in reverse order of declaration after this, so server_ and dir_ remove the
    // database only once the login on it is closed.
    database_.close();
}

void Demo::logIn(const QString& driver, const QString& server, const QString& user,
                 const QString& password, const QString& rolePassword) {
    database_.setDatabaseName(QStringLiteral("Data_Base"));
    database_.setDriverName(driver);
    // Set before open() so that it runs for this login; the role password is captured by value
    // because the handler outlives this call.
    database_.setAfterConnect([rolePassword](db::Database&) {
        db::Query role(QStringLiteral("Data_Base"));
        db::enableRole(role, QStringLiteral("KORVA_USER"), rolePassword);
    });
    db::ConnectionParams params;
    params.setValue(QStringLiteral("SERVER NAME"), server);
    params.setValue(QStringLiteral("USER NAME"), user);
    params.setValue(QStringLiteral("PASSWORD"), password);
    database_.setParamsText(params.text());
    database_.open();
}

}  // namespace entry_invoice_workload

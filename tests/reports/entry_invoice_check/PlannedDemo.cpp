/*
 * Builds a demo database file in a temporary directory and recovers the plan behind it by
 * repeating the seeded steps on an in-memory database. The constructor then prepares the alias and
 * ends in useEngine, which points the login at the file or at its server copy. The scalar and
 * execute methods bypass that login and open the file through SQLite for each call, so they work
 * on the file whichever engine is chosen. A statement that SQLite refuses becomes a test failure.
 */
#include "PlannedDemo.h"

#include <sqlite3.h>

#include "ApplicationRole.h"
#include "DemoData.h"
#include "DemoDatabase.h"
#include "DemoInvoices.h"
#include "DemoPlan.h"
#include "DemoRandom.h"
#include "DemoRegisters.h"
#include "HostDriver.h"
#include "HostSchema.h"

namespace {

// Used both for writing the file and for the replay. The two must share seed and count, or
// invoices_ would describe another database.
constexpr hostdb::DemoOptions options{7, 200};
const QString password = QStringLiteral("s3nha");
const QString rolePassword = QStringLiteral("papel");

// SQLite's value of column 0 as a QVariant.
QVariant columnValue(sqlite3_stmt* statement) {
    switch (sqlite3_column_type(statement, 0)) {
        case SQLITE_INTEGER:
            return sqlite3_column_int64(statement, 0);
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, 0);
        case SQLITE_NULL:
            return {};
        default:
            // The text is copied into the QString, so the value stays valid after the statement is
            // finalized.
            return QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
}

}  // namespace

PlannedDemo::PlannedDemo() {
    const QString file = dir_.filePath(QStringLiteral("demo.db"));
    hostdb::createDemoDatabase(file, options, password, rolePassword);

    // The generator draws the registers, then plans the invoices: replaying
    // both on a scratch database gives the invoices it wrote.
    sqlite3* scratch = nullptr;
    sqlite3_open(":memory:", &scratch);
    hostdb::createSchema(scratch);
    // One generator serves the registers and then the planner. Each draw moves it on, so leaving
    // out or swapping a step would change all the invoices planned after it.
    hostdb::demo::Random random(options.seed);
    registers_ = hostdb::demo::writeRegisters(scratch, random, options.invoices);
    hostdb::demo::InvoicePlanner planner(random, registers_);
    hostdb::demo::planDemoInvoices(
        planner, options.invoices, hostdb::demoReferenceDate(),
        [this](const hostdb::demo::Invoice& invoice) { invoices_.push_back(invoice); });
    sqlite3_close(scratch);

    hostdb::registerHostDriver();
    database_.setDatabaseName(QStringLiteral("Data_Base"));
    database_.setDriverName(QStringLiteral("ORACLE"));
    enableRoleOnConnect(database_, rolePassword);
    useEngine(Engine::Sqlite);
}

void PlannedDemo::useEngine(Engine engine) {
    const QString file = dir_.filePath(QStringLiteral("demo.db"));
    const bool onServer = engine == Engine::Postgres;
    // The copy is made from the file as it stands at the first use and kept, so switching back and
    // forth does not build it again.
    if (onServer && !server_)
        server_ = std::make_unique<ServerDemoCopy>(file, QStringList{QStringLiteral("DEMO")},
                                                   password, rolePassword);
    // Closed before its parameters change, so that the next login uses the new ones.
    database_.close();
    database_.setParamsText(
        QStringLiteral("SERVER NAME=%1\nUSER NAME=%2\nPASSWORD=%3\n")
            .arg(onServer ? server_->url() : file,
                 onServer ? server_->login(QStringLiteral("DEMO")) : QStringLiteral("DEMO"),
                 password));
}

QDate PlannedDemo::firstDay() const {
    // With both ends included the period covers 366 days.
    return lastDay().addDays(-365);
}

QDate PlannedDemo::lastDay() const {
    return hostdb::demoReferenceDate();
}

QVariant PlannedDemo::scalar(const QString& sql) const {
    sqlite3* db = nullptr;
    sqlite3_open_v2(dir_.filePath(QStringLiteral("demo.db")).toUtf8().constData(), &db,
                    SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    QVariant value;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
        ADD_FAILURE() << sqlite3_errmsg(db) << "\n" << sql.toStdString();
    else if (sqlite3_step(statement) == SQLITE_ROW)
        value = columnValue(statement);
    // Finalizing a null statement does nothing, so the path where preparing failed can share this
    // cleanup.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

void PlannedDemo::execute(const QString& sql) const {
    sqlite3* db = nullptr;
    sqlite3_open_v2(dir_.filePath(QStringLiteral("demo.db")).toUtf8().constData(), &db,
                    SQLITE_OPEN_READWRITE, nullptr);
    char* error = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK)
        ADD_FAILURE() << error << "\n" << sql.toStdString();
    sqlite3_free(error);
    sqlite3_close(db);
}

#pragma once

// A small demo database logged in under the alias "Data_Base" as the host's
// user DEMO with the application role, and the demo generator's own plan of
// its invoices, replayed from the same seed, to tell what the report should
// find there.
#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>
#include <vector>

#include "DemoModel.h"
#include "PgScratchDatabase.h"
#include "ServerDemoCopy.h"
#include "TestEngine.h"
#include "db/Database.h"

class PlannedDemo {
public:
    PlannedDemo();

    // Logs "Data_Base" in to the demo on `engine` (the file at first): the
    // file itself, or its copy on the test server, made at the first use.
    void useEngine(Engine engine);

    // The invoices by key (the key of invoices[i] is i + 1).
    const std::vector<hostdb::demo::Invoice>& invoices() const { return invoices_; }
    const hostdb::demo::Invoice& invoice(int key) const { return invoices_.at(size_t(key - 1)); }
    const hostdb::demo::Registers& registers() const { return registers_; }
    // The demo's year of entries.
    QDate firstDay() const;
    QDate lastDay() const;

    // The first column of the first row of a native statement on the file
    // (which holds what the server's copy holds)
    // (null when there is none).
    QVariant scalar(const QString& sql) const;
    // Runs a native statement that changes the file, as the host's other
    // programs would between two runs of the report.
    void execute(const QString& sql) const;

private:
    QTemporaryDir dir_;
    hostdb::demo::Registers registers_;
    std::vector<hostdb::demo::Invoice> invoices_;
    std::unique_ptr<ServerDemoCopy> server_;
    db::Database database_;  // logged out before the server's copy goes
};

// A suite on one planned demo.
template <typename Base>
class PlannedDemoSuite : public Base {
public:
    static void SetUpTestSuite() { demo_ = new PlannedDemo; }
    static void TearDownTestSuite() {
        delete demo_;
        demo_ = nullptr;
    }

protected:
    static const PlannedDemo& demo() { return *demo_; }

    static inline PlannedDemo* demo_ = nullptr;
};

using PlannedDemoTest = PlannedDemoSuite<::testing::Test>;

// A suite whose bodies run on both engines: the same demo in the file and on
// the test server (skipped without one).
class PlannedDemoOnEngineTest : public PlannedDemoSuite<::testing::TestWithParam<Engine>> {
protected:
    void SetUp() override {
        if (GetParam() == Engine::Postgres && !PgScratchDatabase::available())
            GTEST_SKIP() << "ERP_TEST_PG_URL is not set (scripts/pg-server start gives one)";
        demo_->useEngine(GetParam());
    }
};

#pragma once

#include <gtest/gtest.h>

#include "ScratchDatabase.h"
#include "db/Database.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/sqlite/OracleDriver.h"

// Host statements run through the ORACLE driver on a small file: table S.T
// with the rows (1, 'um') and (2, 'dois').
struct DialectRunTest : ::testing::Test {
    ScratchDatabase scratch{
        QStringLiteral("CREATE TABLE \"S.T\" (K NUMBER(10) PRIMARY KEY, V VARCHAR2(10));"
                       "INSERT INTO \"S.T\" VALUES (1, 'um'), (2, 'dois');")};
    db::Database database;
    DialectRunTest() {
        db::sqlite::registerOracleDriver();
        database.setDatabaseName(QStringLiteral("Data_Base"));
        database.setDriverName(QStringLiteral("ORACLE"));
        database.setParamsText(scratch.paramsText());
    }
    // The first column of the first row, "NULL" for a null.
    QString scalar(const QString& sql) {
        db::Query q(QStringLiteral("Data_Base"));
        q.setSqlText(sql);
        q.open();
        return q.field(0).isNull() ? QStringLiteral("NULL") : q.field(0).asString();
    }
};

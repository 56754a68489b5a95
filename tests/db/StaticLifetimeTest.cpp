// Objects of the engine kept in statics: the process ends normally whatever
// the order in which statics are destroyed.
#include <gtest/gtest.h>

#include <QProcess>

#include "QtPrinters.h"
#include "ScratchDatabase.h"

namespace {

TEST(StaticLifetimeTest, ADatabaseAndQueryDestroyedAfterTheEnginesStaticsExitCleanly) {
    ScratchDatabase scratch(
        QStringLiteral("CREATE TABLE T (ID INTEGER); INSERT INTO T VALUES (1);"));
    QProcess probe;
    probe.start(QStringLiteral(STATIC_LIFETIME_PROBE), {scratch.path()});
    ASSERT_TRUE(probe.waitForFinished(-1));
    const QString errors = QString::fromLocal8Bit(probe.readAllStandardError());
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit) << errors.toStdString();
    EXPECT_EQ(probe.exitCode(), 0) << errors.toStdString();
}

}  // namespace

// scripts/demo reads the number of invoices and erp-host's options in any
// order. It runs in a copy of the source tree whose cmake, dbtool and
// erp-host are stand-ins that only write down their arguments.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "QtPrinters.h"

namespace {

// Holds what one run of the script left behind. Values are copied out of the process and the log,
// so a test can run the script again without losing them.
struct ScriptRun {
    int exitCode = -1;
    QString out;
    QString err;
    QStringList calls;  // "dbtool --invoices N" and "erp-host OPTIONS", as run
};

// gtest builds a new fixture for each test, so both tests start from their own empty tree.
class DemoScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(tree.filePath(QStringLiteral("scripts"))));
        ASSERT_TRUE(QDir().mkpath(tree.filePath(QStringLiteral("build/dev/bin"))));
        ASSERT_TRUE(QDir().mkpath(tree.filePath(QStringLiteral("stubs"))));
        ASSERT_TRUE(QFile::copy(QStringLiteral(DEMO_SCRIPT_PATH),
                                tree.filePath(QStringLiteral("scripts/demo"))));
        // Succeeds without logging, so ScriptRun::calls only holds lines from dbtool and erp-host.
        stub("stubs/cmake", "exit 0");
        // dbtool create FILE --invoices N
        stub("build/dev/bin/dbtool", R"(echo "dbtool $3 $4" >> "$STUB_LOG")");
        // erp-host --database FILE --open-report modeless OPTIONS...
        stub("build/dev/bin/erp-host", R"(shift 4; echo erp-host "$@" >> "$STUB_LOG")");
    }

    // A failed ASSERT_TRUE leaves only this helper, but gtest still counts it as fatal and skips
    // the test body after SetUp.
    void stub(const char* path, const char* body) {
        QFile f(tree.filePath(QString::fromLatin1(path)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("#!/bin/sh\n") + body + '\n');
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // Runs the copied script under bash with the given arguments, waits for it to end, then
    // gathers its exit code, both output streams and the logged calls.
    ScriptRun run(const QStringList& arguments) {
        const QString log = tree.filePath(QStringLiteral("calls.log"));
        QFile::remove(log);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The stubs directory comes first so that its cmake is found before an installed one. The
        // rest of PATH stays for the ordinary tools.
        env.insert(QStringLiteral("PATH"), tree.filePath(QStringLiteral("stubs")) + u':' +
                                               env.value(QStringLiteral("PATH")));
        env.insert(QStringLiteral("STUB_LOG"), log);
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("bash"),
                QStringList{tree.filePath(QStringLiteral("scripts/demo"))} + arguments);
        p.waitForFinished(60000);
        ScriptRun r;
        r.exitCode = p.exitCode();
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(p.readAllStandardError());
        QFile f(log);
        if (f.open(QIODevice::ReadOnly))
            r.calls = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
        return r;
    }

    QTemporaryDir tree;
};

TEST_F(DemoScriptTest, TheNumberOfInvoicesAndTheHostsOptionsComeInAnyOrder) {
    // hostOptions starts with a space because it is appended to "erp-host". A number right after
    // an option that takes a value belongs to that option: in "--company 2 500" the 2 is the
    // company and 500 the invoices. --quit-after-report takes no value, so the 7 after it is the
    // number of invoices. With no arguments the number is 1000.
    const struct {
        QStringList arguments;
        QString invoices;
        QString hostOptions;
    } cases[] = {
        {{}, "1000", ""},
        {{"1000", "--company", "2"}, "1000", " --company 2"},
        {{"--company", "2", "500"}, "500", " --company 2"},
        {{"--invoices", "500", "--language", "3"}, "500", " --language 3"},
        {{"--quit-after", "0.5", "--invoices=20", "--errors-to-stderr", "--company=4"},
         "20",
         " --quit-after 0.5 --errors-to-stderr --company=4"},
        {{"--language", "3", "--quit-after-report", "7"}, "7", " --language 3 --quit-after-report"},
        {{"-style", "fusion", "--grab-report", "5.png", "9"},
         "9",
         " -style fusion --grab-report 5.png"},
    };
    for (const auto& c : cases) {
        const ScriptRun r = run(c.arguments);
        EXPECT_EQ(r.exitCode, 0) << c.arguments.join(u' ').toStdString() << r.err.toStdString();
        // Comparing the whole list also checks that each program ran once, dbtool before erp-host.
        EXPECT_EQ(r.calls,
                  (QStringList{"dbtool --invoices " + c.invoices, "erp-host" + c.hostOptions}))
            << c.arguments.join(u' ').toStdString();
    }
}

TEST_F(DemoScriptTest, AWrongArgumentStopsItBeforeAnythingRuns) {
    // Covers a number that is not plain digits, two numbers, options without their value, and
    // unknown words or options, also after valid arguments.
    const QStringList cases[] = {
        {"--invoices", "many"},
        {"10", "20"},
        {"--invoices"},
        {"1e3"},
        // A stray word or an option erp-host does not know.
        {"abc"},
        {"500", "--company", "2", "report.pdf"},
        {"--bogus"},
        {"--bogus=1"},
        {"--company"},
    };
    for (const QStringList& arguments : cases) {
        const ScriptRun r = run(arguments);
        EXPECT_EQ(r.exitCode, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(r.err.startsWith(u"scripts/demo: ")) << r.err.toStdString();
        EXPECT_EQ(r.calls, QStringList()) << arguments.join(u' ').toStdString();
    }
    // Help is no error even after other options: it exits with 0, prints to standard output and
    // starts neither program.
    const ScriptRun help = run({"--company", "2", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(u"usage: scripts/demo")) << help.out.toStdString();
    EXPECT_EQ(help.calls, QStringList());
}

}  // namespace

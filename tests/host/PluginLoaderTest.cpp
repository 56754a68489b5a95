// Loading the plug-in and calling its exports, in this process, with the
// recording stand-in plug-in.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "PluginLoader.h"
#include "QtPrinters.h"

namespace {

// The stand-in's record of its calls, in a file of the test's own.
class CallLog {
public:
    CallLog() { qputenv("FAKE_PLUGIN_LOG", path().toLocal8Bit()); }
    ~CallLog() {
        qunsetenv("FAKE_PLUGIN_LOG");
        qunsetenv("FAKE_PLUGIN_FAIL");
    }
    QString path() const { return dir_.filePath(QStringLiteral("calls.log")); }
    QStringList lines() const {
        QFile f(path());
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir dir_;
};

TEST(PluginLoaderTest, AMissingLibraryOrExportIsAnErrorAndLeavesNothingLoaded) {
    host::PluginLoader loader;
    QString error;
    const QString missing = QDir::temp().filePath(QStringLiteral("no-such-plugin.so"));
    EXPECT_FALSE(loader.load(missing, &error));
    EXPECT_TRUE(error.contains(missing)) << error.toStdString();
    EXPECT_FALSE(loader.loaded());

    CallLog log;
    EXPECT_FALSE(loader.load(QStringLiteral(FAKE_PLUGIN_INCOMPLETE_PATH), &error));
    EXPECT_TRUE(error.endsWith(u"não exporta LibExit.")) << error.toStdString();
    EXPECT_FALSE(loader.loaded());
    EXPECT_FALSE(loader.dbSync(1));
    EXPECT_FALSE(loader.openReport(true));
    EXPECT_EQ(log.lines(), QStringList());  // nothing of it was called
}

TEST(PluginLoaderTest, ErrorsEscapingAnExportAreReportedAndTheHostGoesOn) {
    CallLog log;
    qputenv("FAKE_PLUGIN_FAIL", "1");
    QStringList reported;
    {
        host::PluginLoader loader;
        loader.setErrorHandler([&](const QString& message) { reported << message; });
        QString error;
        ASSERT_TRUE(loader.load(QStringLiteral(FAKE_PLUGIN_PATH), &error)) << error.toStdString();
        EXPECT_FALSE(loader.dbSync(7));
        EXPECT_FALSE(loader.openReport(true));
        loader.exitPlugin();
        EXPECT_FALSE(loader.openReport(false));  // no calls after LibExit
        loader.exitPlugin();
        loader.unload();  // LibExit runs once
        EXPECT_FALSE(loader.loaded());
        loader.unload();
    }
    EXPECT_EQ(log.lines(), (QStringList{"DBSync 0 H 0", "open 0 1", "LibExit"}));
    // Read after the library is gone: the messages must not point into it.
    EXPECT_EQ(reported, (QStringList{"ORA-20999: DBSync failed", "the report failed to open",
                                     "LibExit failed"}));
}

}  // namespace

// The plug-in's unattended run called in-process, as the host calls it:
// a run its caller stops leaves no file behind, not even a temporary one,
// and a file it was allowed to replace stays as it was.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>

#include "DemoData.h"
#include "DemoDatabase.h"
#include "HostDriver.h"
#include "QtPrinters.h"
#include "db/ConnectionParams.h"
#include "db/Database.h"
#include "db/DayNumber.h"
#include "db/Query.h"
#include "db/Session.h"
#include "plugin/ReportFileRequest.h"

namespace {

using DBSyncFn = void (*)(std::uint32_t, std::uint32_t, std::uint32_t);
using MessagesFn = void (*)(void*, LibMessageSink);
using WriteFn = std::int32_t (*)(const ReportFileRequest*);
using LibExitFn = void (*)();

// Both callbacks reach this through their untyped context pointer: collect fills messages,
// stopAtOnce counts calls. Neither checks the pointer, so whoever registers a callback must pass a
// Seen.
struct Seen {
    QStringList messages;
    int calls = 0;
};

// The text is copied into a QString at once, so nothing here depends on the caller's buffer after
// the return.
void collect(void* context, std::int32_t, const char*, const char* text) {
    static_cast<Seen*>(context)->messages << QString::fromUtf8(text);
}

// Stops the run at its first page.
std::int32_t stopAtOnce(void* context, std::int32_t) {
    // Counted before answering, so a run that went on asking after being told to stop would show
    // up as 2 or more.
    ++static_cast<Seen*>(context)->calls;
    return 1;
}

// The plug-in is loaded once, as a host loads it once (it stays mapped
// after dlclose); the last test's teardown releases it.
class ReportFileStopTest : public ::testing::Test {
protected:
    // A pointer, so that the suite's teardown decides when the folder goes: the open demo database
    // lies in it.
    static inline QTemporaryDir* dir = nullptr;
    static inline db::Handle handle = 0;
    static inline void* library = nullptr;
    // Static because the plug-in is given its address once, for all the tests.
    static inline Seen seen;
    // The framework builds a new fixture for each test, so this folder starts empty, which the
    // exact file lists rely on.
    QTemporaryDir out;

    static void SetUpTestSuite() {
        dir = new QTemporaryDir;
        // Set before the library is loaded, and naming a file that is not created here.
        qputenv("CONFERENCIA_NOTA_ENTRADA_SETTINGS",
                dir->filePath(QStringLiteral("none.ini")).toLocal8Bit());
        const QString path = dir->filePath(QStringLiteral("demo.db"));
        hostdb::DemoOptions options;
        options.invoices = 10;
        hostdb::createDemoDatabase(path, options, QStringLiteral("s3nha"), QStringLiteral("papel"));
        hostdb::registerHostDriver();
        db::ConnectionParams login;
        login.setValue(QStringLiteral("SERVER NAME"), path);
        login.setValue(QStringLiteral("USER NAME"), QStringLiteral("DEMO"));
        login.setValue(QStringLiteral("PASSWORD"), QStringLiteral("s3nha"));
        // One connection serves both sides: the host database object below and, through DBSync,
        // the plug-in. The role set on it is therefore in force before the plug-in gets the
        // handle.
        handle = db::Session::defaultSession().openConnection(QStringLiteral("ORACLE"), login);
        db::Database host;
        host.setDatabaseName(QStringLiteral("Host_Base"));
        host.setHandle(handle);
        db::Query role(QStringLiteral("Host_Base"));
        role.setSqlText(QStringLiteral("SET ROLE KORVA_USER IDENTIFIED BY papel"));
        role.execute();

        library = dlopen(PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL);
        // No assertion here: library stays null, SetUp then fails each test, and the teardown
        // skips the plug-in calls.
        if (!library) return;
        // The sink goes in before DBSync hands over the connection, so it is already in place
        // during that call.
        symbol<MessagesFn>("LibMessages")(&seen, collect);
        symbol<DBSyncFn>("DBSync")(0, handle, 0);
    }

    static void TearDownTestSuite() {
        // The order matters: the plug-in's exit function needs the library still mapped, and the
        // connection it was given is closed only afterwards, before the folder holding the
        // database is deleted.
        if (library) {
            symbol<LibExitFn>("LibExit")();
            dlclose(library);
        }
        db::Session::defaultSession().closeConnection(handle);
        delete dir;
    }

    void SetUp() override {
        ASSERT_NE(library, nullptr) << dlerror();
        // Assigned in place, so the address the plug-in holds stays valid while the previous
        // test's messages and count go.
        seen = {};
    }

    template <class F>
    static F symbol(const char* name) {
        // Nothing checks F against the exported function, so the aliases at the top must match its
        // real signature.
        return reinterpret_cast<F>(dlsym(library, name));
    }

    // The whole demo year, every company.
    ReportFileRequest request(const QByteArray& file, std::int32_t kind, std::uint32_t flags) {
        // The braces zero every field that is not set below.
        ReportFileRequest r{};
        r.size = sizeof r;
        // Only the pointer is stored: the caller's byte array must outlive the request, which is
        // why the tests keep it in a named variable.
        r.fileName = file.constData();
        r.fileKind = kind;
        r.flags = flags;
        const QDate last = hostdb::demoReferenceDate();
        r.fromDay = db::toDayNumber(db::naiveDateTime(last.addYears(-1)));
        r.toDay = db::toDayNumber(db::naiveDateTime(last));
        r.context = &seen;
        r.progress = stopAtOnce;
        return r;
    }

    // Hidden files are listed too, so a leftover whose name starts with a dot would be seen.
    QStringList files() const {
        return QDir(out.path())
            .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
};

TEST_F(ReportFileStopTest, AStoppedRunLeavesNoFileAndReplacesNothing) {
    const auto write = symbol<WriteFn>("ex_grava_relatorio_conferencia_nota_entrada");
    QFile kept(out.filePath(QStringLiteral("kept.raf")));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("kept");
    kept.close();

    // The last case names the existing file and carries the replace flag, so it is the one that
    // could destroy the earlier content.
    const struct {
        QString name;
        std::int32_t kind;
        std::uint32_t flags;
    } cases[] = {
        {QStringLiteral("new.pdf"), ReportFilePdf, 0},
        {QStringLiteral("new.raf"), ReportFileArchive, 0},
        {QStringLiteral("kept.raf"), ReportFileArchive, ReportFileReplace},
    };
    for (const auto& c : cases) {
        seen.calls = 0;
        const QByteArray file = out.filePath(c.name).toUtf8();
        const ReportFileRequest r = request(file, c.kind, c.flags);
        EXPECT_EQ(write(&r), ReportFileStopped) << c.name.toStdString();
        EXPECT_EQ(seen.calls, 1) << c.name.toStdString();
        EXPECT_EQ(files(), QStringList{"kept.raf"}) << c.name.toStdString();
    }
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "kept");
}

// A request the plug-in cannot read reaches the caller as an error, and a
// refused run's message goes to the caller's sink, not into a box.
TEST_F(ReportFileStopTest, BadRequestsAreErrorsAndMessagesGoToTheSink) {
    const auto write = symbol<WriteFn>("ex_grava_relatorio_conferencia_nota_entrada");
    const QByteArray file = out.filePath(QStringLiteral("x.pdf")).toUtf8();
    ReportFileRequest r = request(file, ReportFilePdf, 0);
    r.size = sizeof r - 1;
    EXPECT_THROW(write(&r), std::exception);
    // Built afresh to restore the right size, so that the unknown kind is the only thing wrong.
    r = request(file, 7, 0);
    EXPECT_THROW(write(&r), std::exception);
    EXPECT_THROW(write(nullptr), std::exception);

    r = request(file, ReportFilePdf, 0);
    // NaN compares false with every number, so a plain "from is after to" test would let it
    // through.
    r.toDay = std::nan("");
    EXPECT_EQ(write(&r), ReportFileNotWritten);
    // The list is cleared only in SetUp, so this single entry also shows that the three throwing
    // requests sent no message.
    EXPECT_EQ(seen.messages, QStringList{"Período inicial e/ou final inválido"});
    EXPECT_EQ(files(), QStringList());
}

}  // namespace

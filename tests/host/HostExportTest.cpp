// Unattended runs of the built erp-host with the real plug-in: the report
// written to a PDF or an archive through its window, and every way such a
// run ends without a file.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "DemoData.h"
#include "DemoDatabase.h"
#include "QtPrinters.h"
#include "ServerDemoCopy.h"
#include "TestEngine.h"
#include "reporting/ArchiveReader.h"
#include "reporting/Document.h"
#include "reporting/PageDump.h"

namespace {

const QString password = QStringLiteral("s3nha-host");
const QString rolePassword = QStringLiteral("papel");

struct ExportRun {
    int exitCode = -1;
    QString out;
    QString err;  // the lines the host wrote, not Qt's own
};

QByteArray contentsOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The page count as poppler reads the file (the install script brings pdfinfo).
int pdfPages(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return -1;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (line.startsWith(u"Pages:")) return line.mid(6).trimmed().toInt();
    return -1;
}

class HostExportTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir = new QTemporaryDir;
        hostdb::DemoOptions options;
        options.invoices = 10;
        hostdb::createDemoDatabase(database(), options, password, rolePassword);
    }
    static void TearDownTestSuite() {
        delete dir;
        dir = nullptr;
    }
    static QString database() { return dir->filePath(QStringLiteral("demo.db")); }

    // The whole year of the demo's invoices.
    static QStringList period() {
        const QDate last = hostdb::demoReferenceDate();
        return {"--from", last.addYears(-1).toString(u"dd/MM/yyyy"), "--to",
                last.toString(u"dd/MM/yyyy")};
    }

    // A value of the first demo invoice, read past the host's rights.
    static QString firstInvoice(const QString& column) {
        const QString sql = QStringLiteral(
                                "SELECT %1 FROM \"KORVA_MAT.NOTA_ENTRADA\" n JOIN "
                                "\"KORVA_MAT.FORNECEDOR\" f USING (CODIGO_FORNECEDOR) "
                                "WHERE SEQUENCIAL_NOTA_ENTRADA = 1")
                                .arg(column);
        sqlite3* db = nullptr;
        sqlite3_stmt* s = nullptr;
        QString value;
        sqlite3_open_v2(database().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        sqlite3_finalize(s);
        sqlite3_close(db);
        return value;
    }

    // erp-host without a display, on the demo database, in the users' locale.
    void startHost(QProcess& p, const QStringList& arguments, const QString& user = "DEMO") {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QString::fromLatin1(variable));
        env.insert(QStringLiteral("ERP_HOST_PASSWORD"), password);
        env.insert(QStringLiteral("ERP_HOST_ROLE_PASSWORD"), rolePassword);
        env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        env.insert(QStringLiteral("CONFERENCIA_NOTA_ENTRADA_SETTINGS"),
                   data.filePath(QStringLiteral("none.ini")));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(ERP_HOST_PATH), QStringList{"--database", target, "--plugin",
                                                           PLUGIN_PATH, "--user", account(user)} +
                                                   arguments);
    }

    static ExportRun finished(QProcess& p) {
        ExportRun r;
        if (!p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished();
            ADD_FAILURE() << "erp-host did not finish";
        }
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        for (const QString& line : QString::fromUtf8(p.readAllStandardError()).split(u'\n'))
            if (line.startsWith(u"erp-host: ")) r.err += line + u'\n';
        return r;
    }

    ExportRun host(const QStringList& arguments, const QString& user = "DEMO") {
        QProcess p;
        startHost(p, arguments, user);
        return finished(p);
    }

    // An unattended run writing `file` in `out`.
    ExportRun exportTo(const QString& file, const QStringList& more, const QString& user = "DEMO") {
        return host(QStringList{"--export", out.filePath(file)} + more, user);
    }

    // What the folder of the files holds, hidden and temporary files included.
    QStringList files() const {
        return QDir(out.path())
            .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    // The account's login where the run logs in.
    virtual QString account(const QString& user) const { return user; }

    static inline QTemporaryDir* dir = nullptr;
    QTemporaryDir data;
    QTemporaryDir out;
    QString target = database();  // what --database names
};

// The same runs on the demo file and on its copy on the test server, where
// DEMO and ANA are server logins of their own names with their rights.
class HostExportOnEngineTest : public HostExportTest, public ::testing::WithParamInterface<Engine> {
protected:
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
        HostExportTest::TearDownTestSuite();
    }

    void SetUp() override {
        if (GetParam() == Engine::Sqlite) return;
        if (!PgScratchDatabase::available())
            GTEST_SKIP() << "ERP_TEST_PG_URL is not set (scripts/pg-server start gives one)";
        if (!server) {
            ASSERT_NO_THROW(
                server = new ServerDemoCopy(database(), {"DEMO", "ANA"}, password, rolePassword));
        }
        target = server->url();
    }

    QString account(const QString& user) const override {
        return target == database() ? user : server->login(user);
    }

    // The pages of an archive as text, one a page, the account that ran it
    // named DEMO and the time of printing left out (with the widths of these
    // texts).
    QStringList pagesOf(const QString& archive) const {
        QString text = reporting::dumpDocument(*reporting::readArchive(archive));
        static const QRegularExpression user(
            QStringLiteral("^(T \\S+ \\S+) \\S+ (.*\"Usuário: )[^\"]*\""),
            QRegularExpression::MultilineOption);
        text.replace(user, QStringLiteral("\\1 - \\2DEMO\""));
        // When the page was printed: the runs need not share a minute.
        static const QRegularExpression printed(
            QStringLiteral("^(T \\S+ \\S+) \\S+ (.*)\"\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d\""),
            QRegularExpression::MultilineOption);
        text.replace(printed, QStringLiteral("\\1 - \\2\"(printed)\""));
        static const QRegularExpression page(QStringLiteral("^(?=page \\d+ )"),
                                             QRegularExpression::MultilineOption);
        return text.split(page, Qt::SkipEmptyParts);
    }

    // The texts of a page, sorted: what it shows, wherever it shows it.
    static QStringList textsOf(const QString& page) {
        static const QRegularExpression quoted(QStringLiteral("^T .*? \"(.*)\" "),
                                               QRegularExpression::MultilineOption);
        QStringList texts;
        for (auto it = quoted.globalMatch(page); it.hasNext();)
            texts << it.next().captured(1);
        texts.sort();
        return texts;
    }

    static inline ServerDemoCopy* server = nullptr;
};

TEST_P(HostExportOnEngineTest, WritesThePdfAndTheArchiveOfOneRunWithTheSamePages) {
    const QStringList filters = period() << "--all-companies";
    const ExportRun pdf = exportTo("report.pdf", filters);
    ASSERT_EQ(pdf.exitCode, 0) << pdf.err.toStdString();
    const ExportRun archive = exportTo("report.raf", filters);
    ASSERT_EQ(archive.exitCode, 0) << archive.err.toStdString();
    EXPECT_EQ(files(), (QStringList{"report.pdf", "report.raf"}));

    EXPECT_TRUE(contentsOf(out.filePath("report.pdf")).startsWith("%PDF-"));
    const int pages = pdfPages(out.filePath("report.pdf"));
    const auto document = reporting::readArchive(out.filePath("report.raf"));
    // Each invoice starts a page of its own.
    EXPECT_GE(pages, 2);
    EXPECT_EQ(document->pageCount(), pages);
    EXPECT_TRUE(pdf.out.endsWith(QStringLiteral(" (%1 páginas).\n").arg(pages)))
        << pdf.out.toStdString();
    EXPECT_EQ(
        archive.out,
        QStringLiteral("Gravado %1 (%2 páginas).\n").arg(out.filePath("report.raf")).arg(pages));

    // The server's copy gives the pages the file gives. One difference is
    // left: an item's cost objects (the report's statement lists them with
    // DISTINCT and no ORDER BY) come in the order each engine's plan meets
    // them, as they did on the host's own server; a page that differs must
    // hold the same texts.
    if (GetParam() == Engine::Sqlite) return;
    const QStringList written = pagesOf(out.filePath("report.raf"));
    target = database();
    ASSERT_EQ(exportTo("file.raf", filters).exitCode, 0);
    const QStringList reference = pagesOf(out.filePath("file.raf"));
    ASSERT_EQ(written.size(), reference.size());
    for (qsizetype i = 0; i < written.size(); ++i) {
        if (written[i] != reference[i]) {
            EXPECT_EQ(textsOf(written[i]), textsOf(reference[i])) << "page " << i + 1;
        }
    }
}

// The codes reach the window's fields: the header names the supplier the
// code stands for, and the report holds that invoice alone (a freight
// document without items, listed only with --without-items).
TEST_P(HostExportOnEngineTest, TheFiltersReachTheWindow) {
    const QString number = firstInvoice(QStringLiteral("CAST(n.NOTA_ENTRADA AS INTEGER)"));
    const QString supplier = firstInvoice(QStringLiteral("CAST(n.CODIGO_FORNECEDOR AS INTEGER)"));
    const QString name = firstInvoice(QStringLiteral("f.RAZAO_SOCIAL"));
    const ExportRun r =
        exportTo("one.raf", period() << "--all-companies"
                                     << "--without-items"
                                     << "--supplier" << supplier << "--invoice" << number);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QString pages = reporting::dumpDocument(*reporting::readArchive(out.filePath("one.raf")));
    EXPECT_TRUE(pages.contains(name)) << name.toStdString();
    EXPECT_TRUE(pages.contains(u'"' + number + u'"')) << number.toStdString();
    EXPECT_TRUE(r.out.endsWith(u" (1 página).\n")) << r.out.toStdString();
}

// The window's checks, and what stands in the way of the file, reach the
// terminal with a non-zero status; no file, not even a partial one, is left.
TEST_P(HostExportOnEngineTest, ARefusedRunSaysWhyAndLeavesNoFile) {
    const QDate last = hostdb::demoReferenceDate();
    const struct {
        QStringList arguments;
        QString user;
        QString message;
    } cases[] = {
        {{"--to", last.toString(u"dd/MM/yyyy")}, "DEMO", "Período inicial e/ou final inválido"},
        {{"--from", last.toString(u"dd/MM/yyyy"), "--to", last.addDays(-1).toString(u"dd/MM/yyyy")},
         "DEMO",
         "Período inicial não pode ser maior que o final"},
        {period() << "--supplier"
                  << "999999",
         "DEMO", "Fornecedor inexistente !"},
        {period() << "--category"
                  << "999999",
         "DEMO", "Categoria inexistente !"},
        {period(), "ANA", "O usuário não tem permissão para imprimir este relatório."},
    };
    for (const auto& c : cases) {
        const ExportRun r = exportTo("refused.pdf", c.arguments, c.user);
        const std::string what = c.arguments.join(u' ').toStdString();
        EXPECT_EQ(r.exitCode, 1) << what;
        EXPECT_EQ(r.err, "erp-host: " + c.message + "\nerp-host: " + out.filePath("refused.pdf") +
                             " não foi gravado.\n")
            << what;
        EXPECT_TRUE(r.out.isEmpty()) << what;
        EXPECT_EQ(files(), QStringList()) << what;
    }
}

TEST_F(HostExportTest, AnExistingFileIsReplacedOnlyWhenAsked) {
    for (const QString& name : {QStringLiteral("old.pdf"), QStringLiteral("old.raf")}) {
        QFile old(out.filePath(name));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("kept");
        old.close();

        ExportRun r = exportTo(name, period());
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(u"já existe e não foi substituído")) << r.err.toStdString();
        EXPECT_EQ(contentsOf(out.filePath(name)), "kept");

        r = exportTo(name, period() << "--replace");
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_NE(contentsOf(out.filePath(name)), "kept");
    }
    EXPECT_EQ(files(), (QStringList{"old.pdf", "old.raf"}));
}

// Two runs writing the same new file at once: one writes it, the other
// leaves it alone and says so, whichever finishes first.
TEST_F(HostExportTest, TwoRunsAtOnceNeverReplaceEachOthersFile) {
    const QString file = out.filePath(QStringLiteral("both.raf"));
    QProcess runs[2];
    for (QProcess& p : runs)
        startHost(p, QStringList{"--export", file} << period());
    QStringList outcomes;
    for (QProcess& p : runs) {
        const ExportRun r = finished(p);
        outcomes << (r.exitCode == 0 ? r.out : r.err);
    }
    outcomes.sort();
    ASSERT_EQ(outcomes.size(), 2);
    EXPECT_TRUE(outcomes[0].startsWith("Gravado " + file)) << outcomes.join(u'|').toStdString();
    EXPECT_EQ(outcomes[1], "erp-host: Arquivo \"" + file +
                               "\": já existe e não foi substituído\nerp-host: " + file +
                               " não foi gravado.\n");
    EXPECT_EQ(files(), QStringList{"both.raf"});
}

// A period without invoices still gives the report's frame, and the run says
// that nothing matched; the file is written all the same.
TEST_F(HostExportTest, APeriodWithoutInvoicesSaysNoneMatched) {
    const ExportRun r = exportTo("empty.pdf", {"--from", "01/01/1990", "--to", "31/01/1990"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "Nenhuma nota de entrada atende aos filtros; " + out.filePath("empty.pdf") +
                         " foi gravado sem notas.\n");
    EXPECT_EQ(files(), QStringList{"empty.pdf"});
}

// The host's lines and the system's reasons inside the plug-in's messages
// speak the session's language, never the C library's English.
TEST_F(HostExportTest, TheRunsLinesSpeakTheSessionsLanguage) {
    const QString missing = out.filePath(QStringLiteral("missing/report.pdf"));
    ASSERT_TRUE(QDir().mkpath(out.filePath(QStringLiteral("folder.pdf"))));
    const QString folder = out.filePath(QStringLiteral("folder.pdf"));
    const struct {
        QString language;
        QString file;
        QStringList more;
        QString says;
    } cases[] = {
        {"pt",
         missing,
         {},
         "Arquivo \"%1\": não pode ser gravado (arquivo ou pasta inexistente)\n"
         "erp-host: %1 não foi gravado."},
        {"es",
         missing,
         {},
         "Archivo \"%1\": no se puede grabar (archivo o carpeta inexistente)\n"
         "erp-host: %1 no fue grabado."},
        {"en",
         missing,
         {},
         "File \"%1\": cannot be written (no such file or folder)\n"
         "erp-host: %1 was not written."},
        {"pt",
         folder,
         {"--replace"},
         "Arquivo \"%1\": não pode ser gravado (é uma pasta)\n"
         "erp-host: %1 não foi gravado."},
        {"en",
         folder,
         {"--replace"},
         "File \"%1\": cannot be written (it is a folder)\n"
         "erp-host: %1 was not written."},
    };
    for (const auto& c : cases) {
        const ExportRun r =
            host(QStringList{"--language", c.language, "--export", c.file} << period() << c.more);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, "erp-host: " + c.says.arg(c.file) + u'\n') << c.language.toStdString();
    }
    const ExportRun written = host({"--language", "es", "--export", out.filePath("es.raf"),
                                    "--from", "01/01/1990", "--to", "31/01/1990"});
    EXPECT_EQ(written.out, "Ninguna factura de entrada cumple los filtros; " +
                               out.filePath("es.raf") + " fue grabado sin facturas.\n");
}

// A file name is printed on one line, its control characters escaped.
TEST_F(HostExportTest, AFileNameWithALineBreakIsPrintedEscaped) {
    const ExportRun r = exportTo("a\nb\x1b[2J.raf", period());
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith("Gravado " + out.filePath("a\\nb\\x1b[2J.raf") + " ("))
        << r.out.toStdString();
    EXPECT_EQ(r.out.count(u'\n'), 1);
}

// The README's picture of the window: the real window, taken offscreen,
// also when nothing names a platform and there is no display.
TEST_F(HostExportTest, APictureOfTheReportWindowIsTakenWithoutADisplay) {
    const QString file = out.filePath(QStringLiteral("window.png"));
    for (const QStringList& platform : {QStringList{"-platform", "offscreen"}, QStringList{}}) {
        QFile::remove(file);
        const ExportRun r = host(platform + QStringList{"--grab-report", file});
        EXPECT_EQ(r.exitCode, 0) << platform.join(u' ').toStdString() << r.err.toStdString();
        EXPECT_EQ(QImage(file).size(), QSize(482, 211));
    }
}

INSTANTIATE_ON_BOTH_ENGINES(HostExportOnEngineTest);

}  // namespace

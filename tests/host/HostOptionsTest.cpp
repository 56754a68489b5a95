// The host's command line.
#include <gtest/gtest.h>

#include "HostOptions.h"
#include "QtPrinters.h"

namespace {

using host::HostOptions;
using host::ParsedOptions;

ParsedOptions parse(QStringList arguments) {
    arguments.prepend(QStringLiteral("erp-host"));
    return host::parseHostOptions(arguments);
}

TEST(HostOptionsTest, DefaultsLogInAsDemoToTheDemoDatabase) {
    const ParsedOptions r = parse({});
    ASSERT_EQ(r.outcome, ParsedOptions::Outcome::Run) << r.text.toStdString();
    const HostOptions& o = r.options;
    EXPECT_TRUE(o.database.isEmpty());
    EXPECT_EQ(o.user, QStringLiteral("DEMO"));
    EXPECT_EQ(o.language, 1);
    EXPECT_EQ(o.company, 1);
    EXPECT_TRUE(o.plugin.isEmpty());
    EXPECT_EQ(o.openReport, HostOptions::OpenReport::None);
    EXPECT_FALSE(o.quitAfterReport);
    EXPECT_EQ(o.quitAfterMs, -1);
    EXPECT_FALSE(o.errorsToStderr);
}

TEST(HostOptionsTest, EveryOptionIsRead) {
    const ParsedOptions r =
        parse({"--database", "/data/erp.db", "--user", "ana", "--language", "2", "--company=3",
               "--plugin", "./libx.so", "--open-report", "modeless", "--quit-after-report",
               "--quit-after", "1.5", "--errors-to-stderr"});
    ASSERT_EQ(r.outcome, ParsedOptions::Outcome::Run) << r.text.toStdString();
    const HostOptions& o = r.options;
    EXPECT_EQ(o.database, QStringLiteral("/data/erp.db"));
    EXPECT_EQ(o.user, QStringLiteral("ana"));
    EXPECT_EQ(o.language, 2);
    EXPECT_EQ(o.company, 3);
    EXPECT_EQ(o.plugin, QStringLiteral("./libx.so"));
    EXPECT_EQ(o.openReport, HostOptions::OpenReport::Modeless);
    EXPECT_TRUE(o.quitAfterReport);
    EXPECT_EQ(o.quitAfterMs, 1500);
    EXPECT_TRUE(o.errorsToStderr);

    EXPECT_EQ(parse({"--open-report", "modal"}).options.openReport, HostOptions::OpenReport::Modal);
    EXPECT_EQ(parse({"--quit-after", "0"}).options.quitAfterMs, 0);
}

TEST(HostOptionsTest, ALanguageIsANumberOrACode) {
    const struct {
        const char* given;
        int language;
    } cases[] = {{"pt", 1}, {"es", 2}, {"EN", 3}, {"2", 2}, {"4", 4}};
    for (const auto& c : cases)
        EXPECT_EQ(parse({"--language", c.given}).options.language, c.language) << c.given;
}

TEST(HostOptionsTest, BadArgumentsAreErrorsNamingTheOption) {
    struct Case {
        QStringList arguments;
        const char* mentions;
    } cases[] = {
        {{"--language", "x"}, "--language"},
        {{"--language", "0"}, "--language"},
        {{"--language", "fr"}, "--language"},
        {{"--company", "-1"}, "--company"},
        {{"--company", "1.5"}, "--company"},
        {{"--company"}, "company"},
        {{"--user", " "}, "--user"},
        {{"--database", ""}, "--database"},
        {{"--plugin="}, "--plugin"},
        {{"--open-report", "later"}, "later"},
        {{"--quit-after", "-1"}, "--quit-after"},
        {{"--quit-after", "nan"}, "--quit-after"},
        {{"--quit-after", "soon"}, "--quit-after"},
        {{"--password", "x"}, "password"},
        {{"extra.db"}, "extra.db"},
    };
    for (const Case& c : cases) {
        const ParsedOptions r = parse(c.arguments);
        EXPECT_EQ(r.outcome, ParsedOptions::Outcome::Error) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(r.text.contains(QLatin1String(c.mentions)))
            << c.arguments.join(u' ').toStdString() << ": " << r.text.toStdString();
    }
}

TEST(HostOptionsTest, AnUnattendedRunTakesTheWindowsFilters) {
    const ParsedOptions r =
        parse({"--export", "out/Relatorio.RAF", "--replace", "--from", "01/02/2024", "--to",
               "29/02/2024", "--supplier", "12", "--category", "0", "--invoice", "123456",
               "--all-companies", "--without-items"});
    ASSERT_EQ(r.outcome, ParsedOptions::Outcome::Run) << r.text.toStdString();
    const host::ExportOptions& e = r.options.exportRun;
    EXPECT_EQ(e.file, QStringLiteral("out/Relatorio.RAF"));
    EXPECT_TRUE(e.archive);
    EXPECT_TRUE(e.replace);
    EXPECT_EQ(e.from, QDate(2024, 2, 1));
    EXPECT_EQ(e.to, QDate(2024, 2, 29));
    EXPECT_EQ(e.supplier, 12);
    EXPECT_EQ(e.category, 0);
    EXPECT_EQ(e.invoice, 123456.0);
    EXPECT_TRUE(e.allCompanies);
    EXPECT_TRUE(e.withoutItems);

    // What is not given stays as a new window has it.
    const host::ExportOptions bare = parse({"--export", "a.pdf"}).options.exportRun;
    EXPECT_FALSE(bare.archive);
    EXPECT_FALSE(bare.replace);
    EXPECT_TRUE(bare.from.isNull());
    EXPECT_TRUE(bare.to.isNull());
    EXPECT_EQ(bare.supplier, 0);
    EXPECT_FALSE(bare.allCompanies);
    EXPECT_TRUE(parse({}).options.exportRun.file.isEmpty());
}

TEST(HostOptionsTest, BadUnattendedRunsAreErrorsNamingTheOption) {
    struct Case {
        QStringList arguments;
        const char* mentions;
    } cases[] = {
        {{"--export", "report"}, ".pdf or .raf"},
        {{"--export", "report.txt"}, ".pdf or .raf"},
        // Written as asked but no day of the calendar: the window's words.
        {{"--export", "a.pdf", "--from", "31/02/2024"},
         "--from: the date 31/02/2024 does not exist."},
        {{"--export", "a.pdf", "--to", "29/02/2025"}, "--to: the date 29/02/2025 does not exist."},
        {{"--export", "a.pdf", "--to", "2024-02-01"}, "--to needs a date written DD/MM/YYYY."},
        {{"--export", "a.pdf", "--to", "1/2/2024"}, "--to needs a date written DD/MM/YYYY."},
        {{"--export", "a.pdf", "--supplier", "-1"}, "--supplier"},
        {{"--export", "a.pdf", "--category", "x"}, "--category"},
        {{"--export", "a.pdf", "--invoice", "1.5"}, "--invoice"},
        {{"--export", "a.pdf", "--supplier", "3000000000"}, "--supplier"},
        {{"--export", "a.pdf", "--open-report", "modal"}, "--open-report"},
        {{"--export", "a.pdf", "--quit-after", "1"}, "--quit-after"},
        {{"--from", "01/01/2024"}, "--from goes with --export"},
        {{"--replace"}, "--replace goes with --export"},
        {{"--without-items"}, "--without-items goes with --export"},
        {{"--grab-report", "w.png", "--export", "a.pdf"}, "--grab-report"},
        {{"--grab-report", "w.png", "--open-report", "modal"}, "--grab-report"},
    };
    for (const Case& c : cases) {
        const ParsedOptions r = parse(c.arguments);
        EXPECT_EQ(r.outcome, ParsedOptions::Outcome::Error) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(r.text.contains(QLatin1String(c.mentions)))
            << c.arguments.join(u' ').toStdString() << ": " << r.text.toStdString();
    }
}

TEST(HostOptionsTest, QtsOwnOptionsAreLeftToTheGuiApplication) {
    const ParsedOptions r = parse({"-style", "fusion", "--company", "2", "-platform", "offscreen",
                                   "-reverse", "--stylesheet=x.qss"});
    ASSERT_EQ(r.outcome, ParsedOptions::Outcome::Run) << r.text.toStdString();
    EXPECT_EQ(r.options.company, 2);
    EXPECT_FALSE(parse({"--help"}).text.contains(u"-style"));
}

TEST(HostOptionsTest, HelpListsTheOptions) {
    const ParsedOptions r = parse({"--help"});
    ASSERT_EQ(r.outcome, ParsedOptions::Outcome::Help);
    for (const char* option :
         {"--database", "--user", "--language", "--company", "--plugin", "--open-report",
          "--quit-after-report", "--quit-after", "--errors-to-stderr", "--export", "--replace",
          "--from", "--to", "--supplier", "--category", "--invoice", "--all-companies",
          "--without-items", "--grab-report"})
        EXPECT_TRUE(r.text.contains(QLatin1String(option))) << option;
    EXPECT_EQ(parse({"--version"}).outcome, ParsedOptions::Outcome::Version);
    EXPECT_EQ(parse({"--bogus", "-h"}).outcome, ParsedOptions::Outcome::Help);
}

TEST(HostOptionsTest, ThePluginOptionIsKeptFromTheGuiApplication) {
    char program[] = "erp-host", plugin[] = "--plugin", path[] = "/p/a.so", style[] = "-style",
         fusion[] = "fusion", pluginIs[] = "--plugin=/p/b.so", user[] = "--user";
    char* argv[] = {program, plugin, path, style, fusion, pluginIs, user, plugin, nullptr};
    int argc = 8;
    EXPECT_EQ(host::takeHostOnlyArguments(argc, argv),
              (QStringList{"--plugin", "/p/a.so", "--plugin=/p/b.so", "--plugin"}));
    ASSERT_EQ(argc, 4);
    EXPECT_EQ(QStringList({argv[0], argv[1], argv[2], argv[3]}),
              (QStringList{"erp-host", "-style", "fusion", "--user"}));
    EXPECT_EQ(argv[4], nullptr);
}

}  // namespace

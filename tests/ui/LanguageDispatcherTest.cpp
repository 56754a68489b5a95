// The language dispatcher switching the library's translation catalogs.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "QtPrinters.h"
#include "ui/LanguageDispatcher.h"

namespace {

// The dispatcher numbers these from 1, so Portuguese is 1 and English is 3. The second value is
// the locale code that ends a catalog's file name, as in relatorio_es.qm.
const QList<ui::LanguageDispatcher::Language> languages = {
    {QStringLiteral("Portuguese"), QStringLiteral("pt_BR")},
    {QStringLiteral("Spanish"), QStringLiteral("es")},
    {QStringLiteral("English"), QStringLiteral("en")},
};

// Asks Qt for one known text. translate returns the source text itself when no installed
// translator knows it, so "Sair" means that no catalog is in effect for it.
QString exitText() {
    return QCoreApplication::translate("F_Relatorio", "Sair");
}

// Returns void because ASSERT_TRUE can be used only in a function that does. A failed assertion
// ends this helper, not the test that called it.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Looks in the directory of Qt's own binaries first and then on the PATH; the result is empty when
// the tool is in neither place.
QString lrelease() {
    const QString found = QStandardPaths::findExecutable(
        QStringLiteral("lrelease"), {QLibraryInfo::path(QLibraryInfo::BinariesPath)});
    return found.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("lrelease")) : found;
}

// Compiles a catalog translating F_Relatorio's "Sair" into `text`.
bool makeCatalog(const QString& tool, const QString& qmPath, const QString& text) {
    // The source file is put beside the catalog, as relatorio_es.qm.ts for relatorio_es.qm. The
    // text goes into the XML unescaped, so it must not contain characters such as '<' or '&'.
    const QString tsPath = qmPath + QStringLiteral(".ts");
    writeFile(tsPath, QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                     "<!DOCTYPE TS><TS version=\"2.1\"><context>"
                                     "<name>F_Relatorio</name><message><source>Sair</source>"
                                     "<translation>%1</translation></message></context></TS>\n")
                          .arg(text)
                          .toUtf8());
    QProcess process;
    process.start(tool, {QStringLiteral("-silent"), tsPath, QStringLiteral("-qm"), qmPath});
    // Waits without a time limit. A tool that cannot be started makes waitForFinished return
    // false, and the last check makes sure that a catalog was really written.
    return process.waitForFinished(-1) && process.exitCode() == 0 && QFile::exists(qmPath);
}

TEST(LanguageDispatcherTest, SwitchesToTheCatalogOfTheActiveLanguage) {
    const QString tool = lrelease();
    if (tool.isEmpty()) GTEST_SKIP() << "lrelease is not installed";
    QTemporaryDir dir;
    const QString spanish = dir.filePath(QStringLiteral("relatorio_es.qm"));
    ASSERT_TRUE(makeCatalog(tool, spanish, QStringLiteral("Salir")));
    // Never taken for pt_BR: only the exact locale code names a language's catalog.
    ASSERT_TRUE(makeCatalog(tool, dir.filePath(QStringLiteral("relatorio_pt.qm")),
                            QStringLiteral("Sair (pt)")));

    // Held by pointer so that the test can destroy the dispatcher halfway and look at the texts
    // afterwards.
    auto dispatcher = std::make_unique<ui::LanguageDispatcher>(languages, dir.path(),
                                                               QStringLiteral("relatorio"));
    QSignalSpy changed(dispatcher.get(), &ui::LanguageDispatcher::activeLanguageChanged);
    // Portuguese is active from the start. Qt's own catalog search would shorten pt_BR to pt and
    // find relatorio_pt.qm, so an empty activeCatalog and a plain "Sair" show that this does not
    // happen.
    EXPECT_EQ(dispatcher->activeLanguage(), 1);
    EXPECT_EQ(dispatcher->activeCatalog(), QString());
    EXPECT_EQ(exitText(), QStringLiteral("Sair"));

    dispatcher->setActiveLanguage(2);
    EXPECT_EQ(dispatcher->languageName(), QStringLiteral("Spanish"));
    EXPECT_EQ(dispatcher->activeCatalog(), spanish);
    EXPECT_EQ(exitText(), QStringLiteral("Salir"));

    dispatcher->setActiveLanguage(3);  // English has no catalog: back to the code's texts
    EXPECT_EQ(dispatcher->activeCatalog(), QString());
    EXPECT_EQ(exitText(), QStringLiteral("Sair"));

    // Goes back to Spanish, so a catalog is in effect again when the dispatcher is destroyed
    // below.
    dispatcher->setActiveLanguage(2);
    dispatcher->setActiveLanguage(2);  // no change, no signal
    EXPECT_EQ(exitText(), QStringLiteral("Salir"));
    // The changes were to 2, to 3 and to 2 again, which makes three signals; the repeated 2 adds
    // none. The spy was created after the dispatcher, so its starting language is not among them.
    ASSERT_EQ(changed.size(), 3);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 2);
    EXPECT_EQ(changed.at(1).at(0).toInt(), 3);

    dispatcher.reset();  // the library unloads: its catalog leaves with it
    EXPECT_EQ(exitText(), QStringLiteral("Sair"));
}

TEST(LanguageDispatcherTest, LanguageWithoutReadableCatalogOrOutOfRangeKeepsTheCodesTexts) {
    QTemporaryDir dir;
    // The file has the right name but no catalog inside, so finding it is not enough: loading it
    // has to fail without harm.
    writeFile(dir.filePath(QStringLiteral("relatorio_es.qm")), "not a catalog");
    ui::LanguageDispatcher dispatcher(languages, dir.path(), QStringLiteral("relatorio"));
    QSignalSpy changed(&dispatcher, &ui::LanguageDispatcher::activeLanguageChanged);
    EXPECT_EQ(dispatcher.languageCount(), 3);
    EXPECT_EQ(dispatcher.languageName(), QStringLiteral("Portuguese"));

    dispatcher.setActiveLanguage(2);
    // The language becomes the active one even though its catalog could not be loaded; only
    // activeCatalog tells the difference.
    EXPECT_EQ(dispatcher.activeLanguage(), 2);
    EXPECT_EQ(dispatcher.activeCatalog(), QString());
    EXPECT_EQ(exitText(), QStringLiteral("Sair"));
    // Its own names (a calendar's) follow the language, catalog or not.
    EXPECT_EQ(ui::activeLanguageLocale().language(), QLocale::Spanish);

    // Just below the range, just above it, and negative. The number is kept as given, while the
    // name and the catalog become empty.
    for (int outOfRange : {0, 4, -1}) {
        dispatcher.setActiveLanguage(outOfRange);
        EXPECT_EQ(dispatcher.activeLanguage(), outOfRange);
        EXPECT_EQ(dispatcher.languageName(), QString()) << outOfRange;
        EXPECT_EQ(dispatcher.activeCatalog(), QString()) << outOfRange;
        // The names of the code's language, as its texts.
        EXPECT_EQ(ui::activeLanguageLocale().name(), QStringLiteral("pt_BR")) << outOfRange;
    }
    // The changes to 2, 0, 4 and -1: each differs from the one before, so each is signalled, those
    // out of range included.
    EXPECT_EQ(changed.size(), 4);
}

}  // namespace

// The grid localizer reading its INI-style translation file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

#include "QtPrinters.h"
#include "ui/GridLocalizer.h"

namespace {

// Each test gets a fresh localizer and its own directory, which is deleted together with the files
// in it.
struct GridLocalizerTest : ::testing::Test {
    QTemporaryDir dir;
    ui::GridLocalizer localizer;

    // Writes the bytes as they are, without text mode, so the "\r\n" endings and the byte-order
    // mark reach the localizer unchanged. Returns the full path, which the error messages are
    // checked against.
    QString write(const QString& name, const QByteArray& text) {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(text);
        return path;
    }
    void load(const QByteArray& text) {
        localizer.loadFromFile(write(QStringLiteral("traducao.ini"), text));
    }
    // The message of the error that loading `path` gives, or "<no error>".
    std::string errorLoading(const QString& path) {
        // Only std::runtime_error is turned into text; an exception of another type escapes and
        // fails the test.
        try {
            localizer.loadFromFile(path);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "<no error>";
    }
};

// Sections out of alphabetical order, a byte-order mark, comments, blanks.
const QByteArray translations =
    "\xEF\xBB\xBF; textos da grade\n"
    "[Portuguese]\r\n"
    "GroupByBox=Arraste um cabeçalho de coluna aqui\r\n"
    "  Filter = Filtro: a=b  \r\n"
    "\n"
    "[English]\n"
    "# comentário\n"
    "GroupByBox=Drag a column header here\n"
    "Filter=\n"
    "[Spanish]\n"
    "GroupByBox=Arrastre un encabezado aquí\n"
    "[English]\n"
    "Empty=No data\n";

TEST_F(GridLocalizerTest, ActiveLanguageIsPickedByItsPlaceInTheFile) {
    load(translations);
    // The names come in file order, where sorting would put English first. The second [English]
    // section adds no fourth name.
    EXPECT_EQ(localizer.languageNames(),
              (QStringList{QStringLiteral("Portuguese"), QStringLiteral("English"),
                           QStringLiteral("Spanish")}));
    localizer.setActive(true);
    // A language index, a key and the text expected for it. "Filter = Filtro: a=b" is split at its
    // first '=' only and trimmed on both sides, giving "Filtro: a=b". A key the language lacks, or
    // an index outside 0 to 2, gives the caller's fallback.
    struct Case {
        int index;
        const char* key;
        const char* expected;
    } cases[] = {
        {0, "GroupByBox", "Arraste um cabeçalho de coluna aqui"},
        {0, "Filter", "Filtro: a=b"},
        {0, "Empty", "<fallback>"},
        {1, "GroupByBox", "Drag a column header here"},
        {1, "Filter", "<fallback>"},  // an empty text is no translation
        {1, "Empty", "No data"},      // a section named again adds to the first
        {2, "GroupByBox", "Arrastre un encabezado aquí"},
        {3, "GroupByBox", "<fallback>"},
        {-1, "GroupByBox", "<fallback>"},
    };
    for (const Case& c : cases) {
        localizer.setLanguageIndex(c.index);
        EXPECT_EQ(localizer.text(QString::fromUtf8(c.key), QStringLiteral("<fallback>")),
                  QString::fromUtf8(c.expected))
            << c.index << ' ' << c.key;
    }
    // Index 0 does have a text for GroupByBox, so the fallback that follows is due to the
    // localizer being inactive and nothing else.
    localizer.setActive(false);
    localizer.setLanguageIndex(0);
    EXPECT_EQ(localizer.text(QStringLiteral("GroupByBox"), QStringLiteral("<fallback>")),
              QStringLiteral("<fallback>"));
}

TEST_F(GridLocalizerTest, UnreadableOrMalformedFilesFailNamingTheFileAndKeepWhatWasLoaded) {
    // Loaded first, so that the failed loads below have something they could destroy.
    load(translations);
    struct Case {
        const char* name;
        QByteArray text;
        const char* problem;
    } cases[] = {
        {"empty.ini", "", "no [language] section"},
        {"comments.ini", "; nada\n\n# nada\n", "no [language] section"},
        {"outside.ini", "GroupByBox=x\n[Portuguese]\n", "line 1: text outside"},
        {"noequals.ini", "[Portuguese]\nGroupByBox\n", "line 2: expected key=value"},
        {"nokey.ini", "[Portuguese]\n=x\n", "line 2: expected key=value"},
        {"unnamed.ini", "[Portuguese]\n[ ]\n", "line 2: a section needs a name"},
        {"unclosed.ini", "[Portuguese\n", "line 1: a section needs a name"},
    };
    for (const Case& c : cases) {
        const QString path = write(QString::fromUtf8(c.name), c.text);
        const std::string error = errorLoading(path);
        // The message must carry the full path as well as the problem, so that a user with several
        // files knows which one to mend.
        EXPECT_THAT(error, ::testing::HasSubstr(path.toStdString())) << c.name;
        EXPECT_THAT(error, ::testing::HasSubstr(c.problem)) << c.name;
    }

    // This path was never written, so reading it fails before there is any content to judge.
    const QString missing = dir.filePath(QStringLiteral("missing.ini"));
    EXPECT_THAT(errorLoading(missing),
                ::testing::HasSubstr("Cannot read the grid translation file \"" +
                                     missing.toStdString() + '"'));

    // The localizer was inactive until now. After every failed load it still has the three
    // languages of the first one, and since no index was set in this test, the Portuguese text
    // also shows that the index starts at 0.
    localizer.setActive(true);
    EXPECT_EQ(localizer.languageNames().size(), 3);
    EXPECT_EQ(localizer.text(QStringLiteral("GroupByBox"), {}),
              QStringLiteral("Arraste um cabeçalho de coluna aqui"));
}

}  // namespace

// New database files: built under a locked temporary name, published without
// ever replacing another's file, and what stopped creations left cleaned up.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ErrorOf.h"
#include "NewDatabaseFile.h"
#include "QtPrinters.h"

namespace {

using hostdb::NewDatabaseFile;

// Hidden files are included because the build names begin with a dot; without that flag a leftover
// would go unnoticed by the tests.
QStringList filesIn(const QTemporaryDir& dir) {
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// WriteOnly truncates a file that is already there. ASSERT_TRUE returns from this helper alone, so
// after a failed open the calling test still goes on.
void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// The permission bits, as chmod takes them.
int modeOf(const QString& path) {
    // The mask cuts off the file type bits: a regular file's mode 0100600 comes out as 0600. A
    // path that stat cannot read gives -1, which equals no real mode.
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777)
                                                                     : -1;
}

// The marker tells a file that cannot be opened from an empty one, which gives an empty array.
QByteArray contentOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

TEST(NewDatabaseFileTest, AppearsUnderItsNameOnlyWhenPublishedAndForItsOwnerAlone) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.db"));
    {
        NewDatabaseFile file(path);
        EXPECT_TRUE(QFileInfo(file.buildPath()).fileName().startsWith(u".x.db."));
        EXPECT_EQ(modeOf(file.buildPath()), 0600);
        write(file.buildPath(), "made");
        EXPECT_FALSE(QFile::exists(path));
        file.publish();
    }
    EXPECT_EQ(filesIn(dir), QStringList{QStringLiteral("x.db")});
    EXPECT_EQ(contentOf(path), QByteArray("made"));
    EXPECT_EQ(modeOf(path), 0600);

    // A creation given up leaves nothing.
    { NewDatabaseFile abandoned(dir.filePath(QStringLiteral("y.db"))); }
    EXPECT_EQ(filesIn(dir), QStringList{QStringLiteral("x.db")});
}

// Another process that made the file first keeps it: this one's is dropped.
TEST(NewDatabaseFileTest, NeverReplacesAFileThatTookTheNameMeanwhile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.db"));
    EXPECT_TRUE(errorOf([&] {
                    NewDatabaseFile file(path);
                    write(file.buildPath(), "mine");
                    // The name is taken after the constructor has run, so the refusal has to come
                    // from publish().
                    write(path, "theirs");
                    file.publish();
                }).endsWith(u"x.db exists already; nothing was changed"));
    EXPECT_EQ(contentOf(path), QByteArray("theirs"));
    EXPECT_EQ(filesIn(dir), QStringList{QStringLiteral("x.db")});

    // Here the name is taken from the start, so the constructor alone must refuse. The suffix is
    // compared because the temporary folder's path differs from run to run.
    EXPECT_TRUE(errorOf([&] {
                    NewDatabaseFile again(path);
                }).endsWith(u"x.db exists already; nothing was changed"));
    EXPECT_EQ(contentOf(path), QByteArray("theirs"));
}

// What a creation killed half-way left goes; a running creation's file stays.
TEST(NewDatabaseFileTest, LeftoversOfStoppedCreationsAreRemovedRunningOnesKept) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.db"));
    for (const char* name :
         {".x.db.0badf00d.part", ".x.db.0badf00d.part-journal", ".x.db.4711.part",
          ".x.db.4711.part-wal", ".x.db.4711.part-shm", ".y.db.4711.part", "x.db.txt"})
        write(dir.filePath(QString::fromLatin1(name)), "left");
    // Made after the leftovers and still alive during the clean-up, so its file matches the same
    // name pattern while a creation is using it.
    NewDatabaseFile running(path);
    const QString runningName = QFileInfo(running.buildPath()).fileName();

    hostdb::removeLeftovers(path);
    QStringList expected{runningName, QStringLiteral(".y.db.4711.part"),
                         QStringLiteral("x.db.txt")};
    // filesIn() returns names in order and list equality compares positions, so the expected names
    // are sorted too.
    expected.sort();
    EXPECT_EQ(filesIn(dir), expected);
    // Publishing after the clean-up shows that the kept file was still usable, not merely listed.
    running.publish();
    EXPECT_TRUE(QFile::exists(path));
}

TEST(NewDatabaseFileTest, AFolderThatTakesNoFileIsNamed) {
    QTemporaryDir dir;
    // The folder "missing" is not created, so the constructor fails, and its message must name
    // both the full path and the folder.
    const QString path = dir.filePath(QStringLiteral("missing/x.db"));
    EXPECT_EQ(errorOf([&] { NewDatabaseFile file(path); }),
              QStringLiteral("ORA-12154: cannot open the database %1: the folder %2 does not exist")
                  .arg(path, dir.filePath(QStringLiteral("missing"))));
}

}  // namespace

#pragma once

#include <QString>

namespace hostdb {

// A database file made under a temporary name beside its real one
// (".NAME.XXXXXXXX.part", readable by its owner alone) and given the real
// name only once complete, so that a creation stopped half-way leaves nothing
// under the real name. The temporary file stays locked by its maker while it
// lives, which tells a running creation from what a stopped one left behind.
class NewDatabaseFile {
public:
    // Makes and locks the temporary file. Throws db::Error when `path`
    // exists already or its folder takes no new file.
    explicit NewDatabaseFile(const QString& path);
    // Removes the temporary file unless it was published.
    ~NewDatabaseFile();
    NewDatabaseFile(const NewDatabaseFile&) = delete;
    NewDatabaseFile& operator=(const NewDatabaseFile&) = delete;

    // Where to build the database; every connection to it must be closed
    // before publish().
    const QString& buildPath() const { return part_; }
    // Gives the finished file its real name. Never replaces a file that took
    // the name meanwhile: throws db::Error then, and the temporary file goes.
    void publish();

private:
    void discard();

    QString name_;  // as given, for messages
    QString path_;
    QString part_;
    int fd_ = -1;  // holds the lock
};

// Removes what creations of `path` that were stopped left behind: temporary
// files that no running creation holds, with SQLite's files beside them.
void removeLeftovers(const QString& path);

}  // namespace hostdb

#pragma once

#include <QString>
#include <QTemporaryDir>

#include "db/Session.h"

// A throw-away SQLite database file built in code, with a connection opened
// on it through the SQLite driver as a host would open one.
class ScratchDatabase {
public:
    // `schema` is SQLite SQL run once when the file is created.
    explicit ScratchDatabase(const QString& schema = {});
    ~ScratchDatabase();

    const QString& path() const { return path_; }
    // "SERVER NAME=<file>", the parameter list that logs in to it.
    QString paramsText() const;
    // Opens a further connection in `session` and returns its handle.
    db::Handle openHandle(db::Session& session = db::Session::defaultSession());
    // The connection opened at construction, in the default session.
    db::Handle handle() const { return handle_; }

    // Runs SQLite SQL on a private connection (to check what reached the file).
    void run(const QString& sql) const;
    QString scalar(const QString& sql) const;

private:
    QTemporaryDir dir_;
    QString path_;
    db::Handle handle_ = 0;
};

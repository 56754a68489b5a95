#pragma once

#include <QHash>
#include <QString>

#include "db/DataType.h"

namespace db::sqlite {

// Server routines a database offers to statements in the host's dialect:
// a host name ("SCHEMA.PACKAGE.ROUTINE", upper case) mapped to the SQLite
// function that carries it out. The database registers the function on the
// connection and the routine here.
struct Routine {
    QString sqliteFunction;
    DataType result = DataType::Unknown;
    bool procedure = false;
    int arguments = -1;  // how many a call passes; -1: any number
};

class RoutineRegistry {
public:
    void add(const QString& hostName, Routine routine) {
        routines_.insert(hostName.toUpper(), std::move(routine));
    }
    const Routine* find(const QString& hostName) const {
        const auto found = routines_.constFind(hostName);
        return found == routines_.constEnd() ? nullptr : &found.value();
    }

private:
    QHash<QString, Routine> routines_;
};

}  // namespace db::sqlite

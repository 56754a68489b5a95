#pragma once

#include <QString>
#include <QStringList>

// What the commands share in reading their arguments. Anything starting with
// '-' is an option: a file named "-x.db" is given as "./-x.db".

// Whether -h or --help is among the arguments.
bool asksForHelp(const QStringList& arguments);

// Moves `i` to the value of the option at `i` and stores it in `value`;
// false with `error` set when the value is missing or is itself an option.
bool takeOptionValue(const QStringList& arguments, qsizetype& i, QString& value, QString& error);

// The error for an argument that starts with '-' and is no option.
QString unknownOption(const QString& argument);

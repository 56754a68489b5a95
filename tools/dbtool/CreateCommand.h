#pragma once

#include <QStringList>

// "create": makes a new demo database file: the host's schema, the demo
// data, the demo accounts with their rights and the application role.
// Returns the process exit code; -h or --help prints the help instead.
int runCreateCommand(const QStringList& arguments);

// The command's help: usage and what it does.
QString createCommandHelp();

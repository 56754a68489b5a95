#pragma once

#include <QString>

// The settings of an installation that have no built-in values: the host
// database's service name and the administrative login that the library's
// own connection uses before the host hands its connection over, and the
// application role's password. They live in a file that only its owner may
// read (see the README for its place).
struct InstallationSettings {
    QString serviceName;
    QString userName;
    QString password;
    QString rolePassword;

    // The file: $CONFERENCIA_NOTA_ENTRADA_SETTINGS, else
    // conferencia-nota-entrada.ini in the user's configuration folder.
    static QString defaultPath();

    // Reads the file (INI, as QSettings reads it); a missing file gives
    // empty settings. Throws std::runtime_error with a message for the user
    // when the file is not a regular file of the user's own that only the
    // user may read and write (it holds passwords), cannot be read, is no
    // settings file, or holds a value that is no plain text on one line.
    static InstallationSettings load(const QString& path = defaultPath());
};

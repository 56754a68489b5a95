#pragma once

#include <QByteArray>
#include <QString>

namespace hostdb {

// A password kept as a salted PBKDF2-HMAC-SHA256 hash; never the password.
struct PasswordHash {
    QByteArray salt;  // hex
    QByteArray hash;  // hex
    int iterations = 0;

    static PasswordHash make(const QString& password);
    bool matches(const QString& password) const;
};

// A random password of capital letters and digits, for accounts made without one.
QString generatePassword(int length = 16);

}  // namespace hostdb

#pragma once

#include <QByteArray>
#include <QString>

namespace hostdb {

// A password kept as a salted PBKDF2-HMAC-SHA256 hash; never the password.
// Each hash keeps its own iteration count, so a hash made at an older or
// lower cost still verifies.
struct PasswordHash {
    QByteArray salt;  // hex
    QByteArray hash;  // hex
    int iterations = 0;

    // Iterations of the hashes made: what current guidance asks for logins.
    static constexpr int defaultIterations = 600000;

    static PasswordHash make(const QString& password);
    bool matches(const QString& password) const;
};

// For tests only, which make and check accounts by the hundred: the
// iterations of the hashes made from now on in this process. Hashes already
// stored keep theirs.
void setPasswordHashIterationsForTests(int iterations);

// A random password of capital letters and digits, for accounts made without one.
QString generatePassword(int length = 16);

}  // namespace hostdb

#include "PasswordHash.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace hostdb {
namespace {

constexpr int defaultIterations = 20000;
constexpr int hashBytes = 32;

QByteArray derive(const QString& password, const QByteArray& saltHex, int iterations) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(),
                                              QByteArray::fromHex(saltHex), iterations, hashBytes)
        .toHex();
}

// Compares without stopping at the first difference.
bool sameBytes(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

}  // namespace

PasswordHash PasswordHash::make(const QString& password) {
    QByteArray salt(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), salt.size() / 4);
    PasswordHash h;
    h.salt = salt.toHex();
    h.iterations = defaultIterations;
    h.hash = derive(password, h.salt, h.iterations);
    return h;
}

bool PasswordHash::matches(const QString& password) const {
    if (iterations <= 0 || salt.isEmpty()) return false;
    return sameBytes(derive(password, salt, iterations), hash);
}

QString generatePassword(int length) {
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString password;
    for (int i = 0; i < length; ++i)
        password +=
            QLatin1Char(alphabet[QRandomGenerator::system()->bounded(int(sizeof alphabet) - 1)]);
    return password;
}

}  // namespace hostdb

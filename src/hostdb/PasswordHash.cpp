/*
 * Makes and checks salted password hashes and draws random passwords. Making and checking both go
 * through derive(), so the same password, salt and iteration count give the same hex text, and
 * that text is what gets compared. The cost of new hashes is process-wide state, while a check
 * uses the count stored in the hash.
 */
#include "PasswordHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <QRandomGenerator>

#include "db/Error.h"

namespace hostdb {
namespace {

constexpr int hashBytes = 32;
// A stored count above this is no hash of ours: checking it would stall the login.
constexpr int maxIterations = 10000000;

int iterationsOfNewHashes = PasswordHash::defaultIterations;

QByteArray derive(const QString& password, const QByteArray& saltHex, int iterations) {
    const QByteArray secret = password.toUtf8();
    const QByteArray salt = QByteArray::fromHex(saltHex);
    QByteArray key(hashBytes, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(secret.constData(), int(secret.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()),
                          int(salt.size()), iterations, EVP_sha256(), hashBytes,
                          reinterpret_cast<unsigned char*>(key.data())) != 1)
        throw db::Error(QStringLiteral("ORA-00600: internal error code, arguments: [PBKDF2]"));
    return key.toHex();
}

}  // namespace

PasswordHash PasswordHash::make(const QString& password) {
    QByteArray salt(16, Qt::Uninitialized);
    // Sixteen bytes are filled as four 32-bit words, which become 32 hex digits of salt.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), salt.size() / 4);
    PasswordHash h;
    h.salt = salt.toHex();
    h.iterations = iterationsOfNewHashes;
    h.hash = derive(password, h.salt, h.iterations);
    return h;
}

bool PasswordHash::matches(const QString& password) const {
    // Tested before derive() runs, so a default-constructed hash, with 0 iterations and no salt,
    // matches nothing.
    if (iterations <= 0 || iterations > maxIterations || salt.isEmpty()) return false;
    const QByteArray derived = derive(password, salt, iterations);
    // Sizes are compared first because CRYPTO_memcmp reads hash.size() bytes from both buffers.
    return derived.size() == hash.size() &&
           CRYPTO_memcmp(derived.constData(), hash.constData(), size_t(hash.size())) == 0;
}

void setPasswordHashIterationsForTests(int iterations) {
    iterationsOfNewHashes = iterations;
}

QString generatePassword(int length) {
    // Without I, O, 0 and 1 there are 32 characters; sizeof also counts the closing NUL, so the
    // bound is 33 - 1 and the index runs from 0 to 31.
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString password;
    for (int i = 0; i < length; ++i)
        password +=
            QLatin1Char(alphabet[QRandomGenerator::system()->bounded(int(sizeof alphabet) - 1)]);
    return password;
}

}  // namespace hostdb

/*
 * Keeps a UTF-8 copy of the message, so the pointer from what() lasts as long as the error.
 */
#include "Error.h"

namespace db {

// message_ is declared first, so utf8_ can read it here.
Error::Error(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {
}

Error::Error(QString message, QString object)
    : message_(std::move(message)), object_(std::move(object)), utf8_(message_.toUtf8()) {
}

int Error::serverCode() const noexcept {
    const qsizetype at = message_.indexOf(QLatin1String("ORA-"));
    if (at < 0) return 0;
    int code = 0;
    for (qsizetype i = at + 4; i < message_.size() && message_[i].isDigit(); ++i)
        code = code * 10 + message_[i].digitValue();
    return code;
}

}  // namespace db

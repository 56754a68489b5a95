#pragma once

#include <QByteArrayView>

// Text kept as the UTF-8 bytes SQLite holds, counted in characters (code
// points), so that the common text functions convert nothing.
namespace db::sqlite::utf8 {

inline bool startsCharacter(char byte) {
    return (uchar(byte) & 0xC0) != 0x80;
}

inline bool isAscii(QByteArrayView text) {
    for (const char byte : text)
        if (uchar(byte) >= 0x80) return false;
    return true;
}

inline qint64 characterCount(QByteArrayView text) {
    qint64 count = 0;
    for (const char byte : text)
        count += startsCharacter(byte);
    return count;
}

// Where character `n` (from 0) begins; the size when the text is shorter.
inline qsizetype offsetOf(QByteArrayView text, qint64 n) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (startsCharacter(text[i]) && n-- == 0) return i;
    return text.size();
}

// The first `count` characters of `text`.
inline QByteArrayView left(QByteArrayView text, qint64 count) {
    return text.first(offsetOf(text, count));
}

}  // namespace db::sqlite::utf8

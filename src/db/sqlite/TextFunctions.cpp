// The host's text functions. Positions and lengths count characters (code
// points), as the host counts them in a Unicode database. The common ones
// work on the UTF-8 bytes SQLite holds.
#include <string>
#include <string_view>

#include "HostFunctionTable.h"
#include "Utf8Text.h"
#include "db/Error.h"

namespace db::sqlite {
namespace {

// Far beyond the host's longest text; keeps a huge pad width from
// exhausting memory.
constexpr qint64 longestText = 32767;

std::u32string characters(const QString& text) {
    return text.toStdU32String();
}

QString fromCharacters(const std::u32string& text) {
    return QString::fromStdU32String(text);
}

// The host's ||: NULL adds nothing.
void concat(HostCall& call) {
    QByteArray text;
    for (int i = 0; i < call.count(); ++i)
        text += call.utf8(i);
    call.setUtf8(text);
}

void substr(HostCall& call) {
    if (call.anyNull()) return call.setNull();
    const QByteArray text = call.utf8(0);
    const qint64 length = utf8::characterCount(text);
    qint64 start = call.whole(1);
    if (start == 0) start = 1;
    if (start < 0) start += length + 1;
    if (start < 1 || start > length) return call.setNull();
    const qint64 count = call.count() > 2 ? call.whole(2) : length;
    if (count < 1) return call.setNull();
    const QByteArrayView rest = QByteArrayView(text).sliced(utf8::offsetOf(text, start - 1));
    call.setUtf8(utf8::left(rest, count));
}

// Texts of plain ASCII change case byte by byte.
void changeCase(HostCall& call, bool toUpper) {
    if (call.isNull(0)) return call.setNull();
    QByteArray text = call.utf8(0);
    if (!utf8::isAscii(text)) {
        const QString wide = QString::fromUtf8(text);
        return call.setText(toUpper ? wide.toUpper() : wide.toLower());
    }
    call.setUtf8(toUpper ? text.toUpper() : text.toLower());
}

void upper(HostCall& call) {
    changeCase(call, true);
}

void lower(HostCall& call) {
    changeCase(call, false);
}

// First letter of each word upper case, the others lower; words are runs
// of letters and digits.
void initcap(HostCall& call) {
    if (call.isNull(0)) return call.setNull();
    QString result;
    bool inWord = false;
    for (const char32_t c : characters(call.text(0))) {
        const QString character = QString::fromUcs4(&c, 1);
        const bool wordCharacter = QChar::isLetterOrNumber(c);
        result += !wordCharacter ? character : inWord ? character.toLower() : character.toUpper();
        inWord = wordCharacter;
    }
    call.setText(result);
}

// Each character of `from` becomes the one at its place in `to`, or goes
// when `to` is shorter; the first place counts for a repeated character.
void translate(HostCall& call) {
    if (call.anyNull()) return call.setNull();
    const std::u32string from = characters(call.text(1));
    const std::u32string to = characters(call.text(2));
    std::u32string result;
    for (const char32_t c : characters(call.text(0))) {
        const size_t at = from.find(c);
        if (at == std::u32string::npos)
            result += c;
        else if (at < to.size())
            result += to[at];
    }
    call.setText(fromCharacters(result));
}

// Character codes are those of the host's character set, UTF-8: the bytes of
// the character read as one number, so ASCII('ç') is 50087 (0xC3A7).
void ascii(HostCall& call) {
    if (call.isNull(0)) return call.setNull();
    const std::u32string text = characters(call.text(0));
    qint64 code = 0;
    for (const char byte : fromCharacters(text.substr(0, 1)).toUtf8())
        code = code << 8 | quint8(byte);
    call.setNumber(Number::of(code));
}

void chr(HostCall& call) {
    if (call.isNull(0)) return call.setNull();
    const qint64 code = call.whole(0);
    if (code < 0 || code > 0xFFFFFFFF) throw argumentOutOfRange(call.number(0));
    QByteArray bytes;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char byte = char((code >> shift) & 0xFF);
        if (byte != 0 || !bytes.isEmpty() || shift == 0) bytes += byte;
    }
    call.setText(QString::fromUtf8(bytes));
}

void length(HostCall& call) {
    if (call.isNull(0)) return call.setNull();
    call.setNumber(Number::of(utf8::characterCount(call.utf8(0))));
}

// Bytes of the UTF-8 text, the host's character set.
void lengthInBytes(HostCall& call) {
    if (call.isNull(0)) return call.setNull();
    call.setNumber(Number::of(qint64(call.utf8(0).size())));
}

// The digit of a consonant in the sound code; 0 for a vowel, which separates
// equal digits, -1 for h and w, which do not.
int soundDigit(char letter) {
    static const char digits[] = "01230120022455012623010202";  // a..z
    if (letter == 'h' || letter == 'w') return -1;
    return digits[letter - 'a'] - '0';
}

// The first letter, then the digits of the consonants that follow, equal
// neighbours once, to four places padded with zeros: Smith is S530.
void soundex(HostCall& call) {
    if (call.isNull(0)) return call.setNull();
    QByteArray code;
    int last = 0;
    for (const char c : call.utf8(0).toLower()) {
        if (c < 'a' || c > 'z') continue;
        const int digit = soundDigit(c);
        if (code.isEmpty())
            code += char(c - 'a' + 'A');
        else if (digit > 0 && digit != last && code.size() < 4)
            code += char('0' + digit);
        if (digit >= 0) last = digit;
    }
    if (code.isEmpty()) return call.setNull();
    call.setUtf8(code.leftJustified(4, '0'));
}

// Removes the characters of the set (a blank by default) from either end.
void trimEnds(HostCall& call, bool start, bool end) {
    if (call.anyNull()) return call.setNull();
    const std::u32string text = characters(call.text(0));
    const std::u32string set = call.count() > 1 ? characters(call.text(1)) : U" ";
    const size_t first = start ? text.find_first_not_of(set) : 0;
    const size_t last = end ? text.find_last_not_of(set) : text.size() - 1;
    if (first == std::u32string::npos || last == std::u32string::npos) return call.setNull();
    call.setText(fromCharacters(text.substr(first, last - first + 1)));
}

void trim(HostCall& call) {
    trimEnds(call, true, true);
}

void ltrim(HostCall& call) {
    trimEnds(call, true, false);
}

void rtrim(HostCall& call) {
    trimEnds(call, false, true);
}

// The 1-based start of the occurrence-th match (matches may overlap), 0 when
// there is none. A negative position counts from the end and searches
// backwards for matches that begin at or before it.
// One character a unit: code points, or bytes of plain ASCII.
template <typename Text>
qint64 find(const Text& text, const Text& sought, qint64 position, qint64 occurrence) {
    const qint64 length = qint64(text.size());
    if (position == 0 || position > length || -position > length) return 0;
    const bool forwards = position > 0;
    size_t at = size_t(forwards ? position - 1 : length + position);
    for (;;) {
        at = forwards ? text.find(sought, at) : text.rfind(sought, at);
        if (at == Text::npos) return 0;
        if (--occurrence == 0) return qint64(at) + 1;
        if (!forwards && at == 0) return 0;
        at = forwards ? at + 1 : at - 1;
    }
}

void instr(HostCall& call) {
    if (call.anyNull()) return call.setNull();
    const qint64 position = call.count() > 2 ? call.whole(2) : 1;
    const qint64 occurrence = call.count() > 3 ? call.whole(3) : 1;
    if (occurrence < 1) throw argumentOutOfRange(Number::of(occurrence));
    const QByteArray text = call.utf8(0);
    const QByteArray sought = call.utf8(1);
    if (utf8::isAscii(text) && utf8::isAscii(sought)) {
        const std::string_view bytes(text.constData(), size_t(text.size()));
        const std::string_view soughtBytes(sought.constData(), size_t(sought.size()));
        return call.setNumber(Number::of(find(bytes, soughtBytes, position, occurrence)));
    }
    const std::u32string characters = QString::fromUtf8(text).toStdU32String();
    const std::u32string soughtCharacters = QString::fromUtf8(sought).toStdU32String();
    call.setNumber(Number::of(find(characters, soughtCharacters, position, occurrence)));
}

// On the bytes: a UTF-8 text matches only where a character begins.
void replace(HostCall& call) {
    if (call.isNull(0)) return call.setNull();
    if (call.isNull(1)) return call.setUtf8(call.utf8(0));
    QByteArray text = call.utf8(0);
    const QByteArray to = call.count() > 2 ? call.utf8(2) : QByteArray();
    call.setUtf8(text.replace(call.utf8(1), to));
}

// Pads to `width` characters with the pad text repeated, or cuts the text
// to that width.
void pad(HostCall& call, bool atStart) {
    if (call.anyNull()) return call.setNull();
    const qint64 width = std::min(call.whole(1), longestText);
    if (width < 1) return call.setNull();
    const QByteArray text = call.utf8(0);
    const qint64 missing = width - utf8::characterCount(text);
    if (missing <= 0) return call.setUtf8(utf8::left(text, width));

    const QByteArray fill = call.count() > 2 ? call.utf8(2) : QByteArray(" ");
    const qint64 fillLength = utf8::characterCount(fill);
    if (fillLength == 0) return call.setNull();  // bytes that begin no character
    QByteArray padding;
    for (qint64 filled = 0; filled < missing; filled += fillLength)
        padding += fill;
    padding.truncate(utf8::offsetOf(padding, missing));
    call.setUtf8(atStart ? padding.append(text) : text + padding);
}

void lpad(HostCall& call) {
    pad(call, true);
}

void rpad(HostCall& call) {
    pad(call, false);
}

constexpr HostFunction functions[] = {
    {"ora_concat", 2, -1, concat},
    {"ora_substr", 2, 3, substr},
    {"ora_upper", 1, 1, upper},
    {"ora_lower", 1, 1, lower},
    {"ora_length", 1, 1, length},
    {"ora_trim", 1, 1, trim},
    {"ora_ltrim", 1, 2, ltrim},
    {"ora_rtrim", 1, 2, rtrim},
    {"ora_instr", 2, 4, instr},
    {"ora_replace", 2, 3, replace},
    {"ora_lpad", 2, 3, lpad},
    {"ora_rpad", 2, 3, rpad},
    {"ora_initcap", 1, 1, initcap},
    {"ora_translate", 3, 3, translate},
    {"ora_ascii", 1, 1, ascii},
    {"ora_chr", 1, 1, chr},
    {"ora_lengthb", 1, 1, lengthInBytes},
    {"ora_soundex", 1, 1, soundex},
};

}  // namespace

std::span<const HostFunction> textFunctions() {
    return functions;
}

}  // namespace db::sqlite

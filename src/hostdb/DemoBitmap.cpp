#include "DemoBitmap.h"

#include <cstdlib>

namespace hostdb::demo {
namespace {

constexpr int width = 96;
constexpr int height = 48;
constexpr Rgb white{255, 255, 255};

void putLittleEndian(QByteArray& out, quint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xff);
}

// The colour of pixel (x, y), y counted from the top.
Rgb logoPixel(Rgb colour, int x, int y) {
    const int dx = x - 24;
    const int dy = y - 24;
    if (dx * dx + dy * dy <= 20 * 20) return std::abs(dx) + std::abs(dy) <= 9 ? white : colour;
    const int bar = (y - 10) / 10;  // three bars 6 pixels high, 10 apart
    const bool inBar = y >= 10 && bar < 3 && (y - 10) % 10 < 6;
    if (inBar && x >= 52 && x < 90 - bar * 10) return colour;
    return white;
}

}  // namespace

QByteArray logoBitmap(Rgb colour) {
    const int rowBytes = (width * 3 + 3) / 4 * 4;  // rows are padded to 4 bytes
    const quint32 pixelBytes = quint32(rowBytes * height);
    const quint32 headerBytes = 14 + 40;

    QByteArray out;
    out.reserve(int(headerBytes + pixelBytes));
    out += "BM";
    putLittleEndian(out, headerBytes + pixelBytes, 4);
    putLittleEndian(out, 0, 4);  // reserved
    putLittleEndian(out, headerBytes, 4);
    putLittleEndian(out, 40, 4);  // BITMAPINFOHEADER
    putLittleEndian(out, width, 4);
    putLittleEndian(out, height, 4);  // positive: rows stored bottom-up
    putLittleEndian(out, 1, 2);       // planes
    putLittleEndian(out, 24, 2);      // bits a pixel
    putLittleEndian(out, 0, 4);       // no compression
    putLittleEndian(out, pixelBytes, 4);
    putLittleEndian(out, 2835, 4);  // 72 dots an inch, in dots a metre
    putLittleEndian(out, 2835, 4);
    putLittleEndian(out, 0, 4);  // no palette
    putLittleEndian(out, 0, 4);

    for (int row = height - 1; row >= 0; --row) {
        for (int x = 0; x < width; ++x) {
            const Rgb pixel = logoPixel(colour, x, row);
            out += char(pixel.blue);
            out += char(pixel.green);
            out += char(pixel.red);
        }
        for (int pad = width * 3; pad < rowBytes; ++pad)
            out += '\0';
    }
    return out;
}

}  // namespace hostdb::demo

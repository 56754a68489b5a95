#pragma once

#include <QByteArray>
#include <cstdint>

// The report archive file (".raf"): the laid-out pages of one run, kept so
// that they can be viewed, printed or dumped again without the report.
//
// Written with QDataStream (stream version Qt_6_0, big-endian); "u8",
// "u16", "u32", "i32" are the stream's integers, "f64" its double, "bytes"
// a QByteArray (u32 length, then the bytes) and "text" UTF-8 in bytes.
//
//   header   8 bytes  "\x89RAF\r\n\x1a\n" (catches files mangled as text)
//            u16      format version, 1
//   records  each a u8 tag and its fields, in the order the run made them;
//            a record only refers to styles, images and pages before it
//     'S' text style   text family, f64 points (from 0 to 1000),
//                      u8 flags (1 bold, 2 italic), u32 colour (ARGB)
//     'I' image        bytes PNG
//     'P' page         i32 number, i32 width, i32 height, u32 operations,
//                      then each operation as a u8 kind and its fields:
//         0 text       u8 align (0 left, 1 right, 2 centre), u16 style,
//                      i32 x, y, w, h, text
//         1 line       i32 x, y, w, h (from (x, y) to (x + w, y + h)),
//                      i32 pen, u32 stroke
//         2 rect       i32 x, y, w, h, u32 fill, i32 pen, u32 stroke
//         3 image      i32 x, y, w, h, u32 image
//     'O' outline      text title, i32 page index, i32 level
//     'E' end          u32 pages, u32 styles, u32 images: the counts of the
//                      records before it; nothing follows
//
// Lengths are in thousandths of a millimetre, colours ARGB; a box or line
// ends inside the i32 range (x + w and y + h are i32 too). The images of a
// file take at most 256 MiB decoded together, as their headers tell before
// they are decoded. A file without its end record is incomplete. Readers refuse versions newer than
// theirs; a new version may add record tags and operation kinds, never change those above.

namespace reporting::archive {

inline const QByteArray Magic = QByteArrayLiteral("\x89RAF\r\n\x1a\n");
constexpr std::uint16_t Version = 1;

enum Tag : std::uint8_t {
    StyleRecord = 'S',
    ImageRecord = 'I',
    PageRecord = 'P',
    OutlineRecord = 'O',
    EndRecord = 'E',
};

enum StyleFlag : std::uint8_t { Bold = 1, Italic = 2 };

}  // namespace reporting::archive

#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace hostdb::demo {

struct Rgb {
    quint8 red;
    quint8 green;
    quint8 blue;
};

// A company's logo as a Windows bitmap file (24 bits a pixel): a disc with a
// white diamond and three bars in `colour` on white, 96 x 48 pixels.
QByteArray logoBitmap(Rgb colour);

}  // namespace hostdb::demo

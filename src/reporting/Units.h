#pragma once

#include <cmath>
#include <cstdint>

namespace reporting {

// Lengths on a page, in thousandths of a millimetre: device-independent,
// whole numbers, and room for pages two kilometres long.
using Micro = std::int32_t;

inline Micro fromMm(double mm) {
    return Micro(std::lround(mm * 1000.0));
}
inline double toMm(Micro length) {
    return length / 1000.0;
}
inline Micro fromPoints(double points) {
    return fromMm(points * 25.4 / 72.0);
}
inline double toPoints(Micro length) {
    return toMm(length) * 72.0 / 25.4;
}

}  // namespace reporting

#pragma once
// Conversions from double to whole numbers round to the nearest integer with
// halves going to the even neighbour (2.5 -> 2, 3.5 -> 4, -0.5 -> 0), the
// rule every drawing coordinate, event point, bullet health and colour uses.

#include <cmath>
#include <cstdint>

inline std::int64_t RoundHalfEven(double x)
{
    // nearbyint follows the current rounding mode, which the program never
    // changes from round-to-nearest-even.
    return static_cast<std::int64_t>(std::nearbyint(x));
}

// The same, narrowed to the 32-bit range of coordinates and colours.
inline std::int32_t Round32(double x)
{
    return static_cast<std::int32_t>(RoundHalfEven(x));
}

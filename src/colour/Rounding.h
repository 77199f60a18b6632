#pragma once

#include <QtGlobal>
#include <cmath>
#include <limits>

// The one rounding rule of the program: to the nearest integer, ties to even
// (0.5 -> 0, 1.5 -> 2, 127.5 -> 128). std::nearbyint does exactly that in the
// default rounding mode; qRound and std::round round ties away from zero.
// Values outside the 64-bit range saturate and NaN gives 0, so no input can
// reach an undefined conversion.
inline qint64 RoundHalfEven(double x)
{
    // Below 2^51 the sum x + 2^52 has no fraction bits left, so the hardware
    // rounds it to even; this avoids a library call on the hot paths.
    constexpr double kShift = 4503599627370496.0; // 2^52
    if (x >= 0 && x < kShift / 2)
        return static_cast<qint64>((x + kShift) - kShift);
    if (x < 0 && x > -kShift / 2)
        return static_cast<qint64>((x - kShift) + kShift);
    if (std::isnan(x))
        return 0;
    if (x >= 9223372036854775807.0)
        return std::numeric_limits<qint64>::max();
    if (x <= -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(std::nearbyint(x));
}

// The low byte of a rounded value, as the colour conversions take it.
inline int RoundToByte(double x)
{
    return static_cast<int>(RoundHalfEven(x) & 0xFF);
}

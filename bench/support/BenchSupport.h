#pragma once

// Small helpers the benchmark programs share.

#include "colour/GraphicsColor.h"

#include <chrono>

// Walks all 2^24 colours in a scrambled order (one step of a linear
// congruential generator, its top 24 bits), so that no branch is predicted
// better than it would be for real input.
inline TGraphicsColor nextColour(quint32 &state)
{
    state = state * 1664525u + 1013904223u;
    return TGraphicsColor(state >> 8);
}

using Clock = std::chrono::steady_clock;

// The seconds since start, for benchmarks timed by hand.
inline double Seconds(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

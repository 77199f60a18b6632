/*
 * Times three colour conversions separately, one conversion per iteration, with the result kept
 * from being optimised away; making and unpacking the input colour happens inside the timed loop
 * and counts in each figure.
 */
#include "colour/ColorOKLCH.h"
#include "colour/GraphicsColor.h"
#include "support/BenchSupport.h"

#include <benchmark/benchmark.h>

static void BM_RGBToHSVInt(benchmark::State &state)
{
    quint32 seed = 1;
    for (auto _ : state) {
        const TRGBBytes c = UnpackRGB(nextColour(seed));
        benchmark::DoNotOptimize(RGBToHSVInt(c.R, c.G, c.B));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RGBToHSVInt);

static void BM_RGBToOklch(benchmark::State &state)
{
    quint32 seed = 1;
    for (auto _ : state) {
        const TRGBBytes c = UnpackRGB(nextColour(seed));
        benchmark::DoNotOptimize(RGBToOklch({quint8(c.R), quint8(c.G), quint8(c.B)}));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RGBToOklch);

static void BM_OklchToColor(benchmark::State &state)
{
    quint32 seed = 1;
    for (auto _ : state) {
        const TRGBBytes c = UnpackRGB(nextColour(seed));
        // For channels of 0 to 255 the divisors give arguments of 0 to 1, 0 to 0.255 and 0 to
        // 6.375.
        benchmark::DoNotOptimize(OklchToColor(c.R / 255.0, c.G / 1000.0, c.B / 40.0));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OklchToColor);

BENCHMARK_MAIN();

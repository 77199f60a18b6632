#include "listeditor/ColorSorts.h"
#include "mainwindow/StackLogic.h"

#include <QLocale>

#include <benchmark/benchmark.h>

namespace {

constexpr int ListLines = 100000;

QStringList MakeLines()
{
    QStringList lines;
    lines.reserve(ListLines);
    for (int i = 0; i < ListLines; ++i)
        lines.append(QStringLiteral("Colour number %1,%2 %3 %4")
                         .arg(i)
                         .arg(i % 256)
                         .arg((i / 256) % 256)
                         .arg((i * 7) % 256));
    return lines;
}

} // namespace

// The editor's brightness sort of a large list (keys, collation, quick sort,
// rebuilding the lines).
static void BM_SortByBrightness100k(benchmark::State &state)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QStringList lines = MakeLines();
    bool lSortColorLD = true;
    for (auto _ : state) {
        QStringList sorted;
        SortByBrightness(lines, sorted, lSortColorLD);
        benchmark::DoNotOptimize(sorted);
    }
    state.SetItemsProcessed(state.iterations() * ListLines);
}
BENCHMARK(BM_SortByBrightness100k)->Unit(benchmark::kMillisecond);

// The main window's stack sort: 16 slots.
static void BM_SortStackBrightness(benchmark::State &state)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TStackColors colors{};
    for (int i = 0; i < StackCount; ++i)
        colors[size_t(i)] = PackRGB(i * 37, i * 91, i * 13);
    QStringList StackList = RebuildStackList(colors);
    bool lSortColorLD = true;
    for (auto _ : state) {
        SortStackBrightness(colors, StackList, lSortColorLD);
        benchmark::DoNotOptimize(colors);
    }
}
BENCHMARK(BM_SortStackBrightness)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

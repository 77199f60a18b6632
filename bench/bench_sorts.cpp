#include "listeditor/ColorSorts.h"
#include "listeditor/ListCommands.h"
#include "mainwindow/StackLogic.h"

#include "support/BenchSupport.h"

#include <QLocale>

#include <benchmark/benchmark.h>

namespace {

constexpr int ListLines = 100000;

QStringList MakeLines(int count = ListLines)
{
    QStringList lines;
    lines.reserve(count);
    for (int i = 0; i < count; ++i)
        lines.append(QStringLiteral("Colour number %1,%2 %3 %4")
                         .arg(i)
                         .arg(i % 256)
                         .arg((i / 256) % 256)
                         .arg((i * 7) % 256));
    return lines;
}

// Names as people write them: mixed case, words repeated, so the collation
// has ties and long common prefixes to work through.
QStringList MakeNamedLines(int count)
{
    static const char *const words[] = {"Dark", "light", "PALE", "Deep", "Medium", "slate", "Sea", "Olive"};
    static const char *const colours[] = {"Blue", "green", "RED", "Orchid", "Turquoise", "gray", "Violet", "Khaki"};
    QStringList lines;
    lines.reserve(count);
    quint32 state = 12345;
    for (int i = 0; i < count; ++i) {
        const TRGBBytes c = UnpackRGB(nextColour(state));
        lines.append(QStringLiteral("%1 %2 %3,%4 %5 %6")
                         .arg(QLatin1String(words[state % 8]), QLatin1String(colours[(state >> 3) % 8]))
                         .arg(i % 997)
                         .arg(c.R)
                         .arg(c.G)
                         .arg(c.B));
    }
    return lines;
}

void SetEnglish()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

} // namespace

// The editor's brightness sort of a large list (keys, collation, quick sort,
// rebuilding the lines).
static void BM_SortByBrightness100k(benchmark::State &state)
{
    SetEnglish();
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

// A click on "Color Value" with each key family, and on "Color Name": keys,
// collation, the quick sort and the output lines, on state.range(0) lines.
static void BM_ColourSort(benchmark::State &state, int howToSort)
{
    SetEnglish();
    const QStringList lines = MakeNamedLines(int(state.range(0)));
    bool lSortColorLD = true;
    for (auto _ : state) {
        QStringList sorted;
        SortByHowToSort(howToSort, lines, sorted, lSortColorLD);
        benchmark::DoNotOptimize(sorted);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK_CAPTURE(BM_ColourSort, Hue, int(stHue))->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ColourSort, Red, int(stRed))->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ColourSort, Integer, int(stInteger))->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ColourSort, Brightness, int(stBrightness))
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

static void BM_SortByName(benchmark::State &state)
{
    SetEnglish();
    const QStringList lines = MakeNamedLines(int(state.range(0)));
    bool lSortNameAZ = true;
    for (auto _ : state) {
        QStringList sorted;
        SortByName(lines, sorted, lSortNameAZ);
        benchmark::DoNotOptimize(sorted);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SortByName)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Deleting every other line of the list (50,000 of 100,000), selection
// normalised and sorted as the view hands it over.
static void BM_DeleteSelected(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QStringList lines = MakeLines(count);
    QList<qsizetype> rows;
    for (qsizetype i = count - 1; i >= 0; i -= 2)
        rows.append(i);
    for (auto _ : state) {
        const TListEdit edit = DeleteSelected(lines, SelectedPositions(rows, count));
        benchmark::DoNotOptimize(edit.Lines);
    }
}
BENCHMARK(BM_DeleteSelected)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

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

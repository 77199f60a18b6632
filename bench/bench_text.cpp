/*
 * Times three pieces of colour-list text handling: sorting a list of lines, sorting ready-made
 * collation keys, and splitting lines into fields. Generated lines feed all of them, and a fixed
 * seed makes the input the same on each run. The two key sorts share one lazily built set of keys,
 * so their figures differ by algorithm alone. main must set the default locale before the
 * benchmarks run, because the keys are built from whatever locale is the default at that moment.
 */
#include "colour/NewCSV.h"
#include "colour/SortLists.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

// Colour-list lines like "Alice Blue,240 248 255": one to three words drawn
// from a small vocabulary, each in a random case style, so the collator has
// real ties to break and case to ignore.
QStringList ColourLines(int count)
{
    static const QStringList words{"alice", "blue", "dark", "slate", "gray", "light", "sea", "green", "medium",
                                   "violet", "red", "orange", "pale", "golden", "rod", "misty", "rose", "navy",
                                   "olive", "drab", "lemon", "chiffon", "powder", "peach", "puff", "khaki"};
    QRandomGenerator random(20240611);
    QStringList lines;
    lines.reserve(count);
    for (int i = 0; i < count; ++i) {
        QString name;
        const int wordCount = 1 + int(random.bounded(3));
        for (int w = 0; w < wordCount; ++w) {
            QString word = words.at(int(random.bounded(words.size())));
            switch (random.bounded(3)) {
            case 0:
                // The word is a copy, so changing it detaches it and leaves the shared vocabulary
                // in lower case.
                word[0] = word[0].toUpper();
                break;
            case 1:
                word = word.toUpper();
                break;
            default:
                break;
            }
            if (w > 0)
                name += QLatin1Char(' ');
            name += word;
        }
        // A finished line looks like "Dark BLUE,12 200 7". The name holds only letters and spaces,
        // so it cannot bring in a % marker that a later arg() would fill.
        lines << QStringLiteral("%1,%2 %3 %4")
                     .arg(name)
                     .arg(random.bounded(256))
                     .arg(random.bounded(256))
                     .arg(random.bounded(256));
    }
    return lines;
}

constexpr int kSortLines = 100000;
constexpr int kSplitLines = 1000000;

TSortLines SortInput()
{
    const QStringList lines = ColourLines(kSortLines);
    TSortLines list;
    list.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        list.append({lines.at(i), i});
    return list;
}

// (a) The whole sort of a colour list: collation keys, quick sort and
// moving the lines into their new order.
void BM_SortListAscending_100k(benchmark::State &state)
{
    const TSortLines input = SortInput();
    for (auto _ : state) {
        state.PauseTiming();
        TSortLines list = input;
        // Copying only shares the data; detaching here makes the deep copy while the clock is
        // stopped, instead of at the sort's first write.
        list.detach();
        state.ResumeTiming();
        SortListAscending(list);
        benchmark::DoNotOptimize(list.data());
    }
    state.SetItemsProcessed(state.iterations() * kSortLines);
}
BENCHMARK(BM_SortListAscending_100k)->Unit(benchmark::kMillisecond);

struct KeyedPosition
{
    // Points into PrecomputedKeys::keys without owning it, so a swap moves a pointer and an index,
    // not a key.
    const QCollatorSortKey *key;
    qsizetype position;
};

struct PrecomputedKeys
{
    std::vector<QCollatorSortKey> keys;
    std::vector<KeyedPosition> order;

    PrecomputedKeys()
    {
        QCollator collator{QLocale()};
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        const QStringList lines = ColourLines(kSortLines);
        keys.reserve(size_t(lines.size()));
        for (const QString &line : lines)
            keys.push_back(collator.sortKey(line));
        // Pointers are taken only once all keys are in place, since a reallocation of the vector
        // would leave them dangling. Copying the struct would leave the copy's order pointing at
        // the original's keys.
        for (size_t i = 0; i < keys.size(); ++i)
            order.push_back({&keys[i], qsizetype(i)});
    }
};

const PrecomputedKeys &Keys()
{
    // Built on the first call, which comes from a running benchmark and outside its timed loop. At
    // namespace scope it would be built before main sets the locale.
    static const PrecomputedKeys keys;
    return keys;
}

// (b) The quick sort alone over precomputed keys ...
void BM_QuickSortKeys_100k(benchmark::State &state)
{
    const PrecomputedKeys &keys = Keys();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<KeyedPosition> order = keys.order;
        state.ResumeTiming();
        // Both bounds are inclusive, so 100,000 keys give 0 to 99,999. The comparison is
        // three-way, unlike the one std::sort takes.
        QuickSortRange(order.data(), 0, qsizetype(order.size()) - 1,
                       [](const KeyedPosition &a, const KeyedPosition &b) { return a.key->compare(*b.key); });
        benchmark::DoNotOptimize(order.data());
    }
    state.SetItemsProcessed(state.iterations() * kSortLines);
}
BENCHMARK(BM_QuickSortKeys_100k)->Unit(benchmark::kMillisecond);

// ... against std::sort over the same keys (the baseline).
void BM_StdSortKeys_100k(benchmark::State &state)
{
    const PrecomputedKeys &keys = Keys();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<KeyedPosition> order = keys.order;
        state.ResumeTiming();
        // Testing for below zero makes equal keys compare false both ways, the strict ordering
        // std::sort requires.
        std::sort(order.begin(), order.end(),
                  [](const KeyedPosition &a, const KeyedPosition &b) { return a.key->compare(*b.key) < 0; });
        benchmark::DoNotOptimize(order.data());
    }
    state.SetItemsProcessed(state.iterations() * kSortLines);
}
BENCHMARK(BM_StdSortKeys_100k)->Unit(benchmark::kMillisecond);

// (c) Splitting colour-list lines with the CSV splitter.
void BM_SplitColourLines_1M(benchmark::State &state)
{
    const QStringList lines = ColourLines(kSplitLines);
    TNewCSV csv;
    for (auto _ : state) {
        for (const QString &line : lines) {
            csv.SetSourceString(line);
            benchmark::DoNotOptimize(csv.FieldList().constData());
        }
    }
    // Each iteration splits the whole list, so the reported rate is in lines, not passes.
    state.SetItemsProcessed(state.iterations() * kSplitLines);
}
BENCHMARK(BM_SplitColourLines_1M)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Collation depends on the locale; pin one so figures compare across machines.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Removes the flags it recognises from argv, so whatever remains is reported as an error and
    // ends the program with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#include "colour/ColorNotation.h"
#include "colour/NewCSV.h"
#include "colour/NotationParser.h"
#include "support/BenchSupport.h"

#include <QList>
#include <QLocale>
#include <benchmark/benchmark.h>
#include <utility>

// One text per iteration, the notation cycling through all fifteen, in the
// default locale as the main window formats.
static void BM_FormatAllNotations(benchmark::State &state)
{
    quint32 seed = 1;
    int notation = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatColorNotation(nextColour(seed), notation, false));
        notation = notation == cnInteger ? 0 : notation + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormatAllNotations);

// One notation at a time, to see which ones weigh on the average.
static void BM_FormatNotation(benchmark::State &state)
{
    quint32 seed = 1;
    const int notation = int(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(FormatColorNotation(nextColour(seed), notation, false));
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(NotationCaption(notation).toStdString());
}
BENCHMARK(BM_FormatNotation)->DenseRange(0, ColorNotationCount - 1);

// Typical texts of every notation, as the formatter writes them, each read
// with its notation chosen, through one splitter kept between calls as the
// main window keeps its own.
static void BM_ParseTypicalTexts(benchmark::State &state)
{
    QList<std::pair<QString, int>> texts;
    quint32 seed = 7;
    for (int i = 0; i < 64; ++i)
        for (int n = 0; n < ColorNotationCount; ++n)
            texts.append({FormatColorNotation(nextColour(seed), n, (i & 1) != 0), n});
    TNewCSV csv;
    const QLocale locale;
    qsizetype i = 0;
    for (auto _ : state) {
        const auto &[text, notation] = texts[i];
        benchmark::DoNotOptimize(ParseNotationText(text, notation, 0, locale, &csv));
        i = i + 1 == texts.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParseTypicalTexts);

// The same, one notation at a time.
static void BM_ParseNotation(benchmark::State &state)
{
    const int notation = int(state.range(0));
    QList<QString> texts;
    quint32 seed = 7;
    for (int i = 0; i < 64; ++i)
        texts.append(FormatColorNotation(nextColour(seed), notation, (i & 1) != 0));
    TNewCSV csv;
    const QLocale locale;
    qsizetype i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseNotationText(texts[i], notation, 0, locale, &csv));
        i = i + 1 == texts.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(NotationCaption(notation).toStdString());
}
BENCHMARK(BM_ParseNotation)->DenseRange(0, ColorNotationCount - 1);

BENCHMARK_MAIN();

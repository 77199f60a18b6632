/*
 * Times the paste functions on texts built before each timing loop, so only the calls are
 * measured: many-line text feeds the hint and the line extraction, unbroken text the normaliser.
 */
#include "mainwindow/PasteNormaliser.h"

#include <benchmark/benchmark.h>

// What a paste of a huge clipboard text costs the window: the hint, the one
// line the edit box keeps, and the normaliser on that line. Sizes in MB.

static QString oneLine(qsizetype megabytes)
{
    // The size counts UTF-16 units and ends on a whole piece: for 1, 104,858 pieces of 10 give
    // 1,048,580.
    QString text;
    const QString piece = QStringLiteral("rgb(1 2 3 ");
    while (text.size() < megabytes * 1024 * 1024)
        text += piece;
    return text;
}

static QString manyLines(qsizetype megabytes)
{
    // Each piece ends in a line break, so the first line stays 22 characters long however large
    // the text grows.
    QString text;
    const QString piece = QStringLiteral("rgba(255, 128, 0, 0.5)\r\n");
    while (text.size() < megabytes * 1024 * 1024)
        text += piece;
    return text;
}

static void BM_PasteButtonHint(benchmark::State &state)
{
    const QString text = manyLines(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(PasteButtonHint(text));
}
BENCHMARK(BM_PasteButtonHint)->Arg(8);

static void BM_PastedLine(benchmark::State &state)
{
    const QString text = manyLines(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(PastedLine(text));
}
BENCHMARK(BM_PastedLine)->Arg(8);

static void BM_NormaliseOneLine(benchmark::State &state)
{
    const QString text = oneLine(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(NormalisePastedColorText(text));
    // A QChar takes two bytes, so Arg(1) counts 2,097,160 bytes per iteration.
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(BM_NormaliseOneLine)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

static void BM_NormaliseTypical(benchmark::State &state)
{
    const QString text = QStringLiteral("hsla(30, 100%, 50%, 0.25)");
    for (auto _ : state)
        benchmark::DoNotOptimize(NormalisePastedColorText(text));
}
BENCHMARK(BM_NormaliseTypical);

BENCHMARK_MAIN();

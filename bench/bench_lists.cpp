#include "colourlists/ColorComboLogic.h"
#include "colourlists/ColorListFile.h"
#include "colourlists/ColorListLine.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int ListLines = 100000;

// A list of the size the main window must open quickly: names of varying
// length, some quoted, all values in range.
QStringList MakeLines()
{
    QStringList lines;
    lines.reserve(ListLines);
    for (int i = 0; i < ListLines; ++i) {
        const QString name = (i % 10 == 0) ? QStringLiteral("\"Shade, number %1\"").arg(i)
                                           : QStringLiteral("Colour number %1").arg(i);
        lines.append(name + QStringLiteral(",%1 %2 %3").arg(i % 256).arg((i / 256) % 256).arg((i * 7) % 256));
    }
    return lines;
}

struct ListFile
{
    QTemporaryDir dir;
    QString path;
    QStringList lines = MakeLines();
    ListFile()
    {
        path = dir.filePath(QStringLiteral("big.kll"));
        if (!WriteColorListFile(path, lines).Ok)
            std::abort();
    }
};

ListFile &TheFile()
{
    static ListFile file;
    return file;
}

} // namespace

// Reading, testing and building the new list: the file half of opening a list.
static void BM_PrepareColorList100k(benchmark::State &state)
{
    ListFile &file = TheFile();
    for (auto _ : state) {
        TPreparedColorList prepared = PrepareColorList(file.path);
        if (prepared.Check != TColorListCheck::Accepted || prepared.Lines.size() != ListLines)
            state.SkipWithError("list not accepted");
        benchmark::DoNotOptimize(prepared);
    }
    state.SetItemsProcessed(state.iterations() * ListLines);
}
BENCHMARK(BM_PrepareColorList100k)->Unit(benchmark::kMillisecond);

// The same for a list that is not UTF-8.
static void BM_PrepareColorList100kLatin1(benchmark::State &state)
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("latin1.kll"));
        QStringList lines = MakeLines();
        lines[1] = QString::fromLatin1("Gr\xFCn,0 128 0");
        WriteColorListFile(p, lines, TListEncoding::Latin1);
        return p;
    }();
    for (auto _ : state) {
        TPreparedColorList prepared = PrepareColorList(path);
        if (prepared.Encoding != TListEncoding::Latin1)
            state.SkipWithError("not read as Latin-1");
        benchmark::DoNotOptimize(prepared);
    }
    state.SetItemsProcessed(state.iterations() * ListLines);
}
BENCHMARK(BM_PrepareColorList100kLatin1)->Unit(benchmark::kMillisecond);

// Saving the list again after a colour was added or deleted.
static void BM_WriteColorList100k(benchmark::State &state)
{
    ListFile &file = TheFile();
    const QString path = file.dir.filePath(QStringLiteral("out.kll"));
    for (auto _ : state) {
        if (!WriteColorListFile(path, file.lines).Ok)
            state.SkipWithError("write failed");
    }
    state.SetItemsProcessed(state.iterations() * ListLines);
}
BENCHMARK(BM_WriteColorList100k)->Unit(benchmark::kMillisecond);

// Reading every line's colour, as selecting a colour in the combo does.
static void BM_FindLastColor100k(benchmark::State &state)
{
    ListFile &file = TheFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(FindLastColorItem(file.lines, PackRGB(1, 2, 3)));
    state.SetItemsProcessed(state.iterations() * ListLines);
}
BENCHMARK(BM_FindLastColor100k)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

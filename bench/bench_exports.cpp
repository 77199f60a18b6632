#include "colour/ColorNotation.h"
#include "listeditor/ColorExports.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int ListLines = 100000;

// A list of the size the exports must handle quickly: names of varying
// length, some quoted, all values in range.
const QStringList &Lines()
{
    static const QStringList lines = [] {
        QStringList out;
        out.reserve(ListLines);
        for (int i = 0; i < ListLines; ++i) {
            const QString name = (i % 10 == 0) ? QStringLiteral("\"Shade, number %1\"").arg(i)
                                               : QStringLiteral("Colour number %1").arg(i);
            out.append(name + QStringLiteral(",%1 %2 %3").arg(i % 256).arg((i / 256) % 256).arg((i * 7) % 256));
        }
        return out;
    }();
    return lines;
}

} // namespace

// The CSS text of the whole list, and its file bytes, in one notation per
// argument: "# hex", RGB with alpha, and OKLCH (the costliest conversion,
// with its comma rewrite).
static void BM_CssRoot100k(benchmark::State &state)
{
    const TExportSource source = ChooseExportSource(0, Lines(), QStringLiteral("/data/big.kll"), QString());
    TCssRootOptions options;
    options.Notation = int(state.range(0));
    options.ShowAlpha = true;
    options.Alpha = 50;
    for (auto _ : state) {
        const QString css = CssRootText(source, options);
        if (css.count(u'\n') != ListLines + 2)
            state.SkipWithError("lines lost");
        benchmark::DoNotOptimize(ExportTextBytes(css));
    }
    state.SetItemsProcessed(state.iterations() * ListLines);
}
BENCHMARK(BM_CssRoot100k)->Arg(cnHashHex)->Arg(cnRGB)->Arg(cnOKLCH)->Unit(benchmark::kMillisecond);

static void BM_GimpPalette100k(benchmark::State &state)
{
    const TExportSource source = ChooseExportSource(0, Lines(), QStringLiteral("/data/big.kll"), QString());
    for (auto _ : state) {
        const QString palette = GimpPaletteText(source);
        if (palette.count(u'\n') != ListLines + 3)
            state.SkipWithError("lines lost");
        benchmark::DoNotOptimize(ExportTextBytes(palette, true));
    }
    state.SetItemsProcessed(state.iterations() * ListLines);
}
BENCHMARK(BM_GimpPalette100k)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

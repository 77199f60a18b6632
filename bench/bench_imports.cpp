#include "colourlists/ColorListFile.h"
#include "listeditor/ColorImports.h"
#include "listeditor/CssRootImport.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

// Each import is timed from the file's bytes: decoding and splitting into
// lines, then the conversion.

namespace {

constexpr int Colours = 100000;

QByteArray HexText()
{
    QByteArray text = "// 100,000 colours, name first\r\n";
    for (int i = 0; i < Colours; ++i)
        text += QStringLiteral("Colour number %1;#%2\r\n").arg(i).arg(i * 167, 6, 16, QLatin1Char('0')).toUtf8();
    return text;
}

QByteArray CodeFirstText()
{
    QByteArray text;
    for (int i = 0; i < Colours; ++i)
        text += QStringLiteral("#%1 Colour%2\r\n").arg(i * 167, 6, 16, QLatin1Char('0')).arg(i).toUtf8();
    return text;
}

QByteArray GimpPalette()
{
    QByteArray text = "GIMP Palette\nName: Big\nColumns: 16\n#\n";
    for (int i = 0; i < Colours; ++i) {
        text += QStringLiteral("%1 %2 %3\tColour number %4\n")
                    .arg(i % 256, 3)
                    .arg((i / 256) % 256, 3)
                    .arg((i * 7) % 256, 3)
                    .arg(i)
                    .toUtf8();
    }
    return text;
}

// A style sheet of about 10 MB: ":root" blocks holding every colour form,
// comments and declarations without colour, between ordinary rules.
QByteArray CssSheet()
{
    QByteArray text;
    int i = 0;
    while (text.size() < 10 * 1000 * 1000) {
        text += "/* theme part */\n:root {\n";
        for (int k = 0; k < 20; ++k, ++i) {
            text += QStringLiteral("  --hex-%1: #%2; /* brand */\n"
                                   "  --rgb-%1: rgb(%3 %4 %5 / 50%);\n"
                                   "  --hsl-%1: hsl(%6, 50%, 40%);\n"
                                   "  --okl-%1: oklch(0.7 0.1 %6);\n"
                                   "  --p3-%1: color(display-p3 1 0.5 0);\n"
                                   "  --space-%1: 12px;\n"
                                   "  --ref-%1: var(--hex-%1);\n")
                        .arg(i)
                        .arg(i * 167 % 0x1000000, 6, 16, QLatin1Char('0'))
                        .arg(i % 256)
                        .arg(i * 3 % 256)
                        .arg(i * 7 % 256)
                        .arg(i % 360)
                        .toUtf8();
        }
        text += "}\n.card { color: #333; margin: 0 auto; }\n";
    }
    return text;
}

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

void BM_ConvertHexText_100k(benchmark::State &state)
{
    const QByteArray bytes = HexText();
    for (auto _ : state) {
        const auto result = ConvertHexLines(DecodeColorListBytes(bytes).Lines, 2);
        Check(result && result->size() == Colours);
    }
}

void BM_SwapConvertHexText_100k(benchmark::State &state)
{
    const QByteArray bytes = CodeFirstText();
    for (auto _ : state) {
        const auto result = SwapConvertHexLines(DecodeColorListBytes(bytes).Lines, 0);
        Check(result && result->size() == Colours);
    }
}

void BM_ReadGimpPalette_100k(benchmark::State &state)
{
    const QByteArray bytes = GimpPalette();
    for (auto _ : state) {
        const QStringList lines = DecodeColorListBytes(bytes).Lines;
        Check(IsGimpPaletteHeader(lines) && ReadGimpPalette(lines).size() == Colours);
    }
}

void BM_ImportCss_10MB(benchmark::State &state)
{
    const QByteArray bytes = CssSheet();
    for (auto _ : state)
        Check(!ImportCssRootBlocks(DecodeColorListBytes(bytes).Lines).isEmpty());
    state.counters["MB"] = double(bytes.size()) / 1e6;
}

// One line of 1 MB of blanks and digits inside a ":root" value, where the
// plain patterns backtrack quadratically. Each shape ends so that no match
// is found (or found only at the very end).
QByteArray LongLine(int shape)
{
    constexpr int N = 1000 * 1000;
    QByteArray run;
    switch (shape) {
    case 0: // a number, then only blanks
        run = "oklch(1" + QByteArray(N, ' ') + "x";
        break;
    case 1: // only digits
        run = "rgb(" + QByteArray(N, '7');
        break;
    case 2: // numbers and blanks, never a third number
        run = "hsl(1" + QByteArray(N / 2, ' ') + "2" + QByteArray(N / 2, ' ') + ")";
        break;
    case 3: // many function names, each followed by blanks and digits
        for (int i = 0; run.size() < N; ++i)
            run += "rgb(1 " + QByteArray(i % 50, ' ') + QByteArray(20, '9') + " ";
        break;
    case 4: // display-p3 with a run of blanks
        run = "color(display-p3 1" + QByteArray(N, ' ') + "2";
        break;
    default: // one number of 1 MB of digits that is read
        run = "rgb(0." + QByteArray(N, '0') + "1 2 3)";
        break;
    }
    return ":root { --long: " + run + "; --after: #123456; }";
}

void BM_ImportCss_LongBlankDigitLine(benchmark::State &state)
{
    const QByteArray bytes = LongLine(int(state.range(0)));
    for (auto _ : state)
        Check(ImportCssRootBlocks(DecodeColorListBytes(bytes).Lines).size() >= 1);
}

// The same first shape at a quarter, a half and the whole size: the time
// grows with the length, not with its square.
void BM_ImportCss_BlankRunScaling(benchmark::State &state)
{
    const QByteArray bytes = ":root { --long: oklch(1" + QByteArray(state.range(0), ' ') + "x; --after: #123456; }";
    for (auto _ : state)
        Check(ImportCssRootBlocks(DecodeColorListBytes(bytes).Lines).size() == 1);
}

} // namespace

BENCHMARK(BM_ConvertHexText_100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwapConvertHexText_100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadGimpPalette_100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportCss_10MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportCss_LongBlankDigitLine)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportCss_BlankRunScaling)->Arg(250000)->Arg(500000)->Arg(1000000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

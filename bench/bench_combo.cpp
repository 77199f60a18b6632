#include "colourlists/qvmColorComboBoxEX.h"
#include "support/BenchSupport.h"
#include "support/WidgetBench.h"

#include <QAbstractItemView>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

namespace {

constexpr int ListLines = 100000;

// A list of the size the main window must show quickly: names of varying
// length, some quoted, all values in range. `variant` makes the lines of two
// lists differ.
QStringList MakeLines(int variant)
{
    QStringList lines;
    lines.reserve(ListLines);
    for (int i = 0; i < ListLines; ++i) {
        const QString name = (i % 10 == 0) ? QStringLiteral("\"Shade, number %1\"").arg(i)
                                           : QStringLiteral("Colour number %1").arg(i);
        lines.append(name + QStringLiteral(",%1 %2 %3").arg(i % 256).arg((i / 256) % 256).arg((i * 7 + variant) % 256));
    }
    return lines;
}

// Hostile lists that still open: a valid first line, then random lines 1 to
// 255 code units long.
enum class Hostile {
    Latin1Bytes,        // random bytes read as Latin-1, control characters among them
    BeyondLatin,        // random characters of the basic plane beyond the Latin letters
    AllPlanes,          // random code points of every plane, surrogate pairs among them
    BeyondLatinRising,  // as BeyondLatin, each line longer than the one before (every line may be the widest)
};

QStringList MakeHostileLines(int variant, Hostile kind)
{
    QRandomGenerator random(quint32(4711 + variant));
    QStringList lines;
    lines.reserve(ListLines);
    lines.append(QStringLiteral("Snow,255 250 250"));
    while (lines.size() < ListLines) {
        const int length = kind == Hostile::BeyondLatinRising ? 1 + int(qint64(lines.size()) * 255 / ListLines)
                                                              : 1 + int(random.bounded(255));
        QString line;
        line.reserve(length + 1);
        while (line.size() < length) {
            char32_t code = 0;
            do {
                switch (kind) {
                case Hostile::Latin1Bytes:
                    code = random.bounded(256);
                    break;
                case Hostile::BeyondLatin:
                case Hostile::BeyondLatinRising:
                    code = 0x0250 + random.bounded(0xFFFE - 0x0250);
                    break;
                case Hostile::AllPlanes:
                    code = random.bounded(0x110000);
                    break;
                }
            } while (code == u'\r' || code == u'\n' || QChar::isSurrogate(code));
            line += QChar::fromUcs4(code);
        }
        lines.append(line);
    }
    return lines;
}

// The main window's combo in a shown window.
struct ComboWindow
{
    QWidget window;
    TQVMColorComboBoxEX *combo = new TQVMColorComboBoxEX(&window);
    QStringList first;
    QStringList second;
    bool useFirst = true;

    ComboWindow(QStringList a = MakeLines(0), QStringList b = MakeLines(1))
        : first(std::move(a))
        , second(std::move(b))
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(combo);
        layout->addStretch();
        ApplyMainWindowDesign(*combo);
        window.resize(400, 600);
        window.show();
        QCoreApplication::processEvents();
    }

    // Another list object each time, so the combo takes it as a new list.
    void LoadNext()
    {
        combo->SetColorList(useFirst ? first : second);
        useFirst = !useFirst;
    }

    void ClosePopup() { CloseDropDown(combo); }
};

} // namespace

// Filling the combo with a new list and painting the closed control: the
// combo's share of opening a list.
static void BM_SetColorList100k(benchmark::State &state)
{
    ComboWindow w;
    for (auto _ : state) {
        w.LoadNext();
        w.combo->repaint();
    }
    state.SetItemsProcessed(state.iterations() * ListLines);
}
BENCHMARK(BM_SetColorList100k)->Unit(benchmark::kMillisecond);

// Opening the drop-down list right after a list was loaded (its rows are laid
// out for the first time) until it is painted; no width rule.
static void BM_OpenDropDownAfterLoad100k(benchmark::State &state)
{
    ComboWindow w;
    for (auto _ : state) {
        w.LoadNext();
        QCoreApplication::processEvents();
        state.SetIterationTime(SecondsToOpenDropDown(w.combo));
        if (!w.combo->view()->isVisible())
            state.SkipWithError("drop-down list not shown");
        w.ClosePopup();
    }
}
BENCHMARK(BM_OpenDropDownAfterLoad100k)->UseManualTime()->Unit(benchmark::kMillisecond);

// Opening it again with the same list.
static void BM_ReopenDropDown100k(benchmark::State &state)
{
    ComboWindow w;
    w.LoadNext();
    w.combo->SetItemIndex(ListLines / 2);
    for (auto _ : state) {
        state.SetIterationTime(SecondsToOpenDropDown(w.combo));
        w.ClosePopup();
    }
}
BENCHMARK(BM_ReopenDropDown100k)->UseManualTime()->Unit(benchmark::kMillisecond);

// The drop-down width rule over a newly loaded list: one ordered pass that
// measures every line in the combo's font.
static void BM_DropDownWidthPass100k(benchmark::State &state)
{
    ComboWindow w;
    for (auto _ : state) {
        w.LoadNext();
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(w.combo->MeasuredDropDownWidth());
        state.SetIterationTime(Seconds(start));
    }
}
BENCHMARK(BM_DropDownWidthPass100k)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same pass over hostile lists (the variants of Hostile, in order).
static void BM_DropDownWidthPassHostile100k(benchmark::State &state)
{
    const auto kind = Hostile(state.range(0));
    ComboWindow w(MakeHostileLines(0, kind), MakeHostileLines(1, kind));
    for (auto _ : state) {
        w.LoadNext();
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(w.combo->MeasuredDropDownWidth());
        state.SetIterationTime(Seconds(start));
    }
}
BENCHMARK(BM_DropDownWidthPassHostile100k)->DenseRange(0, 3)->UseManualTime()->Unit(benchmark::kMillisecond);

// Every later opening with the width rule applied: the width comes from the
// cache.
static void BM_ReopenDropDownWithWidthRule100k(benchmark::State &state)
{
    ComboWindow w;
    QObject::connect(w.combo, &TQVMColorComboBoxEX::dropDown, w.combo,
                     [combo = w.combo] { combo->SetDroppedWidth(combo->MeasuredDropDownWidth()); });
    w.LoadNext();
    w.combo->MeasuredDropDownWidth();
    for (auto _ : state) {
        state.SetIterationTime(SecondsToOpenDropDown(w.combo));
        w.ClosePopup();
    }
}
BENCHMARK(BM_ReopenDropDownWithWidthRule100k)->UseManualTime()->Unit(benchmark::kMillisecond);

// A colour that no line has: the whole list is searched and the last line is
// rewritten (the combo's list stops sharing the lines it was given).
static void BM_SelectAbsentColor100k(benchmark::State &state)
{
    ComboWindow w;
    for (auto _ : state) {
        w.LoadNext();
        const Clock::time_point start = Clock::now();
        w.combo->SelectColor(TGraphicsColor(0x123456));
        state.SetIterationTime(Seconds(start));
    }
}
BENCHMARK(BM_SelectAbsentColor100k)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return RunWidgetBenchmarks(argc, argv);
}

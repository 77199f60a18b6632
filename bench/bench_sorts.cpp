#include "listeditor/ColorSorts.h"
#include "listeditor/EditListCommands.h"
#include "listeditor/EditListController.h"
#include "listeditor/EditListGlobals.h"
#include "listeditor/ListCommands.h"
#include "mainwindow/MainGlobals.h"
#include "mainwindow/Prompts.h"
#include "mainwindow/Services.h"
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

// The editor's commands as a click runs them: the undo record, the work, the
// list swapped in and the boxes refreshed; the questions answered Yes.
namespace {

class YesPrompts : public Prompts
{
public:
    void Information(const QString &, const QString &) override {}
    bool ConfirmYesNo(const QString &, const QString &) override { return true; }
    bool ConfirmOkCancel(const QString &, const QString &) override { return true; }
    void Error(const QString &, const QString &) override {}
    void Message(const QString &) override {}
    bool InputQuery(const QString &, const QString &, QString &) override { return false; }
    std::optional<FileDialogResult> OpenFile(const FileDialogRequest &) override { return std::nullopt; }
    std::optional<FileDialogResult> SaveFile(const FileDialogRequest &) override { return std::nullopt; }
    std::optional<TGraphicsColor> ChooseColor(const ColorDialogRequest &) override { return std::nullopt; }
    std::optional<TFontRecord> ChooseFont(const FontDialogRequest &) override { return std::nullopt; }
};

struct EditorBench
{
    YesPrompts prompts;
    TServices previous = Services();
    TEditListController controller{nullptr};
    TEditListCommands commands{&controller};

    EditorBench()
    {
        Services().prompts = &prompts;
        InitialiseEditListUnit();
        SetEnglish();
    }
    ~EditorBench() { Services() = previous; }
    // The list as loaded: nothing to undo, line 0 in the boxes.
    void Load(const QStringList &lines)
    {
        EditedList = lines;
        controller.slUndoRedoVM.Clear();
        controller.SelectLine(0);
    }
};

// Every step-th row, highest first, as a selection may hand them over.
QList<int> EveryRow(int count, int selected)
{
    QList<int> rows;
    const int step = count / selected;
    for (int i = (selected - 1) * step; i >= 0; i -= step)
        rows.append(i);
    return rows;
}

} // namespace

// A header click: "Color Value" on brightness (0) or "Color Name" (1).
static void BM_HeaderClick(benchmark::State &state)
{
    EditorBench editor;
    const QStringList lines = MakeNamedLines(int(state.range(0)));
    const int column = int(state.range(1)) == 0 ? lcValue : lcName;
    for (auto _ : state) {
        state.PauseTiming();
        editor.Load(lines);
        state.ResumeTiming();
        editor.commands.ListViewColumnClick(column, stBrightness);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HeaderClick)
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMillisecond);

// "Delete selected Colors ..." of range(1) of range(0) lines, and undoing it.
static void BM_DeleteSelectedCommand(benchmark::State &state)
{
    EditorBench editor;
    const QStringList lines = MakeLines(int(state.range(0)));
    const QList<int> rows = EveryRow(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        editor.Load(lines);
        state.ResumeTiming();
        editor.commands.DeleteSelectedColors(rows);
    }
}
static void BM_UndoDeleteSelected(benchmark::State &state)
{
    EditorBench editor;
    const QStringList lines = MakeLines(int(state.range(0)));
    const QList<int> rows = EveryRow(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        editor.Load(lines);
        editor.commands.DeleteSelectedColors(rows);
        state.ResumeTiming();
        editor.commands.UndoCommand();
    }
    if (EditedList != lines)
        state.SkipWithError("undo did not restore the list");
}
BENCHMARK(BM_DeleteSelectedCommand)
    ->Args({100000, 50000})
    ->Args({100000, 5000})
    ->Args({1000000, 500000})
    ->Unit(benchmark::kMillisecond);
// The undo alone is timed; a fixed count of runs, since the untimed delete
// before each one costs far more than the undo.
BENCHMARK(BM_UndoDeleteSelected)
    ->Args({100000, 50000})
    ->Args({100000, 5000})
    ->Args({1000000, 500000})
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

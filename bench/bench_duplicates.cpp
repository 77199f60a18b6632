// The editor's duplicate search over a large list, against the sorted-list
// search it replaces, and deleting the duplicates found.

#include "listeditor/DuplicateCommands.h"
#include "listeditor/DuplicateSearch.h"
#include "listeditor/EditListController.h"
#include "listeditor/EditListGlobals.h"

#include "mainwindow/MainGlobals.h"
#include "support/DuplicateReference.h"
#include "support/FakeServices.h"

#include <QFile>

#include <benchmark/benchmark.h>

namespace {

// count lines, the second half repeating the colours of the first half (by
// colour: count / 2 duplicates); names in mixed case, one in eight of them
// repeated (by name: about count / 8 duplicates), one in sixteen quoted.
QStringList MakeLines(int count)
{
    QStringList lines;
    lines.reserve(count);
    const int half = count / 2;
    for (int i = 0; i < count; ++i) {
        const int c = i % half;
        const int n = (i % 8 == 0) ? i / 8 : i;
        QString name = (i % 2 ? QStringLiteral("Dark Slate %1") : QStringLiteral("dark SLATE %1")).arg(n);
        if (i % 16 == 5)
            name = QStringLiteral("\"%1, deep\"").arg(name);
        lines.append(QStringLiteral("%1,%2 %3 %4").arg(name).arg(c % 256).arg((c / 256) % 256).arg((c * 7) % 256));
    }
    return lines;
}

class Host : public TEditListHost
{
public:
    bool LoadColorList(const QString &) override { return true; }
    int Notation() override { return 0; }
    TGraphicsColor ParseColorText(const QString &, TGraphicsColor fallback) override { return fallback; }
};

} // namespace

// The search as the editor runs it.
static void BM_FindDuplicates(benchmark::State &state)
{
    const QStringList lines = MakeLines(int(state.range(0)));
    const int mode = int(state.range(1));
    qsizetype found = 0;
    for (auto _ : state) {
        const TDuplicateSearchResult result = FindDuplicates(lines, mode);
        found = result.Entries.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["duplicates"] = double(found);
}
BENCHMARK(BM_FindDuplicates)
    ->ArgsProduct({{10000, 100000}, {0, 1}})
    ->ArgNames({"lines", "mode"})
    ->Unit(benchmark::kMillisecond);

// The sorted-list search (baseline): each new key inserted into a sorted
// list, so the work grows with the square of the length.
static void BM_SortedListSearch(benchmark::State &state)
{
    const QStringList lines = MakeLines(int(state.range(0)));
    const int mode = int(state.range(1));
    for (auto _ : state) {
        const ReferenceDuplicates result = ReferenceFindDuplicates(lines, mode);
        benchmark::DoNotOptimize(result.entries.size());
    }
}
BENCHMARK(BM_SortedListSearch)
    ->ArgsProduct({{10000, 100000}, {0, 1}})
    ->ArgNames({"lines", "mode"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// "Delete duplicate Colors": the check of the results against the list, the
// deletion with its undo record, from a 100,000-line list with 50,000
// duplicates by colour; and undoing it.
static void BM_DeleteDuplicates(benchmark::State &state)
{
    FakeServices services;
    InitialiseMainUnit();
    InitialiseEditListUnit();
    const int count = int(state.range(0));
    const QString file = services.folders.root.path() + QStringLiteral("/list.kll");
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly))
            state.SkipWithError("cannot write the list");
        f.write(MakeLines(count).join(QStringLiteral("\r\n")).toUtf8());
    }
    CurrentListFile = file;
    Host host;
    TEditListController controller(&host);
    TDuplicateCommands commands(&controller);
    const bool undo = state.range(1) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        controller.ReloadFromCurrentFile();
        commands.Search(dmColor);
        if (DuplicateList.size() != count / 2)
            state.SkipWithError("unexpected duplicates");
        services.prompts.answers.push_back(true);
        if (undo) {
            commands.DeleteFromList();
            if (EditedList.size() != count / 2)
                state.SkipWithError("not deleted");
        }
        state.ResumeTiming();
        if (undo)
            controller.Undo();
        else
            commands.DeleteFromList();
        state.PauseTiming();
        if (EditedList.size() != (undo ? count : count / 2))
            state.SkipWithError("wrong line count");
        state.ResumeTiming();
    }
    FinaliseMainUnit();
}
BENCHMARK(BM_DeleteDuplicates)
    ->ArgsProduct({{100000}, {0, 1}})
    ->ArgNames({"lines", "undo"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

BENCHMARK_MAIN();

// The colour-list editor with long lists: showing it (activation with the
// reload of the list file and the paint of the rows in sight), one character
// typed in the name box (undo record, change, repaint) and its undo, and the
// memory that whole-list undo records take.

#include "listeditor/editlistunit.h"

#include "listeditor/EditListGlobals.h"
#include "listeditor/EditListModel.h"
#include "mainwindow/Application.h"
#include "mainwindow/MainGlobals.h"
#include "support/BenchSupport.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"
#include "support/WidgetBench.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>

namespace {

// The editor shown on a list file of `lines` lines, the middle line selected.
struct EditorOnList
{
    FakeServices services;
    std::unique_ptr<TEditListForm> editor;
    int row = 0;

    explicit EditorOnList(int lines)
    {
        InitialiseMainUnit();
        InitialiseEditListUnit();
        CurrentListFile = services.folders.root.path() + QStringLiteral("/long.kll");
        writeAll(CurrentListFile, manyLines(lines));
        editor = std::make_unique<TEditListForm>();
        EditListForm = editor.get();
        editor->resize(815, 690);
        editor->show();
        editor->FormActivate();
        QCoreApplication::processEvents();
        row = lines / 2;
        editor->ListView->setCurrentIndex(editor->ListModel()->index(row, 0));
        editor->ListView->scrollTo(editor->ListModel()->index(row, 0));
        editor->ListViewClick();
        QCoreApplication::processEvents();
    }

    ~EditorOnList()
    {
        EditListForm = nullptr;
        editor.reset();
        InitialiseEditListUnit();
        FinaliseMainUnit();
    }

    // One key typed into the name box, as the keyboard delivers it.
    void Type(Qt::Key key, const QString &text)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(editor->Edit1, &press);
        QApplication::sendEvent(editor->Edit1, &release);
    }

    void Repaint() { editor->ListView->viewport()->repaint(); }
};

void BM_ShowEditorWithReload(benchmark::State &state)
{
    EditorOnList on(int(state.range(0)));
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        on.editor->FormActivate();
        on.editor->FormShow();
        QCoreApplication::processEvents();
        on.Repaint();
        state.SetIterationTime(Seconds(start));
    }
    if (EditedList.size() != state.range(0))
        state.SkipWithError("the list was not read");
}

// Typing one character and undoing it, each timed on its own.
void TypeAndUndo(benchmark::State &state, bool timeTheUndo)
{
    EditorOnList on(int(state.range(0)));
    // The first change of a freshly read list parts it from its backup once.
    on.Type(Qt::Key_A, QStringLiteral("a"));
    on.editor->btnUndoClick();
    const QString before = EditedList.at(on.row);
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        on.Type(Qt::Key_A, QStringLiteral("a"));
        on.Repaint();
        const double typing = Seconds(start);
        start = Clock::now();
        on.editor->btnUndoClick();
        on.Repaint();
        const double undoing = Seconds(start);
        state.SetIterationTime(timeTheUndo ? undoing : typing);
    }
    if (EditedList.at(on.row) != before || on.editor->Controller()->ListChanged())
        state.SkipWithError("typing and undo did not come back to the list read");
}

void BM_TypeOneCharacter(benchmark::State &state)
{
    TypeAndUndo(state, false);
}

void BM_UndoOneCharacter(benchmark::State &state)
{
    TypeAndUndo(state, true);
}

// 1,000 whole-list commands on a 100,000-line list, each changing a few
// lines (the way a sort of an almost sorted list or a name command on a few
// lines does): the heap the 1,000 undo records hold, beyond the list itself.
void WholeListRecords(benchmark::State &state, int changedPerCommand)
{
    constexpr int Lines = 100000;
    const int Commands = int(state.range(0));
    FakeServices services;
    InitialiseMainUnit();
    InitialiseEditListUnit();
    for (auto _ : state) {
        state.PauseTiming();
        TEditListController controller(nullptr);
        EditedList.clear();
        EditBackupList.clear();
        for (int i = 0; i < Lines; ++i)
            EditedList.append(QStringLiteral("Colour number %1,%2 10 20").arg(i).arg(i % 256));
        malloc_trim(0);
        const size_t before = mallinfo2().uordblks;
        state.ResumeTiming();
        for (int c = 0; c < Commands; ++c) {
            QStringList lines = EditedList;
            for (int k = 0; k < changedPerCommand; ++k) {
                const int at = (c * 7919 + k * 104729) % Lines;
                lines[at] = QStringLiteral("Command %1 line %2,1 2 3").arg(c).arg(k);
            }
            controller.ReplaceAllLines(lines);
        }
        state.PauseTiming();
        // What the heap holds now beyond the list as it was (the few new
        // lines the commands wrote, well under 1 MiB, are counted in).
        const double records = double(mallinfo2().uordblks) - double(before);
        state.counters["MiB"] = records / (1024.0 * 1024.0);
        state.counters["records"] = controller.slUndoRedoVM.UndoCount();
        EditedList.clear();
        state.ResumeTiming();
    }
    InitialiseEditListUnit();
    FinaliseMainUnit();
}

void BM_WholeListRecords_OneLineEach(benchmark::State &state)
{
    WholeListRecords(state, 1);
}

void BM_WholeListRecords_TenLinesEach(benchmark::State &state)
{
    WholeListRecords(state, 10);
}

} // namespace

BENCHMARK(BM_ShowEditorWithReload)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeOneCharacter)->Arg(100000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoOneCharacter)->Arg(100000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeListRecords_OneLineEach)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeListRecords_TenLinesEach)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return RunWidgetBenchmarks(argc, argv);
}

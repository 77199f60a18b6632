// The main window's colour commit: one colour made current through the
// whole cascade of handlers (the red, green and blue sliders and spin edits,
// the hue, saturation and value side following, the hints, the alpha preview
// and EdColor), on the real window.

#include "controls/RGBColorPickers.h"
#include "mainwindow/MainGlobals.h"
#include "mainwindow/main.h"
#include "support/FakeServices.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

namespace {

TGraphicsColor nextColour(quint32 &state)
{
    state = state * 1664525u + 1013904223u;
    return TGraphicsColor(state >> 8);
}

struct Window
{
    FakeServices services;
    std::unique_ptr<TMainForm> form;

    Window()
    {
        InitialiseMainUnit();
        form = std::make_unique<TMainForm>();
        form->show();
        QCoreApplication::processEvents();
    }
    ~Window()
    {
        form.reset();
        FinaliseMainUnit();
    }
};

using S = TCommitStep;

// The colour dialog's row: pn, ap, pk, un.
void BM_CommitCascade(benchmark::State &state)
{
    Window w;
    quint32 seed = 1;
    for (auto _ : state)
        w.form->CommitCurrentColor(nextColour(seed), {S::pn, S::ap, S::pk, S::un});
    QCoreApplication::processEvents();
}
BENCHMARK(BM_CommitCascade)->Unit(benchmark::kMicrosecond);

// The longest row (random, invert): pn, font, ap, pk, hl, un.
void BM_CommitCascadeLongestRow(benchmark::State &state)
{
    Window w;
    quint32 seed = 7;
    for (auto _ : state)
        w.form->CommitCurrentColor(nextColour(seed), {S::pn, S::font, S::ap, S::pk, S::hl, S::un});
    QCoreApplication::processEvents();
}
BENCHMARK(BM_CommitCascadeLongestRow)->Unit(benchmark::kMicrosecond);

// The commit and the repaint of the whole window it causes.
void BM_CommitAndRepaint(benchmark::State &state)
{
    Window w;
    quint32 seed = 3;
    for (auto _ : state) {
        w.form->CommitCurrentColor(nextColour(seed), {S::pn, S::ap, S::pk, S::un});
        w.form->repaint();
    }
}
BENCHMARK(BM_CommitAndRepaint)->Unit(benchmark::kMicrosecond);

// The same commit with the all-values panel shown: the fifteen value fields
// are refilled at every formatting. Target: 0.5 ms median.
void BM_CommitWithValueFields(benchmark::State &state)
{
    Window w;
    ValuesHidden = false;
    w.form->pnColorNames->show();
    QCoreApplication::processEvents();
    quint32 seed = 5;
    for (auto _ : state)
        w.form->CommitCurrentColor(nextColour(seed), {S::pn, S::ap, S::pk, S::hl, S::un});
    QCoreApplication::processEvents();
    ValuesHidden = true;
}
BENCHMARK(BM_CommitWithValueFields)->Unit(benchmark::kMicrosecond);

// A drag of the red slider over its whole range (256 changes) with auto copy
// on and the value fields shown, all within one pass of the event loop, then
// that pass's end. The counter "writes" is the number of clipboard writes per
// drag: one.
void BM_AutoCopyDrag(benchmark::State &state)
{
    Window w;
    ValuesHidden = false;
    OptAutoCopy = true;
    w.form->pnColorNames->show();
    QCoreApplication::processEvents();
    QWidget *red = w.form->RedColorPicker;
    const int y = red->height() / 2;
    int writes = 0;
    QObject counting;
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, &counting, [&writes] { ++writes; });
    const auto send = [red, y](QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons buttons) {
        const QPointF at(x, y);
        QMouseEvent event(type, at, red->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(red, &event);
    };
    for (auto _ : state) {
        send(QEvent::MouseButtonPress, 0, Qt::LeftButton, Qt::LeftButton);
        for (int x = 1; x <= red->width(); ++x)
            send(QEvent::MouseMove, x, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, red->width(), Qt::LeftButton, Qt::NoButton);
        QCoreApplication::processEvents();
    }
    state.counters["writes"] = benchmark::Counter(writes, benchmark::Counter::kAvgIterations);
    OptAutoCopy = false;
    ValuesHidden = true;
}
BENCHMARK(BM_AutoCopyDrag)->Unit(benchmark::kMillisecond);

// Making the main window (without showing it): what start-up spends on it.
void BM_CreateMainWindow(benchmark::State &state)
{
    FakeServices services;
    for (auto _ : state) {
        InitialiseMainUnit();
        QElapsedTimer timer;
        timer.start();
        auto form = std::make_unique<TMainForm>();
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        state.PauseTiming();
        // Nothing is saved: the settings file would only add disk time.
        SettingsFile.clear();
        form.reset();
        FinaliseMainUnit();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

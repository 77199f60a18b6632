// The main window's colour commit: one colour made current through the
// whole cascade of handlers (the red, green and blue sliders and spin edits,
// the hue, saturation and value side following, the hints, the alpha preview
// and EdColor), on the real window.

#include "mainwindow/MainGlobals.h"
#include "mainwindow/main.h"
#include "support/FakeServices.h"

#include <QApplication>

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

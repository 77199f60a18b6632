// The main window's colour commit: one colour made current through the
// whole cascade of handlers (the red, green and blue sliders and spin edits,
// the hue, saturation and value side following, the hints, the alpha preview
// and EdColor), on the real window.

#include "colourlists/qvmColorComboBoxEX.h"
#include "controls/RGBColorPickers.h"
#include "mainwindow/MainGlobals.h"
#include "mainwindow/main.h"
#include "support/BenchSupport.h"
#include "support/FakeServices.h"
#include "support/WidgetBench.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

namespace {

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

// Colour lists of 100,000 lines ------------------------------------------------

constexpr int ListLines = 100000;

// A list file of names of varying length, some quoted.
QString WriteListFile(const QString &folder, const QString &name, int variant)
{
    QByteArray bytes;
    bytes.reserve(ListLines * 32);
    for (int i = 0; i < ListLines; ++i) {
        bytes += (i % 10 == 0) ? "\"Shade, number " + QByteArray::number(i) + "\""
                               : "Colour number " + QByteArray::number(i);
        bytes += ',' + QByteArray::number(i % 256) + ' ' + QByteArray::number((i / 256) % 256) + ' '
                 + QByteArray::number((i * 7 + variant) % 256) + "\r\n";
    }
    const QString path = folder + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

struct ListWindow : Window
{
    QString first = WriteListFile(services.folders.CurrentFolder(), QStringLiteral("first.kll"), 0);
    QString second = WriteListFile(services.folders.CurrentFolder(), QStringLiteral("second.kll"), 1);
    bool useFirst = true;

    void LoadNext()
    {
        if (!form->LoadColorList(useFirst ? first : second))
            qFatal("list refused");
        useFirst = !useFirst;
    }

    TQVMColorComboBoxEX *Combo() const { return form->QVMColorComboBoxEX; }

    void ClosePopup() { CloseDropDown(Combo()); }
};

// The whole of making a file the open list: reading, decoding, the
// acceptance test, ColorListLines, the combo's items and the caption.
void BM_LoadColorList100k(benchmark::State &state)
{
    ListWindow w;
    for (auto _ : state)
        w.LoadNext();
    state.SetItemsProcessed(state.iterations() * ListLines);
}
BENCHMARK(BM_LoadColorList100k)->Unit(benchmark::kMillisecond);

// The same and the window's repaint that follows it.
void BM_LoadColorList100kAndRepaint(benchmark::State &state)
{
    ListWindow w;
    for (auto _ : state) {
        w.LoadNext();
        w.form->repaint();
    }
}
BENCHMARK(BM_LoadColorList100kAndRepaint)->Unit(benchmark::kMillisecond);

// The first opening of the drop-down after a list was loaded, through the
// window's handler: the width rule's one pass over the lines included.
void BM_FirstDropDownAfterLoad100k(benchmark::State &state)
{
    ListWindow w;
    for (auto _ : state) {
        w.LoadNext();
        QCoreApplication::processEvents();
        state.SetIterationTime(SecondsToOpenDropDown(w.Combo()));
        if (!w.Combo()->view()->isVisible())
            state.SkipWithError("drop-down list not shown");
        w.ClosePopup();
    }
}
BENCHMARK(BM_FirstDropDownAfterLoad100k)->UseManualTime()->Unit(benchmark::kMillisecond);

// Every later opening: the width comes from the cache.
void BM_ReopenDropDown100k(benchmark::State &state)
{
    ListWindow w;
    w.LoadNext();
    w.Combo()->SetItemIndex(ListLines / 2);
    w.Combo()->showPopup();
    w.ClosePopup();
    for (auto _ : state) {
        state.SetIterationTime(SecondsToOpenDropDown(w.Combo()));
        w.ClosePopup();
    }
}
BENCHMARK(BM_ReopenDropDown100k)->UseManualTime()->Unit(benchmark::kMillisecond);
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

// The window's frame ---------------------------------------------------------------

// One collapse or one expand (alternately) and the repaint of the window it
// causes: within one 16 ms frame.
void BM_CollapseOrExpandAndRepaint(benchmark::State &state)
{
    Window w;
    for (auto _ : state) {
        w.form->btnPlusMinClick();
        w.form->repaint();
    }
}
BENCHMARK(BM_CollapseOrExpandAndRepaint)->Unit(benchmark::kMicrosecond);

// One module change as the modules dialog previews it (All and RGB with
// Stacks alternately) and the repaint: within one 16 ms frame.
void BM_ModuleChangeAndRepaint(benchmark::State &state)
{
    Window w;
    const std::array<bool, ModuleCount> all{true, false, false, false, false, false};
    const std::array<bool, ModuleCount> rgbStacks{false, false, true, false, true, false};
    bool flip = false;
    for (auto _ : state) {
        w.form->LayoutModulesFor(flip ? all : rgbStacks);
        w.form->repaint();
        flip = !flip;
    }
}
BENCHMARK(BM_ModuleChangeAndRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return RunWidgetBenchmarks(argc, argv);
}

#include "controls/Magnifier.h"
#include "controls/QtScreenAccess.h"
#include "controls/ZoomGeometry.h"
#include "controls/ZoomPanel.h"
#include "controls/uScreenColorPicker.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

// The screen picker and the magnifier against the bare Qt grabs they build
// on. Needs a display: run under Xvfb (see bench/README.md). Grabs wait for
// the X server, so every figure is wall-clock time.

namespace {

// A desktop with something on it: a window full of colour in the middle.
class Scenery : public QWidget
{
public:
    Scenery()
    {
        setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        setGeometry(200, 150, 800, 600);
        setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #ff8000, stop:1 #0040c0);"));
    }
};

struct Fixture
{
    QtScreenServices screenServices;
    Scenery scenery;
    QWidget window;
    TZoomPanel *pnlZoom = nullptr;
    QPushButton *btnClickandDrag = nullptr;
    QSpinBox *seZoom = nullptr;
    TScreenColorPicker *picker = nullptr;
    std::unique_ptr<TMagnifier> magnifier;

    Fixture()
    {
        window.setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        window.setGeometry(1200, 300, 200, 300);
        pnlZoom = new TZoomPanel(&window);
        btnClickandDrag = new QPushButton(QStringLiteral("Click and Drag"), &window);
        btnClickandDrag->setGeometry(0, 190, 118, 28);
        seZoom = new QSpinBox(&window);
        seZoom->setRange(ZoomMinValue, ZoomMaxValue);
        seZoom->setValue(18);
        seZoom->setGeometry(120, 190, 60, 28);
        picker = new TScreenColorPicker(&window);
        picker->setGeometry(0, 230, 123, 32);
        magnifier = std::make_unique<TMagnifier>(btnClickandDrag, seZoom, pnlZoom);
        scenery.show();
        window.show();
        (void)QTest::qWaitForWindowExposed(&scenery);
        (void)QTest::qWaitForWindowExposed(&window);
        QTest::qWait(200);
    }
};

Fixture *fixture = nullptr;

// Pointer positions spread over the screen, away from the edges.
QPoint spot(int i)
{
    return QPoint(100 + (i * 97) % 1700, 100 + (i * 61) % 850);
}

void sendButton(QWidget *widget, QEvent::Type type)
{
    QMouseEvent event(type, QPointF(5, 5), QPointF(widget->mapToGlobal(QPoint(5, 5))), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

// The baseline of a magnifier tick: Qt's grab of the same 51 x 51 pixels.
static void BM_BareGrab51(benchmark::State &state)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    int i = 0;
    for (auto _ : state) {
        const QPoint p = spot(i++);
        QPixmap pixmap = screen->grabWindow(0, p.x() - 25, p.y() - 25, 51, 51);
        benchmark::DoNotOptimize(pixmap);
    }
}
BENCHMARK(BM_BareGrab51)->UseRealTime()->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

// One tick of tmrPicker: pointer, grab 51 x 51, enlarge to 180 x 180, paint
// the panel on screen.
static void BM_MagnifierTick(benchmark::State &state)
{
    int i = 0;
    fixture->btnClickandDrag->setFocus();
    for (auto _ : state) {
        state.PauseTiming();
        QCursor::setPos(spot(i++));
        state.ResumeTiming();
        fixture->magnifier->tmrPickerTimer();
    }
    if (!fixture->magnifier->ZoomCapture())
        state.SkipWithError("the grab failed");
}
BENCHMARK(BM_MagnifierTick)->UseRealTime()->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The parts of a tick on their own.
static void BM_ZoomEnlarge(benchmark::State &state)
{
    QImage capture(51, 51, QImage::Format_RGB32);
    capture.fill(Qt::darkCyan);
    const int k = ZoomHalfSize(int(state.range(0)));
    for (auto _ : state) {
        QImage out = ZoomEnlarge(capture, k, QSize(180, 180));
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_ZoomEnlarge)->Arg(1)->Arg(18)->Arg(25)->Unit(benchmark::kMicrosecond);

static void BM_PointerPos(benchmark::State &state)
{
    QtScreenAccess screen;
    for (auto _ : state)
        benchmark::DoNotOptimize(screen.PointerPos());
}
BENCHMARK(BM_PointerPos)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The baseline of the press: Qt's grab of the whole screen, made an image.
static void BM_BareFullGrab(benchmark::State &state)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    for (auto _ : state) {
        QImage image = screen->grabWindow(0).toImage();
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_BareFullGrab)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The snapshot the picker takes at a left press.
static void BM_PressSnapshot(benchmark::State &state)
{
    QtScreenAccess screen;
    for (auto _ : state) {
        std::optional<QImage> image = screen.Capture(screen.VirtualScreen());
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_PressSnapshot)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// A whole press and release on the picker: snapshot, cursor, mouse capture.
static void BM_PickerPressAndRelease(benchmark::State &state)
{
    for (auto _ : state) {
        sendButton(fixture->picker, QEvent::MouseButtonPress);
        sendButton(fixture->picker, QEvent::MouseButtonRelease);
    }
}
BENCHMARK(BM_PickerPressAndRelease)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One pointer movement during a pick, as the picker handles it: the button's
// own move handling, the snapshot read, both colour texts and
// OnColorChanged. The events are made beforehand, as Qt makes them before
// it delivers them.
static void BM_PickerMovement(benchmark::State &state)
{
    std::vector<std::unique_ptr<QMouseEvent>> events;
    for (int i = 0; i < 1024; ++i) {
        const QPoint global = spot(i);
        events.push_back(std::make_unique<QMouseEvent>(QEvent::MouseMove,
                                                       QPointF(fixture->picker->mapFromGlobal(global)),
                                                       QPointF(global), Qt::NoButton, Qt::LeftButton,
                                                       Qt::NoModifier));
    }
    sendButton(fixture->picker, QEvent::MouseButtonPress);
    if (!fixture->picker->IsPicking())
        state.SkipWithError("no pick started");
    size_t i = 0;
    for (auto _ : state)
        QApplication::sendEvent(fixture->picker, events[i++ & 1023].get());
    sendButton(fixture->picker, QEvent::MouseButtonRelease);
}
BENCHMARK(BM_PickerMovement)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The snapshot read alone.
static void BM_SnapshotRead(benchmark::State &state)
{
    QtScreenAccess screen;
    const QImage snapshot = screen.Capture(screen.VirtualScreen()).value_or(QImage());
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(CapturedPixelColor(snapshot, spot(i++)));
}
BENCHMARK(BM_SnapshotRead)->Unit(benchmark::kNanosecond);

// The targets compare with a baseline measured in the same run. On a busy
// machine the speed of the X server drifts from one benchmark to the next, so
// these two time the work and its baseline in alternation, pair by pair, and
// report the medians of both and of the ratio per pair.
namespace {

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

template<typename Work, typename Baseline>
void paired(benchmark::State &state, Work work, Baseline baseline)
{
    using Clock = std::chrono::steady_clock;
    std::vector<double> workTimes;
    std::vector<double> baselineTimes;
    std::vector<double> ratios;
    int i = 0;
    for (auto _ : state) {
        double w = 0;
        double b = 0;
        for (int order = 0; order < 2; ++order) {
            const bool workNow = (order == 0) == (i % 2 == 0);
            const auto start = Clock::now();
            if (workNow)
                work(i);
            else
                baseline(i);
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            (workNow ? w : b) = seconds;
        }
        ++i;
        workTimes.push_back(w);
        baselineTimes.push_back(b);
        ratios.push_back(w / b);
        state.SetIterationTime(w);
    }
    state.counters["work_median_us"] = median(workTimes) * 1e6;
    state.counters["baseline_median_us"] = median(baselineTimes) * 1e6;
    state.counters["ratio_median"] = median(ratios);
}

} // namespace

static void BM_TickVsBareGrab51(benchmark::State &state)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    paired(
        state,
        [](int i) {
            QCursor::setPos(spot(i));
            fixture->magnifier->tmrPickerTimer();
        },
        [screen](int i) {
            QCursor::setPos(spot(i));
            const QPoint p = spot(i);
            QPixmap pixmap = screen->grabWindow(0, p.x() - 25, p.y() - 25, 51, 51);
            benchmark::DoNotOptimize(pixmap);
        });
}
BENCHMARK(BM_TickVsBareGrab51)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(400);

static void BM_SnapshotVsBareFullGrab(benchmark::State &state)
{
    QtScreenAccess access;
    QScreen *screen = QGuiApplication::primaryScreen();
    paired(
        state,
        [&access](int) {
            std::optional<QImage> image = access.Capture(access.VirtualScreen());
            benchmark::DoNotOptimize(image);
        },
        [screen](int) {
            QImage image = screen->grabWindow(0).toImage();
            benchmark::DoNotOptimize(image);
        });
}
BENCHMARK(BM_SnapshotVsBareFullGrab)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Fixture f;
    fixture = &f;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fixture = nullptr;
    return 0;
}

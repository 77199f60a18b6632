/*
 * Measures what one colour change costs a window full of colour controls. Each benchmark builds
 * its own window, then pushes a new colour through all the setters in every iteration. The three
 * differ in how much painting falls inside the timed loop: none forced, the whole window, or just
 * the custom-painted controls drawn into an image.
 */
#include "controls/ActiveCtrls.h"
#include "controls/AlphaPreviewPanel.h"
#include "controls/AlphaSlider.h"
#include "controls/ColorPanel.h"
#include "controls/HSVColorPickers.h"
#include "controls/RGBColorPickers.h"
#include "controls/SpinEdit.h"

#include "colour/GraphicsColor.h"
#include "colour/Rounding.h"
#include "support/BenchSupport.h"
#include "support/WidgetBench.h"

#include <QApplication>
#include <QImage>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

namespace {

// The controls a colour commit touches, laid out in one visible window so that
// every setter schedules a real repaint.
struct Controls
{
    // Declared first so that it is destroyed last: the layout makes the controls below its
    // children, and a window destroyed before them would delete these members itself.
    QWidget window;
    TRColorPicker red;
    TGColorPicker green;
    TBColorPicker blue;
    THColorPicker hue;
    TSColorPicker sat;
    TLVColorPicker val;
    TAlphaSlider alpha;
    TAlphaPreviewPanel preview;
    TColorPanel current;
    TSpinEdit spRed, spGreen, spBlue, spEditH, spEditS, spEditV, spAlpha;
    TActiveEdit edColor;

    Controls()
    {
        auto *layout = new QVBoxLayout(&window);
        for (QWidget *w : std::initializer_list<QWidget *>{&red, &green, &blue, &hue, &sat, &val, &alpha, &preview,
                                                             &current, &spRed, &spGreen, &spBlue, &spEditH, &spEditS,
                                                             &spEditV, &spAlpha, &edColor})
            layout->addWidget(w);
        for (TSpinEdit *s : {&spRed, &spGreen, &spBlue, &spEditS, &spEditV})
            s->setRange(0, 255);
        spEditH.setRange(0, 360);
        spAlpha.setRange(0, 100);
        alpha.setValue(50);
        window.resize(300, 700);
        window.show();
        // Handles the events of the first showing here, before any timed loop starts.
        QCoreApplication::processEvents();
    }

    // What a commit of colour c does to the controls, handlers left out.
    void commit(TGraphicsColor c)
    {
        const TRGBBytes b = UnpackRGB(c);
        const THSVInt hsv = RGBToHSVInt(b.R, b.G, b.B);
        current.setColor(c);
        current.setFontColor(ContrastColor(c));
        red.setValue(b.R);
        green.setValue(b.G);
        blue.setValue(b.B);
        red.setGradientColor(c);
        green.setGradientColor(c);
        blue.setGradientColor(c);
        spRed.setValue(b.R);
        spGreen.setValue(b.G);
        spBlue.setValue(b.B);
        // Pads to six hex digits with zeros, so a value of 0xff gives "#0000ff".
        edColor.setText(QStringLiteral("#%1").arg(c, 6, 16, QLatin1Char('0')));
        hue.setValue(hsv.H);
        // The hue is read back from the slider, so hue.setValue() must come first; otherwise both
        // pickers would get the previous colour's hue.
        sat.setHue(hue.value());
        val.setHue(hue.value());
        sat.setValue(hsv.S);
        val.setValue(hsv.V);
        spEditH.setValue(hsv.H);
        spEditS.setValue(hsv.S);
        spEditV.setValue(hsv.V);
        preview.setBackgroundColor(c);
        // Turns percent into 0 to 255: the slider stays at the constructor's 50, giving 127.5,
        // which rounds to the even 128.
        preview.setOpacity(int(RoundHalfEven(alpha.value() / 100.0 * 255)));
        preview.setTextColor(ContrastColor(c));
        spAlpha.setValue(alpha.value());
        alpha.setColor(c);
    }
};

void BM_CommitCascade(benchmark::State &state)
{
    Controls controls;
    quint32 seed = 1;
    for (auto _ : state)
        controls.commit(nextColour(seed));
    // Repaints still pending from the loop are handled here, after timing has ended.
    QCoreApplication::processEvents();
}
BENCHMARK(BM_CommitCascade)->Unit(benchmark::kMicrosecond);

// The deferred half: painting every control after a commit.
void BM_CommitAndRepaint(benchmark::State &state)
{
    Controls controls;
    quint32 seed = 1;
    for (auto _ : state) {
        controls.commit(nextColour(seed));
        // repaint() paints at once instead of queueing, which keeps the painting inside the
        // iteration.
        controls.window.repaint();
    }
}
BENCHMARK(BM_CommitAndRepaint)->Unit(benchmark::kMicrosecond);

// Our own painting alone: the six sliders (gradients rebuilt as the colour
// moved), the alpha slider, the preview and the colour panel.
void BM_CommitAndRepaintOwnControls(benchmark::State &state)
{
    Controls controls;
    quint32 seed = 1;
    // Limits the rendering only: commit() still updates the spin boxes and the edit, and that time
    // is counted.
    const std::initializer_list<QWidget *> own = {&controls.red, &controls.green,   &controls.blue,
                                                  &controls.hue, &controls.sat,     &controls.val,
                                                  &controls.alpha, &controls.preview, &controls.current};
    // Rendered into an image, so the window system's flush is not counted.
    QImage target(controls.window.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        controls.commit(nextColour(seed));
        // pos() is relative to the window, so each control lands at its own place in the
        // window-sized image. DrawChildren alone leaves out the window background.
        for (QWidget *w : own)
            w->render(&target, w->pos(), QRegion(), QWidget::DrawChildren);
    }
}
BENCHMARK(BM_CommitAndRepaintOwnControls)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return RunWidgetBenchmarks(argc, argv);
}

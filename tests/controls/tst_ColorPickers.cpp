/*
 * Tests the slider widgets for colour channels, hue, saturation, value and alpha through their
 * shared base TSliderPicker. Table-driven tests build a picker by name with makePicker and reach
 * it through AnyPicker; the others use a concrete class. Input comes from setters, mouse, keys or
 * wheel, and the result is read back as a value, as a count of changed signals or as pixels of a
 * grabbed image. The pixel and mouse tests choose widget widths that give one track pixel per
 * value, so an expected number follows directly from an x position.
 */
#include "controls/AlphaSlider.h"
#include "controls/HSVColorPickers.h"
#include "controls/QtColor.h"
#include "controls/RGBColorPickers.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

#include <memory>

namespace {

// One interface over the different pickers for the table-driven tests.
struct AnyPicker
{
    // Owns the picker. The two functions below hold a plain pointer to the same object and must
    // not be called once it is gone.
    std::unique_ptr<TSliderPicker> widget;
    std::function<int()> get;
    std::function<void(int)> set;
};

// An unknown kind gives back a null widget and empty functions, and calling an empty std::function
// throws std::bad_function_call. A new picker therefore needs a branch here before a table row can
// name it.
AnyPicker makePicker(const QString &kind)
{
    AnyPicker p;
    // A generic lambda, so value() and setValue() are called through the concrete class. The
    // stored functions capture w by value and not p, which keeps them valid when the AnyPicker is
    // returned and moved.
    const auto bind = [&p](auto *w) {
        p.widget.reset(w);
        p.get = [w] { return w->value(); };
        p.set = [w](int v) { w->setValue(v); };
    };
    if (kind == QLatin1String("red"))
        bind(new TRColorPicker);
    else if (kind == QLatin1String("green"))
        bind(new TGColorPicker);
    else if (kind == QLatin1String("blue"))
        bind(new TBColorPicker);
    else if (kind == QLatin1String("hue"))
        bind(new THColorPicker);
    else if (kind == QLatin1String("saturation"))
        bind(new TSColorPicker);
    else if (kind == QLatin1String("value"))
        bind(new TLVColorPicker);
    else if (kind == QLatin1String("alpha"))
        bind(new TAlphaSlider);
    return p;
}

// The slider track starts 5 pixels in from each side; a widget 266 wide has a
// track of 256 pixels, one per value of a 0..255 slider.
constexpr int kTrackLeft = 5;

// The fixed y of 5 lies inside the widgets used here, which are at least 20 pixels high; x alone
// decides the value.
QPoint at(int x)
{
    return {x, 5};
}

} // namespace

class TestColorPickers : public QObject
{
    Q_OBJECT

private slots:
    // The last two columns separate what is read back from how often changed is emitted. A write
    // that clamps to the present value must count as no change, so the clamping rows come in
    // pairs: red 300 from 0 gives 255 and one signal, red 300 from 255 gives 255 and none.
    void changedOnlyWhenTheValueChanges_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("reads");
        QTest::addColumn<int>("changes");

        QTest::newRow("red set to a new value") << "red" << 0 << 100 << 100 << 1;
        QTest::newRow("red set to its present value") << "red" << 100 << 100 << 100 << 0;
        QTest::newRow("red above 255 clamps") << "red" << 0 << 300 << 255 << 1;
        QTest::newRow("red above 255 while at 255") << "red" << 255 << 300 << 255 << 0;
        QTest::newRow("green below 0 clamps") << "green" << 10 << -5 << 0 << 1;
        QTest::newRow("green below 0 while at 0") << "green" << 0 << -5 << 0 << 0;
        QTest::newRow("blue new value") << "blue" << 254 << 255 << 255 << 1;
        // Hue has 360 positions, 0..359. A write of 360 is clamped to 359 and does not wrap round
        // to 0.
        QTest::newRow("hue 360 reads back 359") << "hue" << 0 << 360 << 359 << 1;
        QTest::newRow("hue 360 while at 359") << "hue" << 359 << 360 << 359 << 0;
        QTest::newRow("hue far above while at 359") << "hue" << 359 << 1000 << 359 << 0;
        QTest::newRow("hue negative clamps to 0") << "hue" << 10 << -1 << 0 << 1;
        QTest::newRow("hue present value") << "hue" << 111 << 111 << 111 << 0;
        QTest::newRow("saturation 256 clamps to 255") << "saturation" << 0 << 256 << 255 << 1;
        QTest::newRow("saturation present value") << "saturation" << 241 << 241 << 241 << 0;
        QTest::newRow("value 255 while at 255") << "value" << 255 << 255 << 255 << 0;
        QTest::newRow("value new value") << "value" << 255 << 249 << 249 << 1;
        QTest::newRow("alpha new value") << "alpha" << 0 << 50 << 50 << 1;
        // Alpha is a percentage, so its upper limit is 100 and not 255.
        QTest::newRow("alpha 101 clamps to 100") << "alpha" << 0 << 101 << 100 << 1;
        QTest::newRow("alpha 101 while at 100") << "alpha" << 100 << 101 << 100 << 0;
        QTest::newRow("alpha below 0 while at 0") << "alpha" << 0 << -1 << 0 << 0;
    }
    void changedOnlyWhenTheValueChanges()
    {
        QFETCH(QString, kind);
        QFETCH(int, start);
        QFETCH(int, written);
        QFETCH(int, reads);
        QFETCH(int, changes);

        AnyPicker p = makePicker(kind);
        p.set(start);
        QCOMPARE(p.get(), start);
        // The spy is attached after the start value is set, so that first write is not counted.
        QSignalSpy spy(p.widget.get(), &TSliderPicker::changed);
        p.set(written);
        QCOMPARE(p.get(), reads);
        QCOMPARE(spy.count(), changes);
    }

    void changedRunsAfterTheValueIsStored()
    {
        // A handler reading the slider inside its change event sees the new value.
        TRColorPicker red;
        // -1 is no possible slider value, so the comparison also fails if the handler never runs.
        int seen = -1;
        // Sender and receiver live in the same thread, so the handler runs inside setValue and no
        // event processing is needed.
        connect(&red, &TSliderPicker::changed, this, [&] { seen = red.value(); });
        red.setValue(48);
        QCOMPARE(seen, 48);
    }

    // Ties go to the even neighbour: 2.5 reads as 2 and 3.5 as 4, where rounding halves up would
    // give 3 and 4. A change of the rounding function shows up in the rows with an even lower
    // neighbour.
    void readingRoundsTiesToEven_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("tie"); // relative * scale, exactly halfway
        QTest::addColumn<int>("expected");
        QTest::newRow("saturation 0.5 goes down to 0") << "saturation" << 0.5 << 0;
        QTest::newRow("saturation 2.5 goes down to 2") << "saturation" << 2.5 << 2;
        QTest::newRow("saturation 3.5 goes up to 4") << "saturation" << 3.5 << 4;
        QTest::newRow("saturation 127.5 goes up to 128") << "saturation" << 127.5 << 128;
        QTest::newRow("value 100.5 goes down to 100") << "value" << 100.5 << 100;
        QTest::newRow("value 254.5 goes down to 254") << "value" << 254.5 << 254;
        QTest::newRow("hue 0.5 goes down to 0") << "hue" << 0.5 << 0;
        QTest::newRow("hue 1.5 goes up to 2") << "hue" << 1.5 << 2;
        QTest::newRow("hue 180.5 goes down to 180") << "hue" << 180.5 << 180;
        QTest::newRow("hue 358.5 goes up to 358") << "hue" << 358.5 << 358;
    }
    void readingRoundsTiesToEven()
    {
        QFETCH(QString, kind);
        QFETCH(double, tie);
        QFETCH(int, expected);
        AnyPicker p = makePicker(kind);
        // The unchecked cast holds because the rows name just saturation, value and hue; a row
        // with a channel or alpha slider would make it undefined behaviour.
        auto *relative = static_cast<TRelativeColorPicker *>(p.widget.get());
        const double r = tie / relative->scale();
        // Dividing by the scale and multiplying again can miss the tie by a tiny amount in
        // floating point. Such a row would test ordinary rounding instead, so it is rejected here.
        QVERIFY2(r * relative->scale() == tie, "the row must describe an exact tie");
        relative->setRelativeValue(r);
        QCOMPARE(relative->relativeValue(), r);
        QCOMPARE(relative->value(), expected);
    }

    void relativeValueIsKeptAsWritten()
    {
        TSColorPicker sat;
        QSignalSpy spy(&sat, &TSliderPicker::changed);
        sat.setValue(128);
        // An integer write is stored as a fraction of the scale, here 128 / 255.
        QCOMPARE(sat.relativeValue(), 128 / 255.0);
        sat.setRelativeValue(0.25);
        QCOMPARE(sat.relativeValue(), 0.25);
        // The integer is derived on reading: 0.25 * 255 = 63.75 reads as 64, while the stored
        // fraction remains 0.25 and is not snapped to 64 / 255.
        QCOMPARE(sat.value(), 64); // 63.75
        sat.setRelativeValue(2.0);
        QCOMPARE(sat.relativeValue(), 1.0);
        // NaN compares false with everything and could slip through a plain range check. It must
        // leave the value of 1.0 in place.
        sat.setRelativeValue(qQNaN());
        QCOMPARE(sat.relativeValue(), 1.0);
        // The three changes are 128, 0.25 and the clamped 1.0; the NaN write adds none.
        QCOMPARE(spy.count(), 3);

        THColorPicker hue;
        hue.setRelativeValue(1.0);
        // The fraction stops one step short of 1, since (1 - 1 / 360) * 360 = 359 is the last hue.
        QCOMPARE(hue.relativeValue(), 1 - 1.0 / 360);
        QCOMPARE(hue.value(), 359);
        QCOMPARE(hue.scale(), 360);
    }

    void ownHueChangeCountsAsAChange_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("saturation slider") << "saturation";
        QTest::newRow("value slider") << "value";
    }
    void ownHueChangeCountsAsAChange()
    {
        QFETCH(QString, kind);
        AnyPicker p = makePicker(kind);
        // Valid for the saturation and value sliders, the two kinds in the table.
        auto *picker = static_cast<TOwnHueColorPicker *>(p.widget.get());
        picker->setValue(200);
        QSignalSpy spy(picker, &TSliderPicker::changed);

        picker->setHue(120);
        QCOMPARE(picker->hue(), 120);
        QCOMPARE(spy.count(), 1);
        picker->setHue(120);
        QCOMPARE(spy.count(), 1);
        // 360 is clamped to 359, which differs from 120 and so is a change. The 400 below clamps
        // to 359 as well and therefore adds nothing.
        picker->setHue(360);
        QCOMPARE(picker->hue(), 359);
        QCOMPARE(spy.count(), 2);
        picker->setHue(400);
        QCOMPARE(spy.count(), 2);
        // Half of the 360 positions gives hue 180.
        picker->setRelativeHue(0.5);
        QCOMPARE(picker->hue(), 180);
        QCOMPARE(spy.count(), 3);
        QCOMPARE(picker->value(), 200); // the slider's own value is untouched

        // The other gradient quantity only colours the gradient.
        if (auto *s = qobject_cast<TSColorPicker *>(picker)) {
            s->setBrightness(100);
            QCOMPARE(s->brightness(), 100);
        } else if (auto *v = qobject_cast<TLVColorPicker *>(picker)) {
            v->setSaturation(100);
            QCOMPARE(v->saturation(), 100);
        }
        // Unlike the hue, brightness and saturation set from outside emit no changed signal, so
        // the count remains 3.
        QCOMPARE(spy.count(), 3);
    }

    void mousePressDragAndReleaseSetTheValue()
    {
        TRColorPicker red;
        red.resize(266, 20);
        red.show();
        QVERIFY(QTest::qWaitForWindowExposed(&red));
        QSignalSpy changed(&red, &TSliderPicker::changed);
        QSignalSpy released(&red, &TSliderPicker::mouseReleased);

        // The press alone moves the slider: x = 55 minus the 5 pixel margin is value 50. It also
        // gives the widget the keyboard focus.
        QTest::mousePress(&red, Qt::LeftButton, {}, at(kTrackLeft + 50));
        QCOMPARE(red.value(), 50);
        QCOMPARE(red.hasFocus(), true);
        QTest::mouseMove(&red, at(kTrackLeft + 100));
        QCOMPARE(red.value(), 100);
        QTest::mouseMove(&red, at(400)); // past the end: clamped
        QCOMPARE(red.value(), 255);
        QTest::mouseMove(&red, at(-30));
        QCOMPARE(red.value(), 0);
        QTest::mouseMove(&red, at(kTrackLeft + 200));
        QCOMPARE(released.count(), 0);
        QTest::mouseRelease(&red, Qt::LeftButton, {}, at(kTrackLeft + 200));
        QCOMPARE(red.value(), 200);
        // The five changes are 50, 100, 255, 0 and 200. The release lands where the last move
        // ended, so it emits no sixth.
        QCOMPARE(changed.count(), 5);
        QCOMPARE(released.count(), 1);
        QCOMPARE(released.at(0).at(0).value<Qt::MouseButton>(), Qt::LeftButton);

        // A click on the marker changes nothing but still reports the release.
        QTest::mouseClick(&red, Qt::LeftButton, {}, at(kTrackLeft + 200));
        QCOMPARE(changed.count(), 5);
        QCOMPARE(released.count(), 2);

        // Moving without a button pressed leaves the value alone.
        QTest::mouseMove(&red, at(kTrackLeft + 10));
        // The drag must have ended with the release, or this move would have set the value to 10.
        QCOMPARE(red.value(), 200);
    }

    void mouseReachesBothEndsOfTheHue()
    {
        THColorPicker hue;
        hue.resize(370, 20); // a track of 360 pixels for the positions 0..359
        hue.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hue));
        // The track covers x 5..364, so 369 lies in the right margin and clamps to 359. In the
        // same way x = 0 lies in the left margin and gives 0.
        QTest::mouseClick(&hue, Qt::LeftButton, {}, at(369));
        QCOMPARE(hue.value(), 359);
        QTest::mouseClick(&hue, Qt::LeftButton, {}, at(0));
        QCOMPARE(hue.value(), 0);
        QTest::mouseClick(&hue, Qt::LeftButton, {}, at(kTrackLeft + 180));
        QCOMPARE(hue.value(), 180);
    }

    // Arrows step by 1, the page keys by 10, and Home and End jump to the limits of the picker in
    // question. A step that would pass a limit stops there: red 250 plus 10 gives 255.
    void keysStepTheValue_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        QTest::newRow("right arrow steps up") << "green" << 10 << int(Qt::Key_Right) << 11;
        QTest::newRow("left arrow steps down") << "green" << 10 << int(Qt::Key_Left) << 9;
        QTest::newRow("up arrow steps up") << "saturation" << 10 << int(Qt::Key_Up) << 11;
        QTest::newRow("down arrow at 0 stays") << "blue" << 0 << int(Qt::Key_Down) << 0;
        QTest::newRow("page up steps ten") << "value" << 10 << int(Qt::Key_PageUp) << 20;
        QTest::newRow("page down steps ten") << "alpha" << 50 << int(Qt::Key_PageDown) << 40;
        QTest::newRow("page up clamps") << "red" << 250 << int(Qt::Key_PageUp) << 255;
        QTest::newRow("end of red") << "red" << 3 << int(Qt::Key_End) << 255;
        QTest::newRow("end of hue") << "hue" << 3 << int(Qt::Key_End) << 359;
        QTest::newRow("end of alpha") << "alpha" << 3 << int(Qt::Key_End) << 100;
        QTest::newRow("home") << "hue" << 300 << int(Qt::Key_Home) << 0;
    }
    void keysStepTheValue()
    {
        QFETCH(QString, kind);
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, expected);
        AnyPicker p = makePicker(kind);
        // StrongFocus lets the slider take the focus by Tab as well as by a click, which the keys
        // depend on.
        QCOMPARE(p.widget->focusPolicy(), Qt::StrongFocus);
        p.set(start);
        QSignalSpy spy(p.widget.get(), &TSliderPicker::changed);
        QTest::keyClick(p.widget.get(), Qt::Key(key));
        QCOMPARE(p.get(), expected);
        // A key that cannot move the value, such as Down at 0, must emit nothing.
        QCOMPARE(spy.count(), expected == start ? 0 : 1);
    }

    void wheelChangesNothing()
    {
        TBColorPicker blue;
        blue.setValue(100);
        QSignalSpy spy(&blue, &TSliderPicker::changed);
        // An angle delta of 120 is one notch of an ordinary mouse wheel.
        QWheelEvent wheel(QPointF(50, 5), QPointF(50, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&blue, &wheel);
        QCOMPARE(blue.value(), 100);
        QCOMPARE(spy.count(), 0);
        // The event must stay unaccepted, so that a scrolling parent can still use it.
        QVERIFY(!wheel.isAccepted());
    }

    // Each format belongs to its picker and takes the current value. The value slider is the one
    // without the "[selected]" suffix.
    void hintShowsTheFormatOrTheHint_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("red") << "red" << 128 << "Red: 128 [selected]";
        QTest::newRow("green") << "green" << 0 << "Green: 0 [selected]";
        QTest::newRow("blue") << "blue" << 255 << "Blue: 255 [selected]";
        QTest::newRow("hue with degree sign") << "hue" << 200 << QStringLiteral("Hue: 200\u00B0 [selected]");
        QTest::newRow("saturation") << "saturation" << 10 << "Saturation: 10 [selected]";
        QTest::newRow("value in value mode") << "value" << 77 << "Value: 77";
    }
    void hintShowsTheFormatOrTheHint()
    {
        QFETCH(QString, kind);
        QFETCH(int, value);
        QFETCH(QString, expected);
        AnyPicker p = makePicker(kind);
        p.set(value);
        QCOMPARE(p.widget->hintText(), expected);
        // A hint set by the caller replaces the format as it stands, including its percent sign.
        // The empty hint set afterwards brings the format back.
        p.widget->setHint(QStringLiteral("Red: 50 % [selected]"));
        QCOMPARE(p.widget->hintText(), QStringLiteral("Red: 50 % [selected]"));
        p.widget->setHint({});
        QCOMPARE(p.widget->hintText(), expected);
    }

    void tooltipShowsTheHintText()
    {
        TRColorPicker red;
        red.resize(266, 20);
        red.show();
        QVERIFY(QTest::qWaitForWindowExposed(&red));
        red.setValue(7);
        // A tooltip request carries the position twice, in widget and in screen coordinates, so
        // the widget must be shown first for the mapping to be meaningful.
        QHelpEvent help(QEvent::ToolTip, at(50), red.mapToGlobal(at(50)));
        QCoreApplication::sendEvent(&red, &help);
        // Retries for a while, as the tooltip need not be up as soon as the event returns.
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Red: 7 [selected]"));
        // The tooltip is global to the application and would otherwise stay up into the next test.
        QToolTip::hideText();
    }

    void channelGradientFollowsTheColourItIsTold()
    {
        TRColorPicker red;
        red.resize(266, 20);
        red.setValue(0); // marker at the left end, away from the middle
        red.setGradientColor(PackRGB(9, 100, 200));
        QImage img = red.grab().toImage();
        // The 129th track pixel stands for red 128, while green and blue keep the 100 and 200 they
        // were given. Row 6 crosses the gradient.
        QColor mid = img.pixelColor(kTrackLeft + 128, 6);
        QCOMPARE(mid.red(), 128);
        QCOMPARE(mid.green(), 100);
        QCOMPARE(mid.blue(), 200);
        QCOMPARE(img.pixelColor(kTrackLeft + 255, 6), QColor(255, 100, 200));

        // A new colour repaints the gradient; the red channel of it is ignored.
        red.setGradientColor(PackRGB(77, 1, 2));
        // The slider's own channel is stored as 0: (77, 1, 2) is kept as (0, 1, 2).
        QCOMPARE(red.gradientColor(), PackRGB(0, 1, 2));
        img = red.grab().toImage();
        QCOMPARE(img.pixelColor(kTrackLeft + 128, 6), QColor(128, 1, 2));

        // And a new width does too.
        red.resize(138, 20);
        img = red.grab().toImage();
        // A width of 138 leaves a track of 128 pixels, so index 127 is now the last one and must
        // show full red. A gradient kept from the old width would show about half of it there.
        QCOMPARE(img.pixelColor(kTrackLeft + 127, 6), QColor(255, 1, 2));
    }

    void saturationGradientShowsItsOwnHue()
    {
        TSColorPicker sat;
        sat.resize(266, 20);
        // Hue 120 is pure green, so the full-saturation end must be (0, 255, 0). The marker at
        // value 0 keeps clear of the sampled pixels.
        sat.setHue(120);
        sat.setValue(0);
        QImage img = sat.grab().toImage();
        QCOMPARE(img.pixelColor(kTrackLeft + 255, 6), QColor(0, 255, 0));
        // Lower saturation mixes in white: green stays at 255 while red and blue rise equally.
        const QColor mid = img.pixelColor(kTrackLeft + 128, 6);
        QCOMPARE(mid.green(), 255);
        QCOMPARE(mid.red(), mid.blue());

        // With no brightness the whole gradient is black whatever the hue, which also shows that
        // the setter repaints it.
        sat.setBrightness(0);
        img = sat.grab().toImage();
        QCOMPARE(img.pixelColor(kTrackLeft + 200, 6), QColor(0, 0, 0));
    }

    void valueGradientRunsFromBlack()
    {
        TLVColorPicker val;
        val.resize(266, 20);
        val.setHue(240);
        // Puts the marker in the middle, since both ends of the gradient are sampled.
        val.setValue(128);
        const QImage img = val.grab().toImage();
        // One step from the left is 1 / 255 of full blue, hence (0, 0, 1).
        QCOMPARE(img.pixelColor(kTrackLeft + 1, 6), QColor(0, 0, 1));
        QCOMPARE(img.pixelColor(kTrackLeft + 255, 6), QColor(0, 0, 255));
    }

    void alphaSliderShowsItsColourAndIsClear()
    {
        QWidget parent;
        parent.setAutoFillBackground(true);
        QPalette pal = parent.palette();
        pal.setColor(QPalette::Window, QColor(10, 20, 30));
        parent.setPalette(pal);
        parent.resize(120, 30);
        auto *alpha = new TAlphaSlider(&parent);
        alpha->setGeometry(0, 0, 111, 30);
        alpha->setValue(0);
        QSignalSpy spy(alpha, &TSliderPicker::changed);
        alpha->setColor(PackRGB(255, 191, 127));
        // The colour is decoration for this slider; setting it is no change of the alpha value.
        QCOMPARE(spy.count(), 0);

        // Grabbing the parent and not the slider puts the real background behind it, which the
        // transparency check needs.
        const QImage img = parent.grab().toImage();
        // The groove, middle of the track (away from the thumb at the left end).
        QCOMPARE(img.pixelColor(60, 12), QColor(255, 191, 127));
        // Above the groove the parent shows through.
        QCOMPARE(img.pixelColor(60, 1), QColor(10, 20, 30));
    }

    void alphaSliderFollowsTheMouse()
    {
        TAlphaSlider alpha;
        alpha.resize(111, 30); // a track of 101 pixels, one per percent
        alpha.show();
        QVERIFY(QTest::qWaitForWindowExposed(&alpha));
        QSignalSpy released(&alpha, &TSliderPicker::mouseReleased);
        QTest::mousePress(&alpha, Qt::LeftButton, {}, at(kTrackLeft + 60));
        QCOMPARE(alpha.value(), 60);
        QTest::mouseMove(&alpha, at(200));
        QCOMPARE(alpha.value(), 100);
        // The release jumps from x = 200 to x = 55 with no move between, so the value of 50 shows
        // that a release applies its own position too.
        QTest::mouseRelease(&alpha, Qt::LeftButton, {}, at(kTrackLeft + 50));
        QCOMPARE(alpha.value(), 50);
        QCOMPARE(released.count(), 1);
    }
};

QTEST_MAIN(TestColorPickers)
#include "tst_ColorPickers.moc"

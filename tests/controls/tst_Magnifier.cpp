/*
 * Drives a TMagnifier with synthetic mouse and wheel events over a fake screen whose pixels follow
 * a known pattern. A press on the button starts grabbing, a timer tick captures the area around
 * the pointer and enlarges it on the panel, and the release ends the grab but keeps the capture.
 * Hovering and pressing on the panel then work from that capture, so tests that pick or mark must
 * grab first. The fake screen lives for the whole run, while the window, controls and magnifier
 * are rebuilt for each test.
 */
#include "controls/Magnifier.h"
#include "controls/ZoomGeometry.h"
#include "controls/ZoomPanel.h"
#include "support/FakeScreenAccess.h"
#include "support/QuietMouseGrab.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

// Lets the button type travel through QTest::addColumn and QFETCH, which store their values in the
// meta-type system.
Q_DECLARE_METATYPE(Qt::MouseButton)

namespace {

const QRect virtualScreen = NegativeOriginVirtualScreen;

using Window = MouseCountingWindow;

// Delivers the event at once and straight to the widget, without hit testing, so local may lie
// outside it. The button is the one that changed; buttons are those held after the event, hence
// NoButton for a release. An event the widget ignores goes on to its parent, which is how the
// window's counters can notice it.
void sendMouse(QWidget *widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint local)
{
    QMouseEvent event(type, QPointF(local), QPointF(widget->mapToGlobal(local)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The delta is the vertical angle, 120 for one notch of an ordinary wheel. The point (90, 90) is
// the middle of the 180 x 180 panel.
void sendWheel(QWidget *widget, int delta)
{
    QWheelEvent event(QPointF(90, 90), QPointF(widget->mapToGlobal(QPoint(90, 90))), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// Turns a pattern colour into the form QImage::pixel returns, so the two can be compared directly.
QRgb opaque(TGraphicsColor c)
{
    return FakeScreenAccess::toRgb(c);
}

} // namespace

class TestMagnifier : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests, so init must clear its capture list and its refuse flag. The pattern is
    // painted once and stays.
    std::unique_ptr<FakeScreenAccess> screen;
    // Owns the controls below as their parent. Their raw pointers are valid from init until
    // cleanup resets the window.
    std::unique_ptr<Window> window;
    QPushButton *btnClickandDrag = nullptr;
    QSpinBox *seZoom = nullptr;
    TZoomPanel *pnlZoom = nullptr;
    TMagnifier *magnifier = nullptr;
    QList<TGraphicsColor> picked;

    void pressButton(Qt::MouseButton button = Qt::LeftButton)
    {
        sendMouse(btnClickandDrag, QEvent::MouseButtonPress, button, button, QPoint(5, 5));
    }
    void releaseButton(Qt::MouseButton button = Qt::LeftButton)
    {
        sendMouse(btnClickandDrag, QEvent::MouseButtonRelease, button, Qt::NoButton, QPoint(5, 5));
    }
    // One grab with the pointer at p, then the button released.
    void grabAround(QPoint p)
    {
        // The pointer must be in place before the tick, which reads it. Calling the tick directly
        // avoids waiting for the 50 ms timer and gives exactly one capture.
        screen->pointer = p;
        pressButton();
        magnifier->tmrPickerTimer();
        releaseButton();
    }
    void hover(QPoint p) { sendMouse(pnlZoom, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, p); }
    void pressPanel(QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        sendMouse(pnlZoom, QEvent::MouseButtonPress, button, button, p);
        sendMouse(pnlZoom, QEvent::MouseButtonRelease, button, Qt::NoButton, p);
    }
    // Renders the panel as it would be painted now, marker included. The conversion to RGB32 lets
    // the result be compared with ShownImage and with opaque pixel values.
    QImage onScreen() const { return pnlZoom->grab().toImage().convertToFormat(QImage::Format_RGB32); }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<Qt::MouseButton>();
        QuietMouseGrabWarnings();
        screen = std::make_unique<FakeScreenAccess>(virtualScreen);
        screen->FillWithPattern();
    }

    void init()
    {
        screen->captures.clear();
        screen->refuse = false;
        window = std::make_unique<Window>();
        window->resize(600, 420);
        pnlZoom = new TZoomPanel(window.get());
        pnlZoom->move(376, 188);
        btnClickandDrag = new QPushButton(QStringLiteral("Click and Drag"), window.get());
        btnClickandDrag->setObjectName(QStringLiteral("btnClickandDrag"));
        btnClickandDrag->setGeometry(376, 372, 118, 28);
        seZoom = new QSpinBox(window.get());
        seZoom->setObjectName(QStringLiteral("seZoom"));
        seZoom->setRange(ZoomMinValue, ZoomMaxValue);
        // Set before the magnifier exists, so this change does not reach it as a zoom change.
        // Tests that do not touch the zoom rely on 18.
        seZoom->setValue(18);
        magnifier = new TMagnifier(btnClickandDrag, seZoom, pnlZoom, window.get());
        picked.clear();
        connect(magnifier, &TMagnifier::ZoomPicked, magnifier, [this](TGraphicsColor c) { picked << c; });
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup()
    {
        window.reset();
        // The override cursor belongs to the whole application, so one left behind by a grab would
        // carry over into the next test.
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    void startsIdle()
    {
        QCOMPARE(pnlZoom->size(), QSize(180, 180));
        QCOMPARE(pnlZoom->objectName(), QStringLiteral("pnlZoom"));
        QCOMPARE(magnifier->tmrPicker()->interval(), 50);
        QCOMPARE(magnifier->tmrPicker()->objectName(), QStringLiteral("tmrPicker"));
        QVERIFY(!magnifier->Grabbing());
        QVERIFY(!magnifier->ZoomCapture().has_value());
        QVERIFY(pnlZoom->ShownImage().isNull());
        QCOMPARE(magnifier->ZoomHoverPos(), QPoint(0, 0));
    }

    // A timer handed in is used instead of a child timer, and its interval is changed from 1000 to
    // 50. The timer is declared before the magnifier, so it is destroyed after it. The mouse
    // handlers are called directly, so the fixture's magnifier on the same button sees no press.
    void runsOnTheOwnersTimer()
    {
        QTimer ownersTimer;
        ownersTimer.setInterval(1000);
        TMagnifier other(btnClickandDrag, seZoom, pnlZoom, nullptr, &ownersTimer);
        QCOMPARE(other.tmrPicker(), &ownersTimer);
        QCOMPARE(ownersTimer.interval(), 50);
        QVERIFY(other.findChildren<QTimer *>().isEmpty());
        other.btnClickandDragMouseDown();
        QVERIFY(ownersTimer.isActive());
        QVERIFY(other.Grabbing());
        other.btnClickandDragMouseUp();
        QVERIFY(!ownersTimer.isActive());
    }

    void anyButtonGrabsUntilItsRelease_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left button") << Qt::LeftButton;
        QTest::newRow("right button") << Qt::RightButton;
        QTest::newRow("middle button") << Qt::MiddleButton;
    }
    void anyButtonGrabsUntilItsRelease()
    {
        QFETCH(Qt::MouseButton, button);
        pressButton(button);
        QVERIFY(magnifier->Grabbing());
        QCOMPARE(btnClickandDrag->text(), QStringLiteral("Drag ..."));
        QVERIFY(QGuiApplication::overrideCursor() != nullptr);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
        QCOMPARE(QWidget::mouseGrabber(), btnClickandDrag);
        // Picks a button other than the one under test: right when that is the middle one,
        // otherwise middle. This extra press must not push a second cursor, since the single
        // release that follows has to remove them all.
        pressButton(Qt::MiddleButton == button ? Qt::RightButton : Qt::MiddleButton); // a second button
        releaseButton(button);
        QVERIFY(!magnifier->Grabbing());
        QCOMPARE(btnClickandDrag->text(), QStringLiteral("Click and Drag"));
        QVERIFY(QGuiApplication::overrideCursor() == nullptr); // pushed once, popped once
        QVERIFY(QWidget::mouseGrabber() == nullptr);
        QCOMPARE(window->presses, 0); // no press travelled on to the window
        QCOMPARE(window->releases, 0);
    }

    void aReleaseAwayFromTheButtonStaysWithIt()
    {
        pressButton();
        // With the button at (376, 372) this point is (76, 222) in the window, well outside the
        // button. The release must still end the grab and must not be passed on to the window.
        sendMouse(btnClickandDrag, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(-300, -150));
        QVERIFY(!magnifier->Grabbing());
        QCOMPARE(window->releases, 0);
        pressPanel(QPoint(3, 3));
        QCOMPARE(window->presses, 0);
        QCOMPARE(window->releases, 0);
    }

    // Deletes the button in the middle of a grab, then the other controls. The tick, the repaint
    // and the destructor must all cope with controls that are gone, and no mouse grab may be left
    // behind.
    void theControlsMayGoFirst()
    {
        pressButton();
        delete btnClickandDrag;
        delete pnlZoom;
        delete seZoom;
        magnifier->tmrPickerTimer();
        magnifier->MaakplnZoomZichtbaar(QPoint(1, 1));
        delete magnifier;
        QVERIFY(QWidget::mouseGrabber() == nullptr);
    }

    void theTimerGrabsWhileTheButtonIsHeld()
    {
        screen->pointer = QPoint(100, 100);
        pressButton();
        // Spins the event loop, so here the real timer makes the captures. At least two show that
        // it repeats.
        QTRY_VERIFY_WITH_TIMEOUT(screen->captures.size() >= 2, 2000);
        releaseButton();
        const qsizetype after = screen->captures.size();
        // Waits longer than two intervals of 50 ms, so a timer still running after the release
        // would add a capture.
        QTest::qWait(120);
        QCOMPARE(screen->captures.size(), after);
    }

    void oneTickGrabsAroundThePointer_data()
    {
        QTest::addColumn<QPoint>("pointer");
        QTest::newRow("in the middle of the primary monitor") << QPoint(640, 512);
        QTest::newRow("near the left edge of the virtual screen") << QPoint(-1020, 100);
        QTest::newRow("in the top-left corner, at negative coordinates") << QPoint(-1024, -200);
        QTest::newRow("near the bottom-right corner") << QPoint(1270, 1020);
        QTest::newRow("across the zero lines") << QPoint(-3, -4);
    }
    void oneTickGrabsAroundThePointer()
    {
        QFETCH(QPoint, pointer);
        screen->pointer = pointer;
        pressButton();
        magnifier->tmrPickerTimer();
        // The expected area comes from the same geometry function, so this checks that one tick
        // captures just that rectangle and stores it unshifted. The capture is 51 x 51 even with
        // the pointer in a corner.
        const QRect expected = ZoomGrabRect(pointer, virtualScreen);
        QCOMPARE(screen->captures, QList<QRect>{expected});
        QVERIFY(magnifier->ZoomCapture().has_value());
        const QImage &capture = *magnifier->ZoomCapture();
        QCOMPARE(capture.size(), QSize(51, 51));
        for (int y = 0; y < 51; ++y)
            for (int x = 0; x < 51; ++x)
                QCOMPARE(capture.pixel(x, y), opaque(FakeScreenAccess::PatternColor(expected.topLeft() + QPoint(x, y))));
        QVERIFY(!pnlZoom->ShownImage().isNull());
        // During a grab the marker position is (-1, -1), which lies outside the panel.
        QCOMPARE(magnifier->ZoomMousePos(), QPoint(-1, -1));
        releaseButton();
    }

    // What the panel shows under a point is what a press there takes.
    void enlargementShowsWhatAPressTakes_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::newRow("zoom 1, the whole grab") << 1;
        QTest::newRow("zoom 18, the default") << 18;
        QTest::newRow("zoom 25, 3 x 3 pixels") << 25;
        QTest::newRow("zoom 12") << 12;
    }
    void enlargementShowsWhatAPressTakes()
    {
        QFETCH(int, zoom);
        seZoom->setValue(zoom);
        const QPoint pointer(200, 300);
        grabAround(pointer);
        const QImage shown = onScreen();
        // No hover has happened since the grab, so there is no marker yet and the painted panel
        // equals the stored image.
        QCOMPARE(shown, pnlZoom->ShownImage());
        // The distance from the pointer to the edge of the shown square: 8 at zoom 18 for 17
        // pixels, 1 at zoom 25 for 3 pixels, 25 at zoom 1 for all 51.
        const int k = ZoomHalfSize(zoom);
        // The corners show the corners of the square around the pointer.
        QCOMPARE(shown.pixel(0, 0), opaque(FakeScreenAccess::PatternColor(pointer - QPoint(k, k))));
        QCOMPARE(shown.pixel(179, 179), opaque(FakeScreenAccess::PatternColor(pointer + QPoint(k, k))));
        // Picks at each of the 32400 panel points, so a rounding difference between drawing and
        // picking shows even at the edge of a cell. The list is cleared each time so that its size
        // proves one signal per pick.
        for (int y = 0; y < 180; ++y) {
            for (int x = 0; x < 180; ++x) {
                picked.clear();
                magnifier->ZoomPick(x, y);
                QCOMPARE(picked.size(), 1);
                if (opaque(picked[0]) != shown.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("panel pixel (%1, %2)").arg(x).arg(y)));
            }
        }
    }

    void aPressOnThePanelTakesThePixelUnderIt_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left button") << Qt::LeftButton;
        QTest::newRow("right button") << Qt::RightButton;
    }
    void aPressOnThePanelTakesThePixelUnderIt()
    {
        QFETCH(Qt::MouseButton, button);
        grabAround(QPoint(500, 400));
        // Hovering first puts the marker around (37, 140), so the last check reads the panel with
        // the marker drawn. The pixel taken is (495, 405) on the screen.
        hover(QPoint(37, 140));
        pressPanel(QPoint(37, 140), button);
        // zoom 18: 17 pixels over 180, so panel x 37 shows index 17 + 3, y 140 index 17 + 13
        QCOMPARE(picked, QList<TGraphicsColor>{FakeScreenAccess::PatternColor(QPoint(500 - 8 + 3, 400 - 8 + 13))});
        QCOMPARE(opaque(picked[0]), onScreen().pixel(37, 140)); // the marker leaves its middle alone
    }

    void aPressBeforeTheFirstGrabOrWhileGrabbingTakesNothing()
    {
        pressPanel(QPoint(90, 90));
        QVERIFY(picked.isEmpty());
        screen->pointer = QPoint(10, 10);
        pressButton();
        magnifier->tmrPickerTimer();
        // A capture already exists at this point, so it is the running grab that blocks the pick.
        // The same press after the release succeeds.
        pressPanel(QPoint(90, 90));
        QVERIFY(picked.isEmpty());
        releaseButton();
        pressPanel(QPoint(90, 90));
        QCOMPARE(picked.size(), 1);
    }

    void theMarkerInvertsItsOutlineOnce_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::newRow("inside the panel") << QPoint(50, 60);
        QTest::newRow("at the top-left corner: clipped") << QPoint(0, 0);
        QTest::newRow("at the bottom-right corner: clipped") << QPoint(179, 179);
        QTest::newRow("on a cell boundary") << QPoint(10, 11);
    }
    // The outline is the ring at distance 2 from the point, 16 pixels when it fits. At (0, 0)
    // clipping leaves 5: (2, 0), (2, 1), (2, 2), (1, 2) and (0, 2). Inverting a pixel twice
    // restores it, so a corner drawn by two sides would show up as unmarked.
    void theMarkerInvertsItsOutlineOnce()
    {
        QFETCH(QPoint, at);
        grabAround(QPoint(300, 200));
        const QImage plain = onScreen();
        hover(at);
        QCOMPARE(magnifier->ZoomHoverPos(), at);
        QCOMPARE(magnifier->ZoomMousePos(), at);
        const QImage marked = onScreen();
        int inverted = 0;
        for (int y = 0; y < 180; ++y) {
            for (int x = 0; x < 180; ++x) {
                const bool onOutline = std::max(std::abs(x - at.x()), std::abs(y - at.y())) == 2;
                const QRgb expected = onOutline ? (plain.pixel(x, y) ^ 0x00FFFFFF) : plain.pixel(x, y);
                if (marked.pixel(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
                inverted += onOutline;
            }
        }
        // Comparing with the size of the outline list also reveals a point listed twice, which the
        // pixel loop would count once.
        QCOMPARE(inverted, ZoomMarkerOutline(at, QSize(180, 180)).size());
        QVERIFY(picked.isEmpty()); // hovering picks nothing
    }

    void noMarkerWhileGrabbing()
    {
        screen->pointer = QPoint(300, 200);
        pressButton();
        magnifier->tmrPickerTimer();
        const QImage plain = onScreen();
        magnifier->ZoomPaint(QPoint(50, 50));
        QCOMPARE(onScreen(), plain);
        releaseButton();
    }

    // A refused capture discards the earlier one but leaves its picture on the panel. Without a
    // capture, hovering draws no marker and pressing picks nothing, although the old enlargement
    // is still visible.
    void aFailedGrabLeavesThePanelAsItWas()
    {
        grabAround(QPoint(300, 200));
        const QImage before = onScreen();
        screen->refuse = true;
        pressButton();
        magnifier->tmrPickerTimer();
        QVERIFY(!magnifier->ZoomCapture().has_value());
        releaseButton();
        QCOMPARE(onScreen(), before);
        hover(QPoint(40, 40));
        pressPanel(QPoint(40, 40));
        QCOMPARE(onScreen(), before);
        QVERIFY(picked.isEmpty());
        screen->refuse = false; // the next grab works again
        grabAround(QPoint(300, 200));
        QVERIFY(magnifier->ZoomCapture().has_value());
    }

    // A delta of exactly 120 or -120 moves the zoom by one. Other amounts are neither scaled nor
    // added up, and the ends 1 and 25 hold.
    void theWheelStepsTheZoom_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("zoom");
        QTest::newRow("one notch up") << 18 << 120 << 19;
        QTest::newRow("one notch down") << 18 << -120 << 17;
        QTest::newRow("two notches at once do nothing") << 18 << 240 << 18;
        QTest::newRow("half a notch does nothing") << 18 << 60 << 18;
        QTest::newRow("up at the maximum stays") << 25 << 120 << 25;
        QTest::newRow("down at the minimum stays") << 1 << -120 << 1;
    }
    void theWheelStepsTheZoom()
    {
        QFETCH(int, start);
        QFETCH(int, delta);
        QFETCH(int, zoom);
        seZoom->setValue(start);
        int changes = 0;
        // Connected after the start value is set, so it counts just the changes made by the wheel.
        connect(seZoom, &QSpinBox::valueChanged, seZoom, [&] { ++changes; });
        sendWheel(pnlZoom, delta);
        QCOMPARE(seZoom->value(), zoom);
        QCOMPARE(changes, zoom == start ? 0 : 1);
    }

    void aZoomChangeRepaintsAtTheLastHoverPoint()
    {
        grabAround(QPoint(300, 200));
        const QImage atDefault = onScreen();
        seZoom->setValue(25);
        const QImage zoomed = onScreen();
        QVERIFY(zoomed != atDefault);
        // Never hovered: the marker stands at (0, 0), mostly outside.
        QCOMPARE(magnifier->ZoomMousePos(), QPoint(0, 0));
        // At zoom 25 each screen pixel covers 60 panel pixels, so the points checked below all
        // show (299, 199), one up and left of the pointer. Of the marker around (0, 0) only x = 2
        // or y = 2 falls on the panel, which leaves (1, 1) and (3, 3) plain.
        const QRgb corner = opaque(FakeScreenAccess::PatternColor(QPoint(299, 199)));
        QCOMPARE(zoomed.pixel(1, 1), corner);
        QCOMPARE(zoomed.pixel(2, 1), corner ^ 0x00FFFFFF);
        QCOMPARE(zoomed.pixel(1, 2), corner ^ 0x00FFFFFF);
        QCOMPARE(zoomed.pixel(2, 2), corner ^ 0x00FFFFFF);
        QCOMPARE(zoomed.pixel(3, 3), corner);
    }

    // During a grab the new zoom is not drawn at once; the following tick captures again and uses
    // it.
    void aZoomChangeWhileGrabbingWaitsForTheNextTick()
    {
        screen->pointer = QPoint(300, 200);
        pressButton();
        magnifier->tmrPickerTimer();
        const QImage before = onScreen();
        seZoom->setValue(3);
        QCOMPARE(onScreen(), before);
        magnifier->tmrPickerTimer();
        QVERIFY(onScreen() != before);
        releaseButton();
    }

    void makingThePanelVisible()
    {
        // With no capture there is nothing to enlarge, so the panel keeps a null image and paints
        // its background.
        magnifier->MaakplnZoomZichtbaar(magnifier->ZoomMousePos());
        QVERIFY(pnlZoom->ShownImage().isNull());
        QImage background(180, 180, QImage::Format_RGB32);
        background.fill(QColor::fromRgb(TZoomPanel::BackgroundColor));
        QCOMPARE(onScreen(), background);
        grabAround(QPoint(300, 200));
        hover(QPoint(90, 90));
        const QImage shown = onScreen();
        // Painting again at the same point must give the same picture. If the marker were inverted
        // on top of itself, it would vanish.
        magnifier->MaakplnZoomZichtbaar(magnifier->ZoomMousePos());
        QCOMPARE(onScreen(), shown);
    }
};

QTEST_MAIN(TestMagnifier)
#include "tst_Magnifier.moc"

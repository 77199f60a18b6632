/*
 * Reads colours off a live X screen with the picker and the magnifier and compares them with what
 * was painted there. initTestCase paints the root, shows two probe windows and waits until the
 * server displays them; the tests after it depend on that picture. Most input is sent straight to
 * the widgets, while one test moves and clicks the real pointer with xdotool. The windows under
 * test stand clear of the points they read, since they would otherwise cover the expected colours.
 */
#include "controls/Magnifier.h"
#include "controls/QtScreenAccess.h"
#include "controls/ZoomGeometry.h"
#include "controls/ZoomPanel.h"
#include "controls/uScreenColorPicker.h"
#include "support/FakeServices.h"
#include "support/X11Desktop.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

// On a real X server (Xvfb, 24 bits): the root window painted one colour with
// xsetroot, two probe windows painted with a colour per pixel, and the picker
// and the magnifier reading them through the real screen access.

namespace {

// Has no parent, so the caller owns it. Without a frame or a window manager's placement, the
// contents sit exactly at the given screen position.
QWidget *topLevel(const QRect &geometry)
{
    auto *w = new QWidget;
    w->setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    w->setGeometry(geometry);
    return w;
}

// The local position is derived from the global one, so the widget sees the pointer where it would
// be on screen, mostly outside its own area.
void sendMouse(QWidget *widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint global)
{
    QMouseEvent event(type, QPointF(widget->mapFromGlobal(global)), QPointF(global), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class TestScreenPickerX11 : public QObject
{
    Q_OBJECT

private:
    FakeServices services;
    // Puts the real screen access in place for as long as the test object lives.
    QtScreenServices screenServices;
    std::unique_ptr<Probe> probe;       // in the open
    std::unique_ptr<Probe> cornerProbe; // in the top-left corner of the screen

    void compareWithScreen(const QImage &image, const QRect &rect, const Probe &p)
    {
        QCOMPARE(image.size(), rect.size());
        for (int y = 0; y < rect.height(); ++y)
            for (int x = 0; x < rect.width(); ++x) {
                const QPoint at = rect.topLeft() + QPoint(x, y);
                if (image.pixel(x, y) != p.expectedAt(at))
                    QFAIL(qPrintable(QStringLiteral("screen point (%1, %2): %3 instead of %4")
                                         .arg(at.x()).arg(at.y())
                                         .arg(image.pixel(x, y), 8, 16).arg(p.expectedAt(at), 8, 16)));
            }
    }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips the tests after it as well.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        QVERIFY2(paintRoot(), "xsetroot failed");
        probe = std::make_unique<Probe>(QRect(100, 100, 64, 64));
        cornerProbe = std::make_unique<Probe>(QRect(0, 0, 64, 64));
        probe->show();
        cornerProbe->show();
        QVERIFY(QTest::qWaitForWindowExposed(probe.get()));
        QVERIFY(QTest::qWaitForWindowExposed(cornerProbe.get()));
        // Wait until the server shows both probes and the root colour.
        const QRect around(90, 90, 84, 84);
        // The grab starts at (90, 90), so its pixel (0, 0) is root, (10, 10) is the probe's first
        // pixel at (100, 100) and (73, 73) its last at (163, 163). The fourth check reads the last
        // pixel of the corner probe. Exposure alone does not prove that these are drawn.
        QTRY_VERIFY_WITH_TIMEOUT(grabNow(around).pixel(0, 0) == rootColour
                                     && grabNow(around).pixel(10, 10) == probeColour(QPoint(0, 0))
                                     && grabNow(around).pixel(73, 73) == probeColour(QPoint(63, 63))
                                     && grabNow(QRect(63, 63, 1, 1)).pixel(0, 0) == probeColour(QPoint(63, 63)),
                                 5000);
    }

    void cleanupTestCase()
    {
        probe.reset();
        cornerProbe.reset();
    }

    void captureReadsTheFramebuffer()
    {
        // Leaves 20 pixels of root to the left of the probe, 10 above it and 16 on the other two
        // sides.
        const QRect rect(80, 90, 100, 90); // the probe and the root around it
        compareWithScreen(grabNow(rect), rect, *probe);
    }

    void pickerReadsExactColours()
    {
        std::unique_ptr<QWidget> window(topLevel(QRect(600, 500, 200, 60)));
        auto *picker = new TScreenColorPicker(window.get());
        picker->setObjectName(QStringLiteral("ScreenColorPicker1"));
        picker->setText(QStringLiteral("Click and Pick"));
        picker->setGeometry(10, 10, 123, 32);
        QStringList captions;
        connect(picker, &TScreenColorPicker::OnColorChanged, picker,
                [&](TScreenColorPicker *sender, TGraphicsColor, const QString &, const QString &rgb) {
                    sender->setText(rgb); // as the main window does
                    captions << sender->text();
                });
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        QTest::mousePress(picker, Qt::LeftButton, {}, QPoint(20, 15));
        QVERIFY(picker->IsPicking());
        QCOMPARE(QWidget::mouseGrabber(), picker);
        // The caption checks below use positions in this list. Entry 2, (131, 117), is (31, 17)
        // inside the probe and gives 31 * 4 = 124, 17 * 4 = 68 and 0x5A = 90. Entry 3 lies on the
        // bare root.
        const QList<QPoint> points{QPoint(100, 100), QPoint(163, 163), QPoint(131, 117), QPoint(700, 50),
                                   QPoint(1279, 1023), QPoint(0, 0)};
        for (const QPoint &at : points) {
            sendMouse(picker, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, at);
            // The origin belongs to the corner probe, which the other probe's expectedAt does not
            // describe.
            const QRgb expected = at == QPoint(0, 0) ? probeColour(QPoint(0, 0)) : probe->expectedAt(at);
            QCOMPARE(picker->SelectedColor(), PackRGB(qRed(expected), qGreen(expected), qBlue(expected)));
        }
        QCOMPARE(captions.size(), points.size());
        QCOMPARE(captions.at(3), QStringLiteral("rgb(18,52,86)")); // the root, which this program never drew
        QCOMPARE(captions.at(2), QStringLiteral("rgb(124,68,90)"));
        QTest::mouseRelease(picker, Qt::LeftButton, {}, QPoint(20, 15));
        QVERIFY(!picker->IsPicking());
        QVERIFY(QWidget::mouseGrabber() == nullptr);
    }

    // The real pointer, driven by the X server: press on the picker, drag
    // onto the probe, release there.
    void pickerFollowsTheRealPointer()
    {
        std::unique_ptr<QWidget> window(topLevel(QRect(600, 500, 200, 60)));
        auto *picker = new TScreenColorPicker(window.get());
        picker->setGeometry(10, 10, 123, 32);
        int ups = 0;
        // Starts true, so the check at the end also fails if the handler did not run.
        bool pickingAtUp = true;
        connect(picker, &TScreenColorPicker::OnMouseUp, picker, [&](Qt::MouseButton button, auto, auto) {
            ups += button == Qt::LeftButton;
            pickingAtUp = picker->IsPicking();
        });
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // (640, 525) is (30, 15) inside the picker: the window starts at (600, 500) and the picker
        // at (10, 10) in it.
        QVERIFY(runProgram(QStringLiteral("xdotool"), {"mousemove", "640", "525"}));
        QTRY_COMPARE(QCursor::pos(), QPoint(640, 525));
        QVERIFY(runProgram(QStringLiteral("xdotool"), {"mousedown", "1"}));
        QTRY_VERIFY(picker->IsPicking());
        // The drag passes over the root and stops at (150, 130), which is (50, 30) inside the
        // probe: red 200, green 120, blue 90. The server delivers the moves in its own time, hence
        // the retry below.
        QVERIFY(runProgram(QStringLiteral("xdotool"), {"mousemove", "400", "300", "mousemove", "150", "130"}));
        QTRY_COMPARE(picker->SelectedColor(), PackRGB(50 * 4, 30 * 4, 0x5A));
        QVERIFY(runProgram(QStringLiteral("xdotool"), {"mouseup", "1"}));
        QTRY_COMPARE(ups, 1);
        QVERIFY(!pickingAtUp);
        QCOMPARE(picker->RGBValues(), QStringLiteral("rgb(200,120,90)"));
        QVERIFY(picker->HasPickedColor());
    }

    void magnifierGrabsAroundThePointer_data()
    {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QRect>("grab");
        QTest::newRow("over the probe") << QPoint(130, 140) << QRect(105, 115, 51, 51);
        // Centred, the grab would start at 3 - 25 = -22; it is moved to 0 and keeps its 51 pixels.
        QTest::newRow("in the top-left corner: shifted inward") << QPoint(3, 3) << QRect(0, 0, 51, 51);
        // 1278 - 25 = 1253 would run past the edge, so the grab starts at 1280 - 51 = 1229 and,
        // downward, at 1024 - 51 = 973.
        QTest::newRow("at the bottom-right corner: shifted inward") << QPoint(1278, 1022) << QRect(1229, 973, 51, 51);
    }
    void magnifierGrabsAroundThePointer()
    {
        QFETCH(QPoint, pointer);
        QFETCH(QRect, grab);
        std::unique_ptr<QWidget> window(topLevel(QRect(600, 300, 200, 260)));
        auto *panel = new TZoomPanel(window.get());
        panel->move(0, 0);
        auto *button = new QPushButton(QStringLiteral("Click and Drag"), window.get());
        button->setGeometry(0, 190, 118, 28);
        auto *zoom = new QSpinBox(window.get());
        zoom->setRange(ZoomMinValue, ZoomMaxValue);
        zoom->setValue(18);
        zoom->setGeometry(120, 190, 60, 28);
        // Declared after window, so it is destroyed first, while the widgets it was given still
        // exist.
        TMagnifier magnifier(button, zoom, panel);
        QList<TGraphicsColor> picked;
        connect(&magnifier, &TMagnifier::ZoomPicked, &magnifier, [&](TGraphicsColor c) { picked << c; });
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        QCursor::setPos(pointer);
        QTRY_COMPARE(QCursor::pos(), pointer);
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(magnifier.Grabbing());
        // Calls the timer's step directly, so the test does not wait for a tick.
        magnifier.tmrPickerTimer();
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(!magnifier.Grabbing());
        QVERIFY(magnifier.ZoomCapture().has_value());
        // The first row's grab ends at y 165, two rows below the probe, and the last row's holds
        // root alone. The open probe's expectedAt covers both.
        const Probe &p = pointer.x() < 50 ? *cornerProbe : *probe;
        compareWithScreen(*magnifier.ZoomCapture(), grab, p);

        // A press on the panel takes the pixel that it shows there.
        const QPoint onPanel(90, 90);
        QTest::mouseClick(panel, Qt::LeftButton, {}, onPanel);
        QCOMPARE(picked.size(), 1);
        const QRgb shown = panel->grab().toImage().pixel(onPanel);
        QCOMPARE(PackRGB(qRed(shown), qGreen(shown), qBlue(shown)), picked[0]);
        // Ties three views of one pixel together: what the panel shows at the click, what the
        // magnifier reported, and what was painted at the matching screen point, found by adding
        // the index to the grab's corner.
        const QPoint index = ZoomPickIndex(onPanel, panel->size(), ZoomHalfSize(18));
        const QRgb expected = p.expectedAt(grab.topLeft() + index);
        QCOMPARE(picked[0], PackRGB(qRed(expected), qGreen(expected), qBlue(expected)));
    }
};

QTEST_MAIN(TestScreenPickerX11)
#include "tst_ScreenPickerX11.moc"

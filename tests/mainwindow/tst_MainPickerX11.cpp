/*
 * Reads known pixels off the screen through the main window's picker and magnifier and compares
 * them with colours worked out from the probes' geometry. The screen is set up once: root painted,
 * probes shown and confirmed by a grab, then the screen services made. Each test gets a new form.
 * The picker tests run press, moves and release, checking that moves change the current colour
 * alone and that the release adds one undo step. One sends Qt events directly and can compare at
 * once; the other drives the pointer from another process and has to wait for its effects.
 */
#include "controls/ColorPanel.h"
#include "controls/Magnifier.h"
#include "controls/PanelUndoRedo.h"
#include "controls/QtScreenAccess.h"
#include "controls/RGBColorPickers.h"
#include "controls/SpinEdit.h"
#include "controls/ZoomGeometry.h"
#include "controls/ZoomPanel.h"
#include "controls/uScreenColorPicker.h"
#include "support/MainFormFixture.h"
#include "support/X11Desktop.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

// The main window on a real X server (Xvfb 1280 x 1024, 24 bits): the root
// window painted one colour with xsetroot, probe windows painted with a
// colour per pixel, and the window's screen picker and magnifier reading
// them through the real screen access.

namespace {

// Qt keeps red in the high byte of a QRgb and TGraphicsColor keeps it in the low one, so 0x123456
// becomes 0x563412 and the two must not be compared directly.
TGraphicsColor toColor(QRgb rgb)
{
    return PackRGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

QString rgbText(QRgb rgb)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(qRed(rgb)).arg(qGreen(rgb)).arg(qBlue(rgb));
}

} // namespace

class TestMainPickerX11 : public QObject, protected MainFormFixture
{
    Q_OBJECT

    std::unique_ptr<QtScreenServices> screenServices;
    std::unique_ptr<TMainForm> form;
    // One probe in the open, one in the bottom-right corner of the screen.
    std::vector<std::unique_ptr<Probe>> probes;

    // Knows the probes and the root but not the main window: a point covered by the form would
    // still give rootColour, so tests must use points outside it. The probes do not overlap, so
    // their order has no effect.
    QRgb expectedAt(QPoint global) const
    {
        for (const auto &probe : probes) {
            if (probe->geometry().contains(global))
                return probe->expectedAt(global);
        }
        return rootColour;
    }

    void xdotool(const QStringList &arguments)
    {
        QVERIFY2(runProgram(QStringLiteral("xdotool"), arguments), qPrintable(arguments.join(u' ')));
    }
    // The move is made by another X client, so the position is awaited until Qt reports it.
    void pointerTo(QPoint p)
    {
        xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
        QTRY_COMPARE(QCursor::pos(), p);
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        QVERIFY2(paintRoot(), "xsetroot failed");
        probes.push_back(std::make_unique<Probe>(QRect(700, 100, 64, 64)));
        probes.push_back(std::make_unique<Probe>(QRect(1216, 960, 64, 64)));
        for (const auto &probe : probes) {
            probe->show();
            QVERIFY(QTest::qWaitForWindowExposed(probe.get()));
        }
        // An exposed window need not have its pixels on the screen yet, so the grabs repeat until
        // they are. Pixel (0, 0) is screen point (690, 90), on the root; pixel (73, 73) is (763,
        // 163), the last pixel of the first probe; (1279, 1023) is local point (63, 63) of the
        // second.
        QTRY_VERIFY_WITH_TIMEOUT(grabNow(QRect(690, 90, 84, 84)).pixel(0, 0) == rootColour
                                     && grabNow(QRect(690, 90, 84, 84)).pixel(73, 73) == probeColour(QPoint(63, 63))
                                     && grabNow(QRect(1279, 1023, 1, 1)).pixel(0, 0) == probeColour(QPoint(63, 63)),
                                 5000);
        screenServices = std::make_unique<QtScreenServices>();
    }

    void cleanupTestCase()
    {
        // After a skip in initTestCase there is nothing to release, and both calls then do
        // nothing.
        screenServices.reset();
        probes.clear();
    }

    // The main unit is started before the form is built and stopped after it is destroyed; cleanup
    // keeps the reverse order.
    void init()
    {
        startMainUnit();
        form = std::make_unique<TMainForm>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // The probes stay clear of the window.
        for (const auto &probe : probes)
            QVERIFY(!form->frameGeometry().intersects(probe->geometry()));
    }

    void cleanup()
    {
        form.reset();
        stopMainUnit();
    }

    // Synthetic movements at known screen points: each reads the pixel the
    // X server shows there, on a probe or on the root, which this program
    // never drew.
    void pickerReadsExactColours()
    {
        TScreenColorPicker *picker = form->ScreenColorPicker1;
        const int stepsBefore = form->pnUndoRedo->UndoCount();
        QTest::mousePress(picker, Qt::LeftButton, {}, QPoint(20, 15));
        QVERIFY(picker->IsPicking());
        // Two opposite corners and an inner point of the first probe, the root, the last screen
        // pixel, a point inside the second probe, and the bottom-left screen corner, which is root
        // again.
        const QList<QPoint> points{QPoint(700, 100), QPoint(763, 163), QPoint(731, 117), QPoint(1000, 700),
                                   QPoint(1279, 1023), QPoint(1220, 1000), QPoint(0, 1023)};
        for (const QPoint &at : points) {
            // The position is given both relative to the picker, where it may lie far outside the
            // widget, and on the screen. The left button is listed as held, as in a drag; the move
            // itself has no button of its own.
            QMouseEvent move(QEvent::MouseMove, QPointF(picker->mapFromGlobal(at)), QPointF(at), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(picker, &move);
            QCOMPARE(form->CurrentColor(), toColor(expectedAt(at)));
            QCOMPARE(picker->text(), rgbText(expectedAt(at)));
        }
        QCOMPARE(form->pnUndoRedo->UndoCount(), stepsBefore);
        QTest::mouseRelease(picker, Qt::LeftButton, {}, QPoint(20, 15));
        // The release point lies on the picker, yet the colour kept is that of the last move, to
        // (0, 1023) on the root.
        QCOMPARE(form->CurrentColor(), toColor(rootColour));
        QCOMPARE(form->pnUndoRedo->UndoCount(), stepsBefore + 1);
        QCOMPARE(picker->text(), QStringLiteral("Click and Pick"));
    }

    // The real pointer, as a user drags it: press on the picker, over the
    // probe, out to the root, release there.
    void aDragOfTheRealPointerPicksAndCommitsOnce()
    {
        TScreenColorPicker *picker = form->ScreenColorPicker1;
        const TGraphicsColor start = form->CurrentColor();
        const int stepsBefore = form->pnUndoRedo->UndoCount();
        pointerTo(picker->mapToGlobal(QPoint(60, 16)));
        // The button stays down in the X server until the mouseup below, so the moves in between
        // arrive as one drag.
        xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
        QTRY_VERIFY(picker->IsPicking());
        QVERIFY(PickStartColor == start);

        xdotool({QStringLiteral("mousemove"), QStringLiteral("740"), QStringLiteral("130")});
        // Screen point (740, 130) less the probe's corner (700, 100) gives local point (40, 30).
        QTRY_COMPARE(picker->text(), rgbText(probeColour(QPoint(40, 30))));
        QCOMPARE(form->CurrentColor(), toColor(probeColour(QPoint(40, 30))));

        xdotool({QStringLiteral("mousemove"), QStringLiteral("900"), QStringLiteral("600")});
        QTRY_COMPARE(picker->text(), QStringLiteral("rgb(18,52,86)"));
        QCOMPARE(form->pnUndoRedo->UndoCount(), stepsBefore);

        xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        QTRY_VERIFY(!picker->IsPicking());
        QTRY_COMPARE(picker->text(), QStringLiteral("Click and Pick"));
        QCOMPARE(form->CurrentColor(), toColor(rootColour));
        QCOMPARE(form->RedColorPicker->value(), 0x12);
        QCOMPARE(form->pnUndoRedo->UndoCount(), stepsBefore + 1);
        // Undo colours count from 0, so index stepsBefore is the step just added; it holds the
        // colour from before the drag, not one passed over on the way.
        QCOMPARE(form->pnUndoRedo->UndoColor(stepsBefore), start);
        // A grab left behind would keep sending mouse events to the picker.
        QVERIFY(QWidget::mouseGrabber() == nullptr);
    }

    void theMagnifierGrabsAroundThePointer_data()
    {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QRect>("grab");
        // The grab is 51 pixels square with the pointer in the middle: 730 - 25 = 705 and 140 - 25
        // = 115. Its last two rows, 164 and 165, lie below the probe and show the root.
        QTest::newRow("over the probe") << QPoint(730, 140) << QRect(705, 115, 51, 51);
        // Centring would put the left edge at 1250 and run past the screen, so the square is moved
        // to 1280 - 51 = 1229 and 1024 - 51 = 973.
        QTest::newRow("at the bottom-right corner: shifted inward") << QPoint(1275, 1020) << QRect(1229, 973, 51, 51);
    }
    void theMagnifierGrabsAroundThePointer()
    {
        QFETCH(QPoint, pointer);
        QFETCH(QRect, grab);
        QCursor::setPos(pointer);
        QTRY_COMPARE(QCursor::pos(), pointer);
        // The press is sent to the button without moving the pointer, so the grab has to follow
        // the pointer's position and not the press point.
        QTest::mousePress(form->btnClickandDrag, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(form->tmrPicker->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(form->Magnifier->ZoomCapture().has_value(), 2000);
        QTest::mouseRelease(form->btnClickandDrag, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(!form->tmrPicker->isActive());

        const QImage capture = *form->Magnifier->ZoomCapture();
        QCOMPARE(capture.size(), grab.size());
        for (int y = 0; y < grab.height(); ++y)
            for (int x = 0; x < grab.width(); ++x) {
                const QPoint at = grab.topLeft() + QPoint(x, y);
                if (capture.pixel(x, y) != expectedAt(at))
                    QFAIL(qPrintable(QStringLiteral("screen point (%1, %2)").arg(at.x()).arg(at.y())));
            }

        // A press on the panel makes the pixel it shows there current.
        const int stepsBefore = form->pnUndoRedo->UndoCount();
        const QPoint onPanel(150, 20);
        QTest::mouseMove(form->pnlZoom, onPanel);
        QTest::mouseClick(form->pnlZoom, Qt::LeftButton, {}, onPanel);
        const QRgb shown = form->pnlZoom->grab().toImage().pixel(onPanel);
        // The index is the pixel's place inside the capture, so adding the grab's corner gives its
        // screen point. The colour is checked twice, against the screen geometry and against what
        // the panel really draws at the click.
        const QPoint index = ZoomPickIndex(onPanel, form->pnlZoom->size(), ZoomHalfSize(form->seZoom->value()));
        QCOMPARE(form->CurrentColor(), toColor(expectedAt(grab.topLeft() + index)));
        QCOMPARE(form->CurrentColor(), toColor(shown));
        QCOMPARE(form->pnUndoRedo->UndoCount(), stepsBefore + 1);
    }
};

QTEST_MAIN(TestMainPickerX11)
#include "tst_MainPickerX11.moc"

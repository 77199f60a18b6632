/*
 * Drives a real TMainForm with synthetic mouse, key and wheel events and checks how colours taken
 * with the screen picker and the magnifier reach the rest of the window. Each test gets a fresh
 * form on top of a FakeScreenAccess filled with a position-dependent pattern, so the expected
 * colour for a screen point is computed rather than hard-coded. The tests tell two states apart:
 * the live colour in CurrentColor(), which follows the pointer during a pick, and the committed
 * one, seen in the sliders, the hex edit and the undo panel. A recorder on the clipboard notes
 * what the window showed at each write, which lets the order of commit and auto copy be checked.
 */
#include "mainwindow/CurrentColorLogic.h"

#include "controls/ActiveCtrls.h"
#include "controls/AlphaPreviewPanel.h"
#include "controls/AlphaSlider.h"
#include "controls/ColorPanel.h"
#include "controls/Magnifier.h"
#include "controls/PanelUndoRedo.h"
#include "controls/RGBColorPickers.h"
#include "controls/SpinEdit.h"
#include "controls/ZoomGeometry.h"
#include "controls/ZoomPanel.h"
#include "controls/uScreenColorPicker.h"
#include "support/FakeScreenAccess.h"
#include "support/MainFormFixture.h"
#include "support/QuietMouseGrab.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <memory>

// Lets Qt::MouseButton travel through a QVariant, which the "button" column of
// otherButtonsStartNoPick_data and its QFETCH rely on.
Q_DECLARE_METATYPE(Qt::MouseButton)

// The screen picker and the magnifier in the main window, on a desktop
// painted by the test: a monitor left of and above the primary one, so the
// virtual screen starts at negative coordinates.

namespace {

const QRect virtualScreen = NegativeOriginVirtualScreen;

// sendEvent delivers the event before it returns, so a test can check the result on the next line
// without running the event loop. The global and local points are independent and need not agree:
// the picker tests vary the global one, the magnifier tests the local one. As in Qt, buttons is
// the state after the event, so it includes the button on a press and leaves it out on a release.
void sendMouse(QWidget *widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
               QPoint global, QPoint local = QPoint(5, 5))
{
    QMouseEvent event(type, QPointF(local), QPointF(global), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void sendKey(QWidget *widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// The wheel turns at the centre of the widget. delta goes in as the vertical angle delta, where
// 120 is one notch of an ordinary wheel; the pixel delta stays null.
void sendWheel(QWidget *widget, int delta)
{
    const QPointF at(widget->width() / 2, widget->height() / 2);
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// The expected colour comes from the same function that defines the fake desktop, so it holds for
// negative coordinates as well.
TGraphicsColor pattern(QPoint p)
{
    return FakeScreenAccess::PatternColor(p);
}

// Uses the picker's own formatter, so comparisons against it check which colour a control shows,
// not how the text is formed.
QString hashHex(TGraphicsColor c)
{
    return TScreenColorPicker::HTMLColorText(c);
}

// What the window showed at one write to the clipboard.
struct ClipboardWrite
{
    QString text;
    // The caption and the undo count are taken at the moment of the write. They show whether the
    // pick had already been finished when the text was copied.
    QString pickerCaption;
    int undoCount;
};

} // namespace

// The fixture base supplies the main unit and the services object that records prompts. The fake
// screen has to outlive the form, which cleanup ensures by resetting the form first.
class TestMainPicker : public QObject, protected MainFormFixture
{
    Q_OBJECT

    std::unique_ptr<FakeScreenAccess> screen;
    std::unique_ptr<TMainForm> form;
    QList<ClipboardWrite> clipboardWrites;

    TScreenColorPicker *picker() const { return form->ScreenColorPicker1; }
    TPanelUndoRedo *undo() const { return form->pnUndoRedo; }
    // Packs the three colour sliders into one value. A live pick leaves them alone, so comparing
    // this with CurrentColor() tells a shown colour from a committed one.
    TGraphicsColor sliders() const
    {
        return PackRGB(form->RedColorPicker->value(), form->GreenColorPicker->value(),
                       form->BlueColorPicker->value());
    }

    // held must already contain the pressed button. The position of the press gives no colour by
    // itself; a pick reads its first one on a movement.
    void press(Qt::MouseButton button, Qt::MouseButtons held)
    {
        sendMouse(picker(), QEvent::MouseButtonPress, button, held, picker()->mapToGlobal(QPoint(5, 5)));
    }
    // Reports the left button as held even when a test has already ended the pick, so it can also
    // show that such a movement is ignored.
    void moveTo(QPoint global) { sendMouse(picker(), QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, global); }
    void release(Qt::MouseButton button, Qt::MouseButtons stillHeld = Qt::NoButton)
    {
        sendMouse(picker(), QEvent::MouseButtonRelease, button, stillHeld, picker()->mapToGlobal(QPoint(5, 5)));
    }
    // A whole pick: left press, a movement to each point, left release.
    void pick(const QList<QPoint> &points)
    {
        press(Qt::LeftButton, Qt::LeftButton);
        for (const QPoint &p : points)
            moveTo(p);
        release(Qt::LeftButton);
    }
    // Makes c current as the colour dialog does (one undo step).
    void makeCurrent(TGraphicsColor c)
    {
        commitThroughDialog(*form, c);
        QCOMPARE(form->CurrentColor(), c);
    }

    void pressDragButton(Qt::MouseButton button = Qt::LeftButton)
    {
        sendMouse(form->btnClickandDrag, QEvent::MouseButtonPress, button, button, QPoint());
    }
    void releaseDragButton(Qt::MouseButton button = Qt::LeftButton)
    {
        sendMouse(form->btnClickandDrag, QEvent::MouseButtonRelease, button, Qt::NoButton, QPoint());
    }
    // One magnifier grab with the pointer at p.
    void grabAround(QPoint p)
    {
        screen->pointer = p;
        pressDragButton();
        form->Magnifier->tmrPickerTimer();
        releaseDragButton();
    }
    // The movement comes first, as with a real pointer, so that the form's ZoomMousePos() already
    // holds the position when the button goes down.
    void pressZoomPanel(QPoint local)
    {
        sendMouse(form->pnlZoom, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(), local);
        sendMouse(form->pnlZoom, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(), local);
        sendMouse(form->pnlZoom, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(), local);
    }
    // Converting to RGB32 gives opaque pixels in one fixed format, so they compare directly with
    // qRgb values and whole images compare with each other.
    QImage zoomPanelOnScreen() const
    {
        return form->pnlZoom->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<Qt::MouseButton>();
        QuietMouseGrabWarnings();
    }

    // The order matters: the main unit starts before the form is built, and the fake screen is in
    // place by then, so any capture made during start-up would be recorded. Waiting for exposure
    // means that events and grabs reach a window that is really shown.
    void init()
    {
        startMainUnit();
        screen = std::make_unique<FakeScreenAccess>(virtualScreen);
        screen->FillWithPattern();
        form = std::make_unique<TMainForm>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        clipboardWrites.clear();
        // The form is the context object of this connection, which is what allows cleanup to cut
        // it by receiver. Connecting after the form is shown keeps clipboard writes from start-up
        // out of the list.
        connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, form.get(), [this] {
            clipboardWrites.append({QGuiApplication::clipboard()->text(), picker()->text(), undo()->UndoCount()});
        });
    }

    void cleanup()
    {
        // The window writes a waiting auto copy when it closes; the recorder
        // must not see it (it reads the window being destroyed).
        QObject::disconnect(QGuiApplication::clipboard(), nullptr, form.get(), nullptr);
        form.reset();
        screen.reset();
        stopMainUnit();
        // The override cursor and the mouse grabber belong to the whole application, so one left
        // behind by a pick or a drag would carry over into the next test.
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
        QVERIFY(QWidget::mouseGrabber() == nullptr);
    }

    void controlsBelowTheAlphaPreview()
    {
        QWidget *movePanel = form->MovePanel;
        // Checks that the form's member, the child found by object name and the parent all agree
        // before looking at the geometry. The lookup searches at any depth, hence the separate
        // parent check.
        const auto placed = [movePanel](QWidget *w, const char *name, const QRect &geometry) {
            QCOMPARE(w, form_findChild(movePanel, name));
            QCOMPARE(w->parentWidget(), movePanel);
            QCOMPARE(w->geometry(), geometry);
        };
        placed(form->ScreenColorPicker1, "ScreenColorPicker1", QRect(376, 156, 123, 32));
        placed(form->pnlZoom, "pnlZoom", QRect(376, 188, 180, 180));
        placed(form->btnClickandDrag, "btnClickandDrag", QRect(376, 372, 118, 28));
        placed(form->seZoom, "seZoom", QRect(500, 372, 60, 28));
        // QRect::bottom() is the last row inside the rectangle, so adding 1 gives the first row
        // below it and 2 more is the gap. With the picker at y 156, the panel's last row is 153.
        QCOMPARE(form->BCPanel->geometry().bottom() + 1 + 2, form->ScreenColorPicker1->y());

        QCOMPARE(picker()->text(), QStringLiteral("Click and Pick"));
        QCOMPARE(form->btnClickandDrag->text(), QStringLiteral("Click and Drag"));
        QCOMPARE(form->btnClickandDrag->toolTip(), QStringLiteral("Click and Drag"));
        QCOMPARE(form->seZoom->minimum(), 1);
        QCOMPARE(form->seZoom->maximum(), 25);
        QCOMPARE(form->seZoom->value(), 18);
        QCOMPARE(form->seZoom->toolTip(), QStringLiteral(" Zoom 1 .. 25 "));

        // The magnifier shows its plain background until the first grab.
        const QImage panel = zoomPanelOnScreen();
        QCOMPARE(panel.pixel(0, 0), qRgb(0xF5, 0xF5, 0xF5));
        QCOMPARE(panel.pixel(179, 179), qRgb(0xF5, 0xF5, 0xF5));

        // One timer, the window's, at 50 ms and stopped.
        const QList<QTimer *> timers = form->findChildren<QTimer *>(QStringLiteral("tmrPicker"));
        // A second timer of the same name would mean that the magnifier ran on one of its own; the
        // next check confirms that both names lead to the same object.
        QCOMPARE(timers.size(), 1);
        QCOMPARE(form->Magnifier->tmrPicker(), form->tmrPicker);
        QCOMPARE(form->tmrPicker->interval(), 50);
        QVERIFY(!form->tmrPicker->isActive());

        // Starting the window read nothing of the screen.
        QVERIFY(screen->captures.isEmpty());
    }

    void pickShowsLiveAndCommitsOnRelease()
    {
        OptAutoCopy = true;
        // At 50 percent the blend with white differs from the colour itself, so the alpha slider's
        // colour later reveals which step set it last.
        form->spAlpha->setValue(50);
        const TGraphicsColor start = form->CurrentColor();
        const int stepsBefore = undo()->UndoCount();
        const QList<QPoint> points{QPoint(640, 512), QPoint(-3, -150), QPoint(-1000, 400)};

        press(Qt::LeftButton, Qt::LeftButton);
        QVERIFY(picker()->IsPicking());
        // The press itself takes one capture of the whole virtual screen, negative part included,
        // before any movement.
        QCOMPARE(screen->captures, QList<QRect>{virtualScreen});
        for (const QPoint &p : points) {
            moveTo(p);
            // Live: the current colour and the caption follow; nothing else.
            QCOMPARE(form->CurrentColor(), pattern(p));
            QCOMPARE(picker()->text(), TScreenColorPicker::RGBValuesText(pattern(p)));
            QCOMPARE(sliders(), start);
            QCOMPARE(form->EdColor->text(), hashHex(start));
            QCOMPARE(undo()->UndoCount(), stepsBefore);
        }
        // A literal text beside the computed ones: it pins both the caption's format and the
        // pattern, which a comparison through the shared helpers could not.
        QCOMPARE(picker()->text(), QStringLiteral("rgb(24,144,193)")); // the pattern at (-1000, 400)
        QVERIFY(clipboardWrites.isEmpty());

        clipboardWrites.clear();
        release(Qt::LeftButton);
        const TGraphicsColor c = pattern(points.last());
        QVERIFY(!picker()->IsPicking());
        QCOMPARE(form->CurrentColor(), c);
        QCOMPARE(sliders(), c);
        QCOMPARE(form->EdColor->text(), hashHex(c));
        QCOMPARE(undo()->UndoCount(), stepsBefore + 1);
        QCOMPARE(undo()->Color(), c);
        // After the commit the panel's Color() is the new colour, and the entry at UndoCount() - 1
        // is the one that was current before the pick.
        QCOMPARE(undo()->UndoColor(undo()->UndoCount() - 1), start);
        QCOMPARE(picker()->text(), QStringLiteral("Click and Pick"));
        // The sliders moved after the alpha slider took c, so it shows the blend.
        QCOMPARE(form->AlphaPicker->color(), BlendPercent(c, clWhite, 50));
        QCOMPARE(form->BCPanel->backgroundColor(), c);
        // Auto copy writes once, at the end of the event-loop pass: after the
        // undo step and the caption.
        QCoreApplication::processEvents();
        QVERIFY(!clipboardWrites.isEmpty());
        QCOMPARE(clipboardWrites.last().text, hashHex(c));
        QCOMPARE(clipboardWrites.last().pickerCaption, QStringLiteral("Click and Pick"));
        QCOMPARE(clipboardWrites.last().undoCount, stepsBefore + 1);
        // After the pick the picker shows its own arrow again, not the
        // window's move cursor.
        QCOMPARE(picker()->cursor().shape(), Qt::ArrowCursor);
    }

    void pickingTheCurrentColourRecordsNothing()
    {
        const QPoint at(300, 200);
        // Committing the pattern's colour first makes the later pick end on the colour that is
        // already current, so its release has no change to record.
        makeCurrent(pattern(at));
        form->spAlpha->setValue(50);
        const int stepsBefore = undo()->UndoCount();
        pick({at});
        QCOMPARE(form->CurrentColor(), pattern(at));
        QCOMPARE(undo()->UndoCount(), stepsBefore);
        // No slider moved, so the alpha slider keeps the colour itself and
        // the preview is not refreshed by the pick.
        QCOMPARE(form->AlphaPicker->color(), pattern(at));
        QCOMPARE(picker()->text(), QStringLiteral("Click and Pick"));
    }

    void otherButtonsStartNoPick_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("right button") << Qt::RightButton;
        QTest::newRow("middle button") << Qt::MiddleButton;
    }
    void otherButtonsStartNoPick()
    {
        QFETCH(Qt::MouseButton, button);
        const TGraphicsColor start = form->CurrentColor();
        const int stepsBefore = undo()->UndoCount();
        press(button, button);
        QVERIFY(!picker()->IsPicking());
        QVERIFY(screen->captures.isEmpty());
        sendMouse(picker(), QEvent::MouseMove, Qt::NoButton, button, QPoint(100, 100));
        release(button);
        QCOMPARE(form->CurrentColor(), start);
        QCOMPARE(undo()->UndoCount(), stepsBefore);
        // With no start colour stored, a later Esc has nothing to put back. The check also needs
        // the optional to be empty when this test begins, whatever ran before it.
        QVERIFY(!PickStartColor.has_value());
        QCOMPARE(picker()->text(), QStringLiteral("Click and Pick"));
    }

    void anyReleaseEndsThePickOnlyTheLeftCommits()
    {
        const TGraphicsColor start = form->CurrentColor();
        const int stepsBefore = undo()->UndoCount();
        press(Qt::LeftButton, Qt::LeftButton);
        moveTo(QPoint(10, 20));
        // The right button goes down while the left one is still held, so both are in the state,
        // and the right one is then released first.
        sendMouse(picker(), QEvent::MouseButtonPress, Qt::RightButton, Qt::LeftButton | Qt::RightButton,
                  QPoint(10, 20));
        release(Qt::RightButton, Qt::LeftButton);
        QVERIFY(!picker()->IsPicking());
        // The right release ended the pick but committed nothing: the live
        // colour shows, the rest of the window does not follow it.
        QCOMPARE(form->CurrentColor(), pattern(QPoint(10, 20)));
        QCOMPARE(sliders(), start);
        QCOMPARE(undo()->UndoCount(), stepsBefore);
        moveTo(QPoint(400, 400)); // no longer picking: reads nothing
        QCOMPARE(form->CurrentColor(), pattern(QPoint(10, 20)));
        // The commit hangs on the left release and not on IsPicking(): the pick is already over
        // here, yet the colour read at (10, 20) is committed as one undo step.
        release(Qt::LeftButton);
        QCOMPARE(sliders(), pattern(QPoint(10, 20)));
        QCOMPARE(undo()->UndoCount(), stepsBefore + 1);
        QCOMPARE(picker()->text(), QStringLiteral("Click and Pick"));
    }

    // Covers Esc with no press at all and Esc after a right press and release; neither leaves a
    // start colour to return to.
    void escBeforeTheFirstLeftPressDoesNothing()
    {
        const TGraphicsColor start = form->CurrentColor();
        const int stepsBefore = undo()->UndoCount();
        sendKey(picker(), Qt::Key_Escape);
        press(Qt::RightButton, Qt::RightButton);
        release(Qt::RightButton);
        sendKey(picker(), Qt::Key_Escape);
        QCOMPARE(form->CurrentColor(), start);
        QCOMPARE(sliders(), start);
        QCOMPARE(undo()->UndoCount(), stepsBefore);
    }

    void escDuringAPickShowsTheStartColourUntilTheNextMovement()
    {
        OptAutoCopy = true;
        const TGraphicsColor start = form->CurrentColor();
        const int stepsBefore = undo()->UndoCount();
        press(Qt::LeftButton, Qt::LeftButton);
        moveTo(QPoint(50, 60));
        clipboardWrites.clear();
        sendKey(picker(), Qt::Key_Escape);
        QVERIFY(picker()->IsPicking()); // Esc does not stop the pick
        QCOMPARE(form->CurrentColor(), start);
        QCOMPARE(sliders(), start);
        QCOMPARE(form->AlphaPicker->color(), start); // no slider moved: ap without pv
        // Esc restores the colour but not the caption, which keeps the last pixel read until the
        // next movement or the release.
        QCOMPARE(picker()->text(), TScreenColorPicker::RGBValuesText(pattern(QPoint(50, 60))));
        QCOMPARE(undo()->UndoCount(), stepsBefore);
        QVERIFY(clipboardWrites.isEmpty()); // no auto copy
        moveTo(QPoint(70, 80));
        QCOMPARE(form->CurrentColor(), pattern(QPoint(70, 80)));
        release(Qt::LeftButton);
        QCOMPARE(form->CurrentColor(), pattern(QPoint(70, 80)));
        QCOMPARE(sliders(), pattern(QPoint(70, 80)));
        QCOMPARE(undo()->UndoCount(), stepsBefore + 1);
    }

    void escAfterAPickPutsTheStartColourBackOnShow()
    {
        const TGraphicsColor start = form->CurrentColor();
        const int stepsBefore = undo()->UndoCount();
        pick({QPoint(90, 30)});
        QCOMPARE(form->CurrentColor(), pattern(QPoint(90, 30)));
        // From here the window and the undo panel disagree on purpose: the window shows the start
        // colour while the panel's Color() stays at the picked one.
        sendKey(picker(), Qt::Key_Escape);
        QCOMPARE(form->CurrentColor(), start);
        QCOMPARE(sliders(), start);
        QCOMPARE(form->EdColor->text(), hashHex(start));
        // The undo memory keeps the picked colour as its latest step.
        QCOMPARE(undo()->UndoCount(), stepsBefore + 1);
        QCOMPARE(undo()->Color(), pattern(QPoint(90, 30)));
        QCOMPARE(picker()->text(), QStringLiteral("Click and Pick"));
    }

    void otherKeysOnThePickerDoNothing()
    {
        const TGraphicsColor start = form->CurrentColor();
        pick({QPoint(90, 30)});
        sendKey(picker(), Qt::Key_A);
        sendKey(picker(), Qt::Key_Return);
        QCOMPARE(form->CurrentColor(), pattern(QPoint(90, 30)));
        // Guards the check above: if the pattern at (90, 30) happened to equal the start colour,
        // that check would pass even with the pick undone.
        QVERIFY(start != form->CurrentColor());
    }

    // A press and release with no movement between them read no colour:
    // nothing is committed, neither black before the first pick nor the
    // colour of an earlier pick.
    void pressAndReleaseWithoutMovementCommitsNothing_data()
    {
        QTest::addColumn<bool>("earlierPick");
        QTest::newRow("before the first pick") << false;
        QTest::newRow("after an earlier pick") << true;
    }
    void pressAndReleaseWithoutMovementCommitsNothing()
    {
        QFETCH(bool, earlierPick);
        OptAutoCopy = true;
        if (earlierPick) {
            pick({QPoint(5, 5)});
            // Moves the current colour away from the earlier pick, so that wrongly committing the
            // old picked colour again would show as a change.
            makeCurrent(0x336699);
        }
        const TGraphicsColor start = form->CurrentColor();
        const int stepsBefore = undo()->UndoCount();
        clipboardWrites.clear();
        press(Qt::LeftButton, Qt::LeftButton);
        QVERIFY(picker()->IsPicking());
        release(Qt::LeftButton);
        QCOMPARE(form->CurrentColor(), start);
        QCOMPARE(sliders(), start);
        QCOMPARE(undo()->UndoCount(), stepsBefore);
        QVERIFY(clipboardWrites.isEmpty());
        QCOMPARE(picker()->text(), QStringLiteral("Click and Pick"));
    }

    void aRefusedSnapshotStartsNoPick()
    {
        // The fake now turns captures down. The press must then report one error and leave the
        // picker idle.
        screen->refuse = true;
        const TGraphicsColor start = form->CurrentColor();
        const int stepsBefore = undo()->UndoCount();
        press(Qt::LeftButton, Qt::LeftButton);
        QVERIFY(!picker()->IsPicking());
        const QList<PromptRecord> errors = services->prompts.ofKind(QStringLiteral("error"));
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors[0].text, QStringLiteral("The screen could not be captured."));
        QCOMPARE(errors[0].title, QStringLiteral("Spectrelle"));
        moveTo(QPoint(100, 100));
        release(Qt::LeftButton);
        QCOMPARE(form->CurrentColor(), start);
        QCOMPARE(sliders(), start);
        QCOMPARE(undo()->UndoCount(), stepsBefore);
        QCOMPARE(picker()->text(), QStringLiteral("Click and Pick"));
        // Still one prompt: the movement and the release after the refused press must not report
        // the failure again.
        QCOMPARE(services->prompts.ofKind(QStringLiteral("error")).size(), 1);
        // Esc goes back to the colour at that press, which is the current one.
        sendKey(picker(), Qt::Key_Escape);
        QCOMPARE(form->CurrentColor(), start);
    }

    void theMagnifierRunsOnTheWindowsTimer()
    {
        screen->pointer = QPoint(-500, -100);
        // The drag button works with the right mouse button too, unlike the picker, which starts
        // with the left one.
        pressDragButton(Qt::RightButton);
        QVERIFY(form->tmrPicker->isActive());
        QCOMPARE(form->btnClickandDrag->text(), QStringLiteral("Drag ..."));
        QVERIFY(QGuiApplication::overrideCursor() != nullptr);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
        // This test lets the real timer fire instead of calling its handler, so it has to run the
        // event loop and wait; 2000 ms is a generous limit for a 50 ms interval.
        QTRY_VERIFY_WITH_TIMEOUT(!screen->captures.isEmpty(), 2000);
        releaseDragButton(Qt::RightButton);
        QVERIFY(!form->tmrPicker->isActive());
        QCOMPARE(form->btnClickandDrag->text(), QStringLiteral("Click and Drag"));
        // The square reaches 25 pixels to each side of the pointer: -500 - 25 = -525, -100 - 25 =
        // -125, and 25 + 1 + 25 = 51. The first capture is used because the timer may have fired
        // more than once.
        QCOMPARE(screen->captures.first(), QRect(-525, -125, 51, 51));
        QVERIFY(form->Magnifier->ZoomCapture().has_value());
    }

    void aPressOnTheMagnifierCommitsThePixelItShows()
    {
        OptAutoCopy = true;
        form->spAlpha->setValue(50);
        const int stepsBefore = undo()->UndoCount();
        grabAround(QPoint(-10, -20));
        // A grab by itself records nothing; the press on the panel makes the undo step.
        QCOMPARE(undo()->UndoCount(), stepsBefore);
        const QPoint at(37, 140);
        clipboardWrites.clear();
        pressZoomPanel(at);
        // Zoom 18 shows 17 x 17 pixels over 180: panel x 37 is index 3 of the
        // square, y 140 index 13.
        const TGraphicsColor c = pattern(QPoint(-10 - 8 + 3, -20 - 8 + 13));
        // Ties the computed position to what is painted: the picked colour must be the one visible
        // under the pointer, so drawing and picking have to map the panel in the same way.
        QCOMPARE(FakeScreenAccess::toRgb(c), zoomPanelOnScreen().pixel(at));
        QCOMPARE(form->CurrentColor(), c);
        QCOMPARE(sliders(), c);
        QCOMPARE(form->EdColor->text(), hashHex(c));
        QCOMPARE(form->BCPanel->backgroundColor(), c);
        QCOMPARE(form->AlphaPicker->color(), BlendPercent(c, clWhite, 50));
        QCOMPARE(undo()->UndoCount(), stepsBefore + 1);
        QCOMPARE(undo()->Color(), c);
        // Auto copy writes the text of the picked pixel once, at the end of
        // the event-loop pass.
        QCoreApplication::processEvents();
        // The commit changes several controls, yet the copy must happen a single time, hence the
        // exact count.
        QCOMPARE(clipboardWrites.size(), 1);
        QCOMPARE(clipboardWrites.last().text, hashHex(c));
    }

    void aPressOnTheMagnifierAtTheCurrentColourRefreshesThePreview()
    {
        const QPoint pointer(400, 300);
        makeCurrent(pattern(pointer));
        form->spAlpha->setValue(50);
        const int stepsBefore = undo()->UndoCount();
        grabAround(pointer);
        // Plants a wrong colour so that the refresh can be seen. The picker behaves differently:
        // ending on the current colour, it leaves the alpha slider with the plain colour instead
        // of the blend.
        form->AlphaPicker->setColor(clBlack); // something the commit must replace
        // 90 / 10.6 is about 8.5, so the press lands in cell 8, the middle one of 17.
        pressZoomPanel(QPoint(90, 90)); // the pointer's own pixel
        QCOMPARE(form->CurrentColor(), pattern(pointer));
        // No slider moved; the preview step still shows the blend.
        QCOMPARE(form->AlphaPicker->color(), BlendPercent(pattern(pointer), clWhite, 50));
        QCOMPARE(undo()->UndoCount(), stepsBefore);
    }

    void aPressOnTheMagnifierBeforeAGrabOrWhileGrabbingTakesNothing()
    {
        const TGraphicsColor start = form->CurrentColor();
        pressZoomPanel(QPoint(90, 90));
        QCOMPARE(form->CurrentColor(), start);
        screen->pointer = QPoint(200, 200);
        // From this press until the release the grab is running. The panel already has a captured
        // square after the timer call, but a press on it must be ignored; the same press counts
        // once the button is up.
        pressDragButton();
        form->Magnifier->tmrPickerTimer();
        pressZoomPanel(QPoint(90, 90));
        QCOMPARE(form->CurrentColor(), start);
        releaseDragButton();
        pressZoomPanel(QPoint(90, 90));
        QCOMPARE(form->CurrentColor(), pattern(QPoint(200, 200)));
    }

    // The zoom starts at 18 and a delta of exactly 120 either way moves it by one. Larger and
    // smaller deltas leave it alone: 240 is not counted as two steps and 60 is not half of one.
    void theWheelOverTheMagnifierStepsTheZoom_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("zoom");
        QTest::newRow("one notch up") << 120 << 19;
        QTest::newRow("one notch down") << -120 << 17;
        QTest::newRow("two notches at once") << 240 << 18;
        QTest::newRow("a smooth-scrolling step") << 60 << 18;
    }
    void theWheelOverTheMagnifierStepsTheZoom()
    {
        QFETCH(int, delta);
        QFETCH(int, zoom);
        grabAround(QPoint(300, 300));
        const QImage before = zoomPanelOnScreen();
        sendWheel(form->pnlZoom, delta);
        QCOMPARE(form->seZoom->value(), zoom);
        // Ties the picture to the value: 17 and 19 must redraw the panel from the captured square,
        // while an unchanged 18 must leave it identical pixel for pixel.
        QCOMPARE(zoomPanelOnScreen() != before, zoom != 18);
    }

    void theZoomSpinEditTakesTheWheel()
    {
        // Unlike the colour spin edits, which ignore it.
        sendWheel(form->seZoom, 120);
        QCOMPARE(form->seZoom->value(), 19);
        sendWheel(form->spRed, 120);
        // 0xE8 is the red value the window starts with, so the wheel has changed nothing here.
        QCOMPARE(form->spRed->value(), 0xE8);
    }

    void repaintingTheMagnifierKeepsItsMarker()
    {
        // (-1, -1) lies outside the panel and stands for a pointer that has not been over it yet.
        QCOMPARE(form->ZoomMousePos(), QPoint(-1, -1));
        form->MaakplnZoomZichtbaar(form->ZoomMousePos()); // before any grab: the background alone
        QCOMPARE(zoomPanelOnScreen().pixel(90, 90), qRgb(0xF5, 0xF5, 0xF5));
        grabAround(QPoint(600, 100));
        sendMouse(form->pnlZoom, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPoint(), QPoint(44, 55));
        QCOMPARE(form->ZoomMousePos(), QPoint(44, 55));
        const QImage marked = zoomPanelOnScreen();
        // Redrawing with the remembered position must give the same image as the movement did,
        // marker included.
        form->MaakplnZoomZichtbaar(form->ZoomMousePos());
        QCOMPARE(zoomPanelOnScreen(), marked);
    }

private:
    // Returns null when no descendant has that name, which then fails the comparison with the
    // form's own pointer.
    static QWidget *form_findChild(QWidget *parent, const char *name)
    {
        return parent->findChild<QWidget *>(QString::fromLatin1(name));
    }
};

// Supplies main() with a QApplication and runs the private slots. The .moc include after it is
// needed because a Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestMainPicker)
#include "tst_MainPicker.moc"

/*
 * Drives a TScreenColorPicker with hand-made mouse and key events and checks which colours it
 * reports, in which order, and what it leaves behind. A fake screen holds a pattern in which a
 * pixel's colour tells its position, so a reported colour shows which point was read. The picker's
 * signals append lines to a shared log that also records its state at that moment, and many tests
 * compare the whole log. A pick runs from a left press, which takes the snapshot, through moves
 * that read it, to a release.
 */
#include "controls/uScreenColorPicker.h"
#include "support/FakeScreenAccess.h"
#include "support/FakeServices.h"
#include "support/QuietMouseGrab.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

// Lets the test data tables hold Qt::MouseButton columns.
Q_DECLARE_METATYPE(Qt::MouseButton)

namespace {

const QRect virtualScreen = NegativeOriginVirtualScreen;

using Parent = MouseCountingWindow;

// sendEvent returns after the handlers have run, so callers can check the result at once. An event
// that the widget ignores goes on to its parent. The two positions are independent: global names
// the screen point to read, while the default local (5, 5) keeps the pointer over the button.
void sendMouse(QWidget *widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
               QPoint global, QPoint local = QPoint(5, 5))
{
    QMouseEvent event(type, QPointF(local), QPointF(global), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Goes straight to the widget, so no keyboard focus is needed. autoRepeat marks the event as one
// made by a key held down.
void sendKey(QWidget *widget, QEvent::Type type, int key, bool autoRepeat = false)
{
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class TestScreenColorPicker : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeServices> services;
    // Shared by the whole run. init resets its capture list and refusal but not its picture, so a
    // test that paints on it has to restore it.
    std::unique_ptr<FakeScreenAccess> screen;
    std::unique_ptr<Parent> window;
    // Owned by window as its child; it dies with window in cleanup.
    TScreenColorPicker *picker = nullptr;
    QStringList log; // the owner's handlers, in the order they ran

    void press(Qt::MouseButton button, QPoint global = QPoint(0, 0))
    {
        sendMouse(picker, QEvent::MouseButtonPress, button, button, global);
    }
    // No button changes state in a move, so the event names none and passes the held ones in the
    // button mask.
    void move(QPoint global, Qt::MouseButtons held = Qt::LeftButton)
    {
        sendMouse(picker, QEvent::MouseMove, Qt::NoButton, held, global);
    }
    // As Qt reports it, the mask leaves out the button just released. The position is fixed at (0,
    // 0), away from the last move, so a colour read on release would show up in the log.
    void release(Qt::MouseButton button, Qt::MouseButtons stillHeld = Qt::NoButton)
    {
        sendMouse(picker, QEvent::MouseButtonRelease, button, stillHeld, QPoint(0, 0));
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<Qt::MouseButton>();
        QuietMouseGrabWarnings();
        screen = std::make_unique<FakeScreenAccess>(virtualScreen);
        screen->FillWithPattern();
    }

    // Qt Test runs this before each test function and again for each data row, so the rows share
    // no picker, window or log.
    void init()
    {
        services = std::make_unique<FakeServices>();
        screen->captures.clear();
        screen->refuse = false;
        window = std::make_unique<Parent>();
        window->resize(200, 100);
        picker = new TScreenColorPicker(window.get());
        picker->setObjectName(QStringLiteral("ScreenColorPicker1"));
        picker->setText(QStringLiteral("Click and Pick"));
        picker->setGeometry(10, 10, 123, 32);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        log.clear();
        // The line records the state while the owner's handler runs. For a left press it reads
        // "down 1 picking=0 captures=0", which proves that the handler comes before the snapshot.
        // Right logs 2, middle 4 and back 8.
        connect(picker, &TScreenColorPicker::OnMouseDown, picker,
                [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint) {
                    log << QStringLiteral("down %1 picking=%2 captures=%3")
                               .arg(int(button))
                               .arg(picker->IsPicking())
                               .arg(screen->captures.size());
                });
        // By the time the owner hears of the release, the pick must be over, with the grab and the
        // cross cursor gone; the three flags show this as 0.
        connect(picker, &TScreenColorPicker::OnMouseUp, picker,
                [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint) {
                    log << QStringLiteral("up %1 picking=%2 grabbed=%3 cross=%4")
                               .arg(int(button))
                               .arg(picker->IsPicking())
                               .arg(QWidget::mouseGrabber() == picker)
                               .arg(picker->cursor().shape() == Qt::CrossCursor);
                });
        connect(picker, &TScreenColorPicker::OnColorChanged, picker,
                [this](TScreenColorPicker *sender, TGraphicsColor, const QString &, const QString &rgb) {
                    QCOMPARE(sender, picker);
                    log << QStringLiteral("colour ") + rgb;
                });
        connect(picker, &TScreenColorPicker::OnKeyUp, picker,
                [this](int key, Qt::KeyboardModifiers) { log << QStringLiteral("key %1").arg(key); });
    }

    void cleanup()
    {
        // The window goes first and takes the picker with it, so the picker's destructor still
        // runs with the fake services in place.
        window.reset();
        services.reset();
    }

    // Black is also a colour that can be picked. Before the first pick the texts are empty instead
    // of "#000000", and HasPickedColor is false.
    void startsIdle()
    {
        QVERIFY(!picker->IsPicking());
        QCOMPARE(picker->SelectedColor(), clBlack);
        QCOMPARE(picker->HTMLColor(), QString());
        QCOMPARE(picker->RGBValues(), QString());
        QVERIFY(!picker->HasPickedColor());
    }

    void leftPressSnapshotsTheWholeVirtualScreen()
    {
        press(Qt::LeftButton);
        QCOMPARE(screen->captures, QList<QRect>{virtualScreen});
        QVERIFY(picker->IsPicking());
        QCOMPARE(QWidget::mouseGrabber(), picker);
        QCOMPARE(picker->cursor().shape(), Qt::CrossCursor);
        QCOMPARE(log, QStringList{"down 1 picking=0 captures=0"}); // the owner's handler ran first
        // Ends the grab, so that it does not outlast the test's checks.
        release(Qt::LeftButton);
    }

    void movementReadsTheSnapshot_data()
    {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<TGraphicsColor>("expected");
        QTest::newRow("on the monitor at negative coordinates")
            << QPoint(-700, -150) << FakeScreenAccess::PatternColor(QPoint(-700, -150));
        QTest::newRow("on the primary monitor") << QPoint(640, 512) << FakeScreenAccess::PatternColor(QPoint(640, 512));
        QTest::newRow("top-left corner of the virtual screen")
            << QPoint(-1024, -200) << FakeScreenAccess::PatternColor(QPoint(-1024, -200));
        QTest::newRow("bottom-right corner of the virtual screen")
            << QPoint(1279, 1023) << FakeScreenAccess::PatternColor(QPoint(1279, 1023));
        // x 1279 is the last column and y -200 the first row, so this point and the next lie one
        // pixel outside. They still count as colours read.
        QTest::newRow("beyond the right edge reads black") << QPoint(1280, 500) << clBlack;
        QTest::newRow("above the virtual screen reads black") << QPoint(0, -201) << clBlack;
    }
    void movementReadsTheSnapshot()
    {
        QFETCH(QPoint, pointer);
        QFETCH(TGraphicsColor, expected);
        press(Qt::LeftButton);
        // Connected after the press, so the lists hold what the single move reports and nothing
        // else.
        QList<TGraphicsColor> reported;
        QStringList texts;
        connect(picker, &TScreenColorPicker::OnColorChanged, picker,
                [&](TScreenColorPicker *, TGraphicsColor c, const QString &html, const QString &rgb) {
                    reported << c;
                    texts << html << rgb;
                });
        move(pointer);
        QCOMPARE(picker->SelectedColor(), expected);
        QCOMPARE(picker->Color(), expected);
        QCOMPARE(picker->HTMLColor(), TScreenColorPicker::HTMLColorText(expected));
        QCOMPARE(picker->RGBValues(), TScreenColorPicker::RGBValuesText(expected));
        QCOMPARE(reported, QList<TGraphicsColor>{expected});
        // The outer parentheses keep the macro from splitting the list at its comma.
        QCOMPARE(texts, (QStringList{picker->HTMLColor(), picker->RGBValues()}));
        QVERIFY(picker->HasPickedColor());
        release(Qt::LeftButton);
    }

    void theSnapshotIsFrozenAtThePress()
    {
        press(Qt::LeftButton);
        const QImage before = screen->desktop;
        screen->Paint(virtualScreen, PackRGB(1, 2, 3)); // the screen changes during the drag
        // The last of the 100 moves is at (99, 40). It must give the pattern's colour there, not
        // the (1, 2, 3) just painted over it.
        for (int x = 0; x < 100; ++x)
            move(QPoint(x, 40));
        QCOMPARE(picker->SelectedColor(), FakeScreenAccess::PatternColor(QPoint(99, 40)));
        QCOMPARE(screen->captures.size(), 1); // a drag costs no capture
        release(Qt::LeftButton);
        // The fake screen outlives this test, and later ones expect the pattern on it.
        screen->desktop = before;
    }

    void onePickInOrder()
    {
        press(Qt::LeftButton);
        move(QPoint(1, 2));
        move(QPoint(3, 4));
        release(Qt::LeftButton);
        // The pattern puts x in red and y in green, so the move to (1, 2) logs rgb(1,2,0). Two
        // moves give two colour lines, and the release adds none although its event names (0, 0).
        QCOMPARE(log, (QStringList{"down 1 picking=0 captures=0", "colour rgb(1,2,0)", "colour rgb(3,4,0)",
                                   "up 1 picking=0 grabbed=0 cross=0"}));
        QCOMPARE(picker->SelectedColor(), PackRGB(3, 4, 0));
        QCOMPARE(picker->RGBValues(), QStringLiteral("rgb(3,4,0)"));
        QCOMPARE(picker->HTMLColor(), QStringLiteral("#030400"));
        QVERIFY(picker->HasPickedColor());
        QVERIFY(!picker->isDown());
        QVERIFY(QWidget::mouseGrabber() == nullptr);
    }

    // The button shows itself pressed while the pointer is over it, as any
    // push button does during a drag.
    void theButtonPopsUpOutsideDuringAPick()
    {
        press(Qt::LeftButton);
        QVERIFY(picker->isDown());
        // Local x 300 is outside the button, which is 123 wide; (20, 20) in the next move is
        // inside its 123 x 32.
        sendMouse(picker, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(500, 500), QPoint(300, 5));
        QVERIFY(!picker->isDown());
        sendMouse(picker, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(20, 20), QPoint(20, 20));
        QVERIFY(picker->isDown());
        release(Qt::LeftButton);
        QVERIFY(!picker->isDown());
    }

    // A drag that ends away from the button, or a press on its very edge,
    // stays with the picker: the window beneath may move itself on a drag.
    void noMouseEventTravelsOnToTheParent()
    {
        press(Qt::LeftButton);
        sendMouse(picker, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(500, 500), QPoint(300, 5));
        sendMouse(picker, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(500, 500), QPoint(300, 5));
        // Qt passes an ignored mouse event on to the parent, which counts it here. Zero therefore
        // means that the picker accepted the press and the release, the latter even outside its
        // own area.
        QCOMPARE(window->presses, 0);
        QCOMPARE(window->releases, 0);
        QCOMPARE(log.last(), QStringLiteral("up 1 picking=0 grabbed=0 cross=0"));
    }

    void otherButtonsStartNoPick_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("right button") << Qt::RightButton;
        QTest::newRow("middle button") << Qt::MiddleButton;
        QTest::newRow("back button") << Qt::BackButton;
    }
    void otherButtonsStartNoPick()
    {
        QFETCH(Qt::MouseButton, button);
        press(button);
        move(QPoint(100, 100), button);
        release(button);
        QVERIFY(!picker->IsPicking());
        QVERIFY(screen->captures.isEmpty());
        // For the right button the log is "down 2 picking=0 captures=0" and "up 2 picking=0
        // grabbed=0 cross=0". No colour line stands between them, so the move read nothing.
        QCOMPARE(log, (QStringList{QStringLiteral("down %1 picking=0 captures=0").arg(int(button)),
                                   QStringLiteral("up %1 picking=0 grabbed=0 cross=0").arg(int(button))}));
        // The owner has them; they do not travel on to the parent.
        QCOMPARE(window->presses, 0);
        QCOMPARE(window->releases, 0);
    }

    void anyReleaseEndsThePick_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("right release during a left drag") << Qt::RightButton;
        QTest::newRow("middle release during a left drag") << Qt::MiddleButton;
    }
    void anyReleaseEndsThePick()
    {
        QFETCH(Qt::MouseButton, button);
        press(Qt::LeftButton);
        press(button); // a second button joins: no second snapshot
        move(QPoint(7, 8), Qt::LeftButton | button);
        // The left button is still held, yet this release ends the pick. The move to (9, 9) is
        // then ignored, and the colour stays that of (7, 8). The later left release ends nothing
        // but is still reported to the owner, which is why the log closes with "up 1".
        release(button, Qt::LeftButton);
        QVERIFY(!picker->IsPicking());
        QVERIFY(QWidget::mouseGrabber() == nullptr);
        move(QPoint(9, 9)); // no longer picking: nothing read
        release(Qt::LeftButton);
        QCOMPARE(screen->captures.size(), 1);
        QCOMPARE(log, (QStringList{"down 1 picking=0 captures=0",
                                   QStringLiteral("down %1 picking=1 captures=1").arg(int(button)),
                                   "colour rgb(7,8,0)",
                                   QStringLiteral("up %1 picking=0 grabbed=0 cross=0").arg(int(button)),
                                   "up 1 picking=0 grabbed=0 cross=0"}));
        QCOMPARE(picker->SelectedColor(), PackRGB(7, 8, 0));
    }

    // A press and release without a movement read no colour: nothing to
    // commit, not the colour of an earlier pick.
    void pressAndReleaseWithoutMovementReadsNothing()
    {
        press(Qt::LeftButton);
        move(QPoint(20, 30));
        release(Qt::LeftButton);
        QVERIFY(picker->HasPickedColor());
        // The second press has to clear HasPickedColor by itself, as no move follows that could
        // change it.
        press(Qt::LeftButton);
        release(Qt::LeftButton);
        QVERIFY(!picker->HasPickedColor());
        QCOMPARE(picker->SelectedColor(), PackRGB(20, 30, 0)); // kept, but not read by this pick
    }

    void refusedSnapshotStartsNoPick()
    {
        screen->refuse = true;
        press(Qt::LeftButton);
        QVERIFY(!picker->IsPicking());
        QVERIFY(QWidget::mouseGrabber() == nullptr);
        QVERIFY(picker->cursor().shape() != Qt::CrossCursor);
        QVERIFY(!picker->isDown());
        QCOMPARE(services->prompts.records.size(), 1);
        QCOMPARE(services->prompts.records[0].kind, QStringLiteral("error"));
        QCOMPARE(services->prompts.records[0].text, QStringLiteral("The screen could not be captured."));
        QCOMPARE(services->prompts.records[0].title, QStringLiteral("Spectrelle"));
        // With no pick running, this move must read nothing. The owner still gets its down and up,
        // but no colour line in between.
        move(QPoint(5, 5));
        release(Qt::LeftButton);
        QVERIFY(!picker->HasPickedColor());
        QCOMPARE(log, (QStringList{"down 1 picking=0 captures=0", "up 1 picking=0 grabbed=0 cross=0"}));
    }

    // After the pick's cross the picker shows the cursor it had before: its
    // own when it was given one, else its parent's.
    void theCursorFromBeforeThePickComesBack_data()
    {
        QTest::addColumn<bool>("ownCursor");
        QTest::newRow("its own arrow on a parent with a move cursor") << true;
        QTest::newRow("no cursor of its own") << false;
    }
    void theCursorFromBeforeThePickComesBack()
    {
        QFETCH(bool, ownCursor);
        window->setCursor(Qt::SizeAllCursor);
        if (ownCursor)
            picker->setCursor(Qt::ArrowCursor);
        press(Qt::LeftButton);
        QCOMPARE(picker->cursor().shape(), Qt::CrossCursor);
        move(QPoint(5, 5));
        release(Qt::LeftButton);
        QCOMPARE(picker->cursor().shape(), ownCursor ? Qt::ArrowCursor : Qt::SizeAllCursor);
        // The shape alone is not enough: a copy of the parent's cursor set on the picker would
        // look the same but no longer follow the parent. WA_SetCursor tells a widget's own cursor
        // from an inherited one.
        QCOMPARE(picker->testAttribute(Qt::WA_SetCursor), ownCursor);
    }

    // Four releases are sent and one is logged. A release counts if its press came to the picker,
    // it is no auto-repeat, and the focus stayed in between. The auto-repeat release must not use
    // up the press, or the real one after it would go unreported.
    void keyUpOnlyForKeysPressedHere()
    {
        sendKey(picker, QEvent::KeyRelease, Qt::Key_Escape); // pressed elsewhere
        sendKey(picker, QEvent::KeyPress, Qt::Key_Escape);
        sendKey(picker, QEvent::KeyRelease, Qt::Key_Escape, true); // auto-repeat
        sendKey(picker, QEvent::KeyRelease, Qt::Key_Escape);
        sendKey(picker, QEvent::KeyPress, Qt::Key_A);
        QFocusEvent focusOut(QEvent::FocusOut);
        QApplication::sendEvent(picker, &focusOut);
        sendKey(picker, QEvent::KeyRelease, Qt::Key_A); // the focus went away in between
        QCOMPARE(log, QStringList{QStringLiteral("key %1").arg(int(Qt::Key_Escape))});
    }

    void keyUpDuringAPickLeavesItRunning()
    {
        press(Qt::LeftButton);
        sendKey(picker, QEvent::KeyPress, Qt::Key_Escape);
        sendKey(picker, QEvent::KeyRelease, Qt::Key_Escape);
        // Escape does not cancel a pick; the next move still reads a colour.
        QVERIFY(picker->IsPicking());
        move(QPoint(11, 12));
        release(Qt::LeftButton);
        QCOMPARE(picker->SelectedColor(), PackRGB(11, 12, 0));
    }

    void destroyedDuringAPick()
    {
        press(Qt::LeftButton);
        delete picker;
        // Deleting a child removes it from its parent, so cleanup does not delete it again. The
        // pointer is cleared because it no longer refers to a picker.
        picker = nullptr;
        QVERIFY(QWidget::mouseGrabber() == nullptr);
    }

    void colourTexts_data()
    {
        QTest::addColumn<TGraphicsColor>("color");
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("rgb");
        QTest::newRow("black") << clBlack << "#000000" << "rgb(0,0,0)";
        QTest::newRow("white") << clWhite << "#FFFFFF" << "rgb(255,255,255)";
        QTest::newRow("red in the low byte comes first") << PackRGB(255, 128, 5) << "#FF8005" << "rgb(255,128,5)";
        // Hex channels are padded to two digits, decimal ones are not: 10, 0, 99 become 0A, 00, 63
        // but stay 10, 0, 99.
        QTest::newRow("two-digit and zero channels") << PackRGB(10, 0, 99) << "#0A0063" << "rgb(10,0,99)";
        QTest::newRow("hex letters in upper case") << PackRGB(0xAB, 0xCD, 0xEF) << "#ABCDEF" << "rgb(171,205,239)";
    }
    void colourTexts()
    {
        QFETCH(TGraphicsColor, color);
        QFETCH(QString, html);
        QFETCH(QString, rgb);
        QCOMPARE(TScreenColorPicker::HTMLColorText(color), html);
        QCOMPARE(TScreenColorPicker::RGBValuesText(color), rgb);
    }
};

QTEST_MAIN(TestScreenColorPicker)
#include "tst_ScreenColorPicker.moc"

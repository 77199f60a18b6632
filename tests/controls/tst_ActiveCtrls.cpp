/*
 * Drives a TActiveEdit with synthetic mouse, focus and key events and checks its reported colours,
 * its palette and its keyUp signal. Tests write an interaction as a string of step names, which
 * one helper turns into events in order; two others read back the palette colours. Most tests
 * first apply one shared colour setup, so the normal and active looks can be told apart. Each test
 * builds its own edit, but the system colour resolver and the application palette are process-wide
 * and have to be put back after a test changes them.
 */
#include "controls/ActiveCtrls.h"
#include "support/WidgetEvents.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

// The low byte holds red and the high byte blue, the reverse of the usual RRGGBB notation:
// 0x00FFFF is red 255 plus green 255, hence yellow.
constexpr TGraphicsColor clRed = 0x0000FF;
constexpr TGraphicsColor clBlue = 0xFF0000;
constexpr TGraphicsColor clYellow = 0x00FFFF;
constexpr TGraphicsColor clLime = 0x00FF00;

// Sends the named steps to the edit from left to right. The two menu steps are ordinary focus
// events that differ only in carrying Qt::PopupFocusReason, which is how the edit can tell a
// context menu from a real focus change. QFAIL returns from this helper alone, so after an unknown
// step the calling test is marked as failed but keeps running.
void play(TActiveEdit *edit, const QString &steps)
{
    // Skipping empty parts makes an empty string yield no steps, which the "at rest" row relies
    // on.
    for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (step == QLatin1String("enter"))
            mouseEnters(edit);
        else if (step == QLatin1String("leave"))
            mouseLeaves(edit);
        else if (step == QLatin1String("focusIn"))
            focus(edit, QEvent::FocusIn);
        else if (step == QLatin1String("focusOut"))
            focus(edit, QEvent::FocusOut);
        else if (step == QLatin1String("menuOpens"))
            focus(edit, QEvent::FocusOut, Qt::PopupFocusReason);
        else if (step == QLatin1String("menuCloses"))
            focus(edit, QEvent::FocusIn, Qt::PopupFocusReason);
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
}

// What the user sees: the palette the edit paints with.
QColor shownText(const TActiveEdit &edit)
{
    // The Active group is named explicitly, so the answer does not depend on which colour group
    // the palette currently has selected.
    return edit.palette().color(QPalette::Active, QPalette::Text);
}

QColor shownBackground(const TActiveEdit &edit)
{
    return edit.palette().color(QPalette::Active, QPalette::Base);
}

// The colour edit box as the window lays it out.
void configureLikeEdColor(TActiveEdit &edit)
{
    // Runs while the edit is at rest, so this becomes the normal background. It differs from the
    // white active background, which makes the focus look visible in comparisons.
    edit.setColor(clBtnFace);
    edit.setActiveColor(clRed);
    edit.setActiveBackGroundColor(clWhite);
}

} // namespace

class TestActiveCtrls : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function and every data row, including failed ones, so a
    // resolver installed by one test does not carry over to the next.
    void cleanup() { SetSystemColorResolver({}); }

    void constructionValues()
    {
        TActiveEdit edit;
        QCOMPARE(edit.ActiveColor(), TGraphicsColor(255));
        QCOMPARE(edit.ActiveBackGroundColor(), clWindow);
        QCOMPARE(edit.NormalFontColor(), clWindowText);
        QCOMPARE(edit.NormalColor(), clBtnFace);
        QCOMPARE(edit.Changing(), false);
        QCOMPARE(edit.ActivateOnFocus(), true);
        QCOMPARE(edit.ActivateOnHover(), true);
        QCOMPARE(edit.MouseInside(), false);
        // A new edit shows the button face, resolved through the scheme.
        QCOMPARE(edit.color(), clBtnFace);
        QCOMPARE(shownBackground(edit), GraphicsColorToQColor(clBtnFace));
        // The line above converts with the same function the edit may use; this literal also pins
        // the shade that the default scheme gives the button face.
        QCOMPARE(shownBackground(edit), QColor(0xF0, 0xF0, 0xF0));
        QCOMPARE(shownText(edit), QColor(0, 0, 0));
    }

    void systemColoursFollowTheResolver()
    {
        // Replaces only slot 15, the one clBtnFace resolves through, and passes the other slots to
        // the defaults. It is installed before the edit is built, so the first palette already
        // uses it.
        SetSystemColorResolver([](int slot) { return slot == 15 ? PackRGB(1, 2, 3) : DefaultSystemColor(slot); });
        TActiveEdit edit;
        QCOMPARE(shownBackground(edit), QColor(1, 2, 3));
    }

    // Each row gives the steps and the look expected after the last one. Hover alone changes only
    // the text colour, while focus changes text and background.
    void stateTable_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<TGraphicsColor>("text");
        QTest::addColumn<TGraphicsColor>("background");
        QTest::addColumn<bool>("mouseInside");

        QTest::newRow("at rest") << "" << clWindowText << clBtnFace << false;
        QTest::newRow("hovered") << "enter" << clRed << clBtnFace << true;
        QTest::newRow("hover ends") << "enter leave" << clWindowText << clBtnFace << false;
        QTest::newRow("focused, mouse outside") << "focusIn" << clRed << clWhite << false;
        QTest::newRow("hovered then focused") << "enter focusIn" << clRed << clWhite << true;
        QTest::newRow("focused, mouse passes over") << "focusIn enter leave" << clRed << clWhite << false;
        // The order of events matters, not just the final state. Here the mouse is inside when
        // focus goes, so the whole focus look stays, white background included, until the mouse
        // leaves. In "hovered after the focus went" the look was already restored, so entering
        // brings back only the red text.
        QTest::newRow("focus lost with the mouse inside") << "enter focusIn focusOut" << clRed << clWhite << true;
        QTest::newRow("then the mouse leaves") << "enter focusIn focusOut leave" << clWindowText << clBtnFace << false;
        QTest::newRow("tabbed away, mouse elsewhere") << "focusIn focusOut" << clWindowText << clBtnFace << false;
        QTest::newRow("hovered after the focus went") << "focusIn focusOut enter" << clRed << clBtnFace << true;
        // A focus loss with the popup reason must not restore the normal look, or the edit would
        // flicker each time its menu opens. The last row shows that an ordinary focus loss after
        // the menu still restores it.
        QTest::newRow("context menu keeps the focus look") << "focusIn menuOpens" << clRed << clWhite << false;
        QTest::newRow("context menu closed") << "focusIn menuOpens menuCloses" << clRed << clWhite << false;
        QTest::newRow("focus lost after the menu") << "focusIn menuOpens menuCloses focusOut" << clWindowText << clBtnFace
                                                   << false;
    }
    void stateTable()
    {
        QFETCH(QString, steps);
        QFETCH(TGraphicsColor, text);
        QFETCH(TGraphicsColor, background);
        QFETCH(bool, mouseInside);
        TActiveEdit edit;
        // Has to come before the steps, because the active colours are picked up at activation.
        configureLikeEdColor(edit);
        play(&edit, steps);
        QCOMPARE(edit.fontColor(), text);
        QCOMPARE(edit.color(), background);
        // The properties and the palette are checked separately, since a property could be right
        // while the painted colour is stale.
        QCOMPARE(shownText(edit), GraphicsColorToQColor(text));
        QCOMPARE(shownBackground(edit), GraphicsColorToQColor(background));
        QCOMPARE(edit.MouseInside(), mouseInside);
        // Showing the active look never changes the normal colours.
        QCOMPARE(edit.NormalFontColor(), clWindowText);
        QCOMPARE(edit.NormalColor(), clBtnFace);
        QCOMPARE(edit.Changing(), false);
    }

    void paintedWithTheShownBackground()
    {
        TActiveEdit edit;
        configureLikeEdColor(edit);
        edit.setColor(clYellow);
        edit.resize(180, 28);
        const QImage at_rest = edit.grab().toImage();
        // The point is the centre of the 180 by 28 edit, clear of the frame, and the edit has no
        // text to cover it. grab() renders the widget without showing it.
        QCOMPARE(at_rest.pixelColor(90, 14), QColor(255, 255, 0));
        play(&edit, QStringLiteral("focusIn"));
        const QImage focused = edit.grab().toImage();
        QCOMPARE(focused.pixelColor(90, 14), QColor(255, 255, 255));
    }

    // The after steps undo the before steps completely, so each row ends at rest, where the normal
    // colours must show.
    void coloursSetWhileActiveBecomeNormal_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("while hovered") << "enter" << "leave";
        QTest::newRow("while focused") << "focusIn" << "focusOut";
        QTest::newRow("while focused and hovered") << "enter focusIn" << "focusOut leave";
    }
    void coloursSetWhileActiveBecomeNormal()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        TActiveEdit edit;
        configureLikeEdColor(edit);
        play(&edit, before);
        edit.setFontColor(clBlue);
        edit.setColor(clYellow);
        // Set from outside: shown at once, and now the normal values.
        QCOMPARE(shownText(edit), GraphicsColorToQColor(clBlue));
        QCOMPARE(shownBackground(edit), GraphicsColorToQColor(clYellow));
        QCOMPARE(edit.NormalFontColor(), clBlue);
        QCOMPARE(edit.NormalColor(), clYellow);
        play(&edit, after);
        QCOMPARE(edit.fontColor(), clBlue);
        QCOMPARE(edit.color(), clYellow);
        QCOMPARE(shownBackground(edit), GraphicsColorToQColor(clYellow));
    }

    void fontColourEqualToTheActiveOneStillBecomesNormal()
    {
        TActiveEdit edit;
        configureLikeEdColor(edit);
        play(&edit, QStringLiteral("enter"));
        // If the setter skipped a value equal to the shown one, the request would be lost and
        // leaving would bring back clWindowText instead of red.
        edit.setFontColor(clRed); // what it shows already
        play(&edit, QStringLiteral("leave"));
        QCOMPARE(edit.fontColor(), clRed);
    }

    void paletteSetFromOutsideBecomesNormal()
    {
        TActiveEdit edit;
        configureLikeEdColor(edit);
        play(&edit, QStringLiteral("enter"));
        // This copy is taken while hovered, so its text role holds the active red. Only the base
        // role is edited, and the edit must not mistake that red for a new normal font colour.
        QPalette pal = edit.palette();
        pal.setColor(QPalette::Base, QColor(10, 20, 30));
        edit.setPalette(pal);
        QCOMPARE(edit.NormalColor(), PackRGB(10, 20, 30));
        QCOMPARE(edit.NormalFontColor(), clWindowText); // text role untouched
        play(&edit, QStringLiteral("leave"));
        QCOMPARE(shownBackground(edit), QColor(10, 20, 30));

        // At rest now, so this covers the text role without an active look in between.
        pal = edit.palette();
        pal.setColor(QPalette::Text, QColor(0, 0, 200));
        edit.setPalette(pal);
        QCOMPARE(edit.NormalFontColor(), PackRGB(0, 0, 200));
    }

    // A new colour scheme is no colour set by the program: the button face
    // stays the scheme's button face, now in its new shade.
    void schemeChangeKeepsSystemColours()
    {
        InstallPaletteSystemColorResolver();
        const QPalette before = QGuiApplication::palette();
        TActiveEdit edit;
        configureLikeEdColor(edit);
        QPalette scheme = before;
        scheme.setColor(QPalette::Button, QColor(200, 100, 50));
        QApplication::setPalette(scheme);
        // Lets queued events be handled before the colours are read.
        QCoreApplication::processEvents();
        const TGraphicsColor normal = edit.NormalColor();
        const QColor shown = shownBackground(edit);
        // The application palette is restored before the comparisons, because a failing QCOMPARE
        // returns at once and would leave the changed scheme to later tests.
        QApplication::setPalette(before);
        QCOMPARE(normal, clBtnFace);
        QCOMPARE(shown, QColor(200, 100, 50));
    }

    void activeColourChangeWaitsForTheNextActivation()
    {
        TActiveEdit edit;
        configureLikeEdColor(edit);
        play(&edit, QStringLiteral("enter focusIn"));
        // Both active colours change while the red and white look is showing, and that look stays.
        // After a full return to rest, entering picks up lime and focusing picks up yellow.
        edit.setActiveColor(clLime);
        edit.setActiveBackGroundColor(clYellow);
        QCOMPARE(edit.fontColor(), clRed);
        QCOMPARE(edit.color(), clWhite);
        play(&edit, QStringLiteral("focusOut leave"));
        play(&edit, QStringLiteral("enter"));
        QCOMPARE(edit.fontColor(), clLime);
        play(&edit, QStringLiteral("focusIn"));
        QCOMPARE(edit.color(), clYellow);
    }

    void activationsCanBeSwitchedOff()
    {
        TActiveEdit edit;
        configureLikeEdColor(edit);
        // Switching hover activation off stops the colour change only; the mouse position is still
        // tracked.
        edit.setActivateOnHover(false);
        play(&edit, QStringLiteral("enter"));
        QCOMPARE(edit.fontColor(), clWindowText);
        QCOMPARE(edit.MouseInside(), true);
        // Without hover activation a focus loss restores even with the mouse inside.
        play(&edit, QStringLiteral("focusIn focusOut"));
        QCOMPARE(edit.fontColor(), clWindowText);
        QCOMPARE(edit.color(), clBtnFace);

        // The opposite case: focus leaves the colours alone, and a later hover still turns the
        // text red.
        TActiveEdit other;
        configureLikeEdColor(other);
        other.setActivateOnFocus(false);
        play(&other, QStringLiteral("focusIn"));
        QCOMPARE(other.fontColor(), clWindowText);
        QCOMPARE(other.color(), clBtnFace);
        play(&other, QStringLiteral("enter"));
        QCOMPARE(other.fontColor(), clRed);
        QCOMPARE(other.color(), clBtnFace); // no focus look without focus activation
    }

    void keyUpFollowsOnlyAPressItReceived()
    {
        TActiveEdit edit;
        QSignalSpy spy(&edit, &TActiveEdit::keyUp);
        // A release without a press, as when the key went down in another widget, must not emit
        // keyUp.
        QTest::keyRelease(&edit, Qt::Key_Return);
        QCOMPARE(spy.count(), 0);
        QTest::keyPress(&edit, Qt::Key_Return);
        QTest::keyRelease(&edit, Qt::Key_Return);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), int(Qt::Key_Return));

        // Events are built by hand here to set the auto-repeat flag. The repeated release leaves
        // the count at 1 and does not use up the press, so the real release still raises it to 2.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(&edit, &press);
        QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), true);
        QCoreApplication::sendEvent(&edit, &repeat);
        QCOMPARE(spy.count(), 1);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(&edit, &release);
        QCOMPARE(spy.count(), 2);

        // A press made before the focus went away is stale.
        QTest::keyPress(&edit, Qt::Key_Return);
        // Losing focus discards the remembered press, and regaining it does not bring it back, so
        // the count stays at 2.
        focus(&edit, QEvent::FocusOut);
        focus(&edit, QEvent::FocusIn);
        QTest::keyRelease(&edit, Qt::Key_Return);
        QCOMPARE(spy.count(), 2);
    }
};

// Supplies main() with the QApplication that widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestActiveCtrls)
#include "tst_ActiveCtrls.moc"

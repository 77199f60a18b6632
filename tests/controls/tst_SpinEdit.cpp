/*
 * Drives a TSpinEdit through code, typed keys, single steps, wheel turns and raw key events, and
 * checks what it reports. Two signals are watched with QSignalSpy: changed, whose first argument
 * is the displayed text, and keyUp, whose first argument is the key code. Each test builds its own
 * spin box and brings it to a starting value before attaching the spy, so the recorded list holds
 * just the reaction to the step under test. Tests of typing and of the ignored wheel also show the
 * widget and wait for exposure before giving it focus.
 */
#include "controls/SpinEdit.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

namespace {

// Collects the first argument of each emission in order, so one comparison checks the number of
// reports, their order and their text together.
QStringList texts(const QSignalSpy &spy)
{
    QStringList out;
    for (const QList<QVariant> &args : spy)
        out << args.at(0).toString();
    return out;
}

// Builds the event by hand so that the auto-repeat flag can be chosen. The event carries no text,
// and sendEvent delivers it before returning, so a spy can be read straight afterwards.
void sendKey(QWidget *w, QEvent::Type type, int key, bool autoRepeat)
{
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    QCoreApplication::sendEvent(w, &event);
}

} // namespace

class TestSpinEdit : public QObject
{
    Q_OBJECT

private slots:
    void valueSetByCodeReportsItsText_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("written");
        QTest::addColumn<QStringList>("reported");
        QTest::newRow("a new value") << 10 << 200 << QStringList{"200"};
        QTest::newRow("the present value") << 10 << 10 << QStringList{};
        // With the range 0 to 255, writing 300 over 10 stores 255 and reports "255" once. Writing
        // 300 over 255 clamps to the value already there, so nothing is reported.
        QTest::newRow("above the maximum clamps") << 10 << 300 << QStringList{"255"};
        QTest::newRow("above the maximum while at it") << 255 << 300 << QStringList{};
        QTest::newRow("below the minimum clamps") << 10 << -4 << QStringList{"0"};
    }
    void valueSetByCodeReportsItsText()
    {
        QFETCH(int, start);
        QFETCH(int, written);
        QFETCH(QStringList, reported);
        TSpinEdit spin;
        spin.setRange(0, 255);
        spin.setValue(start);
        QSignalSpy spy(&spin, &TSpinEdit::changed);
        spin.setValue(written);
        QCOMPARE(texts(spy), reported);
    }

    void handlerSeesTheNewValue()
    {
        TSpinEdit spin;
        spin.setRange(0, 360);
        int seen = -1;
        // Reads the value from inside the handler: the new value must be stored before the signal
        // goes out. The initial -1 lies outside the range and would expose a handler that was not
        // called.
        connect(&spin, &TSpinEdit::changed, this, [&] { seen = spin.value(); });
        spin.setValue(200);
        QCOMPARE(seen, 200);
    }

    void typingReportsEveryText()
    {
        TSpinEdit spin;
        spin.setRange(0, 255);
        spin.setValue(5);
        spin.show();
        QVERIFY(QTest::qWaitForWindowExposed(&spin));
        spin.setFocus();
        // With the whole text selected, one Backspace empties the field, which gives the "" at the
        // head of the expected list.
        spin.selectAll();
        QSignalSpy spy(&spin, &TSpinEdit::changed);
        QTest::keyClick(&spin, Qt::Key_Backspace);
        QTest::keyClicks(&spin, QStringLiteral("12"));
        // The empty text is reported too: the window's handler must see it.
        QCOMPARE(texts(spy), (QStringList{"", "1", "12"}));
        QCOMPARE(spin.value(), 12);
    }

    void valueRestoringAnUnfinishedTextIsReported()
    {
        TSpinEdit spin;
        spin.setRange(0, 255);
        spin.setValue(5);
        // Empties the inner editor before the spy exists. Writing 5 again must still report,
        // because the text changes from "" to "5" although the number written is the one set
        // before.
        spin.findChild<QLineEdit *>()->clear();
        QSignalSpy spy(&spin, &TSpinEdit::changed);
        spin.setValue(5);
        QCOMPARE(texts(spy), QStringList{"5"});
    }

    void stepReportsItsText()
    {
        TSpinEdit spin;
        spin.setRange(0, 100);
        spin.setValue(50);
        QSignalSpy spy(&spin, &TSpinEdit::changed);
        spin.stepBy(1);
        QCOMPARE(texts(spy), QStringList{"51"});
    }

    void wheelIsIgnored()
    {
        TSpinEdit spin;
        spin.setRange(0, 100);
        spin.setValue(50);
        spin.show();
        QVERIFY(QTest::qWaitForWindowExposed(&spin));
        spin.setFocus();
        QSignalSpy spy(&spin, &TSpinEdit::changed);
        // The inner line edit covers most of the spin box and is what usually lies under the
        // mouse, so both widgets must leave the value alone.
        for (QWidget *target : {static_cast<QWidget *>(&spin), static_cast<QWidget *>(spin.findChild<QLineEdit *>())}) {
            QWheelEvent wheel(QPointF(5, 5), spin.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(target, &wheel);
        }
        QCOMPARE(spin.value(), 50);
        QCOMPARE(spy.count(), 0);
        QVERIFY(spin.focusPolicy() != Qt::WheelFocus);
    }

    void wheelStepsWhenEnabled()
    {
        TSpinEdit spin;
        spin.setRange(1, 25);
        spin.setValue(18);
        // Wheel stepping has to be switched on explicitly; one notch up (an angle delta of 120)
        // then takes 18 to 19 and the event is consumed.
        spin.setWheelEnabled(true);
        QSignalSpy spy(&spin, &TSpinEdit::changed);
        QWheelEvent wheel(QPointF(5, 5), spin.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&spin, &wheel);
        QCOMPARE(spin.value(), 19);
        QCOMPARE(texts(spy), QStringList{"19"});
        QVERIFY(wheel.isAccepted());
    }

    void keyUpFollowsOnlyAPressItReceived()
    {
        TSpinEdit spin;
        QSignalSpy spy(&spin, &TSpinEdit::keyUp);

        // A release left over from a dialog closed by a key press.
        QTest::keyRelease(&spin, Qt::Key_Return);
        QCOMPARE(spy.count(), 0);

        QTest::keyPress(&spin, Qt::Key_Return);
        QCOMPARE(spy.count(), 0);
        QTest::keyRelease(&spin, Qt::Key_Return);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), int(Qt::Key_Return));

        // One press gives one key-up, however many releases follow.
        QTest::keyRelease(&spin, Qt::Key_Return);
        QCOMPARE(spy.count(), 1);

        // Held down: the auto-repeat releases are not key-ups; the last one is.
        sendKey(&spin, QEvent::KeyPress, Qt::Key_5, false);
        sendKey(&spin, QEvent::KeyRelease, Qt::Key_5, true);
        sendKey(&spin, QEvent::KeyPress, Qt::Key_5, true);
        sendKey(&spin, QEvent::KeyRelease, Qt::Key_5, true);
        sendKey(&spin, QEvent::KeyPress, Qt::Key_5, true);
        QCOMPARE(spy.count(), 1);
        sendKey(&spin, QEvent::KeyRelease, Qt::Key_5, false);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toInt(), int(Qt::Key_5));
    }

    void pressBeforeTheFocusLeftDoesNotCount()
    {
        TSpinEdit spin;
        QSignalSpy spy(&spin, &TSpinEdit::keyUp);
        QTest::keyPress(&spin, Qt::Key_Return);
        // Focus leaves and returns between press and release, so the press must be forgotten on
        // the way and the release must stay silent.
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(&spin, &out);
        QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(&spin, &in);
        QTest::keyRelease(&spin, Qt::Key_Return);
        QCOMPARE(spy.count(), 0);
    }
};

QTEST_MAIN(TestSpinEdit)
#include "tst_SpinEdit.moc"

/*
 * Checks how the list editor moves through its rows: stepping with wrap-around, repeating a step
 * while a button is held, turning keys into commands and deciding when a drag begins. Rows, keys
 * and drags go through plain functions, compared with tables. The repeat is driven by a fake timer
 * whose time moves when Advance is called, so the 125 ms steps are tested exactly and without
 * waiting. A press has to come first, then time, then the release.
 */
#include "listeditor/ListNavigation.h"
#include "support/FakeRepeatTimer.h"

#include <QTest>

Q_DECLARE_METATYPE(QList<TListKeyCommand>)

class TestListNavigation : public QObject
{
    Q_OBJECT

private slots:
    void rowSteps_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("previous");
        QTest::newRow("middle row") << 2 << 5 << 3 << 1;
        QTest::newRow("last row wraps to the first") << 4 << 5 << 0 << 3;
        QTest::newRow("first row wraps to the last") << 0 << 5 << 1 << 4;
        // With nothing selected, next enters the list at the top and previous at the bottom.
        QTest::newRow("no row selected") << -1 << 5 << 0 << 4;
        // Row 7 of 5 no longer exists and is treated like no selection. Plain arithmetic would
        // give (7 + 1) % 5 = 3 instead of 0.
        QTest::newRow("a row beyond a list that shrank") << 7 << 5 << 0 << 4;
        QTest::newRow("a list of one line") << 0 << 1 << 0 << 0;
        // No row exists to go to, so both directions answer -1.
        QTest::newRow("an empty list moves nowhere") << -1 << 0 << -1 << -1;
    }
    void rowSteps()
    {
        QFETCH(int, selected);
        QFETCH(int, count);
        QFETCH(int, next);
        QFETCH(int, previous);
        QCOMPARE(NextRowIndex(selected, count), next);
        QCOMPARE(PreviousRowIndex(selected, count), previous);
    }

    // Held for a while, the button steps once every 125 ms; the release
    // stops the steps and then fills the boxes once.
    void holdingRepeatsEvery125Milliseconds_data()
    {
        QTest::addColumn<int>("heldMs");
        QTest::addColumn<int>("steps");
        // No step is due before 125 ms have passed, yet the release still runs Stopped once, so
        // one event is expected.
        QTest::newRow("a short click moves nothing") << 124 << 0;
        QTest::newRow("exactly one interval") << 125 << 1;
        QTest::newRow("just under two intervals") << 249 << 1;
        QTest::newRow("a second") << 1000 << 8;
    }
    void holdingRepeatsEvery125Milliseconds()
    {
        QFETCH(int, heldMs);
        QFETCH(int, steps);
        // The timer is declared before the repeat that uses it and so is destroyed after it.
        FakeRepeatTimer timer;
        TNavigationRepeat next(timer);
        qsizetype selected = 3;
        const qsizetype count = 5;
        QStringList events;
        // Both callbacks write to one event list, so their order can be checked as well as their
        // number.
        next.Step = [&] {
            selected = NextRowIndex(selected, count);
            events << QStringLiteral("step %1").arg(selected);
        };
        next.Stopped = [&] { events << QStringLiteral("boxes %1").arg(selected); };

        next.Press();
        QCOMPARE(timer.interval(), 125);
        QVERIFY(next.IsRepeating());
        timer.Advance(heldMs);
        next.Release();
        QVERIFY(!next.IsRepeating());
        timer.Advance(1000); // nothing more after the release
        QCOMPARE(timer.ticks, steps);
        // One event per step plus one for the release; the comparison of the last event then shows
        // that Stopped ran after the steps.
        QCOMPARE(events.size(), steps + 1);
        QCOMPARE(events.last(), QStringLiteral("boxes %1").arg(selected));
        // Starting from row 3 of 5, eight steps end at (3 + 8) % 5 = 1, having wrapped past the
        // last row twice.
        QCOMPARE(selected, (3 + steps) % count);
    }

    // Two holds of 100 ms add up to 200 ms, enough for a step if the time were carried over. Each
    // release must drop what had run up.
    void eachPressStartsAFreshInterval()
    {
        FakeRepeatTimer timer;
        TNavigationRepeat previous(timer);
        int steps = 0;
        previous.Step = [&] { ++steps; };
        previous.Press();
        timer.Advance(100);
        previous.Release();
        previous.Press();
        timer.Advance(100);
        previous.Release();
        QCOMPARE(steps, 0);
    }

    void keys_data()
    {
        using K = TListKeyCommand;
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QList<TListKeyCommand>>("commands");
        QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << Qt::KeyboardModifiers(Qt::ControlModifier) << QList<K>{K::Undo};
        QTest::newRow("Ctrl+Y") << int(Qt::Key_Y) << Qt::KeyboardModifiers(Qt::ControlModifier) << QList<K>{K::Redo};
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                << QList<K>{K::SelectAll};
        // Ctrl has to be among the modifiers but need not be the only one.
        QTest::newRow("Ctrl+Shift+Z still undoes")
            << int(Qt::Key_Z) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier) << QList<K>{K::Undo};
        QTest::newRow("Z alone does nothing") << int(Qt::Key_Z) << Qt::KeyboardModifiers() << QList<K>{};
        QTest::newRow("Delete") << int(Qt::Key_Delete) << Qt::KeyboardModifiers() << QList<K>{K::DeleteSelected};
        QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << QList<K>{K::TakeSelectedRow};
        // Qt reports the keypad key as Key_Enter with KeypadModifier, apart from Key_Return, so
        // both keys and the extra modifier need handling.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                      << QList<K>{K::TakeSelectedRow};
        QTest::newRow("Up") << int(Qt::Key_Up) << Qt::KeyboardModifiers() << QList<K>{K::FollowSelection};
        QTest::newRow("Down") << int(Qt::Key_Down) << Qt::KeyboardModifiers() << QList<K>{K::FollowSelection};
        // Keys without a command give an empty list.
        QTest::newRow("Home does nothing") << int(Qt::Key_Home) << Qt::KeyboardModifiers() << QList<K>{};
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QList<TListKeyCommand>, commands);
        QCOMPARE(ListViewKeyCommands(key, modifiers), commands);
    }

    void dragStartsAfterTwoPixels_data()
    {
        QTest::addColumn<QPoint>("now");
        QTest::addColumn<bool>("starts");
        QTest::newRow("one pixel right") << QPoint(11, 10) << false;
        // One pixel on each axis sums to two but must not start a drag, so the distance is not the
        // sum of the axes.
        QTest::newRow("one pixel diagonally") << QPoint(9, 11) << false;
        QTest::newRow("two pixels right") << QPoint(12, 10) << true;
        // The offset here is -2; the direction does not matter, just its size.
        QTest::newRow("two pixels up") << QPoint(10, 8) << true;
    }
    void dragStartsAfterTwoPixels()
    {
        QFETCH(QPoint, now);
        QFETCH(bool, starts);
        QCOMPARE(DragDistanceReached(QPoint(10, 10), now), starts);
    }
};

QTEST_APPLESS_MAIN(TestListNavigation)
#include "tst_ListNavigation.moc"

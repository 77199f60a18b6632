/*
 * Runs operations on a TColorUndoMemory and compares its whole state afterwards. The sequence
 * cases are table rows: run replays a script on a fresh memory, then both lists, the colour, the
 * counts and the Restoring flag are checked. The undo list reads oldest first and holds the
 * colours that were replaced, not the current one. The remaining tests call the memory directly to
 * cover limits, index bounds and listeners that act during an undo.
 */
#include "controls/ColorUndoMemory.h"

#include <QTest>
#include <limits>
#include <stdexcept>

// Scripts of operations on one memory: "set N" assigns colour N, "undo",
// "redo", "clear", "max N" sets MaxUndoSteps.
namespace {

// Replays the steps in order. "set" and "max" read a second word, so the script must give them a
// number. An unknown word records a failure and leaves run, so the steps after it are not
// executed.
void run(TColorUndoMemory &memory, const QStringList &script)
{
    for (const QString &step : script) {
        const QStringList words = step.split(QLatin1Char(' '));
        const QString op = words.at(0);
        if (op == QLatin1String("set"))
            memory.SetColor(words.at(1).toInt());
        else if (op == QLatin1String("undo"))
            memory.Undo();
        else if (op == QLatin1String("redo"))
            memory.Redo();
        else if (op == QLatin1String("clear"))
            memory.ClearHistory();
        else if (op == QLatin1String("max"))
            memory.SetMaxUndoSteps(words.at(1).toInt());
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
}

QList<TGraphicsColor> colours(std::initializer_list<int> values)
{
    return QList<TGraphicsColor>(values.begin(), values.end());
}

} // namespace

class TestColorUndoMemory : public QObject
{
    Q_OBJECT

private slots:
    void newMemory()
    {
        TColorUndoMemory memory;
        QCOMPARE(memory.MaxUndoSteps(), 100);
        QCOMPARE(memory.UndoCount(), 0);
        QCOMPARE(memory.RedoCount(), 0);
        QVERIFY(!memory.Restoring());
    }

    void sequences_data()
    {
        // The start script does not depend on the initial colour: 99 and then 1 are set, each
        // followed by a clear, and the last "set 1" finds 1 already there and records nothing.
        // Rows that add steps begin at colour 1 with both lists empty.
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QList<TGraphicsColor>>("undoList");
        QTest::addColumn<QList<TGraphicsColor>>("redoList");
        QTest::addColumn<TGraphicsColor>("colour");

        // Start-up leaves S = 1 as the colour with nothing remembered.
        const QStringList start{"set 99", "clear", "set 1", "clear", "set 1"};
        QTest::newRow("start-up leaves the memory empty") << start << colours({}) << colours({}) << 1;
        QTest::newRow("three commits remember the replaced colours")
            << start + QStringList{"set 2", "set 3", "set 4"} << colours({1, 2, 3}) << colours({}) << 4;
        // Undo takes the end of the undo list as the colour and appends the old colour to redo:
        // {1, 2, 3} with colour 4 becomes {1, 2}, colour 3 and redo {4}.
        QTest::newRow("undo moves the colour to redo")
            << start + QStringList{"set 2", "set 3", "set 4", "undo"} << colours({1, 2}) << colours({4}) << 3;
        QTest::newRow("a new commit after undo clears redo")
            << start + QStringList{"set 2", "set 3", "set 4", "undo", "set 5"} << colours({1, 2, 3}) << colours({})
            << 5;
        // Two undos leave colour 1 and redo {3, 2}. Redo takes the last entry, so 2 becomes the
        // colour, 1 returns to the undo list and 3 stays.
        QTest::newRow("redo steps forward again")
            << start + QStringList{"set 2", "set 3", "undo", "undo", "redo"} << colours({1}) << colours({3}) << 2;
        QTest::newRow("the colour it has records nothing and keeps redo")
            << start + QStringList{"set 2", "set 3", "undo", "set 2"} << colours({1}) << colours({3}) << 2;
        QTest::newRow("undo with nothing remembered changes nothing")
            << start + QStringList{"undo"} << colours({}) << colours({}) << 1;
        QTest::newRow("redo with nothing undone changes nothing")
            << start + QStringList{"set 2", "redo"} << colours({1}) << colours({}) << 2;
        QTest::newRow("reset keeps the colour")
            << start + QStringList{"set 2", "set 3", "undo", "clear"} << colours({}) << colours({}) << 2;
        QTest::newRow("undo after reset keeps the colour")
            << start + QStringList{"set 2", "clear", "undo"} << colours({}) << colours({}) << 2;
        QTest::newRow("the limit drops the oldest")
            << start + QStringList{"max 2", "set 2", "set 3", "set 4"} << colours({2, 3}) << colours({}) << 4;
        // Changing the limit drops nothing by itself, so three entries outlast a limit of 1 until
        // another colour is recorded.
        QTest::newRow("a lower limit trims at the next recorded step")
            << start + QStringList{"set 2", "set 3", "set 4", "max 1"} << colours({1, 2, 3}) << colours({}) << 4;
        QTest::newRow("limit 0 leaves nothing to undo")
            << start + QStringList{"max 0", "set 2", "set 3", "undo"} << colours({}) << colours({}) << 3;
        QTest::newRow("a negative limit trims like 0")
            << start + QStringList{"max -5", "set 2", "set 3"} << colours({}) << colours({}) << 3;
        // The undos leave {1} with redo {4, 3}. Both redos then append despite the limit of 1,
        // because trimming goes with recording a new colour.
        QTest::newRow("redo does not trim")
            << start + QStringList{"set 2", "set 3", "set 4", "undo", "undo", "max 1", "redo", "redo"}
            << colours({1, 2, 3}) << colours({}) << 4;
    }
    void sequences()
    {
        QFETCH(QStringList, script);
        QFETCH(QList<TGraphicsColor>, undoList);
        QFETCH(QList<TGraphicsColor>, redoList);
        QFETCH(TGraphicsColor, colour);

        TColorUndoMemory memory;
        run(memory, script);
        QCOMPARE(memory.UndoList(), undoList);
        QCOMPARE(memory.RedoList(), redoList);
        QCOMPARE(memory.Color(), colour);
        QCOMPARE(memory.UndoCount(), undoList.size());
        QCOMPARE(memory.RedoCount(), redoList.size());
        QVERIFY(!memory.Restoring());
    }

    void limit250DropsTheOldest()
    {
        // A new memory has colour 0, so setting 1000 records that 0. The loop records 1000 and
        // then 0 to 248, which makes 251 entries, and the limit drops the starting 0. Setting 5000
        // records 249 and pushes out 1000.
        TColorUndoMemory memory;
        memory.SetMaxUndoSteps(250);
        memory.SetColor(1000);
        for (int c = 0; c < 250; ++c)
            memory.SetColor(c);
        QCOMPARE(memory.UndoCount(), 250);
        QCOMPARE(memory.UndoColor(0), 1000);
        memory.SetColor(5000); // the 251st recorded colour
        QCOMPARE(memory.UndoCount(), 250);
        QCOMPARE(memory.UndoColor(0), 0);
        QCOMPARE(memory.UndoColor(249), 249);
    }

    // The limit is not clamped when stored: the getter returns -3, although trimming treats it as
    // 0 and keeps no entry.
    void negativeLimitIsKept()
    {
        TColorUndoMemory memory;
        memory.SetMaxUndoSteps(-3);
        memory.SetColor(7);
        QCOMPARE(memory.UndoCount(), 0);
        QCOMPARE(memory.MaxUndoSteps(), -3);
    }

    // Three colours are remembered, so 0 to 2 are valid. An index on either side of that range
    // must give 0x1FFFFFFF.
    void undoColor_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<TGraphicsColor>("expected");
        QTest::newRow("oldest") << 0 << TGraphicsColor(0x0000FF);
        QTest::newRow("newest") << 2 << TGraphicsColor(0x00FF00);
        QTest::newRow("below zero") << -1 << TGraphicsColor(0x1FFFFFFF);
        QTest::newRow("the count itself") << 3 << TGraphicsColor(0x1FFFFFFF);
        QTest::newRow("far beyond") << 1000000 << TGraphicsColor(0x1FFFFFFF);
        QTest::newRow("most negative") << std::numeric_limits<int>::min() << TGraphicsColor(0x1FFFFFFF);
    }
    void undoColor()
    {
        QFETCH(int, index);
        QFETCH(TGraphicsColor, expected);
        TColorUndoMemory memory;
        memory.SetColor(0x0000FF);
        memory.ClearHistory();
        memory.SetColor(0xFF0000);
        memory.SetColor(0x00FF00);
        memory.SetColor(0xFFFFFF);
        QCOMPARE(memory.UndoList(), colours({0x0000FF, 0xFF0000, 0x00FF00}));
        QCOMPARE(memory.UndoColor(index), expected);
    }

    // Undo and Redo call the listener with Restoring true, a plain SetColor with it false. Writing
    // back the colour already held does not call the listener again, so three changes give three
    // entries. Undo and redo return to {0, 1, 2} with colour 3, and setting 9 records that 3.
    void restoringGuardsTheSetterDuringUndo()
    {
        TColorUndoMemory memory;
        memory.SetColor(1);
        memory.SetColor(2);
        memory.SetColor(3);
        QList<bool> restoringSeen;
        memory.SetOnColorChanged([&](TGraphicsColor) {
            restoringSeen << memory.Restoring();
            // A listener that writes the colour back while undo restores it
            // must not record a step.
            if (memory.Restoring())
                memory.SetColor(memory.Color());
        });
        memory.Undo();
        memory.Redo();
        memory.SetColor(9);
        QCOMPARE(restoringSeen, (QList<bool>{true, true, false}));
        QCOMPARE(memory.UndoList(), colours({0, 1, 2, 3}));
        QVERIFY(!memory.Restoring());
    }

    // The listener is installed after SetColor(1), so the undo is its first call. The exception
    // leaves through Undo, and Restoring must still be false afterwards, or later changes would
    // pass for part of an undo.
    void restoringIsResetWhenTheListenerThrows()
    {
        TColorUndoMemory memory;
        memory.SetColor(1);
        memory.SetOnColorChanged([&](TGraphicsColor) {
            if (memory.Restoring())
                throw std::runtime_error("listener failed");
        });
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, memory.Undo());
        QVERIFY(!memory.Restoring());
        // Recording works again afterwards.
        memory.SetOnColorChanged({});
        const int before = memory.UndoCount();
        memory.SetColor(5);
        QCOMPARE(memory.UndoCount(), before + 1);
    }
};

QTEST_GUILESS_MAIN(TestColorUndoMemory)
#include "tst_ColorUndoMemory.moc"

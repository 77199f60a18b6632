/*
 * Puts an undo and redo memory through record, change, undo and redo on plain string lists,
 * comparing the list, the returned line index and the stack counts. Recording and changing are
 * separate calls: edits, replaces, deletes and whole-text snapshots are recorded before the list
 * changes, so the record can take the old text, while moves and the hand-built insert and append
 * records come after. The bool given to a recorder starts a new group, and Undo or Redo handles
 * one group per call.
 */
#include "listeditor/myStringListUnRe.h"

#include <QTest>
#include <functional>

namespace {

const QStringList kStart = {QStringLiteral("Red,255 0 0"), QStringLiteral("Green,0 128 0"),
                            QStringLiteral("Blue,0 0 255"), QStringLiteral("White,255 255 255")};

// A command as the editor runs it: records, then changes the list.
using TCommand = std::function<void(TmyStringListUndoRedo &, QStringList &)>;

// Fills a record by hand for RecordState. GroupStart is set, so the record is a command of its own
// and Undo stops after it.
TStringState Built(TStateKind kind, int index, const QString &text)
{
    TStringState s;
    s.StateKind = kind;
    s.LineIndex = index;
    s.SavedText = text;
    s.GroupStart = true;
    return s;
}

} // namespace

// QTest keeps the commands in a data table column as a registered meta type. The macro specialises
// a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(TCommand)

class TestStringListUndoRedo : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a command, the list it must produce and the index Undo must return. For a
    // group that index belongs to the record undone last, which is the one recorded first.
    void kindsRoundTrip_data()
    {
        QTest::addColumn<TCommand>("command");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("undoResult");

        QTest::newRow("name typed into a line") << TCommand([](TmyStringListUndoRedo &u, QStringList &l) {
            u.RecordEdit(l, 1, true);
            l[1] = QStringLiteral("Greena,0 128 0");
        }) << QStringList{kStart[0], QStringLiteral("Greena,0 128 0"), kStart[2], kStart[3]} << 1;
        QTest::newRow("two selected lines replaced as one command")
            << TCommand([](TmyStringListUndoRedo &u, QStringList &l) {
                   u.RecordReplace(l, 0, true);
                   l[0] = QStringLiteral("Red,0 255 255");
                   u.RecordReplace(l, 2, false);
                   l[2] = QStringLiteral("Blue,255 255 0");
               })
            << QStringList{QStringLiteral("Red,0 255 255"), kStart[1], QStringLiteral("Blue,255 255 0"), kStart[3]}
            << 0;
        QTest::newRow("two selected lines deleted from the bottom up")
            << TCommand([](TmyStringListUndoRedo &u, QStringList &l) {
                   // Deleting 3 before 1 keeps the lower index valid. Undo runs the other way:
                   // [Red, Blue] gets Green back at 1, then White at 3, so each insertion lands on
                   // a position that exists.
                   u.RecordDelete(l, 3, true);
                   l.removeAt(3);
                   u.RecordDelete(l, 1, false);
                   l.removeAt(1);
               })
            << QStringList{kStart[0], kStart[2]} << 3;
        QTest::newRow("line dragged down") << TCommand([](TmyStringListUndoRedo &u, QStringList &l) {
            l.move(0, 2);
            // Takes the line's new position first and its old one second, once the move is done,
            // so the recorded index is 2.
            u.RecordMove(l, 2, 0, true);
        }) << QStringList{kStart[1], kStart[2], kStart[0], kStart[3]} << 2;
        QTest::newRow("whole list rewritten") << TCommand([](TmyStringListUndoRedo &u, QStringList &l) {
            u.RecordText(l, true);
            l = QStringList{kStart[3], kStart[2]};
        }) << QStringList{kStart[3], kStart[2]} << 0;
        QTest::newRow("inserted line (no recorder)") << TCommand([](TmyStringListUndoRedo &u, QStringList &l) {
            l.insert(1, QStringLiteral("Black,0 0 0"));
            u.RecordState(Built(skInsertLine, 1, QStringLiteral("Black,0 0 0")));
        }) << QStringList{kStart[0], QStringLiteral("Black,0 0 0"), kStart[1], kStart[2], kStart[3]} << 1;
        QTest::newRow("appended line (no recorder)") << TCommand([](TmyStringListUndoRedo &u, QStringList &l) {
            l.append(QStringLiteral("Black,0 0 0"));
            u.RecordState(Built(skAddLine, 4, QStringLiteral("Black,0 0 0")));
        }) << QStringList{kStart[0], kStart[1], kStart[2], kStart[3], QStringLiteral("Black,0 0 0")} << 4;
    }

    void kindsRoundTrip()
    {
        QFETCH(TCommand, command);
        QFETCH(QStringList, after);
        QFETCH(int, undoResult);
        TmyStringListUndoRedo memory;
        QStringList list = kStart;
        command(memory, list);
        QCOMPARE(list, after);
        // Undo must move each record of the command to the other stack, so the redo count has to
        // equal this: 2 for the two-line rows, 1 for the others.
        const int records = memory.UndoCount();

        QCOMPARE(memory.Undo(list), undoResult);
        QCOMPARE(list, kStart);
        QCOMPARE(memory.UndoCount(), 0);
        QCOMPARE(memory.RedoCount(), records);

        QVERIFY(memory.Redo(list) >= 0);
        QCOMPARE(list, after);
        QCOMPARE(memory.UndoCount(), records);
        QCOMPARE(memory.RedoCount(), 0);

        // The group kept its boundaries over the trip: one undo still takes
        // the whole command back.
        memory.Undo(list);
        QCOMPARE(list, kStart);
        memory.Redo(list);
        QCOMPARE(list, after);
    }

    void groupsStayApart()
    {
        TmyStringListUndoRedo memory;
        QStringList list = kStart;
        memory.RecordEdit(list, 0, true);
        list[0] = QStringLiteral("Reda,255 0 0");
        memory.RecordReplace(list, 1, true);
        list[1] = QStringLiteral("Green,255 127 255");
        memory.RecordReplace(list, 2, false);
        list[2] = QStringLiteral("Blue,255 255 0");
        const QStringList afterBoth = list;

        memory.Undo(list);
        QCOMPARE(list, (QStringList{QStringLiteral("Reda,255 0 0"), kStart[1], kStart[2], kStart[3]}));
        QCOMPARE(memory.UndoCount(), 1);
        QCOMPARE(memory.RedoCount(), 2);
        // Undone in reverse: the last record of the command, handled first,
        // now starts the group at the bottom of the redo stack.
        QVERIFY(memory.RedoStack().front().GroupStart);
        QVERIFY(!memory.RedoStack().back().GroupStart);
        memory.Undo(list);
        QCOMPARE(list, kStart);
        memory.Redo(list);
        QCOMPARE(list[0], QStringLiteral("Reda,255 0 0"));
        QCOMPARE(list[1], kStart[1]);
        memory.Redo(list);
        QCOMPARE(list, afterBoth);
        QCOMPARE(memory.Redo(list), -1);
    }

    void recordingOutsideTheListAddsNothing_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("index -1") << -1;
        QTest::newRow("index equal to the count") << 4;
    }

    void recordingOutsideTheListAddsNothing()
    {
        QFETCH(int, index);
        TmyStringListUndoRedo memory;
        QStringList list = kStart;
        memory.RecordEdit(list, 0, true);
        list[0] = QStringLiteral("x,1 2 3");
        // Leaves one record to redo. A rejected recording must keep it, whereas an accepted one
        // would empty the redo stack.
        memory.Undo(list);
        QCOMPARE(memory.RedoCount(), 1);
        memory.RecordEdit(list, index, true);
        memory.RecordDelete(list, index, true);
        memory.RecordReplace(list, index, true);
        memory.RecordMove(list, index, 0, true);
        QCOMPARE(memory.UndoCount(), 0);
        QCOMPARE(memory.RedoCount(), 1);
    }

    void recordingAfterUndoEmptiesRedo()
    {
        TmyStringListUndoRedo memory;
        QStringList list = kStart;
        memory.RecordEdit(list, 0, true);
        list[0] = QStringLiteral("x,1 2 3");
        memory.Undo(list);
        memory.RecordEdit(list, 1, true);
        QCOMPARE(memory.RedoCount(), 0);
        QCOMPARE(memory.Redo(list), -1);
        QCOMPARE(list, kStart);
    }

    void emptyStacksReturnMinusOne()
    {
        TmyStringListUndoRedo memory;
        QStringList list = kStart;
        QCOMPARE(memory.Undo(list), -1);
        QCOMPARE(memory.Redo(list), -1);
        QCOMPARE(list, kStart);
    }

    void limitDropsTheOldest()
    {
        TmyStringListUndoRedo memory;
        memory.MaxUndo = 5000;
        QStringList list{QStringLiteral("a,0 0 0")};
        for (int i = 0; i < 5000; ++i) {
            // The record holds the text before the step: "a,0 0 0" at i = 0, "a0,0 0 0" at i = 1.
            // Record 5001 below therefore pushes out "a,0 0 0" and leaves "a0,0 0 0" at the front.
            memory.RecordEdit(list, 0, true);
            list[0] = QStringLiteral("a%1,0 0 0").arg(i);
        }
        QCOMPARE(memory.UndoCount(), 5000);
        QCOMPARE(memory.UndoStack().front().SavedText, QStringLiteral("a,0 0 0"));
        memory.RecordEdit(list, 0, true);
        QCOMPARE(memory.UndoCount(), 5000);
        QCOMPARE(memory.UndoStack().front().SavedText, QStringLiteral("a0,0 0 0"));

        // Redo pushes under the limit too.
        memory.Undo(list);
        QCOMPARE(memory.UndoCount(), 4999);
        memory.RecordEdit(list, 0, true);
        memory.Undo(list);
        memory.Redo(list);
        QCOMPARE(memory.UndoCount(), 5000);
    }

    void droppedGroupStartRunsToTheBottom()
    {
        TmyStringListUndoRedo memory;
        memory.MaxUndo = 3;
        QStringList list = kStart;
        // One command of four records: the limit drops its start record.
        for (int i = 0; i < 4; ++i) {
            memory.RecordReplace(list, i, i == 0);
            list[i] = QStringLiteral("n%1,0 0 0").arg(i);
        }
        QCOMPARE(memory.UndoCount(), 3);
        QCOMPARE(memory.Undo(list), 1);
        QCOMPARE(memory.UndoCount(), 0);
        QCOMPARE(list, (QStringList{QStringLiteral("n0,0 0 0"), kStart[1], kStart[2], kStart[3]}));
    }

    // A MaxUndo of 0 means no limit rather than an empty stack. The 600 records repeat the same
    // index and text, so equal records must not be merged either.
    void noLimitAtZero()
    {
        TmyStringListUndoRedo memory;
        memory.MaxUndo = 0;
        QStringList list = kStart;
        for (int i = 0; i < 600; ++i)
            memory.RecordEdit(list, 0, true);
        QCOMPARE(memory.UndoCount(), 600);
    }

    // Undo and Redo return the same index, 1, for one move: Undo sends the line back to 3 but
    // still reports the recorded new position.
    void undoOfAMoveReturnsWhereTheLineWent()
    {
        TmyStringListUndoRedo memory;
        QStringList list = kStart;
        list.move(3, 1);
        memory.RecordMove(list, 1, 3, true);
        QCOMPARE(memory.Undo(list), 1);
        QCOMPARE(list, kStart);
        QCOMPARE(memory.Redo(list), 1);
        QCOMPARE(list[1], kStart[3]);
    }

    void recordOutsideTheChangedListEmptiesBothStacks()
    {
        TmyStringListUndoRedo memory;
        QStringList list = kStart;
        memory.RecordEdit(list, 0, true);
        list[0] = QStringLiteral("x,1 2 3");
        memory.RecordEdit(list, 3, true);
        list[3] = QStringLiteral("y,1 2 3");
        // The list shrinks behind the memory's back.
        list.removeLast();
        const QStringList before = list;
        QCOMPARE(memory.Undo(list), -1);
        QCOMPARE(list, before);
        QCOMPARE(memory.UndoCount(), 0);
        QCOMPARE(memory.RedoCount(), 0);
    }

    void snapshotsShareTheirLines()
    {
        TmyStringListUndoRedo memory;
        QStringList list;
        for (int i = 0; i < 1000; ++i)
            list.append(QStringLiteral("c%1,1 2 3").arg(i));
        memory.RecordText(list, true);
        // The snapshot's line texts are the list's own strings.
        QVERIFY(memory.UndoStack().back().SavedLines.at(6).constData() == list.at(6).constData());
        list[5] = QStringLiteral("changed,0 0 0");
        QVERIFY(memory.UndoStack().back().SavedLines.at(6).constData() == list.at(6).constData());
        QCOMPARE(memory.Undo(list), 0);
        QCOMPARE(list.at(5), QStringLiteral("c5,1 2 3"));
    }

    void snapshotsOfAListChangedInOnePlaceShareTheRest()
    {
        TmyStringListUndoRedo memory;
        QStringList list;
        for (int i = 0; i < 1000; ++i)
            list.append(QStringLiteral("c%1,1 2 3").arg(i));
        memory.RecordText(list, true);
        list[500] = QStringLiteral("changed,0 0 0");
        // A line with the same text, written again, counts as the same.
        list[10] = QStringLiteral("c10,1 2 3");
        memory.RecordText(list, true);
        const TListSnapshot &first = memory.UndoStack().front().SavedLines;
        const TListSnapshot &second = memory.UndoStack().back().SavedLines;
        QCOMPARE(first.Blocks().size(), second.Blocks().size());
        const qsizetype changedBlock = 500 / TListSnapshot::BlockLines;
        for (qsizetype b = 0; b < first.Blocks().size(); ++b)
            QCOMPARE(first.Blocks().at(b).isSharedWith(second.Blocks().at(b)), b != changedBlock);
        // Both replay to the lists they were taken of.
        list[999] = QStringLiteral("last,0 0 0");
        // Copied out before Undo, which takes this record off the stack, so the reference must not
        // be used after that call.
        const QStringList second999 = second.Lines();
        QCOMPARE(memory.Undo(list), 0);
        QCOMPARE(list, second999);
        QCOMPARE(list.at(500), QStringLiteral("changed,0 0 0"));
        QCOMPARE(list.at(999), QStringLiteral("c999,1 2 3"));
        memory.Undo(list);
        QCOMPARE(list.at(500), QStringLiteral("c500,1 2 3"));
        // The text "last,0 0 0" was written after the newest snapshot, so Redo can bring it back
        // only if Undo saved the current list on the redo stack.
        memory.Redo(list);
        memory.Redo(list);
        QCOMPARE(list.at(999), QStringLiteral("last,0 0 0"));
        QCOMPARE(list.size(), 1000);
    }

    void snapshotsOfEveryLength_data()
    {
        QTest::addColumn<int>("lines");
        QTest::newRow("empty list") << 0;
        QTest::newRow("one line") << 1;
        QTest::newRow("one block less one") << int(TListSnapshot::BlockLines - 1);
        QTest::newRow("one block") << int(TListSnapshot::BlockLines);
        QTest::newRow("one block and one line") << int(TListSnapshot::BlockLines + 1);
    }
    void snapshotsOfEveryLength()
    {
        QFETCH(int, lines);
        TmyStringListUndoRedo memory;
        QStringList list;
        for (int i = 0; i < lines; ++i)
            list.append(QStringLiteral("c%1,1 2 3").arg(i));
        const QStringList original = list;
        memory.RecordText(list, true);
        list = QStringList{QStringLiteral("other,0 0 0")};
        // This snapshot has one line whatever the row, so the first undo goes from two lines to
        // one and the second to the original length. With 0 lines, Undo must still return 0 and
        // leave the list empty.
        memory.RecordText(list, true);
        list.append(QStringLiteral("more,1 1 1"));
        QCOMPARE(memory.Undo(list), 0);
        QCOMPARE(list, QStringList{QStringLiteral("other,0 0 0")});
        QCOMPARE(memory.Undo(list), 0);
        QCOMPARE(list, original);
        memory.Redo(list);
        memory.Redo(list);
        QCOMPARE(list, (QStringList{QStringLiteral("other,0 0 0"), QStringLiteral("more,1 1 1")}));
    }
};

// Runs without an application object, which string lists and these tests of the undo memory don't
// need.
QTEST_APPLESS_MAIN(TestStringListUndoRedo)
#include "tst_myStringListUnRe.moc"

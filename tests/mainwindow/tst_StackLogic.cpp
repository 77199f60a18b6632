/*
 * Exercises the functions behind the sixteen colour stacks, which work on two values owned by the
 * caller: the array of colours and the list of entry texts that mirrors it. Calls that change the
 * stacks take both and must leave them in step, which the tests check by building the expected
 * texts from the array with EntriesOf. Slots count from 1 in call arguments and entry texts, but
 * from 0 in the array and the list. The sort also takes a direction flag by reference and flips
 * it, so its result depends on the call before.
 */
#include "listeditor/ColorSorts.h"
#include "mainwindow/StackLogic.h"

#include <QLocale>
#include <QTest>

namespace {

// PackRGB puts red into the lowest byte, so this is 0x0000FF, while the literal 0xFF0000 further
// down is blue.
const TGraphicsColor kRed = PackRGB(255, 0, 0);
const TGraphicsColor kOrange = PackRGB(255, 128, 0);

// The stacks of a first start.
TStackColors DefaultStacks()
{
    // Slots 11 and 16 hold the same blue, so a test that looks for a colour by value could not
    // tell these two apart.
    return {0xDEC4B0, 0xE6E0B0, 0xE6D8AD, 0xEBCE87, 0xFACE87, 0xFFBF00, 0xFF901E, 0xED9564,
            0xEE687B, 0xE16941, 0xFF0000, 0xCD0000, 0x8B0000, 0x800000, 0x701919, 0xFF0000};
}

TStackColors Filled(TGraphicsColor color)
{
    TStackColors colors;
    colors.fill(color);
    return colors;
}

// The entry texts the slots must read as, written out independently.
QStringList EntriesOf(const TStackColors &colors)
{
    QStringList entries;
    for (int i = 0; i < StackCount; ++i) {
        // The array is indexed from 0 while the text shows i + 1, so colors[0] reads as "color 1".
        const TRGBBytes c = UnpackRGB(colors[size_t(i)]);
        entries << QStringLiteral("color %1,%2 %3 %4").arg(i + 1).arg(c.R).arg(c.G).arg(c.B);
    }
    return entries;
}

} // namespace

class TestStackLogic : public QObject
{
    Q_OBJECT

private slots:
    // The default locale holds for the whole process. Fixing it keeps code that asks for the
    // default locale independent of the machine, and the cleanup below must set it back.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::system()); }

    void stackTextHasNoSlashAtEitherEnd()
    {
        TStackColors colors = Filled(clBlack);
        colors[0] = kRed;
        const QString text = BuildStackText(colors);
        QVERIFY(text.startsWith(QStringLiteral("color 1,255 0 0/color 2,0 0 0/")));
        QVERIFY(text.endsWith(QStringLiteral("/color 16,0 0 0")));
        // Sixteen entries need fifteen separators. A slash at either end would also add an empty
        // entry to the split below.
        QCOMPARE(text.count(u'/'), 15);
        QCOMPARE(text.split(u'/'), EntriesOf(colors));
    }

    void entryText_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<TGraphicsColor>("color");
        QTest::addColumn<QString>("text");
        QTest::newRow("pure red in slot 3") << 3 << kRed << "color 3,255 0 0";
        // 0xDEC4B0 splits from the low end into B0 = 176, C4 = 196 and DE = 222.
        QTest::newRow("red is the low byte") << 16 << TGraphicsColor(0xDEC4B0) << "color 16,176 196 222";
        QTest::newRow("no leading zeros") << 7 << PackRGB(5, 40, 0) << "color 7,5 40 0";
        // A system colour is written as stored, not resolved.
        QTest::newRow("system colour as stored") << 1 << TGraphicsColor(0x8000000F) << "color 1,15 0 0";
    }
    void entryText()
    {
        QFETCH(int, slot);
        QFETCH(TGraphicsColor, color);
        QFETCH(QString, text);
        QCOMPARE(StackEntryText(slot, color), text);
    }

    void stackListMirrorsTheSlots()
    {
        const TStackColors colors = DefaultStacks();
        const QStringList list = RebuildStackList(colors);
        QCOMPARE(list, EntriesOf(colors));
        QCOMPARE(list.first(), QStringLiteral("color 1,176 196 222"));
    }

    void listLineToColor_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<TGraphicsColor>("color");
        // The lines cover the ways a value field can read or fail. The comma inside the quoted
        // name must not end the name field, and "wrapped" gives 256 -> 0, 257 -> 1 and -1 -> 255.
        // The valid indexes are 0 to 6.
        const QStringList list{"color 1,255 0 0",     "\"Red, dark\",139 0 0", "wrapped,256 257 -1",
                               "no value",            "short,1 2",             "word,1 2 x",
                               "extra,10 20 30 40"};
        QTest::newRow("stack entry") << list << 0 << true << kRed;
        QTest::newRow("quoted name") << list << 1 << true << PackRGB(139, 0, 0);
        QTest::newRow("values reduced to their low byte") << list << 2 << true << PackRGB(0, 1, 255);
        // In the rows that do not read, black is only a filler: the test compares a colour only
        // when one was returned.
        QTest::newRow("no value field") << list << 3 << false << clBlack;
        QTest::newRow("two values") << list << 4 << false << clBlack;
        QTest::newRow("a value that is no number") << list << 5 << false << clBlack;
        QTest::newRow("further values ignored") << list << 6 << true << PackRGB(10, 20, 30);
        QTest::newRow("before the list") << list << -1 << false << clBlack;
        QTest::newRow("past the list") << list << 7 << false << clBlack;
    }
    void listLineToColor()
    {
        QFETCH(QStringList, list);
        QFETCH(int, index);
        QFETCH(bool, reads);
        QFETCH(TGraphicsColor, color);
        const auto got = ListLineToColor(list, index);
        QCOMPARE(got.has_value(), reads);
        // An empty optional must not be dereferenced, so the colour is compared only for lines
        // that read.
        if (reads)
            QCOMPARE(*got, color);
    }

    void applyStackListColoursTheSlotsAndRebuildsTheList()
    {
        // Slots start white and the list holds black, so a slot that took its line can be told
        // from one that kept its colour.
        TStackColors colors = Filled(clWhite);
        QStringList list = RebuildStackList(Filled(clBlack));
        list[2] = QStringLiteral("color 3,255 0 0");
        list[4] = QStringLiteral("garbage"); // slot 5 keeps its colour
        ApplyStackList(colors, list);
        TStackColors expected = Filled(clBlack);
        expected[2] = kRed;
        expected[4] = clWhite;
        QCOMPARE(colors, expected);
        // The list is rebuilt from the resulting colours, so the unreadable line is replaced by
        // the entry for white in slot 5.
        QCOMPARE(list, EntriesOf(expected));
    }

    void storeThenExchangeOneAndTwoLeavesSlotFive()
    {
        TStackColors colors = DefaultStacks();
        QStringList list = RebuildStackList(colors);
        const TGraphicsColor stored = PackRGB(12, 34, 56);
        // The slot number is 5, but its text sits at list index 4.
        QVERIFY(StoreInStack(colors, list, 5, stored));
        QCOMPARE(list.at(4), QStringLiteral("color 5,12 34 56"));

        QVERIFY(ExchangeStacks(colors, list, 1, 2, true));
        // The expected array starts from the defaults again, so any change outside slots 1, 2 and
        // 5 would show up.
        TStackColors expected = DefaultStacks();
        expected[4] = stored;
        std::swap(expected[0], expected[1]);
        QCOMPARE(colors, expected);
        QCOMPARE(list, EntriesOf(expected));
        // The entry names stay with their slots.
        QCOMPARE(list.first(), QStringLiteral("color 1,176 224 230"));
    }

    void dropsThatExchangeNothing_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("ctrl");
        QTest::newRow("without Ctrl") << 1 << 2 << false;
        QTest::newRow("Ctrl, on the slot itself") << 7 << 7 << true;
        QTest::newRow("without Ctrl, on the slot itself") << 7 << 7 << false;
        // Valid slots run from 1 to 16; 0 and 17 are the first numbers outside at each end and
        // must be turned down before they become array indexes.
        QTest::newRow("Ctrl, from no slot") << 0 << 2 << true;
        QTest::newRow("Ctrl, onto no slot") << 3 << 17 << true;
    }
    void dropsThatExchangeNothing()
    {
        QFETCH(int, source);
        QFETCH(int, target);
        QFETCH(bool, ctrl);
        // The question and the action are checked for the same input, because the exchange must
        // refuse just what StackDropExchanges denies, and then leave both values untouched.
        QVERIFY(!StackDropExchanges(source, target, ctrl));
        TStackColors colors = DefaultStacks();
        QStringList list = RebuildStackList(colors);
        QVERIFY(!ExchangeStacks(colors, list, source, target, ctrl));
        QCOMPARE(colors, DefaultStacks());
        QCOMPARE(list, EntriesOf(DefaultStacks()));
    }

    void exchangeOfTheOuterSlots()
    {
        TStackColors colors = DefaultStacks();
        QStringList list = RebuildStackList(colors);
        // The higher slot is the source here, so the order of the two numbers does not matter, and
        // both ends of the array are reached.
        QVERIFY(ExchangeStacks(colors, list, 16, 1, true));
        QCOMPARE(colors[0], TGraphicsColor(0xFF0000));
        QCOMPARE(colors[15], TGraphicsColor(0xDEC4B0));
    }

    void storeOutsideTheSlotsChangesNothing()
    {
        TStackColors colors = DefaultStacks();
        QStringList list = RebuildStackList(colors);
        QVERIFY(!StoreInStack(colors, list, 0, kRed));
        QVERIFY(!StoreInStack(colors, list, 17, kRed));
        QCOMPARE(colors, DefaultStacks());
    }

    void sortLinesAreNumberedFromZero()
    {
        TStackColors colors = Filled(clBlack);
        colors[0] = kRed;
        const QStringList lines = StackSortLines(colors);
        QCOMPARE(lines.size(), 16);
        // These lines carry the array index, 0 to 15, and no name, unlike the entry texts that
        // count from "color 1".
        QCOMPARE(lines.first(), QStringLiteral("0,255 0 0"));
        QCOMPARE(lines.last(), QStringLiteral("15,0 0 0"));
    }

    void twoSortsInARowGiveOppositeOrdersAndImages()
    {
        TStackColors colors = DefaultStacks();
        QStringList list = RebuildStackList(colors);
        // True means that the next sort runs from dark to light. The caller keeps the flag between
        // sorts, and the image index follows it: 54 while it is true, 53 while it is false.
        bool lSortColorLD = true;

        QCOMPARE(SortStackImageIndex(lSortColorLD), 54);
        SortStackBrightness(colors, list, lSortColorLD);
        QCOMPARE(lSortColorLD, false);
        QCOMPARE(list, EntriesOf(colors));
        // Only the order of neighbours is checked, as some defaults are equally light: 0xFF0000
        // and 0xFFBF00 both have 255/510, and their mutual place depends on the sort.
        for (int i = 1; i < StackCount; ++i)
            QVERIFY(ColorLightness(colors[size_t(i - 1)]) <= ColorLightness(colors[size_t(i)]));
        // Darkest: navy 0x800000 (lightness 128/510); lightest: 0xE6E0B0.
        QCOMPARE(colors.front(), TGraphicsColor(0x800000));
        // Both ends are unique, so ties cannot move them: 0xE6E0B0 has (230 + 176)/510 = 406/510,
        // and the next, 0xE6D8AD, has 403/510.
        QCOMPARE(colors.back(), TGraphicsColor(0xE6E0B0));

        QCOMPARE(SortStackImageIndex(lSortColorLD), 53);
        SortStackBrightness(colors, list, lSortColorLD);
        QCOMPARE(lSortColorLD, true);
        QCOMPARE(list, EntriesOf(colors));
        QCOMPARE(colors.front(), TGraphicsColor(0xE6E0B0));
        QCOMPARE(colors.back(), TGraphicsColor(0x800000));
        for (int i = 1; i < StackCount; ++i)
            QVERIFY(ColorLightness(colors[size_t(i - 1)]) >= ColorLightness(colors[size_t(i)]));
        QCOMPARE(SortStackImageIndex(lSortColorLD), 54);
    }

    // Red in slot 1, orange (as light as red) in slot 16, black elsewhere.
    // The quick sort, traced by hand: the first partition (pivot: black at
    // position 7) exchanges red with the black at 14; the part 13 .. 15 then
    // takes red as pivot and exchanges it with orange, so the two equal
    // colours end in the opposite of their first order (a stable sort would
    // keep red before orange).
    void sortOfEqualLightnessFollowsTheQuickSort()
    {
        TStackColors colors = Filled(clBlack);
        colors[0] = kRed;
        // Red and orange both have 255 as largest and 0 as smallest component, so the lightness of
        // each is 255/510.
        colors[15] = kOrange;
        QStringList list = RebuildStackList(colors);
        bool lSortColorLD = true;
        SortStackBrightness(colors, list, lSortColorLD);
        TStackColors expected = Filled(clBlack);
        // The fourteen black slots take indexes 0 to 13, which leaves 14 and 15 for the two equal
        // colours.
        expected[14] = kOrange;
        expected[15] = kRed;
        QCOMPARE(colors, expected);
    }

    void get16_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("filled");
        QTest::addColumn<int>("firstLine"); // line of slot 1, or -1 when it keeps its colour
        // The list has 20 lines; line k holds (k, 2k, 100).
        QTest::newRow("exactly 16 items to the end") << 4 << 16 << 4;
        QTest::newRow("first item") << 0 << 16 << 0;
        QTest::newRow("10 items to the end") << 10 << 10 << 10;
        QTest::newRow("last item") << 19 << 1 << 19;
        QTest::newRow("none selected") << -1 << 15 << -1;
        // The list ends at index 19, so no slot finds a line and the count is 0.
        QTest::newRow("selection past the list") << 20 << 0 << -1;
    }
    void get16()
    {
        QFETCH(int, selected);
        QFETCH(int, filled);
        QFETCH(int, firstLine);
        QStringList lines;
        for (int k = 0; k < 20; ++k)
            lines << QStringLiteral("Item %1,%1 %2 100").arg(k).arg(2 * k);
        // The blue of 3 sets this colour apart from the list lines, whose blue is 100, so a kept
        // slot cannot be mistaken for a filled one.
        const TGraphicsColor kept = PackRGB(1, 2, 3);
        TStackColors colors = Filled(kept);
        QStringList list = RebuildStackList(colors);

        QCOMPARE(Get16Colors(colors, list, lines, selected), filled);
        QCOMPARE(list, EntriesOf(colors));
        for (int i = 0; i < StackCount; ++i) {
            const int line = selected + i;
            const TGraphicsColor expected = line >= 0 && line < 20 ? PackRGB(line, 2 * line, 100) : kept;
            QCOMPARE(colors[size_t(i)], expected);
        }
        QCOMPARE(colors[0], firstLine < 0 ? kept : PackRGB(firstLine, 2 * firstLine, 100));
    }

    void get16KeepsSlotsWhoseLineDoesNotRead()
    {
        const QStringList lines{"A,1 1 1", "B,no colour", "C,3 3 3"};
        TStackColors colors = Filled(clWhite);
        QStringList list = RebuildStackList(colors);
        // The count is of colours read, not of lines visited. The unreadable line B does not pull
        // C forward: C still goes into slot 3, and slot 4 lies past the end and keeps white.
        QCOMPARE(Get16Colors(colors, list, lines, 0), 2);
        QCOMPARE(colors[0], PackRGB(1, 1, 1));
        QCOMPARE(colors[1], clWhite);
        QCOMPARE(colors[2], PackRGB(3, 3, 3));
        QCOMPARE(colors[3], clWhite);
        QCOMPARE(Get16Colors(colors, list, {}, 0), 0);
    }

    void moveUndoColors_data()
    {
        QTest::addColumn<int>("remembered");
        QTest::addColumn<int>("moved");
        QTest::newRow("nothing remembered") << 0 << 0;
        QTest::newRow("three remembered") << 3 << 3;
        QTest::newRow("twenty remembered, the 16 oldest move") << 20 << 16;
    }
    void moveUndoColors()
    {
        QFETCH(int, remembered);
        QFETCH(int, moved);
        QList<TGraphicsColor> undo;
        // The red byte carries the position, and entry 0 is the oldest. With twenty entries, slots
        // 1 to 16 must hold reds 0 to 15.
        for (int i = 0; i < remembered; ++i)
            undo << PackRGB(i, 0, 0);
        TStackColors colors = DefaultStacks();
        QStringList list = RebuildStackList(colors);
        QCOMPARE(MoveColorsToStack(colors, list, undo), moved);
        // With fewer colours than slots the remaining slots keep what they had: three remembered
        // colours leave slots 4 to 16 at their defaults.
        for (int i = 0; i < StackCount; ++i)
            QCOMPARE(colors[size_t(i)], i < moved ? PackRGB(i, 0, 0) : DefaultStacks()[size_t(i)]);
        QCOMPARE(list, EntriesOf(colors));
    }

    void grid_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QRect>("button");
        QTest::addColumn<QRect>("panel");
        // Slots run down the columns, four to a column, with steps of 92 across and 24 down. Slot
        // 10 has index 9, so column 9 / 4 = 2 and row 9 % 4 = 1, which gives 184 and 24. The panel
        // starts where the 35 wide button ends.
        QTest::newRow("slot 1") << 1 << QRect(0, 0, 35, 23) << QRect(35, 0, 55, 23);
        QTest::newRow("slot 4, last of column 1") << 4 << QRect(0, 72, 35, 23) << QRect(35, 72, 55, 23);
        QTest::newRow("slot 5, top of column 2") << 5 << QRect(92, 0, 35, 23) << QRect(127, 0, 55, 23);
        QTest::newRow("slot 10") << 10 << QRect(184, 24, 35, 23) << QRect(219, 24, 55, 23);
        QTest::newRow("slot 16") << 16 << QRect(276, 72, 35, 23) << QRect(311, 72, 55, 23);
    }
    void grid()
    {
        QFETCH(int, slot);
        QFETCH(QRect, button);
        QFETCH(QRect, panel);
        QCOMPARE(StackButtonRect(slot), button);
        QCOMPARE(StackPanelRect(slot), panel);
    }
};

QTEST_APPLESS_MAIN(TestStackLogic)
#include "tst_StackLogic.moc"

/*
 * Tests the sorts that reorder colour-list lines by name or by a key built from the colour. A sort
 * takes a source list, a target list and a direction flag; it builds a text key for each line,
 * orders the keys with a quick sort and turns the flag, so that the next call runs the other way.
 * Because that quick sort is not stable, many tests compare with ReferenceSort, which also fixes
 * where equal keys end up. The default locale is shared state that can change the keys, and init
 * sets it anew before every test.
 */
#include "colour/ConversionError.h"
#include "colour/NewCSV.h"
#include "colourlists/ColorListLine.h"
#include "listeditor/ColorSorts.h"
#include "support/LocaleScope.h"
#include "support/ReferenceSort.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTest>

namespace {

// The two locales differ in their decimal separator, which shows up in the text of the brightness
// keys.
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);

// The name is filled in first, so it must not contain a marker such as %2: the later arg calls
// would replace it with a number.
QString Line(const QString &name, int r, int g, int b)
{
    return QStringLiteral("%1,%2 %3 %4").arg(name).arg(r).arg(g).arg(b);
}

// The result of ReadLineColor is dereferenced without a check, so this may be called only with
// lines that hold a readable colour.
float LineLightness(const QString &line)
{
    return ColorLightness(*ReadLineColor(line));
}

// The lines in the order the reference quick sort leaves their keys.
QStringList ReferenceOrder(const QStringList &lines, const QStringList &keys, int direction)
{
    // Each key travels with the position of its line. After the sort the positions tell which line
    // belongs where, so keys and lines must be given in the same order.
    TSortLines entries;
    for (qsizetype i = 0; i < keys.size(); ++i)
        entries.append({keys.at(i), i});
    // A direction of 1 sorts ascending and -1 descending.
    ReferenceSort(entries, direction);
    QStringList out;
    for (const TSortLine &e : std::as_const(entries))
        out.append(lines.at(e.Object));
    return out;
}

// The text after the last comma serves as the value. Lines that share a name must therefore have
// just two fields, or a further field would take the place of the value in the key.
QStringList NameKeys(const QStringList &lines)
{
    QStringList keys;
    for (const QString &line : lines)
        keys.append(ReadLineName(line) + "," + line.section(u',', -1));
    return keys;
}

} // namespace

class TestColorSorts : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls init before every test function and every data row, so a locale set by one test
    // does not reach the next. The system locale is put back once at the end.
    void init() { QLocale::setDefault(kEnglish); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::system()); }

    void lightnessKey_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("key");
        // The expected keys fit half the sum of the largest and smallest part, divided by 255, in
        // single precision with nine significant digits. For 1 0 0 that is 1 / 2 / 255, about
        // 0.00196, and for 128 128 128 it is 128 / 255, which prints as 0.501960814.
        const struct
        {
            const char *name;
            int r, g, b;
            const char *key; // with "." where the locale's separator goes
        } colours[] = {
            {"black", 0, 0, 0, "0"},
            {"pure red", 255, 0, 0, "0.5"},
            {"orange as light as red", 255, 128, 0, "0.5"},
            {"white", 255, 255, 255, "1"},
            {"grey 128", 128, 128, 128, "0.501960814"},
            {"darkest red, the smallest lightness", 1, 0, 0, "0.00196078443"},
        };
        // Each colour gives two rows, and the expected key of the second differs only in its
        // decimal separator.
        for (const auto &c : colours) {
            QTest::addRow("%s, point locale", c.name)
                << kEnglish << c.r << c.g << c.b << QString::fromLatin1(c.key);
            QTest::addRow("%s, decimal comma locale", c.name)
                << kGerman << c.r << c.g << c.b << QString::fromLatin1(c.key).replace(u'.', u',');
        }
    }
    void lightnessKey()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, r);
        QFETCH(int, g);
        QFETCH(int, b);
        QFETCH(QString, key);
        // BrightnessKey takes no locale argument, so the locale of the row has to be in force
        // before the key is built.
        LocaleScope scope(locale);
        QCOMPARE(BrightnessKey(QString::number(r), QString::number(g), QString::number(b)), key);
    }

    void lightnessKeyReadsValuesAsTheLineHoldsThem_data()
    {
        QTest::addColumn<QString>("R");
        QTest::addColumn<QString>("G");
        QTest::addColumn<QString>("B");
        QTest::addColumn<QString>("key");
        QTest::newRow("leading zeros") << "0255" << "000" << "0" << "0.5";
        // Values beyond a byte are reduced and not refused: 256 leaves a remainder of 0 when
        // divided by 256, so the colour counts as black.
        QTest::newRow("256 is its low byte, 0") << "256" << "0" << "0" << "0";
        QTest::newRow("a sign") << "+255" << "0" << "0" << "0.5";
    }
    void lightnessKeyReadsValuesAsTheLineHoldsThem()
    {
        QFETCH(QString, R);
        QFETCH(QString, G);
        QFETCH(QString, B);
        QFETCH(QString, key);
        QCOMPARE(BrightnessKey(R, G, B), key);
    }

    void lightnessKeyRefusesWhatIsNoInteger_data()
    {
        QTest::addColumn<QString>("R");
        QTest::newRow("empty, from two blanks in a row") << "";
        QTest::newRow("letters") << "red";
        QTest::newRow("a decimal") << "1.5";
        // 4294967296 is 2 to the power of 32. A value that does not fit an integer is refused,
        // unlike 256 above, which is still an integer and merely wraps.
        QTest::newRow("beyond 32 bits") << "4294967296";
    }
    void lightnessKeyRefusesWhatIsNoInteger()
    {
        QFETCH(QString, R);
        QVERIFY_THROWS_EXCEPTION(ConversionError, BrightnessKey(R, QStringLiteral("0"), QStringLiteral("0")));
    }

    // Across all 255^3 colours only the lightness matters; the keys of a few
    // thousand colours in both locales must order exactly as the numbers.
    void keyTextOrdersAsTheNumbers_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("point locale") << kEnglish;
        QTest::newRow("decimal comma locale") << kGerman;
    }
    void keyTextOrdersAsTheNumbers()
    {
        QFETCH(QLocale, locale);
        LocaleScope scope(locale);
        // A fixed seed makes the colours repeatable, so a failing order can be looked at again.
        QRandomGenerator random(20240521);
        QStringList lines;
        for (int i = 0; i < 3000; ++i)
            lines << Line(QStringLiteral("c%1").arg(i), random.bounded(256), random.bounded(256), random.bounded(256));
        lines << Line("black", 0, 0, 0) << Line("white", 255, 255, 255) << Line("dark", 1, 0, 0);

        bool ascending = true;
        QStringList sorted;
        SortByBrightness(lines, sorted, ascending);
        QCOMPARE(sorted.size(), lines.size());
        // Neighbours may have equal lightness, so the check is for "not darker than the one
        // before" and leaves the order among equals open.
        for (qsizetype i = 1; i < sorted.size(); ++i)
            QVERIFY2(LineLightness(sorted.at(i - 1)) <= LineLightness(sorted.at(i)),
                     qPrintable(sorted.at(i - 1) + " before " + sorted.at(i)));
        // These checks name exact lines, so they hold only as long as no random colour ties with
        // black, dark or white in lightness. Keep that in mind when the seed or the number of
        // colours changes.
        QCOMPARE(sorted.first(), Line("black", 0, 0, 0));
        QCOMPARE(sorted.at(1), Line("dark", 1, 0, 0));
        QCOMPARE(sorted.last(), Line("white", 255, 255, 255));
        // The same lines, none lost or doubled.
        QStringList a = sorted, b = lines;
        a.sort();
        b.sort();
        QCOMPARE(a, b);
    }

    void twoSortsInARowRunOppositeWays()
    {
        const QStringList lines{Line("grey", 128, 128, 128), Line("black", 0, 0, 0), Line("white", 255, 255, 255),
                                Line("navy", 0, 0, 128)};
        bool lSortColorLD = true;
        QStringList list = lines;
        // The same list is source and target, so the sort must finish reading before it writes.
        // With the flag at true the order is dark to light, and the call leaves the flag at false.
        SortByBrightness(list, list, lSortColorLD);
        QCOMPARE(list, (QStringList{Line("black", 0, 0, 0), Line("navy", 0, 0, 128), Line("grey", 128, 128, 128),
                                    Line("white", 255, 255, 255)}));
        QCOMPARE(lSortColorLD, false);

        // The flag is not set again here: the value left by the first call is what makes this one
        // run from light to dark.
        SortByBrightness(list, list, lSortColorLD);
        QCOMPARE(list, (QStringList{Line("white", 255, 255, 255), Line("grey", 128, 128, 128), Line("navy", 0, 0, 128),
                                    Line("black", 0, 0, 0)}));
        QCOMPARE(lSortColorLD, true);
    }

    // Red and orange are both "0.5". The quick sort takes the middle line
    // (orange) as pivot; red stops the left scan, black the right one, and
    // exchanging them puts red last: the two equal lines come out in the
    // opposite of their first order.
    void equalLightnessEndsWhereTheQuickSortLeavesIt()
    {
        const QString red = Line("red", 255, 0, 0);
        const QString orange = Line("orange", 255, 128, 0);
        const QString black = Line("black", 0, 0, 0);
        bool lSortColorLD = true;
        QStringList sorted;
        SortByBrightness({red, orange, black}, sorted, lSortColorLD);
        QCOMPARE(sorted, (QStringList{black, orange, red}));
    }

    void linesAreCarriedOverUnchanged()
    {
        const QString quoted = QStringLiteral("\"Red, dark\",139 0 0");
        const QString extraFields = QStringLiteral("Snow,255 250 250,note");
        const QString leadingZeros = QStringLiteral("Dim,005 005 005");
        bool lSortColorLD = true;
        QStringList sorted;
        // The input stands in exactly the opposite of the expected order. The lightness is about
        // 0.02 for 005 005 005, 0.27 for 139 0 0 and 0.99 for 255 250 250. Quotes, the third field
        // and the leading zeros must come through, since the sort moves whole lines and does not
        // write them anew from their parts.
        SortByBrightness({extraFields, quoted, leadingZeros}, sorted, lSortColorLD);
        QCOMPARE(sorted, (QStringList{leadingZeros, quoted, extraFields}));
    }

    void fewerThanTwoLinesChangeNothing_data()
    {
        QTest::addColumn<QStringList>("source");
        QTest::newRow("empty list") << QStringList();
        QTest::newRow("one line") << QStringList{Line("red", 255, 0, 0)};
        // The line cannot give a key, yet nothing is thrown: the check for fewer than two lines
        // comes before any line is read.
        QTest::newRow("one line that does not read") << QStringList{QStringLiteral("no value")};
    }
    void fewerThanTwoLinesChangeNothing()
    {
        QFETCH(QStringList, source);
        // The target starts with lines that are not in the source. This shows that a short source
        // neither clears the target nor is copied into it.
        const QStringList before{QStringLiteral("kept,1 2 3"), QStringLiteral("also kept,4 5 6")};
        QStringList target = before;
        bool lSortColorLD = true;
        SortByBrightness(source, target, lSortColorLD);
        QCOMPARE(target, before);
        QCOMPARE(lSortColorLD, true);
    }

    void malformedLineStopsTheSortAndKeepsTheList_data()
    {
        QTest::addColumn<QString>("bad");
        QTest::newRow("no value field") << "Nameless";
        QTest::newRow("two values") << "Short,1 2";
        // Splitting "1  2 3" at each blank gives an empty second part, which is no integer.
        QTest::newRow("two blanks in a row") << "Gap,1  2 3";
        QTest::newRow("a value that is no number") << "Word,1 2 x";
    }
    void malformedLineStopsTheSortAndKeepsTheList()
    {
        QFETCH(QString, bad);
        // The unreadable line stands between two good ones, so a sort that wrote lines as it read
        // them would be noticed.
        const QStringList lines{Line("white", 255, 255, 255), bad, Line("black", 0, 0, 0)};
        QStringList list = lines;
        bool lSortColorLD = false;
        QVERIFY_THROWS_EXCEPTION(ConversionError, SortByBrightness(list, list, lSortColorLD));
        QCOMPARE(list, lines);
        // The direction still turns, as after every sort that got past the guard.
        QCOMPARE(lSortColorLD, true);
    }

    // The frame is shared by all colour sorts: the key builder decides the
    // order, the frame carries positions and the direction.
    void frameSortsByAnyKeyAndFlipsTheSharedFlag()
    {
        const QStringList lines{Line("b", 0, 0, 2), Line("a", 0, 0, 1), Line("c", 0, 0, 3)};
        // The bare text of the blue part is enough as a key here because the three values have one
        // digit each. Keys are compared as text, so numbers of different length would need
        // padding.
        const TColorKeyBuilder blueKey = [](const QString &, const QString &, const QString &B) { return B; };
        bool lSortColorLD = true;
        QStringList sorted;
        SortByColorKey(lines, sorted, lSortColorLD, blueKey);
        QCOMPARE(sorted, (QStringList{Line("a", 0, 0, 1), Line("b", 0, 0, 2), Line("c", 0, 0, 3)}));
        // A brightness sort next runs the other way: light to dark.
        SortByBrightness(sorted, sorted, lSortColorLD);
        QCOMPARE(sorted, (QStringList{Line("c", 0, 0, 3), Line("b", 0, 0, 2), Line("a", 0, 0, 1)}));
        QCOMPARE(lSortColorLD, true);
    }
    // Equal keys end where the quick sort leaves them, in each direction: the
    // three spellings of red compare equal, and sorting them twice gives the
    // reference sort's order each time, not a stable sort's.
    void namesEqualButForCaseFollowTheQuickSort()
    {
        const QStringList lines{QStringLiteral("Red,1 2 3"), QStringLiteral("red,1 2 3"), QStringLiteral("RED,1 2 3"),
                                QStringLiteral("blue,0 0 1")};
        bool lSortNameAZ = true;
        QStringList list = lines;
        SortByName(list, list, lSortNameAZ);
        // Ascending order is worked out from the original lines and their keys, as the first call
        // saw them.
        const QStringList ascending = ReferenceOrder(lines, NameKeys(lines), 1);
        QCOMPARE(list, ascending);
        QCOMPARE(lSortNameAZ, false);
        SortByName(list, list, lSortNameAZ);
        // The expected descending order starts from the result of the first sort and not from the
        // original lines, because the places of equal keys depend on the order in which they go
        // in.
        QCOMPARE(list, ReferenceOrder(ascending, NameKeys(ascending), -1));
        QCOMPARE(lSortNameAZ, true);
        QCOMPARE(list.last(), QStringLiteral("blue,0 0 1"));
    }

    void nameSortOrders_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("ascending");
        // The key is the name followed by the value, compared without regard to case. "A" and "a"
        // are therefore equal, and 0 0 0 comes before 1 2 3.
        QTest::newRow("case does not decide, the value does")
            << QStringList{"b,1 2 3", "A,1 2 3", "a,0 0 0"} << QStringList{"a,0 0 0", "A,1 2 3", "b,1 2 3"};
        QTest::newRow("a quoted name keeps its quotes")
            << QStringList{"zebra,1 1 1", "\"Red, dark\",139 0 0"} << QStringList{"\"Red, dark\",139 0 0", "zebra,1 1 1"};
        QTest::newRow("further fields stay on their line")
            << QStringList{"b,1 1 1,note", "a,2 2 2"} << QStringList{"a,2 2 2", "b,1 1 1,note"};
    }
    void nameSortOrders()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, ascending);
        bool lSortNameAZ = true;
        QStringList sorted;
        SortByName(lines, sorted, lSortNameAZ);
        QCOMPARE(sorted, ascending);
        // The expected order written by hand is also held against the reference sort, which ties
        // NameKeys to the same rows.
        QCOMPARE(sorted, ReferenceOrder(lines, NameKeys(lines), 1));
    }

    // The name sort has no guard: one line or none still flips its flag.
    void nameSortOfOneLineOrNoneFlipsTheFlag_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty list") << QStringList();
        QTest::newRow("one line") << QStringList{"only,1 2 3"};
    }
    void nameSortOfOneLineOrNoneFlipsTheFlag()
    {
        QFETCH(QStringList, lines);
        bool lSortNameAZ = true;
        QStringList list = lines;
        SortByName(list, list, lSortNameAZ);
        QCOMPARE(list, lines);
        QCOMPARE(lSortNameAZ, false);
    }

    // Every key is built before a line moves: the list stays exactly as it
    // was, the flag turns and the message names the line.
    void failingSortsLeaveTheListIntact_data()
    {
        QTest::addColumn<int>("howToSort"); // -1: the name sort
        QTest::addColumn<QString>("bad");
        QTest::addColumn<QString>("message");
        // The number in brackets is the index that could not be read. Field 0 is the name and
        // field 1 the value, so a line without a comma fails at 1; within the value "1 2" the
        // parts are 0 and 1, so the third fails at 2.
        QTest::newRow("name sort, line without a value field")
            << -1 << "Nameless" << "List index out of bounds (1)\n\nLine 3: Nameless";
        QTest::newRow("red sort, third part no number")
            << int(stRed) << "Word,1 2 x" << "\"x\" is an invalid integer\n\nLine 3: Word,1 2 x";
        QTest::newRow("hue sort, two parts") << int(stHue) << "Short,1 2" << "List index out of bounds (2)\n\nLine 3: Short,1 2";
        QTest::newRow("integer sort, no value field") << int(stInteger) << "Nameless" << "List index out of bounds (1)\n\nLine 3: Nameless";
    }
    void failingSortsLeaveTheListIntact()
    {
        QFETCH(int, howToSort);
        QFETCH(QString, bad);
        QFETCH(QString, message);
        const QStringList lines{Line("white", 255, 255, 255), Line("black", 0, 0, 0), bad, Line("grey", 9, 9, 9)};
        QStringList list = lines;
        bool flag = true;
        // The exception is caught by hand because its message has to be compared, and the list and
        // flag are examined after it as well.
        try {
            if (howToSort < 0)
                SortByName(list, list, flag);
            else
                SortByHowToSort(howToSort, list, list, flag);
            QFAIL("the sort did not stop");
        } catch (const ConversionError &error) {
            QCOMPARE(error.message(), message);
        }
        QCOMPARE(list, lines);
        QCOMPARE(flag, false);
    }

    void colourKeys_data()
    {
        QTest::addColumn<int>("howToSort");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("key");
        // Hue, saturation and value keys are three blocks of three digits, so comparing the text
        // orders them as numbers. The leading block is the one the sort is named after: 0 0 255 by
        // saturation is 255, then hue 240, then value 255.
        QTest::newRow("hue of grey") << int(stHue) << "128 128 128" << "000000128";
        QTest::newRow("hue of pure red") << int(stHue) << "255 0 0" << "000255255";
        // The hue is about 359.8 and is rounded to 360 without going back to 0. Such a red
        // therefore sorts after every other hue, far from pure red.
        QTest::newRow("hue 360 for red with a touch of blue") << int(stHue) << "255 0 1" << "360255255";
        QTest::newRow("saturation first") << int(stSaturation) << "0 0 255" << "255240255";
        QTest::newRow("value first") << int(stValue) << "0 128 0" << "128120255";
        // 511 has the low byte 255, so the key is the same as for 255 0 0.
        QTest::newRow("hue of a value beyond a byte uses the low byte") << int(stHue) << "511 0 0" << "000255255";
        QTest::newRow("red: texts padded") << int(stRed) << "255 0 10" << "255000010";
        QTest::newRow("red: 005 equals 5") << int(stRed) << "005 5 05" << "005005005";
        // The part that names the sort moves to the front and the other two follow in their usual
        // order: green gives G, R, B and blue gives B, R, G.
        QTest::newRow("green order") << int(stGreen) << "1 2 3" << "002001003";
        QTest::newRow("blue order") << int(stBlue) << "1 2 3" << "003001002";
        // Padding fills up to three characters and cuts nothing. "0005" stays as it is, "+05" is
        // already long enough, and "7" becomes "007".
        QTest::newRow("red: four characters are not cut") << int(stRed) << "0005 +05 7" << "0005+05007";
        QTest::newRow("integer of pure red") << int(stInteger) << "255 0 0" << "00000255";
        // Red is the lowest byte and blue the highest: 255 times 65536 is 16711680. Keys are
        // padded to eight digits, which is as long as the largest colour, 16777215, needs.
        QTest::newRow("integer of pure blue") << int(stInteger) << "0 0 255" << "16711680";
        // 256 counts as 0 and -1 as 255, so this is pure blue again.
        QTest::newRow("integer uses low bytes") << int(stInteger) << "256 0 -1" << "16711680";
    }
    void colourKeys()
    {
        QFETCH(int, howToSort);
        QFETCH(QString, value);
        QFETCH(QString, key);
        // The value is split at each single blank and the three parts are used by index, so every
        // row must hold exactly three parts.
        const QStringList parts = value.split(u' ');
        const QString built = HowToSortKey(howToSort)(parts[0], parts[1], parts[2]);
        QCOMPARE(built, key);
    }

    void rgbKeyChecksEveryPart()
    {
        // The bad part is the second one, although red leads this key: every part must be an
        // integer even if the key only pads its text.
        QVERIFY_THROWS_EXCEPTION(ConversionError, RgbKey("1", "x", "3", TRgbKeyOrder::Red));
    }

    void ascendingColourSorts_data()
    {
        QTest::addColumn<int>("howToSort");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("ascending");
        // The keys are 000000000 for black, 000000128 for grey, 000255255 for red and 360255255
        // for edge.
        QTest::newRow("hue: greys first, hue 360 last")
            << int(stHue) << QStringList{"edge,255 0 1", "red,255 0 0", "grey,128 128 128", "black,0 0 0"}
            << QStringList{"black,0 0 0", "grey,128 128 128", "red,255 0 0", "edge,255 0 1"};
        QTest::newRow("integer: red before blue")
            << int(stInteger) << QStringList{"blue,0 0 255", "red,255 0 0"} << QStringList{"red,255 0 0", "blue,0 0 255"};
        // Without padding "10" would come before "6" as text. Padded, the leading blocks are 005,
        // 006 and 010.
        QTest::newRow("red: 005 sorts with 5, before 10")
            << int(stRed) << QStringList{"ten,10 0 0", "five,005 0 0", "six,6 0 0"}
            << QStringList{"five,005 0 0", "six,6 0 0", "ten,10 0 0"};
    }
    void ascendingColourSorts()
    {
        QFETCH(int, howToSort);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, ascending);
        bool lSortColorLD = true;
        QStringList sorted;
        QVERIFY(SortByHowToSort(howToSort, lines, sorted, lSortColorLD));
        QCOMPARE(sorted, ascending);
        QCOMPARE(lSortColorLD, false);
    }

    // The flag is shared by every colour sort: a red sort after a hue sort
    // runs the other way.
    void colourSortsShareOneDirection()
    {
        // These three reds share hue 0 and saturation 255, so in the hue sort the value decides
        // and gives a, b, c. The red sort then finds the flag turned and runs downwards.
        const QStringList lines{"b,2 0 0", "c,3 0 0", "a,1 0 0"};
        bool lSortColorLD = true;
        QStringList list = lines;
        SortByHowToSort(stHue, list, list, lSortColorLD);
        SortByHowToSort(stRed, list, list, lSortColorLD);
        QCOMPARE(list, (QStringList{"c,3 0 0", "b,2 0 0", "a,1 0 0"}));
        QCOMPARE(lSortColorLD, true);
    }

    // Many equal keys in both directions against the reference quick sort,
    // in a locale with a decimal comma as well, and with values written with
    // a sign, whose keys the collator has to order.
    void colourSortsFollowTheReferenceQuickSort_data()
    {
        QTest::addColumn<int>("howToSort");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("signs");
        // The loop counts from stHue to stBrightness, so the constants have to follow each other
        // without a gap and match the positions in the caption list.
        for (int i = stHue; i <= stBrightness; ++i) {
            const QByteArray caption = HowToSortCaptions().at(i).toLatin1();
            QTest::addRow("%s", caption.constData()) << i << kEnglish << false;
            QTest::addRow("%s, decimal comma locale", caption.constData()) << i << kGerman << false;
            QTest::addRow("%s, values with signs", caption.constData()) << i << kEnglish << true;
        }
    }
    void colourSortsFollowTheReferenceQuickSort()
    {
        QFETCH(int, howToSort);
        QFETCH(QLocale, locale);
        QFETCH(bool, signs);
        LocaleScope scope(locale);
        QRandomGenerator random(77);
        QStringList lines;
        QStringList keys;
        for (int i = 0; i < 400; ++i) {
            // Few distinct colours, so most keys have company.
            QString r = QString::number(random.bounded(3) * 100), g = QString::number(random.bounded(2) * 255),
                    b = QString::number(random.bounded(2) * 7);
            // A sign goes before the red part only. "-100" has the low byte 156 for keys built
            // from bytes, while the red, green and blue keys keep its four characters as text.
            if (signs && random.bounded(2))
                r.prepend(random.bounded(2) ? u'+' : u'-');
            lines << QStringLiteral("c%1,%2 %3 %4").arg(i).arg(r, g, b);
            // Lines and keys are appended in the same step, because ReferenceOrder pairs them by
            // position.
            keys << HowToSortKey(howToSort)(r, g, b);
        }
        // Both directions start from the unsorted lines. Sorting the earlier result again would
        // change the places of equal keys.
        for (const bool ascending : {true, false}) {
            bool lSortColorLD = ascending;
            QStringList sorted;
            SortByHowToSort(howToSort, lines, sorted, lSortColorLD);
            QCOMPARE(sorted, ReferenceOrder(lines, keys, ascending ? 1 : -1));
        }
    }

    // Names without quotes take a shortcut to their keys; with and without
    // quotes, and with further fields, the order is the reference sort's.
    void nameSortFollowsTheReferenceQuickSort()
    {
        QRandomGenerator random(5);
        // The list mixes spellings that differ in case, in quotes and in a blank. With three
        // possible values for 300 lines, many keys are equal, and the order among them is tested
        // too.
        const QStringList names{"red", "Red", "\"red, dark\"", "\"Red\"", "blue", "Blue", "r", "re d"};
        QStringList lines;
        for (int i = 0; i < 300; ++i) {
            QString line = names.at(random.bounded(int(names.size()))) + QStringLiteral(",%1 0 0").arg(random.bounded(3));
            if (random.bounded(4) == 0)
                line += QStringLiteral(",note %1").arg(i);
            lines << line;
        }
        for (const bool ascending : {true, false}) {
            bool lSortNameAZ = ascending;
            QStringList sorted;
            SortByName(lines, sorted, lSortNameAZ);
            QStringList keys;
            for (const QString &line : lines) {
                // The keys come from the CSV reader and not from NameKeys, since some lines have a
                // third field here and the value must be field 1 and not the last one.
                TNewCSV csv;
                csv.SetSourceString(line);
                keys << csv.FieldList().at(0) + "," + csv.FieldList().at(1);
            }
            QCOMPARE(sorted, ReferenceOrder(lines, keys, ascending ? 1 : -1));
        }
    }

    void noColourSortForAnIndexThatNamesNone()
    {
        const QStringList lines{"b,2 0 0", "a,1 0 0"};
        bool lSortColorLD = true;
        QStringList list = lines;
        // An index without a sort is reported by the return value, not by an exception, and the
        // call must leave both the list and the shared flag alone.
        QVERIFY(!SortByHowToSort(-1, list, list, lSortColorLD));
        QVERIFY(!SortByHowToSort(8, list, list, lSortColorLD));
        QCOMPARE(list, lines);
        QCOMPARE(lSortColorLD, true);
    }
};

QTEST_APPLESS_MAIN(TestColorSorts)
#include "tst_ColorSorts.moc"

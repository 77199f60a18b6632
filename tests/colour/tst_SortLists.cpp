/*
 * Checks that SortListAscending and SortListDescending order lines by the default locale without
 * regard to case, and that they leave equal lines in one exact order. Each line carries an Object
 * number beside its text, so the tests can see where equal or identical texts ended up. Small
 * lists are compared with written-out results, larger and random ones with ReferenceSort run on a
 * copy of the same input. The sorts take no locale argument, so tests that change the default
 * locale must put English back for the tests after them.
 */
#include "colour/SortLists.h"
#include "support/ReferenceSort.h"

#include <QCollator>
#include <QLocale>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTest>

namespace {

// Gives each line its input position as Object. After a sort the objects therefore read as the
// permutation: {2, 1, 0} means that the last input line came first.
TSortLines Numbered(const QStringList &texts)
{
    TSortLines lines;
    for (qsizetype i = 0; i < texts.size(); ++i)
        lines.append({texts.at(i), i});
    return lines;
}

QStringList Texts(const TSortLines &lines)
{
    QStringList texts;
    for (const TSortLine &line : lines)
        texts << line.Text;
    return texts;
}

QList<qint64> Objects(const TSortLines &lines)
{
    QList<qint64> objects;
    for (const TSortLine &line : lines)
        objects << line.Object;
    return objects;
}

} // namespace

class TestSortLists : public QObject
{
    Q_OBJECT

private slots:
    // Fixes the collation for the whole run, so the expected orders do not depend on the machine's
    // own locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::system()); }

    void sorts_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QStringList>("sorted");
        QTest::addColumn<QList<qint64>>("objects");

        // The order of "b" and "B" is part of the contract. They compare equal, yet trade places
        // in both directions; a stable sort would give a, b, B here and fail.
        QTest::newRow("equal lines swap ascending")
            << QStringList{"b", "B", "a"} << true << QStringList{"a", "B", "b"} << QList<qint64>{2, 1, 0};
        QTest::newRow("equal lines descending")
            << QStringList{"b", "B", "a"} << false << QStringList{"B", "b", "a"} << QList<qint64>{1, 0, 2};
        QTest::newRow("case ignored")
            << QStringList{"Navy,0 0 128", "aqua,0 255 255", "Lime,0 255 0"} << true
            << QStringList{"aqua,0 255 255", "Lime,0 255 0", "Navy,0 0 128"} << QList<qint64>{1, 2, 0};
        QTest::newRow("accented letter sorts by the locale, not code point")
            << QStringList{"Zebra", "éclair", "apple"} << true << QStringList{"apple", "éclair", "Zebra"}
            << QList<qint64>{2, 1, 0};
        // The soft hyphen and U+0000 carry no weight in collation, but the empty text must still
        // come before them. Between the two the input order is turned round: object 3 precedes
        // object 0.
        QTest::newRow("empty text before text that collates as nothing")
            << QStringList{QStringLiteral("\u00AD"), "", "a", QString(QChar(0))} << true
            << QStringList{"", QString(QChar(0)), QStringLiteral("\u00AD"), "a"} << QList<qint64>{1, 3, 0, 2};
        QTest::newRow("one line") << QStringList{"x"} << false << QStringList{"x"} << QList<qint64>{0};
        QTest::newRow("empty list") << QStringList{} << true << QStringList{} << QList<qint64>{};
        QTest::newRow("already sorted keys")
            << QStringList{"000000255", "000128255", "255000000"} << true
            << QStringList{"000000255", "000128255", "255000000"} << QList<qint64>{0, 1, 2};
        // The keys are compared as text, not as numbers.
        QTest::newRow("reversed keys descending")
            << QStringList{"0.5", "1", "0"} << false << QStringList{"1", "0.5", "0"} << QList<qint64>{1, 0, 2};
    }
    void sorts()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, ascending);
        QFETCH(QStringList, sorted);
        QFETCH(QList<qint64>, objects);
        TSortLines list = Numbered(lines);
        if (ascending)
            SortListAscending(list);
        else
            SortListDescending(list);
        QCOMPARE(Texts(list), sorted);
        QCOMPARE(Objects(list), objects);
    }

    // Two sorts in one test, with the default locale changed in between, show that the locale is
    // looked up at each call. A collator kept from the Swedish sort would put "ära" last in the
    // English list as well.
    void followsTheUsersLocale()
    {
        // Swedish puts "ä" after "z"; English sorts it with "a".
        const QStringList lines{"ära", "zebra", "apa"};
        QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
        TSortLines swedish = Numbered(lines);
        SortListAscending(swedish);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        TSortLines english = Numbered(lines);
        SortListAscending(english);
        QCOMPARE(Texts(swedish), (QStringList{"apa", "zebra", "ära"}));
        QCOMPARE(Texts(english), (QStringList{"apa", "ära", "zebra"}));
    }

    // The C locale is the default of many installations and containers;
    // there the collator's keys keep the case apart though its comparison
    // does not.
    void ignoresCaseInEveryLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("C") << QLocale::c();
        QTest::newRow("POSIX") << QLocale(QStringLiteral("POSIX"));
        QTest::newRow("C.UTF-8") << QLocale(QStringLiteral("C.UTF-8"));
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("tr_TR") << QLocale(QLocale::Turkish, QLocale::Turkey);
    }
    void ignoresCaseInEveryLocale()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        // QCOMPARE leaves the function at once when it fails, so a plain reset at the end could be
        // skipped and the next row or test would run in the wrong locale.
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); });

        TSortLines example = Numbered({"b", "B", "a"});
        SortListAscending(example);
        QCOMPARE(Texts(example), (QStringList{"a", "B", "b"}));
        QCOMPARE(Objects(example), (QList<qint64>{2, 1, 0}));
        SortListDescending(example);
        // Lower-casing hides which of "b" and "B" comes first; this line checks only that both
        // stand before "a".
        QCOMPARE(Texts(example).join(QString()).toLower(), QStringLiteral("bba"));

        const QStringList mixed{"navy", "Aqua", "LIME", "aqua", "Navy", "lime", "Black", "AQUA", "black", "Lime"};
        // The direction doubles as a sign: multiplied by -1, the same "<= 0" check demands falling
        // order. QString::toLower ignores the default locale, so "LIME" becomes "lime" in the
        // Turkish row too.
        for (int direction : {1, -1}) {
            TSortLines list = Numbered(mixed);
            if (direction == 1)
                SortListAscending(list);
            else
                SortListDescending(list);
            const QStringList texts = Texts(list);
            for (qsizetype i = 1; i < texts.size(); ++i)
                QVERIFY2(direction * texts.at(i - 1).toLower().compare(texts.at(i).toLower()) <= 0,
                         qPrintable(texts.join(QLatin1Char(' '))));
            TSortLines expected = Numbered(mixed);
            ReferenceSort(expected, direction);
            QCOMPARE(list, expected);
        }

        // Dotted and dotless i, capital and small: whatever the locale makes
        // of them, the sort ends with every line kept, in the collator's order.
        TSortLines turkish = Numbered({QStringLiteral("\u0131"), "I", "i", QStringLiteral("\u0130"), "Istanbul",
                                       QStringLiteral("\u0131rmak"), "iz", QStringLiteral("\u0130zmir"), "I"});
        // Copied before the sort, because ReferenceSort must start from the same input order to
        // arrive at the same order of equal lines.
        TSortLines expected = turkish;
        ReferenceSort(expected, 1);
        SortListAscending(turkish);
        QCOMPARE(turkish, expected);
    }

    void sameOrderAsThePlainQuickSort_data()
    {
        QTest::addColumn<int>("minLength");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<int>("vocabulary");
        QTest::addColumn<int>("rounds");
        // A vocabulary of 6 uses just the first six stems and one of 19 uses the whole list.
        // Larger ones add numbered variants.
        QTest::newRow("short lists, many duplicates") << 0 << 12 << 6 << 60;
        QTest::newRow("medium lists, many duplicates") << 0 << 300 << 19 << 60;
        QTest::newRow("long lists, few duplicates") << 0 << 2000 << 200 << 60;
        // Long enough that the texts are collated on several threads.
        QTest::newRow("lists collated in slices") << 40000 << 90000 << 5000 << 2;
    }
    void sameOrderAsThePlainQuickSort()
    {
        QFETCH(int, minLength);
        QFETCH(int, maxLength);
        QFETCH(int, vocabulary);
        QFETCH(int, rounds);
        // Words that differ only in case or accent, or not at all, so that many
        // lines compare equal and their order depends on the exact algorithm.
        // The empty text and texts that collate as nothing (U+0000, a soft
        // hyphen) are among them.
        static const QStringList stems{"a", "A", "b", "B", "", "ab", "Ab", "aB", "e", "é", "É", "E",
                                       QString(QChar(0)), QStringLiteral("\u00AD"), "alice blue",
                                       "Alice Blue", "0 0 0", "10", "9"};
        // The fixed seed produces the same lists on each run, so a reported round can be repeated.
        QRandomGenerator random(4711);
        for (int round = 0; round < rounds; ++round) {
            // bounded() excludes its upper limit, hence the + 1: for lengths 0 to 12 it draws from
            // 13 values and can return 12.
            const int length = minLength + int(random.bounded(maxLength - minLength + 1));
            TSortLines list;
            for (int i = 0; i < length; ++i) {
                const int word = int(random.bounded(vocabulary));
                QString text = stems.at(word % stems.size());
                // Words past the end of the stems reuse them with a number appended: word 25 is
                // stem 25 % 19 = 6, "Ab", plus 25 / 19 = 1, giving "Ab1".
                if (word >= stems.size())
                    text += QString::number(word / stems.size());
                // Random objects tell lines with the same text apart, so a swap of two such lines
                // shows up in the comparison.
                list.append({text, qint64(random.generate64())});
            }
            for (int direction : {1, -1}) {
                TSortLines expected = list;
                ReferenceSort(expected, direction);
                TSortLines actual = list;
                if (direction == 1)
                    SortListAscending(actual);
                else
                    SortListDescending(actual);
                if (actual != expected)
                    QFAIL(qPrintable(QStringLiteral("round %1, direction %2, %3 lines differ")
                                         .arg(round)
                                         .arg(direction)
                                         .arg(length)));
            }
        }
    }

    // With 1000 lines that all compare equal, the result depends on the algorithm alone. Odd
    // objects belong to "Red" and even ones to "red", so the last loop finds a text that was moved
    // without its object.
    void allEqualLinesStayWithTheirObjects()
    {
        TSortLines list;
        for (int i = 0; i < 1000; ++i)
            list.append({(i % 2) ? QStringLiteral("Red") : QStringLiteral("red"), i});
        TSortLines expected = list;
        ReferenceSort(expected, 1);
        SortListAscending(list);
        QCOMPARE(list, expected);
        for (const TSortLine &line : list)
            QCOMPARE(line.Text, (line.Object % 2) ? QStringLiteral("Red") : QStringLiteral("red"));
    }
};

QTEST_APPLESS_MAIN(TestSortLists)
#include "tst_SortLists.moc"

#include "colour/SortLists.h"
#include "support/ReferenceSort.h"

#include <QCollator>
#include <QLocale>
#include <QRandomGenerator>
#include <QTest>

namespace {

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
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::system()); }

    void sorts_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QStringList>("sorted");
        QTest::addColumn<QList<qint64>>("objects");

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
        QTest::newRow("empty text before text that collates as nothing")
            << QStringList{QStringLiteral("\u00AD"), "", "a", QString(QChar(0))} << true
            << QStringList{"", QString(QChar(0)), QStringLiteral("\u00AD"), "a"} << QList<qint64>{1, 3, 0, 2};
        QTest::newRow("one line") << QStringList{"x"} << false << QStringList{"x"} << QList<qint64>{0};
        QTest::newRow("empty list") << QStringList{} << true << QStringList{} << QList<qint64>{};
        QTest::newRow("already sorted keys")
            << QStringList{"000000255", "000128255", "255000000"} << true
            << QStringList{"000000255", "000128255", "255000000"} << QList<qint64>{0, 1, 2};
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

    void sameOrderAsThePlainQuickSort_data()
    {
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<int>("vocabulary");
        QTest::newRow("short lists, many duplicates") << 12 << 6;
        QTest::newRow("medium lists, many duplicates") << 300 << 19;
        QTest::newRow("long lists, few duplicates") << 2000 << 200;
    }
    void sameOrderAsThePlainQuickSort()
    {
        QFETCH(int, maxLength);
        QFETCH(int, vocabulary);
        // Words that differ only in case or accent, or not at all, so that many
        // lines compare equal and their order depends on the exact algorithm.
        // The empty text and texts that collate as nothing (U+0000, a soft
        // hyphen) are among them.
        static const QStringList stems{"a", "A", "b", "B", "", "ab", "Ab", "aB", "e", "é", "É", "E",
                                       QString(QChar(0)), QStringLiteral("\u00AD"), "alice blue",
                                       "Alice Blue", "0 0 0", "10", "9"};
        QRandomGenerator random(4711);
        for (int round = 0; round < 60; ++round) {
            const int length = int(random.bounded(maxLength + 1));
            TSortLines list;
            for (int i = 0; i < length; ++i) {
                const int word = int(random.bounded(vocabulary));
                QString text = stems.at(word % stems.size());
                if (word >= stems.size())
                    text += QString::number(word / stems.size());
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

#include "colour/ConversionError.h"
#include "colourlists/ColorListLine.h"
#include "listeditor/ColorSorts.h"
#include "support/LocaleScope.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTest>

namespace {

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);

QString Line(const QString &name, int r, int g, int b)
{
    return QStringLiteral("%1,%2 %3 %4").arg(name).arg(r).arg(g).arg(b);
}

float LineLightness(const QString &line)
{
    return ColorLightness(*ReadLineColor(line));
}

} // namespace

class TestColorSorts : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(kEnglish); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::system()); }

    void lightnessKey_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("key");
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
        QRandomGenerator random(20240521);
        QStringList lines;
        for (int i = 0; i < 3000; ++i)
            lines << Line(QStringLiteral("c%1").arg(i), random.bounded(256), random.bounded(256), random.bounded(256));
        lines << Line("black", 0, 0, 0) << Line("white", 255, 255, 255) << Line("dark", 1, 0, 0);

        bool ascending = true;
        QStringList sorted;
        SortByBrightness(lines, sorted, ascending);
        QCOMPARE(sorted.size(), lines.size());
        for (qsizetype i = 1; i < sorted.size(); ++i)
            QVERIFY2(LineLightness(sorted.at(i - 1)) <= LineLightness(sorted.at(i)),
                     qPrintable(sorted.at(i - 1) + " before " + sorted.at(i)));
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
        SortByBrightness(list, list, lSortColorLD);
        QCOMPARE(list, (QStringList{Line("black", 0, 0, 0), Line("navy", 0, 0, 128), Line("grey", 128, 128, 128),
                                    Line("white", 255, 255, 255)}));
        QCOMPARE(lSortColorLD, false);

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
        SortByBrightness({extraFields, quoted, leadingZeros}, sorted, lSortColorLD);
        QCOMPARE(sorted, (QStringList{leadingZeros, quoted, extraFields}));
    }

    void fewerThanTwoLinesChangeNothing_data()
    {
        QTest::addColumn<QStringList>("source");
        QTest::newRow("empty list") << QStringList();
        QTest::newRow("one line") << QStringList{Line("red", 255, 0, 0)};
        QTest::newRow("one line that does not read") << QStringList{QStringLiteral("no value")};
    }
    void fewerThanTwoLinesChangeNothing()
    {
        QFETCH(QStringList, source);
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
        QTest::newRow("two blanks in a row") << "Gap,1  2 3";
        QTest::newRow("a value that is no number") << "Word,1 2 x";
    }
    void malformedLineStopsTheSortAndKeepsTheList()
    {
        QFETCH(QString, bad);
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
};

QTEST_APPLESS_MAIN(TestColorSorts)
#include "tst_ColorSorts.moc"

/*
 * Checks the functions behind a colour drop-down: hint text, list width, the colour of a list
 * line, HTML colour text, and finding or replacing a colour. Each test passes in literal lines or
 * numbers and compares the returned value, so no widget, font or file takes part; text widths come
 * from lambdas instead. A slot ending in _data fills a table, and QTest runs the slot with the
 * matching name once per row. The class has no fields, so no test depends on another having run.
 */
#include "colour/ConversionError.h"
#include "colourlists/ColorComboLogic.h"

#include <QHash>
#include <QTest>

class TestColorComboLogic : public QObject
{
    Q_OBJECT

private slots:
    void hint_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("hint");
        // The hint is one blank, the line with each comma turned into two blanks and an opening
        // bracket, then a closing bracket and a blank. No CSV parsing is involved, which is why
        // the quoted comma in the next row is replaced too.
        QTest::newRow("colour line") << "Snow,255 250 250" << " Snow  [255 250 250] ";
        QTest::newRow("every comma replaced, also a quoted one") << "\"Red, dark\",139 0 0"
                                                                  << " \"Red  [ dark\"  [139 0 0] ";
        // The frame is added even around nothing, so an empty line gives blank, bracket, blank and
        // not an empty hint.
        QTest::newRow("empty line") << "" << " ] ";
    }
    void hint()
    {
        QFETCH(QString, line);
        QFETCH(QString, hint);
        QCOMPARE(ColorComboHintText(line), hint);
    }

    // Items are named after their measured width, so the measure is a lookup.
    void dropDownWidth_data()
    {
        QTest::addColumn<int>("comboWidth");
        QTest::addColumn<int>("rectWidth");
        QTest::addColumn<QList<int>>("textWidths");
        QTest::addColumn<int>("width");
        // An item widens the list only if its text + 55 is greater than the current width - 5.
        // Here 122 + 55 = 177 equals 182 - 5, so 122 is the widest text that still fits.
        QTest::newRow("items that fit keep the combo width") << 182 << 95 << QList<int>{10, 100, 122} << 182;
        // 123 + 55 = 178 passes 177, giving 123 + 55 + 48 + 10 = 236; the 48 is half of 95,
        // rounded. The later 60 is compared with 236.
        QTest::newRow("first wider item sets text + 55 + 48 + 10") << 182 << 95 << QList<int>{50, 123, 60} << 236;
        // 123 grows the width to 236, so the limit becomes 231. 176 + 55 = 231 does not pass it,
        // 177 + 55 = 232 does, and 177 + 113 = 290.
        QTest::newRow("a later item compares with the grown width") << 182 << 95 << QList<int>{123, 176, 177} << 290;
        QTest::newRow("narrower items after a wide one change nothing") << 182 << 95 << QList<int>{300, 10} << 413;
        QTest::newRow("half of an even rect width") << 182 << 94 << QList<int>{200} << 312;
        // 93 / 2 = 46.5 goes to 46, while 95 / 2 = 47.5 goes to 48 in the rows above. Rounding
        // halves always up would give 312 here.
        QTest::newRow("exact half rounds to even downwards") << 182 << 93 << QList<int>{200} << 311;
        QTest::newRow("no items") << 182 << 95 << QList<int>{} << 182;
    }
    void dropDownWidth()
    {
        QFETCH(int, comboWidth);
        QFETCH(int, rectWidth);
        QFETCH(QList<int>, textWidths);
        QFETCH(int, width);
        QStringList items;
        for (int w : textWidths)
            items.append(QString::number(w));
        // Records the calls, so that the test sees which texts were measured as well as the final
        // width.
        QStringList measured;
        const auto measure = [&measured](const QString &text) {
            measured.append(text);
            return text.toInt();
        };
        QCOMPARE(DropDownListWidth(comboWidth, rectWidth, items, measure), width);
        QCOMPARE(measured, items); // every item, once, in order

        // A bound no smaller than the measure never changes the width,
        // however loose it is.
        const auto exact = [](const QString &text) { return text.toInt(); };
        // The optional fifth argument is an upper estimate of the text width. Slack 0 makes it
        // exact, and 100000 makes every item look too wide, so each one has to be measured after
        // all.
        for (int slack : {0, 1, 60, 100000}) {
            const auto bound = [slack](const QString &text) { return text.toInt() + slack; };
            QCOMPARE(DropDownListWidth(comboWidth, rectWidth, items, exact, bound), width);
        }
    }

    // With a bound given, an item is measured only when its bound could pass the limit. The bound
    // is exact here, so the recorded list shows precisely which items got through.
    void dropDownWidthMeasuresOnlyItemsThatCouldWiden()
    {
        const QStringList items{QStringLiteral("300"), QStringLiteral("10"), QStringLiteral("200"),
                                QStringLiteral("353"), QStringLiteral("354"), QStringLiteral("5")};
        QStringList measured;
        const auto measure = [&measured](const QString &text) {
            measured.append(text);
            return text.toInt();
        };
        const auto exact = [](const QString &text) { return text.toInt(); };
        // 300 gives 413; 353 + 55 is 408, not beyond 413 - 5; 354 is.
        QCOMPARE(DropDownListWidth(182, 95, items, measure, exact), 467);
        QCOMPARE(measured, (QStringList{QStringLiteral("300"), QStringLiteral("354")}));
        // Without the bound the result must be the same 467, from 354 + 55 + 48 + 10; the bound
        // saves measuring and decides nothing.
        QCOMPARE(DropDownListWidth(182, 95, items, exact), 467);
    }

    void comboItemColor()
    {
        const QStringList lines{QStringLiteral("Snow,255 250 250"), QStringLiteral("Broken,1 x 3"),
                                QStringLiteral("Name only")};
        QCOMPARE(ComboItemColor(lines, 0), std::optional(PackRGB(255, 250, 250)));
        // A line without a readable colour gives no value rather than black, which would be a
        // colour of its own. Indexes outside the list, 3 and -1 below, are answered in the same
        // way.
        QCOMPARE(ComboItemColor(lines, 1), std::nullopt);
        QCOMPARE(ComboItemColor(lines, 2), std::nullopt);
        QCOMPARE(ComboItemColor(lines, 3), std::nullopt);
        QCOMPARE(ComboItemColor(lines, -1), std::nullopt);
    }

    void htmlColor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::newRow("snow") << "#FFFAFA" << 255 << 250 << 250;
        QTest::newRow("lower-case digits") << "#ff8000" << 255 << 128 << 0;
        QTest::newRow("first character not looked at") << "xFF0000" << 255 << 0 << 0;
        // Missing digits count as zero: "#FF" fills red and leaves green and blue at 0.
        QTest::newRow("short text gives fewer digits") << "#FF" << 255 << 0 << 0;
        QTest::newRow("hash only") << "#" << 0 << 0 << 0;
        QTest::newRow("characters after the seventh ignored") << "#0000FFzz" << 0 << 0 << 255;
    }
    void htmlColor()
    {
        QFETCH(QString, text);
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QCOMPARE(HTMLcolorToColor(text), PackRGB(red, green, blue));
    }

    void htmlColorRefusesNonHexDigits()
    {
        QVERIFY_THROWS_EXCEPTION(ConversionError, HTMLcolorToColor(QStringLiteral("#GG0000")));
        // A general number parser could take "-1" as a signed value, so the sign must be refused
        // as a digit.
        QVERIFY_THROWS_EXCEPTION(ConversionError, HTMLcolorToColor(QStringLiteral("#-10000")));
        // The first character is a byte of UTF-8: a two-byte letter moves the digits.
        QVERIFY_THROWS_EXCEPTION(ConversionError, HTMLcolorToColor(QString::fromUtf8("\u00e9FF0000")));
    }

    void colorToHtml()
    {
        QCOMPARE(ColorToHTMLcolor(PackRGB(255, 0, 0)), QStringLiteral("#FF0000"));
        QCOMPARE(ColorToHTMLcolor(PackRGB(255, 250, 250)), QStringLiteral("#FFFAFA"));
        QCOMPARE(ColorToHTMLcolor(PackRGB(1, 2, 171)), QStringLiteral("#0102AB"));
        // Converting to text and back must give the same colour, including the black and white
        // ends of the range.
        for (TGraphicsColor c : {PackRGB(0, 0, 0), PackRGB(18, 52, 86), PackRGB(255, 255, 255)})
            QCOMPARE(HTMLcolorToColor(ColorToHTMLcolor(c)), c);
    }

    void findLastColor()
    {
        const QStringList lines{QStringLiteral("Red,255 0 0"), QStringLiteral("Snow,255 250 250"),
                                QStringLiteral("Also red,255 0 0"), QStringLiteral("Broken,x")};
        // The colour stands at 0 and 2, and the last match wins. The unreadable line at 3 is
        // passed over without ending the search.
        QCOMPARE(FindLastColorItem(lines, PackRGB(255, 0, 0)), 2);
        QCOMPARE(FindLastColorItem(lines, PackRGB(255, 250, 250)), 1);
        QCOMPARE(FindLastColorItem(lines, PackRGB(1, 2, 3)), -1);
        QCOMPARE(FindLastColorItem({}, clBlack), -1);
    }

    void lineWithColor()
    {
        QCOMPARE(LineWithColor(QStringLiteral("More,200 200 200"), PackRGB(1, 2, 3)), QStringLiteral("More,1 2 3"));
        // The colour begins after the separator outside the quotes; cutting at the first comma
        // would destroy the name.
        QCOMPARE(LineWithColor(QStringLiteral("\"Red, dark\",139 0 0"), clBlack), QStringLiteral("\"Red, dark\",0 0 0"));
        // A line with no separator keeps its whole text as the name and gains a comma and the
        // colour.
        QCOMPARE(LineWithColor(QStringLiteral("Name only"), clWhite), QStringLiteral("Name only,255 255 255"));
    }
};

// Runs under QCoreApplication, so no display is needed. The moc file is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestColorComboLogic)
#include "tst_ColorComboLogic.moc"

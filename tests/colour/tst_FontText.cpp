/*
 * Checks how a font record is turned into one line of text with '|' between the fields, and how
 * such a line is applied to an existing font. Reading goes from left to right and stops at the
 * first field it cannot use, so earlier fields are applied and later ones keep the values of the
 * font passed in. The reading tests therefore start from a font with unusual values and compare
 * the text written from it afterwards. Size, height and pixels per inch are tied together, and
 * several rows pin that link.
 */
#include "colour/FontText.h"

#include <QTest>

namespace {

TFontRecord SegoeUiBold()
{
    TFontRecord f;
    f.Color = 0;
    f.Name = QStringLiteral("Segoe UI");
    f.Pitch = TFontPitch::fpDefault;
    f.SetPixelsPerInch(96);
    f.SetSize(10);
    f.CharSet = 1;
    f.Bold = true;
    return f;
}

// A font unlike every font text below, so each applied field shows.
TFontRecord StartFont()
{
    TFontRecord f;
    f.Color = 0x123456;
    f.Name = QStringLiteral("Start");
    f.Pitch = TFontPitch::fpFixed;
    f.SetPixelsPerInch(144);
    f.SetSize(20);
    f.CharSet = 77;
    f.Bold = f.Italic = f.Underline = f.StrikeOut = true;
    return f;
}

} // namespace

class TestFontText : public QObject
{
    Q_OBJECT

private slots:
    void writesTheFontText()
    {
        const TFontRecord f = SegoeUiBold();
        QCOMPARE(f.Height(), -13);
        // The order is colour, height, name, pitch, pixels per inch, size, character set and style
        // letters, of which the first is bold.
        QCOMPARE(FontToText(f), QStringLiteral("0|-13|Segoe UI|0|96|10|1|ynnn"));
    }

    void readsBackWhatItWrote()
    {
        TFontRecord f = SegoeUiBold();
        f.Color = TGraphicsColor(0x80000008u); // a system colour survives as its integer
        f.Pitch = TFontPitch::fpVariable;
        f.CharSet = 238;
        f.Bold = false;
        f.Italic = f.StrikeOut = true;
        TFontRecord read = StartFont();
        TextToFont(FontToText(f), read);
        QCOMPARE(read, f);
    }

    void sizeDerivesHeight_data()
    {
        QTest::addColumn<int>("pixelsPerInch");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("height");
        QTest::newRow("10 pt at 96 ppi") << 96 << 10 << -13;
        QTest::newRow("12 pt at 96 ppi") << 96 << 12 << -16;
        // 9 * 100 / 72 is 12.5, which goes to the even 12; the next row's 5.5 goes to 6.
        QTest::newRow("9 pt at 100 ppi, tie to even") << 100 << 9 << -12;
        QTest::newRow("11 pt at 36 ppi, tie to even") << 36 << 11 << -6;
        QTest::newRow("negative size") << 96 << -12 << 16;
        QTest::newRow("huge size clamps") << 2147483647 << 2147483647 << -2147483647;
    }
    void sizeDerivesHeight()
    {
        QFETCH(int, pixelsPerInch);
        QFETCH(int, size);
        QFETCH(int, height);
        TFontRecord f;
        f.SetPixelsPerInch(pixelsPerInch);
        f.SetSize(size);
        QCOMPARE(f.Height(), height);
        // The size is kept as given, not worked out from the height: a height of 6 at 36 ppi would
        // convert back to 12, not 11.
        QCOMPARE(f.Size(), size);
    }

    void textToFont_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // FontToText of the font after reading

        // StartFont() is '1193046|-40|Start|2|144|20|77|yyyy'.
        QTest::newRow("empty text changes nothing") << "" << "1193046|-40|Start|2|144|20|77|yyyy";
        QTest::newRow("whole text") << "255|-16|Arial|1|96|12|0|nyny" << "255|-16|Arial|1|96|12|0|nyny";
        // 9 * 120 / 72 = 15, so the size replaces the height of -99 read earlier.
        QTest::newRow("height from the size wins")
            << "255|-99|Arial|1|120|9|0|nnnn" << "255|-15|Arial|1|120|9|0|nnnn";
        // With no size in the text, it follows from the height: 20 * 72 / 144 = 10. The missing
        // name becomes empty, while pitch and later fields stay.
        QTest::newRow("height alone keeps size in step") << "16777215|-20" << "16777215|-20||2|144|10|77|yyyy";
        QTest::newRow("colour not a number") << "red|-16|Arial|1|96|12|0|nyny"
                                             << "1193046|-40|Start|2|144|20|77|yyyy";
        // Reading stops at 9x6, so 144 ppi stays and the new height -16 gives size 16 * 72 / 144 =
        // 8.
        QTest::newRow("malformed pixels per inch keeps earlier fields")
            << "255|-16|Arial|1|9x6|12|0|nnnn" << "255|-16|Arial|1|144|8|77|yyyy";
        QTest::newRow("blank in a number stops") << "255| -16|Arial" << "255|-40|Start|2|144|20|77|yyyy";
        QTest::newRow("pitch out of range stops") << "255|-16|Arial|3|96|12|0|nnnn"
                                                  << "255|-16|Arial|2|144|8|77|yyyy";
        // The two bars count as one separator: "1" becomes the name and 96 is then out of range as
        // a pitch, which ends the reading.
        QTest::newRow("empty name shifts later fields") << "255|-16||1|96|12|0|nyny"
                                                        << "255|-16|1|2|144|8|77|yyyy";
        QTest::newRow("character set modulo 256") << "0|-13|A|0|96|10|257|nnnn" << "0|-13|A|0|96|10|1|nnnn";
        QTest::newRow("negative character set wraps") << "0|-13|A|0|96|10|-1|nnnn" << "0|-13|A|0|96|10|255|nnnn";
        // Once the character set has been read, a missing style counts as no letters. A stop
        // before that leaves the style as it was.
        QTest::newRow("no style text clears the style") << "0|-13|A|0|96|10|1" << "0|-13|A|0|96|10|1|nnnn";
        QTest::newRow("short style text sets the letters it has") << "0|-13|A|0|96|10|1|ny"
                                                                  << "0|-13|A|0|96|10|1|nynn";
        QTest::newRow("only y counts") << "0|-13|A|0|96|10|1|YyXy" << "0|-13|A|0|96|10|1|nyny";
        QTest::newRow("style letters past the fifth byte are ignored") << "0|-13|A|0|96|10|1|nnnny"
                                                                       << "0|-13|A|0|96|10|1|nnnn";
        // The style is read by UTF-8 bytes: é fills positions one and two, so the y letters land
        // on three and four.
        QTest::newRow("multi-byte character takes two style positions")
            << "0|-13|A|0|96|10|1|éyy" << "0|-13|A|0|96|10|1|nnyy";
        // The second bar takes the first style position and counts as "not y".
        QTest::newRow("empty fields before the style") << "0|-13|A|0|96|10|1||yy" << "0|-13|A|0|96|10|1|nyyn";
        QTest::newRow("non-ASCII name") << "0|-13|Grün Sans|0|96|10|1|nnnn" << "0|-13|Grün Sans|0|96|10|1|nnnn";
    }
    void textToFont()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        TFontRecord f = StartFont();
        QCOMPARE(FontToText(f), QStringLiteral("1193046|-40|Start|2|144|20|77|yyyy"));
        TextToFont(text, f);
        QCOMPARE(FontToText(f), expected);
    }
};

QTEST_APPLESS_MAIN(TestFontText)
#include "tst_FontText.moc"

/*
 * Pins down the exact texts the colour notation routines give and the input they refuse. Methods
 * ending in _data fill a table; Qt Test runs the method of the same name once per row, and QFETCH
 * reads the columns by name, so names and types must agree in both. The tables take black and
 * white, one orange, rounding edges and a system colour through the notations. The other tests
 * deal with the locale, the hints and the hex routines, and a final sweep checks general rules
 * instead of fixed texts.
 */
#include "colour/ColorNotation.h"
#include "colour/ConversionError.h"
#include "support/LocaleScope.h"

#include <QTest>

namespace {

// Red is the lowest byte, so the constant reads blue, green, red. The three bytes differ, which
// makes a swap of two channels show in the result.
constexpr TGraphicsColor kOrange = 0x0080FF; // red 255, green 128, blue 0

// Fixed locales with a decimal point and a decimal comma, so the expected texts do not depend on
// the settings of the machine.
const QLocale kPointLocale(QLocale::English, QLocale::UnitedStates);
const QLocale kCommaLocale(QLocale::German, QLocale::Germany);

} // namespace

class TestColorNotation : public QObject
{
    Q_OBJECT

private slots:
    // A notation's number is its place in this list, so inserting a caption shifts the ones behind
    // it. The fifteen captions have the numbers 0 to 14; -1 and 15 are the nearest values outside
    // and give an empty caption.
    void captionsInChooserOrder()
    {
        QCOMPARE(NotationCaptions(),
                 (QStringList{"# hex", "hex", "decimal", "RGB", "RGB %", "OKLCH", "HSV", "HSV %", "HSL %", "CMYK",
                              "CMYK %", "C++ hex", "VB hex", "Delphi hex", "Integer"}));
        QCOMPARE(NotationCaption(cnCMYKPercent), QStringLiteral("CMYK %"));
        QCOMPARE(int(cnInteger), 14);
        QVERIFY(NotationCaption(-1).isEmpty());
        QVERIFY(NotationCaption(15).isEmpty());
    }

    // The ends of each scale. HSV and CMYK count their parts to 255 and their percent forms to
    // 100, while the hue is in degrees in both HSV forms. Black in CMYK is carried by K alone.
    void blackAndWhite_data()
    {
        QTest::addColumn<int>("notation");
        QTest::addColumn<QString>("black");
        QTest::addColumn<QString>("white");
        QTest::newRow("# hex") << int(cnHashHex) << "#000000" << "#FFFFFF";
        QTest::newRow("hex") << int(cnHex) << "000000" << "FFFFFF";
        QTest::newRow("decimal") << int(cnDecimal) << "$00000000" << "$00FFFFFF";
        QTest::newRow("RGB") << int(cnRGB) << "0,0,0" << "255,255,255";
        QTest::newRow("RGB %") << int(cnRGBPercent) << "0.0,0.0,0.0" << "100.0,100.0,100.0";
        // White's chroma rounds to 0.000 and still a hue of 89.88 is printed, whereas black prints
        // 0.00.
        QTest::newRow("OKLCH") << int(cnOKLCH) << "0.000 0.000 0.00" << "1.000 0.000 89.88";
        QTest::newRow("HSV") << int(cnHSV) << "0,0,0" << "0,0,255";
        QTest::newRow("HSV %") << int(cnHSVPercent) << "0,0,0" << "0,0,100";
        QTest::newRow("HSL %") << int(cnHSLPercent) << "0,0,0" << "0,0,100";
        QTest::newRow("CMYK") << int(cnCMYK) << "0,0,0,255" << "0,0,0,0";
        QTest::newRow("CMYK %") << int(cnCMYKPercent) << "0,0,0,100" << "0,0,0,0";
        QTest::newRow("C++ hex") << int(cnCppHex) << "0x00000000" << "0x00FFFFFF";
        QTest::newRow("VB hex") << int(cnVBHex) << "&h000000" << "&hFFFFFF";
        QTest::newRow("Delphi hex") << int(cnDelphiHex) << "$00000000" << "$00FFFFFF";
        QTest::newRow("Integer") << int(cnInteger) << "0" << "16777215";
    }
    void blackAndWhite()
    {
        QFETCH(int, notation);
        QFETCH(QString, black);
        QFETCH(QString, white);
        QCOMPARE(FormatColorNotation(clBlack, notation, false, kPointLocale), black);
        QCOMPARE(FormatColorNotation(clWhite, notation, false, kPointLocale), white);
    }

    // The numbers follow from red 255, green 128, blue 0. Green is 128 / 255 = 50.196 %, shown as
    // 50.2. The hue is 60 x 128 / 255 = 30.1, shown as 30. Magenta is 255 - 128 = 127, or 49.8 %,
    // shown as 50. HSL lightness is the middle of 255 and 0, hence 50 %.
    void workedExample_data()
    {
        QTest::addColumn<int>("notation");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("withUnits");
        QTest::newRow("# hex") << int(cnHashHex) << "#FF8000" << "#FF8000";
        QTest::newRow("hex") << int(cnHex) << "FF8000" << "FF8000";
        // The bytes stand as blue, green, red behind a zero byte, the reverse of the two hex
        // notations above.
        QTest::newRow("decimal") << int(cnDecimal) << "$000080FF" << "$000080FF";
        QTest::newRow("RGB") << int(cnRGB) << "255,128,0" << "255,128,0";
        QTest::newRow("RGB % units on every number") << int(cnRGBPercent) << "100.0,50.2,0.0" << "100.0%,50.2%,0.0%";
        QTest::newRow("OKLCH") << int(cnOKLCH) << "0.732 0.186 52.98" << "0.732 0.186 52.98";
        QTest::newRow("HSV") << int(cnHSV) << "30,255,255" << "30,255,255";
        // The hue is an angle, so asking for units adds a percent sign to the other two numbers
        // and leaves it bare.
        QTest::newRow("HSV % units on S and V") << int(cnHSVPercent) << "30,100,100" << "30,100%,100%";
        QTest::newRow("HSL % units on S and L") << int(cnHSLPercent) << "30,100,50" << "30,100%,50%";
        QTest::newRow("CMYK") << int(cnCMYK) << "0,127,255,0" << "0,127,255,0";
        QTest::newRow("CMYK % units on every number") << int(cnCMYKPercent) << "0,50,100,0" << "0%,50%,100%,0%";
        QTest::newRow("C++ hex") << int(cnCppHex) << "0x000080FF" << "0x000080FF";
        QTest::newRow("VB hex blue first") << int(cnVBHex) << "&h0080FF" << "&h0080FF";
        QTest::newRow("Delphi hex") << int(cnDelphiHex) << "$000080FF" << "$000080FF";
        // 128 x 256 + 255 = 33023, the value of the constant itself.
        QTest::newRow("Integer") << int(cnInteger) << "33023" << "33023";
    }
    // Formats the same colour without and with units; notations that have no unit must give the
    // same text twice.
    void workedExample()
    {
        QFETCH(int, notation);
        QFETCH(QString, plain);
        QFETCH(QString, withUnits);
        QCOMPARE(FormatColorNotation(kOrange, notation, false, kPointLocale), plain);
        QCOMPARE(FormatColorNotation(kOrange, notation, true, kPointLocale), withUnits);
        // Without a locale argument the default locale is used.
        const LocaleScope point(kPointLocale);
        QCOMPARE(FormatColorNotation(kOrange, notation, false), plain);
    }

    void roundingTiesAndHueWrap_data()
    {
        QTest::addColumn<TGraphicsColor>("color");
        QTest::addColumn<int>("notation");
        QTest::addColumn<QString>("text");
        // (170/255 - 169/255) / (170/255) x 255 lies just below 1.5.
        QTest::newRow("saturation just below a tie") << PackRGB(170, 169, 169) << int(cnHSV) << "0,1,170";
        // The hue is 360 - 60 / 255 = 359.76. It rounds up to 360 and is not wrapped to 0.
        QTest::newRow("hue just below 360 in HSV") << PackRGB(255, 0, 1) << int(cnHSV) << "360,255,255";
        QTest::newRow("hue just below 360 in HSV %") << PackRGB(255, 0, 1) << int(cnHSVPercent) << "360,100,100";
        QTest::newRow("hue just below 360 in HSL %") << PackRGB(255, 0, 1) << int(cnHSLPercent) << "360,100,50";
        QTest::newRow("grey keeps a hue") << PackRGB(128, 128, 128) << int(cnOKLCH) << "0.600 0.000 89.88";
        // 1 / 255 is 0.392 %, so the smallest non-zero byte still shows as 0.4.
        QTest::newRow("byte 1 in RGB %") << PackRGB(1, 128, 255) << int(cnRGBPercent) << "0.4,50.2,100.0";
    }
    void roundingTiesAndHueWrap()
    {
        QFETCH(TGraphicsColor, color);
        QFETCH(int, notation);
        QFETCH(QString, text);
        QCOMPARE(FormatColorNotation(color, notation, false, kPointLocale), text);
    }

    // The top bit marks a system colour and the low byte names its slot. Some notations look the
    // colour up first and others take the low three bytes as they are, so one value gives two
    // unrelated sets of numbers. The table fixes which notation does which.
    void systemColour_data()
    {
        QTest::addColumn<int>("notation");
        QTest::addColumn<QString>("text");
        // Slot 13 (highlight) resolves to $D77800 without a GUI; its raw low
        // bytes are red 13, green 0, blue 0.
        QTest::newRow("# hex resolves") << int(cnHashHex) << "#0078D7";
        QTest::newRow("hex resolves") << int(cnHex) << "0078D7";
        QTest::newRow("C++ hex resolves") << int(cnCppHex) << "0x00D77800";
        QTest::newRow("Delphi hex resolves") << int(cnDelphiHex) << "$00D77800";
        QTest::newRow("decimal resolves") << int(cnDecimal) << "$00D77800";
        QTest::newRow("RGB resolves") << int(cnRGB) << "0,120,215";
        QTest::newRow("RGB % resolves") << int(cnRGBPercent) << "0.0,47.1,84.3";
        QTest::newRow("VB hex resolves") << int(cnVBHex) << "&hD77800";
        // Raw red 13 alone gives hue 0, full saturation and value 13. In percent the value is 13 /
        // 255 = 5.1, shown as 5; HSL lightness is half of that, 2.55, shown as 3. For CMYK, K is
        // 255 - 13 = 242, or 94.9 %, shown as 95.
        QTest::newRow("HSV reads raw bytes") << int(cnHSV) << "0,255,13";
        QTest::newRow("HSV % reads raw bytes") << int(cnHSVPercent) << "0,100,5";
        QTest::newRow("HSL % reads raw bytes") << int(cnHSLPercent) << "0,100,3";
        QTest::newRow("CMYK reads raw bytes") << int(cnCMYK) << "0,255,255,242";
        QTest::newRow("CMYK % reads raw bytes") << int(cnCMYKPercent) << "0,100,100,95";
        // The expected text is computed from the plain colour with the same bytes, so this row
        // checks that the two are treated alike and not the numbers themselves.
        QTest::newRow("OKLCH reads raw bytes") << int(cnOKLCH)
                                               << FormatColorNotation(PackRGB(13, 0, 0), cnOKLCH, false, kPointLocale);
        // As a signed 32-bit number $8000000D is -2147483648 + 13.
        QTest::newRow("Integer is negative") << int(cnInteger) << "-2147483635";
    }
    void systemColour()
    {
        QFETCH(int, notation);
        QFETCH(QString, text);
        const TGraphicsColor highlight = TGraphicsColor(0x8000000D);
        QCOMPARE(FormatColorNotation(highlight, notation, false, kPointLocale), text);
    }

    // OKLCH separates its numbers by blanks and can take a decimal comma. RGB % separates them by
    // commas, where a decimal comma could not be told from a separator, so it keeps the point
    // under either locale.
    void decimalMarkFollowsLocaleForOklchOnly()
    {
        QCOMPARE(FormatColorNotation(kOrange, cnOKLCH, false, kCommaLocale), QStringLiteral("0,732 0,186 52,98"));
        QCOMPARE(FormatColorNotation(kOrange, cnRGBPercent, false, kCommaLocale), QStringLiteral("100.0,50.2,0.0"));
        QCOMPARE(FormatColorNotation(kOrange, cnOKLCH, false, kPointLocale), QStringLiteral("0.732 0.186 52.98"));
        {
            // From here to the closing brace the calls pass no locale and must pick up the comma
            // from the default. The check after the brace passes the point locale explicitly.
            const LocaleScope comma(kCommaLocale);
            QCOMPARE(FormatColorNotation(kOrange, cnOKLCH, false), QStringLiteral("0,732 0,186 52,98"));
            QCOMPARE(FormatColorNotation(kOrange, cnRGBPercent, true), QStringLiteral("100.0%,50.2%,0.0%"));
            // The hint follows the locale just as the notation does. The carriage returns and the
            // blank at the end belong to the expected text.
            QCOMPARE(NotationHintText(kOrange, cnOKLCH).EdColor,
                     QString::fromUtf8("OKLCH color: \rL = 0,732\rC = 0,186\rH = 52,98\u00B0 degrees "));
        }
        QCOMPARE(NotationHintText(kOrange, cnOKLCH, kPointLocale).EdColor,
                 QString::fromUtf8("OKLCH color: \rL = 0.732\rC = 0.186\rH = 52.98\u00B0 degrees "));
    }

    // An unknown notation is answered with empty results, not with an exception; the hints then
    // equal a default-constructed TNotationHints.
    void notationOutOfRangeGivesNothing()
    {
        QVERIFY(!IsColorNotation(-1));
        QVERIFY(FormatColorNotation(kOrange, -1, false).isEmpty());
        QVERIFY(FormatColorNotation(kOrange, 15, true).isEmpty());
        QCOMPARE(NotationHintText(kOrange, -1), TNotationHints{});
        QCOMPARE(SelectColorTypeText(), QStringLiteral("Select Color Type: #hex decimal or ...."));
    }

    // Hints round to whole percents, so green reads 50 here where the notation reads 50.2. In this
    // table RGB % is the one notation that fills the three slider texts; the rows with none expect
    // them empty.
    void hints_data()
    {
        QTest::addColumn<int>("notation");
        QTest::addColumn<QString>("edColor");
        QTest::addColumn<QStringList>("sliders");
        const QStringList none{"", "", ""};
        QTest::newRow("RGB %") << int(cnRGBPercent) << "R = 100% \rG = 50% \rB = 0%"
                               << QStringList{"Red: 100 % [selected]", "Green: 50 % [selected]", "Blue: 0 % [selected]"};
        QTest::newRow("HSV %") << int(cnHSVPercent) << QString::fromUtf8("H = 30\u00B0\rS = 100% \rV = 100%") << none;
        QTest::newRow("HSL %") << int(cnHSLPercent) << QString::fromUtf8("H = 30\u00B0\rS = 100% \rL = 50%") << none;
        QTest::newRow("CMYK % two blanks before Y") << int(cnCMYKPercent) << "C = 0% \rM = 50% \rY =  100% \rK = 0%"
                                                    << none;
        // A notation without a hint gives an empty EdColor, even if, like RGB and CMYK here, its
        // percent form has one.
        QTest::newRow("RGB has none") << int(cnRGB) << "" << none;
        QTest::newRow("hex has none") << int(cnHashHex) << "" << none;
        QTest::newRow("CMYK has none") << int(cnCMYK) << "" << none;
    }
    void hints()
    {
        QFETCH(int, notation);
        QFETCH(QString, edColor);
        QFETCH(QStringList, sliders);
        const TNotationHints h = NotationHintText(kOrange, notation, kPointLocale);
        QCOMPARE(h.EdColor, edColor);
        QCOMPARE((QStringList{h.Red, h.Green, h.Blue}), sliders);
    }

    // The raw byte 5 is 5 / 255 = 1.96 %, shown as 2.
    void hintsReadRawBytes()
    {
        // A system colour is not resolved for the hints: slot 5 reads as red 5.
        const TNotationHints h = NotationHintText(TGraphicsColor(0x80000005), cnRGBPercent, kPointLocale);
        QCOMPARE(h.Red, QStringLiteral("Red: 2 % [selected]"));
        QCOMPARE(h.EdColor, QStringLiteral("R = 2% \rG = 0% \rB = 0%"));
    }

    void hexRoutines()
    {
        QCOMPARE(ColorToHexRGB(kOrange), QStringLiteral("FF8000"));
        QCOMPARE(ColorToHexRGB(TGraphicsColor(0x8000000D)), QStringLiteral("0078D7"));
        // Behind "$00" come the last two characters, then the last two of the first four, then the
        // first two: 00, 80, FF. For "ABC" these pieces are BC, BC and AB.
        QCOMPARE(HexRGBToDollarHex(QStringLiteral("FF8000")), QStringLiteral("$000080FF"));
        // Shorter texts give overlapping pieces.
        QCOMPARE(HexRGBToDollarHex(QStringLiteral("ABC")), QStringLiteral("$00BCBCAB"));
        // With no text the three pieces are empty and the prefix remains.
        QCOMPARE(HexRGBToDollarHex(QString()), QStringLiteral("$00"));
        // Pieces count UTF-8 bytes but never cut a character in two: the
        // first two bytes of "AÄ..." hold only "A", the last two of "AÄB" only "B".
        QCOMPARE(HexRGBToDollarHex(QString::fromUtf8("A\u00c4BCDE")), QStringLiteral("$00DEBA"));
        // The two-byte character fills the first piece exactly and survives whole; the first four
        // bytes end in "BC" and the text ends in "EF".
        QCOMPARE(HexRGBToDollarHex(QString::fromUtf8("\u00c4BCDEF")), QString::fromUtf8("$00EFBC\u00c4"));
        QCOMPARE(ColorToRGBText(kOrange), QStringLiteral("255,128,0"));
        QCOMPARE(ColorToRGBText(TGraphicsColor(0x8000000D)), QStringLiteral("0,120,215"));
    }

    // The second argument is the number of decimals, given as text. "0" drops the decimal mark
    // too, and 50.196 becomes 50. Text that is no number is refused, and so are -1 and 100, the
    // neighbours of the range 0 to 99.
    void rgbPercentText()
    {
        QCOMPARE(ColorToRGBPercentText(kOrange, QStringLiteral("1"), false), QStringLiteral("100.0,50.2,0.0"));
        QCOMPARE(ColorToRGBPercentText(kOrange, QStringLiteral("3"), true), QStringLiteral("100.000%,50.196%,0.000%"));
        QCOMPARE(ColorToRGBPercentText(kOrange, QStringLiteral("0"), false), QStringLiteral("100,50,0"));
        QVERIFY_THROWS_EXCEPTION(ConversionError, ColorToRGBPercentText(kOrange, QStringLiteral("x"), false));
        QVERIFY_THROWS_EXCEPTION(ConversionError, ColorToRGBPercentText(kOrange, QStringLiteral("-1"), false));
        QVERIFY_THROWS_EXCEPTION(ConversionError, ColorToRGBPercentText(kOrange, QStringLiteral("100"), false));
        // Each number is "100." with 4 characters, 99 decimals and a percent sign, 104 together;
        // three of them and two commas make 314.
        QCOMPARE(ColorToRGBPercentText(clWhite, QStringLiteral("99"), true).size(), 3 * (4 + 99 + 1) + 2);
    }

    // A text that is not seven bytes long gives black without an exception, so a caller cannot
    // tell it from a real "#000000" by the result.
    void hashHexToColor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TGraphicsColor>("color");
        QTest::newRow("upper case") << "#FF8000" << kOrange;
        QTest::newRow("lower case") << "#ff8000" << kOrange;
        QTest::newRow("empty gives black") << "" << clBlack;
        QTest::newRow("three digits give black") << "#abc" << clBlack;
        QTest::newRow("eight characters give black") << "#FF80001" << clBlack;
        // Seven characters, but more than seven UTF-8 bytes.
        QTest::newRow("non-ASCII length counts bytes") << QString::fromUtf8("#FF800\u00e9") << clBlack;
    }
    void hashHexToColor()
    {
        QFETCH(QString, text);
        QFETCH(TGraphicsColor, color);
        QCOMPARE(HashHexToColor(text), color);
    }

    // These texts all have the right length of seven bytes, so they get past the length rule and
    // fail on their content, with an exception instead of black.
    void hashHexToColorRefusesMalformedDigits()
    {
        QVERIFY_THROWS_EXCEPTION(ConversionError, HashHexToColor(QStringLiteral("#GG8000")));
        QVERIFY_THROWS_EXCEPTION(ConversionError, HashHexToColor(QStringLiteral("#FF 800")));
        // Seven bytes without the "#".
        QVERIFY_THROWS_EXCEPTION(ConversionError, HashHexToColor(QStringLiteral("FF8000x")));
        // "#", a two-byte character and four digits are seven bytes.
        QVERIFY_THROWS_EXCEPTION(ConversionError, HashHexToColor(QString::fromUtf8("#\u00e9FF80")));
    }

    // This text has blanks between the numbers, unlike the commas of ColorToRGBText. A bad last
    // digit is enough to refuse the whole text.
    void hashHexToRGBText()
    {
        QCOMPARE(HashHexToRGBText(QStringLiteral("#FF8000")), QStringLiteral("255 128 0"));
        QCOMPARE(HashHexToRGBText(QStringLiteral("#000000")), QStringLiteral("0 0 0"));
        QVERIFY_THROWS_EXCEPTION(ConversionError, HashHexToRGBText(QStringLiteral("#12345Z")));
    }

    // Greys have no spread between their channels and black has no brightness, so a hue or
    // saturation worked out by plain division would be 0 / 0; the search for "nan" would catch
    // that. Eleven colours in fifteen notations, with and without units, make 330 texts.
    void everyColourHasATextInEveryNotation()
    {
        // A sweep over the cube corners, mid-points and system colours: texts
        // are never empty, never hold a NaN or a minus sign outside "Integer".
        const QList<TGraphicsColor> colours{0, 0xFFFFFF, 0x010101, 0x7F7F7F, 0x808080, 0xFE00FF, 0x00FF01,
                                            TGraphicsColor(0x80000000), TGraphicsColor(0x8000001E),
                                            TGraphicsColor(0xFFFFFFFF), TGraphicsColor(0x7FFFFFFF)};
        for (TGraphicsColor c : colours) {
            for (int n = 0; n < ColorNotationCount; ++n) {
                for (bool units : {false, true}) {
                    const QString t = FormatColorNotation(c, n, units, kPointLocale);
                    // On failure the message gives the notation's number here, since there is no
                    // text to show, and the text itself in the checks below.
                    QVERIFY2(!t.isEmpty(), qPrintable(QString::number(n)));
                    QVERIFY2(!t.contains(QLatin1String("nan"), Qt::CaseInsensitive), qPrintable(t));
                    // Integer is left out because a colour with the top bit set rightly prints as
                    // a negative number there.
                    if (n != cnInteger)
                        QVERIFY2(!t.contains(u'-'), qPrintable(t));
                }
            }
        }
    }
};

// Runs the tests without creating an application object; the system colour rows count on the value
// that slot 13 has without a GUI.
QTEST_APPLESS_MAIN(TestColorNotation)
#include "tst_ColorNotation.moc"

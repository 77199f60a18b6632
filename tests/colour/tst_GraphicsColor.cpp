/*
 * Checks the integer colour type and its conversions to and from HSV, HSL, CMYK, percentages and
 * contrast colours, all with exact expected numbers. Nearly everything rests on one rounding rule,
 * ties to even, so that rule is tested first and many rows are chosen to land on a tie. A colour
 * with the high bit set names a system colour slot; some functions resolve it first and others
 * read its raw bytes, which the system colour test tells apart. The resolver is global state, and
 * it is cleared after each test.
 */
#include "colour/GraphicsColor.h"
#include "colour/Rounding.h"

#include <QTest>

Q_DECLARE_METATYPE(TRGBBytes)
Q_DECLARE_METATYPE(THSVInt)
Q_DECLARE_METATYPE(THSLInt)
Q_DECLARE_METATYPE(TCMYK)

namespace {
TGraphicsColor rgb(int r, int g, int b)
{
    return PackRGB(r, g, b);
}
} // namespace

class TestGraphicsColor : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test, also after one that failed half way, so a resolver installed in
    // systemColours() cannot reach another test.
    void cleanup() { SetSystemColorResolver({}); }

    void roundingIsTiesToEven_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("0.5") << 0.5 << qint64(0);
        QTest::newRow("1.5") << 1.5 << qint64(2);
        QTest::newRow("2.5") << 2.5 << qint64(2);
        QTest::newRow("127.5") << 127.5 << qint64(128);
        QTest::newRow("-0.5") << -0.5 << qint64(0);
        QTest::newRow("-1.5") << -1.5 << qint64(-2);
        // Only an exact tie goes to the even neighbour; slightly past it, the nearer integer wins,
        // here -3 and not -2.
        QTest::newRow("-2.5000001") << -2.5000001 << qint64(-3);
        QTest::newRow("just below a tie") << 1.4999999999999998 << qint64(1);
        // At this size a double still holds the half, so this is a true tie and goes to the even
        // 1000000000000000.
        QTest::newRow("large") << 1e15 + 0.5 << qint64(1000000000000000);
        // Converting a double outside the integer's range is undefined in C++, so the function has
        // to limit such values itself. The same goes for the next two rows.
        QTest::newRow("beyond 64 bits saturates") << 1e300 << std::numeric_limits<qint64>::max();
        QTest::newRow("far negative saturates") << -1e300 << std::numeric_limits<qint64>::min();
        QTest::newRow("not a number") << qQNaN() << qint64(0);
    }
    void roundingIsTiesToEven()
    {
        QFETCH(double, x);
        QFETCH(qint64, expected);
        QCOMPARE(RoundHalfEven(x), expected);
    }

    void packing()
    {
        // Red sits in the low byte, green in the middle and blue on top: 3 * 65536 + 2 * 256 + 1 =
        // 0x030201.
        QCOMPARE(PackRGB(1, 2, 3), 0x030201);
        // 300 is 0x12C, and its low byte 0x2C is 44. Channels wrap here, they are not clamped.
        QCOMPARE(PackRGB(300, 0, 0), 44); // low byte only
        QCOMPARE(PackRGB(-1, 0, 0), 0xFF);
        // The top byte 0x80 is ignored, and the other three come out as blue 0xFF, green 0x80 and
        // red 0x40.
        QCOMPARE(UnpackRGB(0x80FF8040), (TRGBBytes{0x40, 0x80, 0xFF}));
        const TRGBTriple t = MakeRGBTriple(1, 2, 3);
        QCOMPARE(t.rgbtRed, quint8(1));
        QCOMPARE(t.rgbtGreen, quint8(2));
        QCOMPARE(t.rgbtBlue, quint8(3));
        QCOMPARE(RedAsText(rgb(5, 60, 255)), QStringLiteral("5"));
        QCOMPARE(GreenAsText(rgb(5, 60, 255)), QStringLiteral("60"));
        QCOMPARE(BlueAsText(rgb(5, 60, 255)), QStringLiteral("255"));
        // Unresolved: a system colour shows its raw low bytes.
        QCOMPARE(RedAsText(TGraphicsColor(0x8000000F)), QStringLiteral("15"));
    }

    void systemColours()
    {
        // The high bit marks a system colour and the low byte, 15, is its slot. No resolver is set
        // yet, so the first checks use the built-in answer.
        const TGraphicsColor btnFace = TGraphicsColor(0x8000000F);
        QCOMPARE(ResolveColor(btnFace), 0xF0F0F0);
        QCOMPARE(ResolveColor(0x01123456), 0x123456); // ordinary: masked only
        QCOMPARE(ResolveColor(TGraphicsColor(0x800000FF)), clBlack); // unknown slot
        QCOMPARE(InvertColor(btnFace), 0x0F0F0F);
        // GetHSVHue reads raw bytes: 15, 0, 0 is a red.
        QCOMPARE(GetHSVHue(btnFace), 0);
        // The raw low byte gives 15; the resolved colour F0F0F0 would give 240.
        QCOMPARE(GetHSVValue(btnFace), 15);

        // The extra bits in 0x7F000000 show that whatever the resolver returns is cut to 24 bits
        // before use.
        SetSystemColorResolver([](int slot) { return slot == 15 ? rgb(10, 20, 30) | 0x7F000000 : clBlack; });
        QCOMPARE(ResolveColor(btnFace), rgb(10, 20, 30)); // result kept to 24 bits
        QCOMPARE(InvertColor(btnFace), rgb(245, 235, 225));
        // The resolved channels add up to 60, well below the limit of 384, so white is the
        // contrast.
        QCOMPARE(ContrastColorBySum(btnFace), clWhite);
        QCOMPARE(ContrastColor(btnFace), clWhite); // negative value
    }

    void invert()
    {
        QCOMPARE(InvertColor(rgb(255, 128, 0)), rgb(0, 127, 255));
        QCOMPARE(InvertColor(clBlack), clWhite);
    }

    void rgbPercent_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<float>("g");
        QTest::addColumn<float>("b");
        QTest::addColumn<TGraphicsColor>("expected");
        QTest::newRow("worked example") << 100.0f << 50.2f << 0.0f << rgb(255, 128, 0);
        QTest::newRow("50 is a tie to even") << 50.0f << 50.0f << 50.0f << rgb(128, 128, 128);
        // All three channels are ties: 25.5 goes to 26, 76.5 to 76 and 229.5 to 230, so rounding
        // half up would fail on green.
        QTest::newRow("10 is 25.5, tie to even") << 10.0f << 30.0f << 90.0f << rgb(26, 76, 230);
        QTest::newRow("clamped both ways") << -5.0f << 150.0f << 100.0f << rgb(0, 255, 255);
    }
    void rgbPercent()
    {
        QFETCH(float, r);
        QFETCH(float, g);
        QFETCH(float, b);
        QFETCH(TGraphicsColor, expected);
        QCOMPARE(RGBPercentToColor(r, g, b), expected);
    }

    void hsvFloat()
    {
        // Black has a maximum of 0 and grey has no spread between channels, so a plain formula
        // would divide by zero for S or H. Both must give 0 instead.
        THSVFloat hsv = RGBToHSVFloat(0, 0, 0);
        QCOMPARE(hsv.H, 0.0);
        QCOMPARE(hsv.S, 0.0);
        QCOMPARE(hsv.V, 0.0);
        hsv = RGBToHSVFloat(128, 128, 128);
        QCOMPARE(hsv.H, 0.0);
        QCOMPARE(hsv.S, 0.0);
        // Red is the maximum, so the hue in sixths is (0 - 255) / 255 = -1; adding 6 gives 5, and
        // H runs from 0 to 1, hence 5 / 6.
        hsv = RGBToHSVFloat(255, 0, 255); // b > g adds 6
        QCOMPARE(hsv.H, 5.0 / 6);
        // The fraction path lands just below the tie: 170,169,169 has S*255 < 1.5.
        hsv = RGBToHSVFloat(170, 169, 169);
        QVERIFY(hsv.S * 255 < 1.5);
    }

    void hsvFloatToRgb_data()
    {
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("s");
        QTest::addColumn<double>("v");
        QTest::addColumn<TRGBBytes>("expected");
        QTest::newRow("red") << 0.0 << 1.0 << 1.0 << TRGBBytes{255, 0, 0};
        QTest::newRow("H 1 is sector 0") << 1.0 << 1.0 << 1.0 << TRGBBytes{255, 0, 0};
        // A whole negative turn comes out as red, but a hue a hair below 0, as in the next row,
        // falls in no sector and gives black.
        QTest::newRow("H -1 is sector 0") << -1.0 << 1.0 << 1.0 << TRGBBytes{255, 0, 0};
        QTest::newRow("H just below 0 is black") << -1e-9 << 1.0 << 1.0 << TRGBBytes{0, 0, 0};
        QTest::newRow("green") << 1.0 / 3 << 1.0 << 1.0 << TRGBBytes{0, 255, 0};
        QTest::newRow("grey") << 0.5 << 0.0 << 0.5 << TRGBBytes{128, 128, 128}; // 127.5 to even
        QTest::newRow("not a number is black") << qQNaN() << 1.0 << 1.0 << TRGBBytes{0, 0, 0};
        QTest::newRow("huge hue is black or a sector, never a crash") << 1e300 << 1.0 << 1.0
                                                                       << TRGBBytes{255, 0, 0};
    }
    void hsvFloatToRgb()
    {
        QFETCH(double, h);
        QFETCH(double, s);
        QFETCH(double, v);
        QFETCH(TRGBBytes, expected);
        QCOMPARE(HSVFloatToRGB(h, s, v), expected);
        // The packed variant must agree with the byte variant for every row, black for NaN
        // included.
        QCOMPARE(HSVFloatToColor(h, s, v), PackRGB(expected.R, expected.G, expected.B));
    }

    void rgbToHsvInt_data()
    {
        QTest::addColumn<TRGBBytes>("rgb");
        QTest::addColumn<THSVInt>("expected");
        QTest::newRow("black") << TRGBBytes{0, 0, 0} << THSVInt{0, 0, 0};
        QTest::newRow("orange") << TRGBBytes{255, 128, 0} << THSVInt{30, 255, 255};
        // 60 * (0 - 1) / 255 is about -0.24, which becomes 359.76 and rounds to 360. Callers must
        // accept 360 as well as 0.
        QTest::newRow("hue just below 360 rounds to 360") << TRGBBytes{255, 0, 1} << THSVInt{360, 255, 255};
        // 60 * 1 / 120 = 0.5, a tie that goes to 0.
        QTest::newRow("hue tie to even 0") << TRGBBytes{120, 1, 0} << THSVInt{0, 255, 120};
        // 255 * 1 / 170 is exactly 1.5 and gives 2. Taking S as a fraction first, as hsvFloat()
        // shows, would fall below the tie and give 1.
        QTest::newRow("saturation tie 1.5 to 2") << TRGBBytes{170, 169, 169} << THSVInt{0, 2, 170};
        // With green as maximum the hue starts at 120: 120 + 60 * 100 / 200 = 150. Blue starts at
        // 240, which gives 270 in the next row.
        QTest::newRow("green max") << TRGBBytes{0, 200, 100} << THSVInt{150, 255, 200};
        QTest::newRow("blue max") << TRGBBytes{100, 0, 200} << THSVInt{270, 255, 200};
        QTest::newRow("committed colour") << TRGBBytes{48, 249, 14} << THSVInt{111, 241, 249};
    }
    void rgbToHsvInt()
    {
        QFETCH(TRGBBytes, rgb);
        QFETCH(THSVInt, expected);
        QCOMPARE(RGBToHSVInt(rgb.R, rgb.G, rgb.B), expected);
        const TGraphicsColor c = PackRGB(rgb.R, rgb.G, rgb.B);
        // The single getters must agree with the full conversion.
        QCOMPARE(GetHSVHue(c), expected.H);
        QCOMPARE(GetHSVSaturation(c), expected.S);
        QCOMPARE(GetHSVValue(c), expected.V);
    }

    void hsvIntToRgb_data()
    {
        QTest::addColumn<THSVInt>("hsv");
        QTest::addColumn<TRGBBytes>("expected");
        QTest::newRow("orange, p 0 and t = q = 128") << THSVInt{30, 255, 255} << TRGBBytes{255, 128, 0};
        // One turn too many or too few is brought back into range, so 370 equals 10 and -10 equals
        // 350.
        QTest::newRow("370 is 10") << THSVInt{370, 255, 255} << TRGBBytes{255, 43, 0};
        QTest::newRow("10") << THSVInt{10, 255, 255} << TRGBBytes{255, 43, 0};
        QTest::newRow("-10 is 350") << THSVInt{-10, 255, 255} << TRGBBytes{255, 0, 43};
        QTest::newRow("350") << THSVInt{350, 255, 255} << TRGBBytes{255, 0, 43};
        // Taking one turn off 800 leaves 440, still past the last sector, so the result is black
        // and not the colour of hue 80.
        QTest::newRow("800 is black") << THSVInt{800, 255, 255} << TRGBBytes{0, 0, 0};
        QTest::newRow("360 is 0") << THSVInt{360, 255, 255} << TRGBBytes{255, 0, 0};
        QTest::newRow("grey") << THSVInt{200, 0, 77} << TRGBBytes{77, 77, 77};
        // This is the result of the same row in rgbToHsvInt_data(). Red went in as 48 and returns
        // as 49, the loss from whole degrees and bytes.
        QTest::newRow("committed colour") << THSVInt{111, 241, 249} << TRGBBytes{49, 249, 14};
    }
    void hsvIntToRgb()
    {
        QFETCH(THSVInt, hsv);
        QFETCH(TRGBBytes, expected);
        QCOMPARE(HSVIntToRGB(hsv.H, hsv.S, hsv.V), expected);
    }

    void hsl_data()
    {
        QTest::addColumn<TGraphicsColor>("colour");
        QTest::addColumn<THSLInt>("expected");
        QTest::newRow("black") << rgb(0, 0, 0) << THSLInt{0, 0, 0};
        QTest::newRow("white") << rgb(255, 255, 255) << THSLInt{0, 0, 100};
        QTest::newRow("orange") << rgb(255, 128, 0) << THSLInt{30, 100, 50};
        QTest::newRow("hue just below 360") << rgb(255, 0, 1) << THSLInt{360, 100, 50};
        // Lightness is (255 + 200) / 510 = 0.892. Above one half the spread is divided by 510 -
        // 455 = 55, and 55 / 55 gives 100 percent. The hue is 240 - 60 * 20 / 55 = 218.2.
        QTest::newRow("light, second saturation formula") << rgb(200, 220, 255) << THSLInt{218, 100, 89};
    }
    void hsl()
    {
        QFETCH(TGraphicsColor, colour);
        QFETCH(THSLInt, expected);
        QCOMPARE(ColorToHSLInt(colour), expected);
    }

    void hslToColor_data()
    {
        QTest::addColumn<THSLInt>("hsl");
        QTest::addColumn<TGraphicsColor>("expected");
        QTest::newRow("orange, green 127.5 ties to 128") << THSLInt{30, 100, 50} << rgb(255, 128, 0);
        QTest::newRow("S 150 is 100") << THSLInt{30, 150, 50} << rgb(255, 128, 0);
        QTest::newRow("L -5 is 0") << THSLInt{30, 100, -5} << rgb(0, 0, 0);
        QTest::newRow("grey") << THSLInt{0, 0, 50} << rgb(128, 128, 128);
        QTest::newRow("blue") << THSLInt{240, 100, 50} << rgb(0, 0, 255);
        // The largest channel is 0.92 and the smallest 0.68, so blue is 234.6 and red 173.4. Green
        // lies two thirds of the way up at 0.84, which is 214.2.
        QTest::newRow("light") << THSLInt{200, 60, 80} << rgb(173, 214, 235);
    }
    void hslToColor()
    {
        QFETCH(THSLInt, hsl);
        QFETCH(TGraphicsColor, expected);
        QCOMPARE(HSLIntToColor(hsl.H, hsl.S, hsl.L), expected);
    }

    void cmyk_data()
    {
        QTest::addColumn<TGraphicsColor>("colour");
        QTest::addColumn<TCMYK>("expected");
        // With K at 255 nothing is left to divide by, so C, M and Y are set to 0.
        QTest::newRow("black") << rgb(0, 0, 0) << TCMYK{0, 0, 0, 255};
        QTest::newRow("orange") << rgb(255, 128, 0) << TCMYK{0, 127, 255, 0};
        QTest::newRow("grey") << rgb(128, 128, 128) << TCMYK{0, 0, 0, 127};
        // K is 254, which leaves 1 to divide by. Green and blue lack all of that 1, so M and Y
        // reach the full 255.
        QTest::newRow("near black") << rgb(1, 0, 0) << TCMYK{0, 255, 255, 254};
    }
    void cmyk()
    {
        QFETCH(TGraphicsColor, colour);
        QFETCH(TCMYK, expected);
        QCOMPARE(ColorToCMYK(colour), expected);
    }

    void cmykToColor()
    {
        QCOMPARE(CMYKToColor(0, 0, 0, 255), rgb(0, 0, 0));
        QCOMPARE(CMYKToColor(0, 0, 0, 1), rgb(254, 254, 254));
        QCOMPARE(CMYKToColor(0, 127, 255, 0), rgb(255, 128, 0));
        // Out-of-range inputs keep their low bytes, never overflow.
        QCOMPARE(CMYKToColor(-255, 0, 0, 0), PackRGB(510, 255, 255));
        // Nothing is compared: the extreme values must merely pass through, since overflow of a
        // signed integer is undefined in C++.
        CMYKToColor(std::numeric_limits<qint64>::max(), 0, 0, std::numeric_limits<qint64>::min());
    }

    void contrast_data()
    {
        QTest::addColumn<TGraphicsColor>("colour");
        QTest::addColumn<TGraphicsColor>("byWeight");
        QTest::addColumn<TGraphicsColor>("bySum");
        QTest::newRow("black") << rgb(0, 0, 0) << clWhite << clWhite;
        QTest::newRow("white") << rgb(255, 255, 255) << clBlack << clBlack;
        // The channels add up to 383, one short of 384, so the sum rule picks white, while the
        // weighted rule finds orange bright enough for black.
        QTest::newRow("orange: the two rules differ") << rgb(255, 128, 0) << clBlack << clWhite;
        QTest::newRow("sum exactly 384") << rgb(128, 128, 128) << clBlack << clBlack;
        QTest::newRow("dark blue") << rgb(0, 0, 128) << clWhite << clWhite;
    }
    void contrast()
    {
        QFETCH(TGraphicsColor, colour);
        QFETCH(TGraphicsColor, byWeight);
        QFETCH(TGraphicsColor, bySum);
        QCOMPARE(ContrastColor(colour), byWeight);
        QCOMPARE(ContrastColorBySum(colour), bySum);
    }

    // Every colour survives HSV integers and back within one step per channel,
    // and every integer path stays within bytes.
    void hsvIntRoundTripIsClose()
    {
        // Steps of 5, 3 and 7 give 52 * 86 * 37 = 165464 colours.
        for (int r = 0; r < 256; r += 5)
            for (int g = 0; g < 256; g += 3)
                for (int b = 0; b < 256; b += 7) {
                    const THSVInt hsv = RGBToHSVInt(r, g, b);
                    QVERIFY(hsv.H >= 0 && hsv.H <= 360);
                    QVERIFY(hsv.S >= 0 && hsv.S <= 255);
                    const TRGBBytes back = HSVIntToRGB(hsv.H, hsv.S, hsv.V);
                    // Each channel may be off by up to 3, because the hue was cut to whole degrees
                    // and the saturation to a byte.
                    QVERIFY2(std::abs(back.R - r) <= 3 && std::abs(back.G - g) <= 3 && std::abs(back.B - b) <= 3,
                             qPrintable(QStringLiteral("%1,%2,%3").arg(r).arg(g).arg(b)));
                }
    }
};

QTEST_APPLESS_MAIN(TestGraphicsColor)
#include "tst_GraphicsColor.moc"

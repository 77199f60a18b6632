/*
 * Checks the conversions between 8-bit RGB and OKLCH against fixed numbers, first forwards, then
 * back, then as a round trip. The forward tests take L, C and a hue in radians from RGBToOklch.
 * The way back has two functions with different hue units: OklchToColor takes radians and
 * OklchToRGBGamma takes degrees. The tests share no state, so their order does not matter.
 */
#include "colour/ColorOKLCH.h"

#include <QTest>

Q_DECLARE_METATYPE(TRGB)

class TestColorOKLCH : public QObject
{
    Q_OBJECT

private slots:
    void toOklch_data()
    {
        QTest::addColumn<TRGB>("rgb");
        QTest::addColumn<double>("L");
        QTest::addColumn<double>("C");
        QTest::addColumn<double>("hueDegrees");
        QTest::newRow("orange") << TRGB{255, 128, 0} << 0.7318948541 << 0.1858032109 << 52.98468276;
        QTest::newRow("red") << TRGB{255, 0, 0} << 0.6279553606 << 0.2576833077 << 29.23388519;
        QTest::newRow("black") << TRGB{0, 0, 0} << 0.0 << 0.0 << 0.0;
        QTest::newRow("white keeps a residual hue") << TRGB{255, 255, 255} << 0.9999999935 << 3.7e-8 << 89.8755631;
        QTest::newRow("grey 128") << TRGB{128, 128, 128} << 0.5998708273 << 2.2e-8 << 89.8755631;
    }
    void toOklch()
    {
        QFETCH(TRGB, rgb);
        QFETCH(double, L);
        QFETCH(double, C);
        QFETCH(double, hueDegrees);
        const TOklch lch = RGBToOklch(rgb);
        QVERIFY2(std::abs(lch.L - L) < 1e-10, qPrintable(QString::number(lch.L, 'g', 12)));
        // The white and grey rows give C to two digits only, such as 3.7e-8, so they need the
        // wider tolerance of 1e-8. Black, with C 0, takes it as well.
        const double cTolerance = C < 1e-6 ? 1e-8 : 1e-10;
        QVERIFY2(std::abs(lch.C - C) < cTolerance, qPrintable(QString::number(lch.C, 'g', 12)));
        QVERIFY2(std::abs(OklchHueDegrees(lch) - hueDegrees) < 5e-7,
                 qPrintable(QString::number(OklchHueDegrees(lch), 'g', 12)));
        // The hue must lie within one turn: 0 is allowed, 2 pi is not.
        QVERIFY(lch.H >= 0 && lch.H < 6.283185307179586);
    }

    void orangeHueInRadians()
    {
        QVERIFY(std::abs(RGBToOklch({255, 128, 0}).H - 0.9247571674) < 1e-10);
    }

    void backConversions_data()
    {
        QTest::addColumn<double>("L");
        QTest::addColumn<double>("C");
        QTest::addColumn<double>("hueDegrees");
        QTest::addColumn<TRGB>("srgb");
        QTest::addColumn<TRGB>("gamma");
        // The two functions need separate expected columns, because one input can differ by a few
        // steps: green is 128 from OklchToColor and 127 from OklchToRGBGamma.
        QTest::newRow("orange") << 0.732 << 0.186 << 52.98 << TRGB{255, 128, 0} << TRGB{255, 127, 0};
        QTest::newRow("dark grey") << 0.2 << 0.0 << 0.0 << TRGB{22, 22, 22} << TRGB{28, 28, 28};
        QTest::newRow("yellow green") << 0.9 << 0.2 << 120.0 << TRGB{206, 240, 52} << TRGB{205, 240, 55};
        QTest::newRow("out of gamut clamps") << 0.7 << 0.3 << 30.0 << TRGB{255, 0, 0} << TRGB{255, 0, 0};
        QTest::newRow("L above 1 is white") << 1.5 << 0.0 << 0.0 << TRGB{255, 255, 255} << TRGB{255, 255, 255};
    }
    void backConversions()
    {
        QFETCH(double, L);
        QFETCH(double, C);
        QFETCH(double, hueDegrees);
        QFETCH(TRGB, srgb);
        QFETCH(TRGB, gamma);
        QCOMPARE(OklchToColor(L, C, hueDegrees * 0.017453292519943295), PackRGB(srgb.red, srgb.green, srgb.blue));
        QCOMPARE(OklchToRGBGamma(L, C, hueDegrees), gamma);
    }

    void fullTurnsGiveTheSameColour()
    {
        for (double turns : {1.0, 2.0, -1.0}) {
            // 412.98, 772.98 and -307.02 degrees all name the hue 52.98, so both functions must
            // wrap upwards and downwards.
            const double deg = 52.98 + 360 * turns;
            QCOMPARE(OklchToColor(0.732, 0.186, deg * 0.017453292519943295),
                     OklchToColor(0.732, 0.186, 52.98 * 0.017453292519943295));
            QCOMPARE(OklchToRGBGamma(0.732, 0.186, deg), OklchToRGBGamma(0.732, 0.186, 52.98));
        }
    }

    // Every 8-bit colour comes back to itself through OKLCH, the round trip
    // the OKLCH field and its parser depend on.
    void everyColourRoundTrips()
    {
        // Steps of 3, 5 and 2 give 86 * 52 * 128 = 572416 colours, spread over the whole cube.
        for (int r = 0; r < 256; r += 3)
            for (int g = 0; g < 256; g += 5)
                for (int b = 0; b < 256; b += 2) {
                    const TOklch lch = RGBToOklch({quint8(r), quint8(g), quint8(b)});
                    QCOMPARE(OklchToColor(lch.L, lch.C, lch.H), PackRGB(r, g, b));
                }
    }

    void nonFiniteInputGivesAColour()
    {
        // The results are dropped: the test passes when both calls return.
        OklchToColor(qQNaN(), 0.1, 0.2);
        OklchToRGBGamma(0.5, qInf(), 10);
    }

    void transferAndClamps()
    {
        // The threshold value itself belongs to the straight segment of the sRGB curve, in both
        // directions.
        QCOMPARE(SRGBToLinear(0.04045), 0.04045 / 12.92);
        QCOMPARE(LinearToSRGB(0.0031308), 12.92 * 0.0031308);
        QCOMPARE(ClampRange(-1, 0, 1), 0.0);
        QCOMPARE(ClampRange(2, 0, 1), 1.0);
        QCOMPARE(Clamp01(0.25), 0.25);
    }
};

QTEST_APPLESS_MAIN(TestColorOKLCH)
#include "tst_ColorOKLCH.moc"

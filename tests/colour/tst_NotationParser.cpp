/*
 * Checks how a typed colour text becomes a colour. Most tests hand ParseNotationText a text, the
 * number of the chosen notation, a fallback colour and a locale, then look for one of three
 * outcomes: a colour with the notation it was recognised as, a revert that gives back the fallback
 * and the chosen number, or a NotationConversionError that names a notation. Texts with a telling
 * form, such as "#FF8000", must give the same result for each number tried, while comma-separated
 * ones are read by the chosen notation. Other tests send formatter output back through the parser,
 * or check the validators and their patterns directly.
 */
#include "colour/ColorNotation.h"
#include "colour/NewCSV.h"
#include "colour/NotationParser.h"

#include <QTest>

namespace {

// Red sits in the low byte and blue in the high one: 255 + 128 * 256 = 33023, so the Integer row
// "33023" must give this colour too.
constexpr TGraphicsColor kOrange = 0x0080FF; // red 255, green 128, blue 0
// No row expects this as the colour of an accepted text, so a test that compares only the colour
// still notices a revert.
constexpr TGraphicsColor kFallback = 0x123456;
// Stands in the copyAs column for "the entry that was passed in", because a row may run with
// several entries. It must stay outside -1 to ColorNotationCount - 1, or edgeTable would take a
// real notation for the marker.
constexpr int kAsBefore = -100;

const QLocale kPointLocale(QLocale::English, QLocale::UnitedStates);
const QLocale kCommaLocale(QLocale::German, QLocale::Germany);

// Starts with -1, a number outside the notations, so rows that use this list also cover a call
// where no valid notation is chosen.
QList<int> anyNotation()
{
    QList<int> all{-1};
    for (int n = 0; n < ColorNotationCount; ++n)
        all.append(n);
    return all;
}

// Filters anyNotation(), so -1 stays in the result. The callers pass plain numbers, which have to
// be adapted if the notations are ever renumbered.
QList<int> allBut(const QList<int> &excluded)
{
    QList<int> rest;
    for (int n : anyNotation())
        if (!excluded.contains(n))
            rest.append(n);
    return rest;
}

} // namespace

// Qt Test runs a slot once per row of the slot with the same name plus _data. The column names and
// types declared there must match the QFETCH lines, or the test aborts at run time.
class TestNotationParser : public QObject
{
    Q_OBJECT

private slots:
    void edgeTable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("entries");
        QTest::addColumn<bool>("reverted");
        QTest::addColumn<TGraphicsColor>("color");
        QTest::addColumn<int>("copyAs");
        const QList<int> any = anyNotation();
        // Wraps one notation for rows whose text has no meaning of its own: "30,100,100" is orange
        // as HSV %, but as RGB it would be three bytes.
        const auto only = [](int n) { return QList<int>{n}; };
        QTest::newRow("# hex") << "#FF8000" << any << false << kOrange << int(cnHashHex);
        QTest::newRow("# hex, three digits doubled") << "#abc" << any << false << PackRGB(170, 187, 204) << int(cnHashHex);
        QTest::newRow("# hex, four digits") << "#abcd" << any << true << kFallback << kAsBefore;
        QTest::newRow("hex") << "FF8000" << any << false << kOrange << int(cnHex);
        QTest::newRow("hex, lower case") << "ff8000" << any << false << kOrange << int(cnHex);
        // All six characters are hex digits as well, so this row fixes the precedence: decimal
        // digits alone win over the hex reading, and "FF8000" above is hex because of its letters.
        QTest::newRow("six decimal digits are an Integer") << "808080" << any << false << TGraphicsColor(808080)
                                                           << int(cnInteger);
        // The forms with 0x, $ and &h spell the colour number itself, blue before red. Orange is
        // therefore 0x000080FF here but #FF8000 above.
        QTest::newRow("C++ hex") << "0x000080FF" << any << false << kOrange << int(cnCppHex);
        QTest::newRow("C++ hex, capital X") << "0X000080ff" << any << false << kOrange << int(cnCppHex);
        QTest::newRow("C++ hex, bad digit") << "0x000080FG" << any << true << kFallback << kAsBefore;
        QTest::newRow("dollar hex read as decimal") << "$000080FF" << any << false << kOrange << int(cnDecimal);
        QTest::newRow("dollar hex, bad digit") << "$000080FX" << any << true << kFallback << kAsBefore;
        QTest::newRow("VB hex") << "&h0080FF" << any << false << kOrange << int(cnVBHex);
        QTest::newRow("VB hex, capital H") << "&H0080ff" << any << false << kOrange << int(cnVBHex);
        QTest::newRow("OKLCH") << "0.732 0.186 52.98" << any << false << kOrange << int(cnOKLCH);
        // The locale passed in is the one with a decimal point, yet commas are read as decimal
        // marks here, since blanks separate the three numbers.
        QTest::newRow("OKLCH with decimal commas") << "0,732 0,186 52,98" << any << false << kOrange << int(cnOKLCH);
        QTest::newRow("RGB") << "255,128,0" << only(cnRGB) << false << kOrange << int(cnRGB);
        QTest::newRow("RGB wrapped") << "rgb(255,128,0)" << only(cnRGB) << false << kOrange << int(cnRGB);
        QTest::newRow("RGB wrapped in capitals") << "RGB(255,128,0)" << only(cnRGB) << false << kOrange << int(cnRGB);
        QTest::newRow("RGB wrapped with two blanks tried as OKLCH") << "rgb(255, 128, 0)" << only(cnRGB) << true
                                                                  << kFallback << kAsBefore;
        // The expected channels 255, 0, 255 differ from the typed 255, 128, 0, which proves that
        // the numbers were read as OKLCH and not as RGB bytes, although RGB is chosen.
        QTest::newRow("three numbers with blanks are OKLCH") << "255 128 0" << only(cnRGB) << false
                                                             << PackRGB(255, 0, 255) << int(cnOKLCH);
        // Six characters without a comma are taken as "hex" first, and fail there.
        QTest::newRow("six characters with two blanks fail as hex") << "1 0 90" << any << true << kFallback
                                                                    << kAsBefore;
        QTest::newRow("five characters with two blanks are OKLCH") << "1 0 9" << any << false << clWhite
                                                                   << int(cnOKLCH);
        QTest::newRow("RGB, one component") << "10,0,0" << only(cnRGB) << false << PackRGB(10, 0, 0) << int(cnRGB);
        // A whole number that is merely out of range reverts. One that does not fit 32 bits raises
        // instead, see "RGB, beyond 32 bits" in unguardedConversionsRaise_data.
        QTest::newRow("RGB, byte out of range") << "256,0,0" << only(cnRGB) << true << kFallback << kAsBefore;
        QTest::newRow("RGB, negative") << "-1,0,0" << only(cnRGB) << true << kFallback << kAsBefore;
        // The trailing blank is trimmed, which leaves one blank in the text. With two left it
        // would be tried as OKLCH, like "rgb(255, 128, 0)" above.
        QTest::newRow("RGB, blanks around fields") << "255 ,128,0 " << only(cnRGB) << false << kOrange << int(cnRGB);
        QTest::newRow("RGB, quoted field") << "\"255\",128,0" << only(cnRGB) << false << kOrange << int(cnRGB);
        QTest::newRow("comma text while # hex is chosen") << "255,128,0" << only(cnHashHex) << true << kFallback
                                                         << kAsBefore;
        // 50.2 % of 255 is 128.01, which rounds to the green of kOrange. A plain 50 would be 127.5
        // and sit on the rounding edge.
        QTest::newRow("RGB %") << "100.0,50.2,0.0" << only(cnRGBPercent) << false << kOrange << int(cnRGBPercent);
        QTest::newRow("RGB % with units and rgba(") << "rgba(100%,50.2%,0%)" << only(cnRGBPercent) << false << kOrange
                                                    << int(cnRGBPercent);
        QTest::newRow("RGB % above 100") << "100.1,0,0" << only(cnRGBPercent) << true << kFallback << kAsBefore;
        // 1e39 is above the largest float, about 3.4e38. The overflow has to end as an
        // out-of-range revert and not as an error, unlike "nan,0,0", which raises.
        QTest::newRow("RGB % beyond single precision") << "1e39,0,0" << only(cnRGBPercent) << true << kFallback
                                                       << kAsBefore;
        // Hue runs in degrees while saturation and value are bytes. At 30 degrees green is halfway
        // up the 0 to 60 ramp: 255 * 30 / 60 = 127.5, expected as 128.
        QTest::newRow("HSV") << "30,255,255" << only(cnHSV) << false << kOrange << int(cnHSV);
        QTest::newRow("HSV wrapped") << "hsv(30,255,255)" << only(cnHSV) << false << kOrange << int(cnHSV);
        QTest::newRow("HSV, saturation above 255") << "30,256,255" << only(cnHSV) << true << kFallback << kAsBefore;
        QTest::newRow("HSV, hue above 360") << "361,255,255" << only(cnHSV) << true << kFallback << kAsBefore;
        QTest::newRow("HSV %") << "hsv(30,100%,100%)" << only(cnHSVPercent) << false << kOrange << int(cnHSVPercent);
        QTest::newRow("HSV %, value above 100") << "30,100,101" << only(cnHSVPercent) << true << kFallback << kAsBefore;
        QTest::newRow("HSL %") << "30,100%,50%" << only(cnHSLPercent) << false << kOrange << int(cnHSLPercent);
        QTest::newRow("HSL % wrapped") << "hsl(30,100,50)" << only(cnHSLPercent) << false << kOrange << int(cnHSLPercent);
        QTest::newRow("HSL %, lightness above 100") << "30,100,101" << only(cnHSLPercent) << true << kFallback
                                                    << kAsBefore;
        QTest::newRow("CMYK wrapped") << "cmyk(0,127,255,0)" << only(cnCMYK) << false << kOrange << int(cnCMYK);
        QTest::newRow("CMYK wrapped in capitals, blanks") << "CMYK( 0 , 127 ,255, 0 )" << only(cnCMYK) << false
                                                          << kOrange << int(cnCMYK);
        QTest::newRow("CMYK with a leading zero") << "00,127,255,0" << only(cnCMYK) << false << kOrange << int(cnCMYK);
        QTest::newRow("CMYK above 255") << "0,127,256,0" << only(cnCMYK) << true << kFallback << kAsBefore;
        // Green is 127 here and not the 128 of kOrange: 50 % magenta is rounded to 128 first, and
        // 255 - 128 = 127. The byte form above gives 128 because it states magenta as 127.
        QTest::newRow("CMYK %") << "0%,50%,100%,0%" << only(cnCMYKPercent) << false << PackRGB(255, 127, 0)
                                << int(cnCMYKPercent);
        QTest::newRow("CMYK % wrapped") << "cmyk(0%,50%,100%,0%)" << only(cnCMYKPercent) << false
                                        << PackRGB(255, 127, 0) << int(cnCMYKPercent);
        // Percent fields allow 100, 10 to 99 or a single digit, so "00" is refused. The byte
        // notation accepts the same "00" in the row "CMYK with a leading zero".
        QTest::newRow("CMYK % with a leading zero") << "00,50,100,0" << only(cnCMYKPercent) << true << kFallback
                                                    << kAsBefore;
        QTest::newRow("CMYK text while RGB is chosen") << "0,127,255,0" << only(cnRGB) << true << kFallback
                                                       << kAsBefore;
        QTest::newRow("cmyk( while RGB is chosen") << "cmyk(0,127,255,0)" << only(cnRGB) << true << kFallback
                                                   << kAsBefore;
        QTest::newRow("Integer") << "33023" << any << false << kOrange << int(cnInteger);
        QTest::newRow("largest Integer") << "2147483647" << any << false << TGraphicsColor(2147483647) << int(cnInteger);
        // The comma notations are left out because a wrong field count need not revert there: with
        // cnRGB chosen this same text raises, as unguardedConversionsRaise_data expects.
        QTest::newRow("one comma outside the comma notations") << "12,5" << allBut({3, 4, 6, 7, 8}) << true << kFallback
                                                               << kAsBefore;
        QTest::newRow("word") << "hello" << any << true << kFallback << kAsBefore;
        QTest::newRow("empty") << "" << any << true << kFallback << kAsBefore;
        QTest::newRow("blanks and controls only") << " \t\r\n\x01 " << any << true << kFallback << kAsBefore;
        QTest::newRow("trimmed of blanks and controls") << "\t #FF8000\r\n" << any << false << kOrange << int(cnHashHex);
        // Control characters are stripped at the ends only. Inside the text a tab does not
        // separate numbers, so this has no blanks and is no OKLCH text.
        QTest::newRow("tabs are not blanks") << "0.732\t0.186\t52.98" << any << true << kFallback << kAsBefore;
        QTest::newRow("OKLCH, missing number") << "0.732  52.98" << any << true << kFallback << kAsBefore;
        QTest::newRow("OKLCH, not a number") << "0.732 x 52.98" << any << true << kFallback << kAsBefore;
        QTest::newRow("OKLCH, NaN") << "nan 0.1 30" << any << true << kFallback << kAsBefore;
        QTest::newRow("OKLCH, infinity") << "0.5 inf 30" << any << true << kFallback << kAsBefore;
        QTest::newRow("OKLCH, overflowing arithmetic") << "1e300 1e300 30" << any << true << kFallback << kAsBefore;
        // With chroma 0 the hue has no influence, so even a huge but finite hue gives plain grey.
        // The row above reverts because there the chroma itself overflows.
        QTest::newRow("OKLCH, huge hue") << "0.5 0 1e300" << any << false << PackRGB(99, 99, 99) << int(cnOKLCH);
        QTest::newRow("four numbers with commas and no blanks") << "1,2,3,4" << allBut({9, 10}) << true << kFallback
                                                                << kAsBefore;
        QTest::newRow("non-ASCII hex form") << QString::fromUtf8("#FF800\u00e9") << any << true << kFallback << kAsBefore;
        // U+212A folds to "k" under Unicode case rules, so a matcher that ignores case that way
        // would accept this as "cmyk(". The parser has to refuse it.
        QTest::newRow("Kelvin sign in cmyk(") << QString::fromUtf8("cmy\u212A(0,127,255,0)") << QList<int>{9, 10} << true
                                              << kFallback << kAsBefore;
    }
    // Calls the parser once per entry of the row, so a single row can stand for all notations. An
    // exception is not caught here and fails the row; texts that are meant to raise belong in
    // unguardedConversionsRaise_data.
    void edgeTable()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, entries);
        QFETCH(bool, reverted);
        QFETCH(TGraphicsColor, color);
        QFETCH(int, copyAs);
        for (int entry : entries) {
            const TParsedColorText r = ParseNotationText(text, entry, kFallback, kPointLocale);
            const QByteArray where = "entry " + QByteArray::number(entry);
            QVERIFY2(r.Reverted == reverted, where);
            QVERIFY2(r.Color == color, where + ": colour " + QByteArray::number(r.Color, 16));
            // A reverted text must hand back the very entry of this pass, so the marker is
            // replaced by it. An accepted text must name the recognised notation, whichever entry
            // was chosen.
            QVERIFY2(r.CopyAs == (copyAs == kAsBefore ? entry : copyAs), where + ": notation " + QByteArray::number(r.CopyAs));
        }
    }

    // Each percentage lands exactly on a half: 10 % of 255 is 25.5 and goes to 26, 30 % is 76.5
    // and goes to 76. The rows for 30 and 70 tell the rule apart from rounding halves up, which
    // would give 77 and 179.
    void cmykPercentTiesGoToEven_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("cyan");
        QTest::newRow("10 gives 26") << 10 << 26;
        QTest::newRow("30 gives 76") << 30 << 76;
        QTest::newRow("50 gives 128") << 50 << 128;
        QTest::newRow("70 gives 178") << 70 << 178;
        QTest::newRow("90 gives 230") << 90 << 230;
    }
    void cmykPercentTiesGoToEven()
    {
        QFETCH(int, percent);
        QFETCH(int, cyan);
        // Cyan alone leaves red at 255 - C.
        const TParsedColorText r =
            ParseNotationText(QStringLiteral("%1%,0%,0%,0%").arg(percent), cnCMYKPercent, kFallback, kPointLocale);
        QVERIFY(!r.Reverted);
        QCOMPARE(r.Color, PackRGB(255 - cyan, 255, 255));
    }

    // Three decimal commas cut this text into four fields, the same count as a CMYK text. With a
    // CMYK notation chosen, the parser must still get to the OKLCH reading, for which the two
    // blanks are the sign.
    void oklchWithDecimalCommasWhileCMYKIsChosen_data()
    {
        QTest::addColumn<int>("entry");
        QTest::newRow("CMYK") << int(cnCMYK);
        QTest::newRow("CMYK %") << int(cnCMYKPercent);
    }
    void oklchWithDecimalCommasWhileCMYKIsChosen()
    {
        QFETCH(int, entry);
        TParsedColorText r = ParseNotationText(QStringLiteral("0,732 0,186 52,98"), entry, kFallback, kPointLocale);
        QVERIFY(!r.Reverted);
        QCOMPARE(r.Color, kOrange);
        QCOMPARE(r.CopyAs, int(cnOKLCH));
        // A CMYK text with two blanks that is no OKLCH text either reverts.
        r = ParseNotationText(QStringLiteral("0,1 2,3 x,4"), entry, kFallback, kPointLocale);
        QVERIFY(r.Reverted);
        QCOMPARE(r.CopyAs, entry);
        // Other failing CMYK texts revert at once.
        r = ParseNotationText(QStringLiteral("0,732 0,186,52,98"), entry, kFallback, kPointLocale);
        QVERIFY(r.Reverted);
        QCOMPARE(r.CopyAs, entry);
    }

    void formatterTextsReadBackInEveryLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("point locale") << kPointLocale;
        QTest::newRow("decimal-comma locale") << kCommaLocale;
        // Their mark is the Arabic decimal separator, neither point nor comma.
        QTest::newRow("Arabic locale") << QLocale(QLocale::Arabic, QLocale::Egypt);
        QTest::newRow("Persian locale") << QLocale(QLocale::Persian, QLocale::Iran);
    }
    // The same locale goes to the formatter and to the parser, so whatever decimal mark the one
    // writes, the other must read.
    void formatterTextsReadBackInEveryLocale()
    {
        QFETCH(QLocale, locale);
        // Every byte written as "RGB %" reads back as itself.
        for (int x = 0; x < 256; ++x) {
            // Since 7 is odd, x * 7 modulo 256 takes each byte value once. The 256 colours thus
            // put every byte into all three channels.
            const TGraphicsColor c = PackRGB(x, 255 - x, (x * 7) & 0xFF);
            const QString text = FormatColorNotation(c, cnRGBPercent, false, locale);
            const TParsedColorText r = ParseNotationText(text, cnRGBPercent, kFallback, locale);
            QVERIFY2(!r.Reverted && r.Color == c, qPrintable(text));
            // Only the colour is compared here, which is enough: kFallback equals none of the
            // colours c, so a revert would show.
            const QString withUnits = FormatColorNotation(c, cnRGBPercent, true, locale);
            QCOMPARE(ParseNotationText(withUnits, cnRGBPercent, kFallback, locale).Color, c);
        }
        // The OKLCH text of the worked example reads back whatever is chosen.
        const QString oklch = FormatColorNotation(kOrange, cnOKLCH, false, locale);
        for (int entry : anyNotation()) {
            const TParsedColorText r = ParseNotationText(oklch, entry, kFallback, locale);
            QCOMPARE(r.Color, kOrange);
            QCOMPARE(r.CopyAs, int(cnOKLCH));
        }
    }

    // HSV % depends on the locale where OKLCH does not: "30.5" is a number with the point locale
    // and a conversion error with the comma one. The hue is passed to HSVFloatToColor as a
    // fraction of a full turn, hence 30.5 / 360.
    void hsvPercentUsesTheLocaleMark()
    {
        const QString text = QStringLiteral("30.5,100,100");
        const TParsedColorText r = ParseNotationText(text, cnHSVPercent, kFallback, kPointLocale);
        QVERIFY(!r.Reverted);
        QCOMPARE(r.Color, HSVFloatToColor(30.5 / 360, 1, 1));
        // Caught by hand because the notation carried by the error is checked too. QFAIL is
        // reached only if the call returns normally.
        try {
            ParseNotationText(text, cnHSVPercent, kFallback, kCommaLocale);
            QFAIL("a point is no decimal mark in a decimal-comma locale");
        } catch (const NotationConversionError &e) {
            QCOMPARE(e.CopyAs(), int(cnHSVPercent));
        }
        // Whole numbers need no mark.
        QCOMPARE(ParseNotationText(QStringLiteral("30,100,100"), cnHSVPercent, kFallback, kCommaLocale).Color, kOrange);
    }

    // These texts must raise and not revert, so a caller of ParseNotationText has to be ready for
    // both kinds of refusal. The copyAs column is the notation reported by the error.
    void unguardedConversionsRaise_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("copyAs");
        // The error names the form that was recognised, VB hex, and not the chosen RGB. The comma
        // rows below report the chosen notation, as nothing in their text names one.
        QTest::newRow("VB hex, bad digit") << "&h0080FG" << int(cnRGB) << int(cnVBHex);
        QTest::newRow("VB hex, blank inside") << "&h00 80F" << int(cnHashHex) << int(cnVBHex);
        QTest::newRow("VB hex, non-ASCII digit") << QString::fromUtf8("&h0080\u00e9") << -1 << int(cnVBHex);
        QTest::newRow("RGB, word field") << "255,x,0" << int(cnRGB) << int(cnRGB);
        QTest::newRow("RGB, empty field") << "255,,0" << int(cnRGB) << int(cnRGB);
        QTest::newRow("RGB, two fields") << "12,5" << int(cnRGB) << int(cnRGB);
        QTest::newRow("RGB, beyond 32 bits") << "99999999999,0,0" << int(cnRGB) << int(cnRGB);
        QTest::newRow("RGB %, exponent without digits") << "1,2e,3" << int(cnRGBPercent) << int(cnRGBPercent);
        QTest::newRow("RGB %, NaN") << "nan,0,0" << int(cnRGBPercent) << int(cnRGBPercent);
        QTest::newRow("RGB %, two fields") << "50%,50%" << int(cnRGBPercent) << int(cnRGBPercent);
        QTest::newRow("HSV, decimals") << "30.5,255,255" << int(cnHSV) << int(cnHSV);
        QTest::newRow("HSV %, infinity") << "inf,100,100" << int(cnHSVPercent) << int(cnHSVPercent);
        QTest::newRow("HSL %, word field") << "hsl(30,full,50)" << int(cnHSLPercent) << int(cnHSLPercent);
        // One more than 2147483647, the largest Integer that edgeTable_data accepts. The error
        // reports Integer although hex is chosen.
        QTest::newRow("Integer beyond 32 bits") << "2147483648" << int(cnHex) << int(cnInteger);
        QTest::newRow("Integer, many digits") << "123456789012345678901234567890" << -1 << int(cnInteger);
    }
    void unguardedConversionsRaise()
    {
        QFETCH(QString, text);
        QFETCH(int, entry);
        QFETCH(int, copyAs);
        try {
            ParseNotationText(text, entry, kFallback, kPointLocale);
            QFAIL("no error raised");
        } catch (const NotationConversionError &e) {
            QCOMPARE(e.CopyAs(), copyAs);
            QVERIFY(!e.message().isEmpty());
        }
        // Callers that know only the general conversion error catch it too.
        QVERIFY_THROWS_EXCEPTION(ConversionError, ParseNotationText(text, entry, kFallback, kPointLocale));
    }

    // A splitter passed by the caller is used in place and keeps its separator after the call.
    // Each parse must therefore set the separator it needs: the blank left by the OKLCH text would
    // otherwise keep "30,100,100" in one field.
    void callerKeepsItsSplitter()
    {
        TNewCSV csv;
        ParseNotationText(QStringLiteral("0.732 0.186 52.98"), cnHSVPercent, kFallback, kPointLocale, &csv);
        QCOMPARE(csv.Separator(), QStringLiteral(" "));
        // The next comma-separated text is still split at commas.
        const TParsedColorText r = ParseNotationText(QStringLiteral("30,100,100"), cnHSVPercent, kFallback, kPointLocale, &csv);
        QCOMPARE(r.Color, kOrange);
        QCOMPARE(csv.Separator(), QStringLiteral(","));
        QCOMPARE(csv.FieldCount(), 3);
    }

    // The validators are stricter than the parser, since they neither trim nor drop units: "
    // #FF8000" and "5%,0,0,0" are refused here, though ParseNotationText accepts padded hex texts
    // and percent signs.
    void validators_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        // Serves as the index into both arrays in validators(), so its order must match theirs. A
        // new validator needs a place in all three lists.
        enum { hash, hex, cpp, dollar, cmyk, cmykPercent };
        QTest::newRow("# three digits") << int(hash) << "#aBc" << true;
        QTest::newRow("# six digits") << int(hash) << "#FF8000" << true;
        QTest::newRow("# five digits") << int(hash) << "#FF800" << false;
        QTest::newRow("# with trailing line break") << int(hash) << "#FF8000\n" << false;
        QTest::newRow("# with leading blank") << int(hash) << " #FF8000" << false;
        QTest::newRow("hex three digits") << int(hex) << "abc" << true;
        QTest::newRow("hex non-digit") << int(hex) << "FF800G" << false;
        QTest::newRow("C++ six digits") << int(cpp) << "0xFF8000" << true;
        QTest::newRow("C++ eight digits, capital X") << int(cpp) << "0X000080ff" << true;
        QTest::newRow("C++ seven digits") << int(cpp) << "0x0080FF0" << false;
        QTest::newRow("dollar six digits") << int(dollar) << "$0080FF" << true;
        QTest::newRow("dollar eight digits") << int(dollar) << "$000080FF" << true;
        QTest::newRow("dollar without digits") << int(dollar) << "$" << false;
        QTest::newRow("CMYK bytes") << int(cmyk) << "255,0,9,10" << true;
        QTest::newRow("CMYK leading zero") << int(cmyk) << "05,0,0,0" << true;
        QTest::newRow("CMYK above 255") << int(cmyk) << "256,0,0,0" << false;
        QTest::newRow("CMYK wrapped, blanks, capitals") << int(cmyk) << "CMYK(1 ,2, 3 ,4 )" << true;
        QTest::newRow("CMYK unclosed") << int(cmyk) << "cmyk(1,2,3,4" << false;
        QTest::newRow("CMYK three numbers") << int(cmyk) << "1,2,3" << false;
        QTest::newRow("CMYK Kelvin sign") << int(cmyk) << QString::fromUtf8("cmy\u212A(1,2,3,4)") << false;
        QTest::newRow("CMYK % hundred") << int(cmykPercent) << "cmyk(100,100,100,100)" << true;
        QTest::newRow("CMYK % above 100") << int(cmykPercent) << "101,0,0,0" << false;
        QTest::newRow("CMYK % leading zero") << int(cmykPercent) << "05,0,0,0" << false;
        QTest::newRow("CMYK % keeps no percent sign") << int(cmykPercent) << "5%,0,0,0" << false;
    }
    void validators()
    {
        QFETCH(int, which);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        using Check = bool (*)(QStringView);
        const Check checks[] = {IsHashHexText, IsHexText, IsCppHexText, IsDollarHexText, IsCMYKText, IsCMYKPercentText};
        const QString patterns[] = {HashHexPattern(), HexPattern(),  CppHexPattern(),
                                    DollarHexPattern(), CMYKPattern(), CMYKPercentPattern()};
        QCOMPARE(checks[which](text), accepted);
        // The two sizes agree only for ASCII text, where one UTF-16 unit is one UTF-8 byte. The
        // Kelvin sign is one unit but three bytes, so that row skips the pattern and tests just
        // the hand-written check.
        if (text.size() == text.toUtf8().size()) // the general matcher folds case the platform's way
            QCOMPARE(MatchesPattern(text, patterns[which]), accepted);
    }

    // Compares the pattern strings character by character, so even a rewrite that matches the same
    // texts fails here. The behaviour itself is covered by validators().
    void patternsAreExactlyTheDocumentedOnes()
    {
        QCOMPARE(HashHexPattern(), QStringLiteral("^#[0-9A-Fa-f]{3}([0-9A-Fa-f]{3})?$"));
        QCOMPARE(HexPattern(), QStringLiteral("^[0-9A-Fa-f]{3}([0-9A-Fa-f]{3})?$"));
        QCOMPARE(CppHexPattern(), QStringLiteral("^0x([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$"));
        QCOMPARE(DollarHexPattern(), QStringLiteral("^\\$([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$"));
        QCOMPARE(CMYKPercentPattern(),
                 QStringLiteral("^(cmyk\\(\\s*(100|[1-9][0-9]|[0-9])\\s*,\\s*(100|[1-9][0-9]|[0-9])\\s*,\\s*(100|[1-9]"
                                "[0-9]|[0-9])\\s*,\\s*(100|[1-9][0-9]|[0-9])\\s*\\)|(100|[1-9][0-9]|[0-9])\\s*,\\s*(100|"
                                "[1-9][0-9]|[0-9])\\s*,\\s*(100|[1-9][0-9]|[0-9])\\s*,\\s*(100|[1-9][0-9]|[0-9]))$"));
        // Accepts 0 to 255 with an optional leading zero in one- and two-digit numbers. For "256"
        // no three-digit branch fits, and the two-digit branch leaves a "6" that the following
        // comma or end rejects.
        const QString n = QStringLiteral("(25[0-5]|2[0-4][0-9]|1[0-9]{2}|[0-9]{1,2})");
        QCOMPARE(CMYKPattern(), QStringLiteral("^(cmyk\\(\\s*") + n + "\\s*,\\s*" + n + "\\s*,\\s*" + n + "\\s*,\\s*" + n
                                    + "\\s*\\)|" + n + "\\s*,\\s*" + n + "\\s*,\\s*" + n + "\\s*,\\s*" + n + ")$");
    }

    void matchesPatternIsWholeTextAndCaseInsensitive()
    {
        QVERIFY(MatchesPattern(QStringLiteral("ABC"), QStringLiteral("abc")));
        QVERIFY(!MatchesPattern(QStringLiteral("xabc"), QStringLiteral("abc")));
        // In Perl-style patterns "$" also matches just before a final line break, so anchors alone
        // would let this text through.
        QVERIFY(!MatchesPattern(QStringLiteral("abc\n"), QStringLiteral("^abc$")));
        // An invalid pattern counts as no match and must not raise.
        QVERIFY(!MatchesPattern(QStringLiteral("abc"), QStringLiteral("(")));
    }
};

// No application object is created, so tests added here cannot rely on one. The .moc include below
// is needed because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_APPLESS_MAIN(TestNotationParser)
#include "tst_NotationParser.moc"
